#include "ui/strategy_window.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

StrategyWindow::StrategyWindow(const QString& report, QWidget* parent)
    : QWidget(parent, Qt::Window), // free-standing: it may stay beside the main window
      textArea_(new QPlainTextEdit(this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Log-optimální strategie"));

    // The text area follows the window's size; scroll bars appear only when the
    // report does not fit, so the reserve line can always be reached.
    textArea_->setLineWrapMode(QPlainTextEdit::NoWrap);
    textArea_->setAccessibleName(QStringLiteral("Výpis strategie"));
    textArea_->setPlainText(report);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(textArea_);

    resize(500, 200);
}
