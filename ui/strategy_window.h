#pragma once

#include <QWidget>

class QPlainTextEdit;

// "Log-optimální strategie": one editable text area holding a strategy report.
// Kept above the main window, not modal; freed when closed. `description`
// tells it from the others to a screen reader.
class StrategyWindow : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StrategyWindow)
public:
    StrategyWindow(const QString& report, const QString& description, QWidget* parent);

    QPlainTextEdit* textArea() const { return textArea_; }

private:
    QPlainTextEdit* textArea_;
};
