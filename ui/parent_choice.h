#pragma once

#include <QComboBox>

// The dialog's parent list. Qt's own accessible interface reads it to a
// screen reader as a desktop drop-down is read: named by the chosen name,
// which it announces again whenever the choice changes, and labelled by its
// label through the labelled-by relation. On top of that the list it opens
// always marks the chosen name as its selected item, also while closed, for
// screen readers that look there, and shows no item as focused while the
// list is closed and the focus is elsewhere.
class ParentChoice : public QComboBox {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ParentChoice)
public:
    // `names` in order; the first ("Lambda") is chosen.
    explicit ParentChoice(const QStringList& names);

    void hidePopup() override;

private:
    void selectInList(int index);
};
