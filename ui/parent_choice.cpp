#include "ui/parent_choice.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

ParentChoice::ParentChoice(const QStringList& names) {
    // The first name added becomes the current one, and is selected with it.
    connect(this, &QComboBox::currentIndexChanged, this, &ParentChoice::selectInList);
    addItems(names);
}

void ParentChoice::selectInList(int index) {
    view()->selectionModel()->select(model()->index(index, 0), QItemSelectionModel::ClearAndSelect);
}

void ParentChoice::hidePopup() {
    QComboBox::hidePopup();
    // The open list's current item is where its keyboard focus was; closed,
    // it has none. The chosen name stays selected.
    view()->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    selectInList(currentIndex());
}
