#include "platform/Auswahlliste.h"

#include <QItemSelectionModel>

Auswahlliste::Auswahlliste(QWidget* eltern) : QListWidget(eltern) {
    setSelectionMode(QAbstractItemView::SingleSelection);
}

QListWidgetItem* Auswahlliste::gewaehlt() const {
    const QList<QListWidgetItem*> eintraege = selectedItems();
    return eintraege.isEmpty() ? nullptr : eintraege.first();
}

int Auswahlliste::gewaehlteZeile() const {
    const QListWidgetItem* eintrag = gewaehlt();
    return eintrag ? row(eintrag) : -1;
}

void Auswahlliste::focusInEvent(QFocusEvent* ereignis) {
    // Without a current row the view would make its first row current on the focus (and tell its
    // listeners so): naming "no row" as the current one keeps it from doing that at all.
    if (!currentIndex().isValid() && selectedItems().isEmpty()) setCurrentIndex(QModelIndex());
    QListWidget::focusInEvent(ereignis);
}
