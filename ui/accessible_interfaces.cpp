#include "ui/accessible_interfaces.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "ui/main_window.h"
#include "ui/option_dialog.h"
#include "ui/strategy_window.h"

namespace {

// Qt asks each factory for an object's most derived class first, so the
// program's own window classes are met before Qt's QWidget. A window's
// interface is Qt's own for widgets, as it gives a QDialog, with the role
// changed: the name is the window title.
QAccessibleInterface* programInterface(const QString& /*className*/, QObject* object) {
    if (auto* dialog = qobject_cast<OptionDialog*>(object))
        return new QAccessibleWidget(dialog, QAccessible::Dialog);
    if (auto* window = qobject_cast<MainWindow*>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    if (auto* window = qobject_cast<StrategyWindow*>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    return nullptr;
}

} // namespace

void installAccessibleInterfaces() { QAccessible::installFactory(programInterface); }
