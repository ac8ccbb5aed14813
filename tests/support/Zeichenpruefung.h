#pragma once
// The check that stored text reaches the user whole: names are stored in Windows-1252, and a
// conversion that takes them for anything else shows in what the program writes. On screen, on
// a printed page and in an exported text file it finds
//  - the replacement character U+FFFD (bytes decoded as UTF-8: "Süd" read as "S\uFFFDd");
//  - an "Ã" or "Â" followed by what a continuation byte of UTF-8 reads as (UTF-8 bytes decoded
//    as Windows-1252 or Latin-1: "SÃ¼d");
//  - a "?" next to a letter, standing for one that was lost on the way to the stored bytes or to
//    the file ("S?d", "Vo?").
// The windows and printout checks run it on every window and page they look at, on the demo
// leagues, whose names hold umlauts and ß.
//
//     for (const QString& f : zeichenpruefung::FehlerImFenster(*w)) ADD_FAILURE() << f.toStdString();

#include <QByteArray>
#include <QString>
#include <QStringList>

class QWidget;
namespace report {
class ReportDokument;
}

namespace zeichenpruefung {

// The faults of one text, each naming the text; none when it reads cleanly.
QStringList FehlerImText(const QString& text);

// The faults of the texts a window shows: its caption and every visible label, button, group
// box, tab, input field, tool tip, item of a list, table, tree or combo box (grid cells and
// headers among them) and every text of a chart.
QStringList FehlerImFenster(const QWidget& fenster);

// The faults of every text drawn on page `seite` (from 1) of a printout, charts included.
QStringList FehlerDerSeite(const report::ReportDokument& dokument, int seite);

// The faults of an exported text file, read as the Windows-1252 the program writes, naming the
// line (from 1).
QStringList FehlerDerTextdatei(const QByteArray& bytes);

}  // namespace zeichenpruefung
