#include "platform/Auswahlliste.h"

#include <QItemSelectionModel>

Auswahlliste::Auswahlliste(QWidget* eltern) : QListWidget(eltern) {
    setSelectionMode(QAbstractItemView::SingleSelection);
}

QListWidgetItem* Auswahlliste::gewaehlt() const {
    const QList<QListWidgetItem*> eintraege = selectedItems();
    return eintraege.isEmpty() ? nullptr : eintraege.first();
}

void Auswahlliste::focusInEvent(QFocusEvent* ereignis) {
    const bool ohneZeile = !currentIndex().isValid();
    QListWidget::focusInEvent(ereignis);
    // Qt made a row current that is not selected: the list has none again.
    if (ohneZeile && currentIndex().isValid() && selectedItems().isEmpty())
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}
