#pragma once
// A printout compared with the window it comes from: what the window shows as the frame of the
// printed content (its head with league, season and club, its labels and group-box titles, the
// column heads of its grids, its totals fields, the titles, legends and axis titles of its
// charts) is read from the widgets the user sees, and looked for among the texts of every
// printed page (the report's texts and the texts of the charts drawn on it).
//
//     const auto fensterTexte = druckvergleich::TexteDesFensters(*w);
//     for (const QString& f : druckvergleich::FehlerDesAusdrucks(fensterTexte, dokument, ausnahmen))
//         ADD_FAILURE() << f.toStdString();
//
// A text is found on a page when it stands there as a whole word or words: in one printed text,
// or across printed texts that follow each other (a head printed in two labels), in any letter
// case, blanks and line breaks and a hyphen at a break ("Tor-\ndifferenz") not counted, a colon
// at its end left out. A view head "<league> Saison <season>" counts as its league and its season.
// Not compared: a label that names the chooser or field after it, the title of a group box of
// choices (sort orders, filters), the window's text fields and the rows of its grids.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "platform/ReportDokument.h"

class QWidget;

namespace druckvergleich {

enum class Art {
    Kopf,        // the view's head: league, season, club, the title of the view
    Beschriftung,  // a label that names what it stands by
    Gruppe,      // a group box's title
    Spaltenkopf,  // a column head of a grid or list
    Summe,       // a totals field: a label showing a number
    Legende,     // a chart's title, legend entry or axis title
};

const char* Name(Art art);

struct FensterText {
    Art art;
    QString text;     // as the window shows it, '&' of a shortcut left out
    QString herkunft;  // object name (or class) of the widget that shows it
};

// The visible heading, label and totals texts of the window, each once, in the order of its widgets.
std::vector<FensterText> TexteDesFensters(const QWidget& fenster);

// Every text of page `seite` (from 1): the report's texts in printing order, then the texts the
// page's charts draw.
QStringList TexteDerSeite(const report::ReportDokument& dokument, int seite);

// True when `text` stands on the page whose texts are `seitenTexte` (as said at the head).
bool StehtAufSeite(const QString& text, const QStringList& seitenTexte);

// A window text the printout legitimately leaves out: the window (as the printout check names it,
// "TFenster" or a row "TFenster_Fall") and the text, or an empty text for every text of the
// widget `herkunft`.
struct Ausnahme {
    const char* fenster;
    const char* herkunft;
    const char* text;
    const char* grund;
};

// The faults of the printout `dokument` of the window `fenster` with the texts `fensterTexte`,
// one line each:
//  - a window text (not excepted) that stands on no page;
//  - on a printout of more than one page, a head, column head or legend text of the window that
//    stands on the first page but not on a later one (the frame not repeated).
QStringList FehlerDesAusdrucks(const QString& fenster, const std::vector<FensterText>& fensterTexte,
                               const report::ReportDokument& dokument, const std::vector<Ausnahme>& ausnahmen);

}  // namespace druckvergleich
