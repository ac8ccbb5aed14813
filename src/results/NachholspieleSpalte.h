#pragma once
// The right-hand column of the two windows of postponed matches: some space, the sort choice
// (by the window's own first key, or by date), the window's own buttons, a stretch, then
// "&Hilfe" (also F1) and "&Zurück". The window's list side stands at the left; the window
// keeps its fixed size. The column's buttons are never default buttons.
//
//     const auto spalte = BaueNachholspieleSpalte(this, links, {...}, [this] { Sortieren(); ListeAnzeigen(); });

#include <QString>
#include <functional>
#include <utility>
#include <vector>

class QDialog;
class QLayout;
class QPushButton;
class RadioGruppe;

struct NachholspieleSpaltenArt {
    QString ersteSortierung;       // the text of the first sort key
    QString ersteSortierungName;   // its object name
    std::vector<std::pair<QString, QString>> knoepfe;  // the window's own buttons: text, object name
    int hilfeKontext = 0;
    int abstandZeilen = 2;  // the space above the sort choice, in lines of the window's font
};

struct NachholspieleSpalte {
    RadioGruppe* sortierung;
    std::vector<QPushButton*> knoepfe;  // in the order of the kind's buttons
};

// Builds the column and the window's layout: `links` with the stretch, the column beside it.
// `neuSortiert` runs whenever the sort choice changes.
NachholspieleSpalte BaueNachholspieleSpalte(QDialog* fenster, QLayout* links, const NachholspieleSpaltenArt& art,
                                            std::function<void()> neuSortiert);
