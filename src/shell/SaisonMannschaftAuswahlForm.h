#pragma once
// The window "Auswahl der Vereine": the clubs of the season are dragged from the left list
// (the clubs still available, or the hits of the search) to the right one and back. OK writes
// the chosen clubs, in the alphabetical order of the right list, into the club slots of
// SaisonDaten in memory; the calling season window writes the file.

#include <QDialog>
#include <QListWidget>
#include <QStringList>

#include "platform/ErstesZeigen.h"

class QLabel;
class QLineEdit;

// A list of the club choice that takes drops from the other list only.
class VereinsListe : public QListWidget {
    Q_OBJECT

public:
    explicit VereinsListe(QWidget* eltern = nullptr);
    void setzePartner(VereinsListe* partner) { partner_ = partner; }

signals:
    // An item of the partner list was dropped here.
    void abgelegt(QObject* quelle);

protected:
    void dragEnterEvent(QDragEnterEvent* ereignis) override;
    void dragMoveEvent(QDragMoveEvent* ereignis) override;
    void dropEvent(QDropEvent* ereignis) override;

private:
    VereinsListe* partner_ = nullptr;
};

class TSaisonMannschaftAuswahl : public ErstesZeigen<QDialog> {
    Q_OBJECT

public:
    explicit TSaisonMannschaftAuswahl(QWidget* eltern = nullptr);

    // Dropping on the chosen list (from ListBox1) and back on the available list (from ListBox2).
    void ListBox2DragDrop(QObject* quelle);
    void ListBox1DragDrop(QObject* quelle);

private:
    void FormActivate();
    void MannschaftsListeFuellen();
    void EditMaNameChange();
    void VereinButtonClick();
    void Ok_ButtonClick();
    void zeigeListen();

    QLabel* anzahlGewaehlt_;
    QLineEdit* suche_;
    VereinsListe* links_;
    VereinsListe* rechts_;
    QStringList verfuegbar_;
    QStringList gewaehlt_;
    bool zeigtTreffer_ = false;
};
