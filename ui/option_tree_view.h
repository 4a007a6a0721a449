#pragma once

#include <QPersistentModelIndex>
#include <QTreeWidget>

// The main window's tree of options, with two mends for screen readers:
//  - Qt tells a screen reader that the current item has the focus even after
//    the focus has moved on to a button, so the tree lets go of its current
//    item while it does not have the focus, and takes the same item back when
//    the focus returns. The selection stays.
//  - "*" expands every item below the current one, leaves too, which a screen
//    reader then hears as expanded although there is nothing to open; a leaf
//    stays collapsed, and so does an option added under it later, as every
//    new item is.
class OptionTreeView : public QTreeWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OptionTreeView)
public:
    OptionTreeView();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    QPersistentModelIndex currentWhileAway_;
};
