#include "ui/strategy_window.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

StrategyWindow::StrategyWindow(const QString& report, const QString& description, QWidget* parent)
    // A window of its own, transient for the main window, as the dialog is:
    // the window manager keeps it above the main window, so a click there
    // does not bury it. Only a dialog-type window is made transient on X11.
    : QWidget(parent, Qt::Dialog),
      textArea_(new QPlainTextEdit(this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Log-optimální strategie"));
    setAccessibleDescription(description);

    // The text area follows the window's size; scroll bars appear only when the
    // report does not fit, so the reserve line can always be reached.
    textArea_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab and Shift+Tab move the focus on rather than typing a tab into the
    // report; the text stays editable. With nothing else in the window to go
    // to, the focus goes to the window itself, which a screen reader
    // announces by its title, and the next Tab brings it back.
    textArea_->setTabChangesFocus(true);
    setFocusPolicy(Qt::TabFocus);
    textArea_->setAccessibleName(QStringLiteral("Výpis strategie"));
    textArea_->setPlainText(report);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(textArea_);

    resize(500, 200);
}
