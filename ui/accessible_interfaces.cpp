#include "ui/accessible_interfaces.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>

#include "ui/main_window.h"
#include "ui/named_combo_box.h"
#include "ui/option_dialog.h"
#include "ui/strategy_window.h"

namespace {

// A drop-down named by its accessible name, with its current text as its
// value. As with Qt's own interface, its one child is the list it opens, and
// pressing it opens that list.
class NamedComboBoxInterface : public QAccessibleWidget {
public:
    explicit NamedComboBoxInterface(NamedComboBox* comboBox)
        : QAccessibleWidget(comboBox, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? comboBox()->currentText() : QAccessibleWidget::text(t);
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(comboBox()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child->object() == comboBox()->view() ? 0 : -1;
    }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& actionName) override {
        if (actionName == showMenuAction() || actionName == pressAction())
            comboBox()->showPopup();
        else
            QAccessibleWidget::doAction(actionName);
    }

private:
    QComboBox* comboBox() const { return static_cast<QComboBox*>(object()); }
};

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
    if (auto* comboBox = qobject_cast<NamedComboBox*>(object))
        return new NamedComboBoxInterface(comboBox);
    return nullptr;
}

} // namespace

void installAccessibleInterfaces() { QAccessible::installFactory(programInterface); }
