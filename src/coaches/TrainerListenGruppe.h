#pragma once
// The station or success list of a coach editor: a group box with the grid (titles in its
// fixed row, one entry per row) and the buttons "&Hinzufügen", "&Ändern" and "&Löschen" beside
// it. A double click on a row is "&Ändern". "&Ändern" and "&Löschen" are usable only while the
// list has entries; without entries the grid shows only its titles and is disabled, or is
// hidden (`leerVerbergen`). Every fill selects the first entry; a click selects another. Its
// columns widen to their texts, so that every entry shows whole.

#include <QGroupBox>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

class QPushButton;
class TMyStringGrid;

class TrainerListenGruppe : public QGroupBox {
    Q_OBJECT

public:
    struct Art {
        QString gruppenName;
        QString titel;
        QString gridName;
        QString hinzufuegenName;
        QString aendernName;
        QString loeschenName;
        QStringList spaltenTitel;
        QList<double> spaltenZeichen;  // room for text per column in average characters
        int maxZeilen = 0;             // entries shown before the grid scrolls
        bool leerVerbergen = false;
    };

    TrainerListenGruppe(QWidget* eltern, const Art& art);

    // Shows the rows (one per entry) and selects the first one.
    void fuelle(const std::vector<QStringList>& zeilen);
    // The selected entry, 1 for the first; 0 while the list is empty.
    int auswahl() const { return auswahl_; }
    void setzeAuswahl(int zeile);
    int anzahl() const { return anzahl_; }

    TMyStringGrid* grid() const { return grid_; }
    QPushButton* hinzufuegenKnopf() const { return hinzufuegen_; }
    QPushButton* aendernKnopf() const { return aendern_; }
    QPushButton* loeschenKnopf() const { return loeschen_; }

signals:
    void hinzufuegen();
    // The selected entry (1 for the first); only while the list has entries.
    void aendern(int zeile);
    void loeschen(int zeile);

private:
    void mitAuswahl(void (TrainerListenGruppe::*signal)(int));

    TMyStringGrid* grid_;
    QPushButton* hinzufuegen_;
    QPushButton* aendern_;
    QPushButton* loeschen_;
    bool leerVerbergen_;
    int auswahl_ = 0;
    int anzahl_ = 0;
};

// The window grows to its size hint (so that its lists show their rows), as far as the screen
// it is on leaves room; it never shrinks.
void PasseFensterAn(QWidget* fenster);
