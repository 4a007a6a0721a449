#pragma once

#include <QWidget>

class QPlainTextEdit;

// "Log-optimální strategie": one editable text area holding a strategy report.
// Freed when closed.
class StrategyWindow : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StrategyWindow)
public:
    StrategyWindow(const QString& report, QWidget* parent);

    QPlainTextEdit* textArea() const { return textArea_; }

private:
    QPlainTextEdit* textArea_;
};
