/*
 * Parks the current index on focus-out and puts it back on focus-in, while the constructor's
 * handler collapses a childless item as soon as it expands.
 */
#include "ui/option_tree_view.h"

#include <QFocusEvent>
#include <QItemSelectionModel>

OptionTreeView::OptionTreeView() {
    connect(this, &QTreeView::expanded, this, [this](const QModelIndex& index) {
        if (!model()->hasChildren(index))
            collapse(index);
    });
}

void OptionTreeView::focusOutEvent(QFocusEvent* event) {
    QTreeWidget::focusOutEvent(event);
    // A popup, such as a context menu, borrows the focus; the tree keeps it.
    if (event->reason() == Qt::PopupFocusReason || !currentIndex().isValid())
        return;
    currentWhileAway_ = currentIndex();
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

void OptionTreeView::focusInEvent(QFocusEvent* event) {
    // An item made current while the focus was away wins; a remembered item since removed leaves
    // an invalid persistent index, so nothing is restored.
    if (currentWhileAway_.isValid() && !currentIndex().isValid())
        selectionModel()->setCurrentIndex(currentWhileAway_, QItemSelectionModel::NoUpdate);
    currentWhileAway_ = QPersistentModelIndex();
    QTreeWidget::focusInEvent(event);
}
