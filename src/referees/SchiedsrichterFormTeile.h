#pragma once
// Controls the referee windows share: Enter that moves on as Tab does, the date buttons with
// the date dialog, the remark field, the referee's picture, the career views' referee card and
// counts, the pictures over a list's count columns, the filling of a list and the match view of
// a listed match.

#include <QList>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <initializer_list>
#include <vector>

#include "matchdetails/SpielOeffnen.h"

class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPainter;
class QPlainTextEdit;
class QRadioButton;
class QRect;
class QWidget;
class TMyStringGrid;
struct TSchiedsrichter;

namespace schiri {

// Installed on a control, Enter moves to the next control as Tab does.
class EnterAlsTab : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
};

// A radio button that serves as the button of a date: caption "Datum", never shown checked,
// a tab stop of its own.
QRadioButton* DatumsKnopf(QWidget* eltern, const QString& objektName);

// The date dialog for a date button, captioned `titel`, its first header line from first name
// and name, preset with the button's date. After OK the caption becomes the confirmed date, or
// "Datum" when none was confirmed; without OK nothing changes.
void WaehleDatum(QWidget* eltern, QRadioButton* knopf, const QString& titel, const QString& vorname,
                 const QString& name);

// A remark field that takes at most the 200 characters the record stores.
QPlainTextEdit* BemerkungsFeld(QWidget* eltern);

// The referee's picture box: a fixed place in font units, the picture stretched into it.
QLabel* BildFeld(QWidget* eltern);
// Shows the picture of the picture name in the box, or hides it when there is none.
void ZeigeBild(QLabel* bild, const QString& bildname);

// A label for a value, named `name`.
QLabel* WertFeld(QWidget* eltern, const char* name);

// The referee card of the career views: his picture beside his name, birth date, residence,
// club (where the view shows it) and association, one row each. The name stands bold in a row
// of its own, or after the caption "Name :". A view adds its own rows below (`Raster`) and
// further columns beside them (`Layout`).
struct Personenkarte {
    QGroupBox* Box = nullptr;
    QLabel* Bild = nullptr;
    QLabel* Name = nullptr;
    QLabel* Datum = nullptr;
    QLabel* Wohnort = nullptr;
    QLabel* Verein = nullptr;  // none where the view has no club row
    QLabel* Verband = nullptr;
    QGridLayout* Raster = nullptr;
    QHBoxLayout* Layout = nullptr;
};
struct PersonenkartenArt {
    bool mitVerein = true;
    bool nameMitTitel = false;
};
Personenkarte BauePersonenkarte(QWidget* eltern, PersonenkartenArt art);

// Shows a referee on his card (name and birth date as SchiedsrichterKartenName and
// SchiedsrichterGeburtsdatum write them).
void ZeigePersonenkarte(const Personenkarte& karte, const TSchiedsrichter& s);

// The seven counts of a referee in a group box, in the order referee, assistant, fourth
// official, yellow, yellow-red, red, penalties: the first three after their captions, the
// others after their pictures; each count right-aligned and `ziffern` characters wide.
using Einsatzzahlen = std::array<QLabel*, 7>;
Einsatzzahlen BaueEinsatzzahlen(QGroupBox* box, int ziffern);
void ZeigeEinsatzzahlen(const Einsatzzahlen& zahlen, const std::array<int, 7>& werte);

// The heading row of a list grid shows `symbole` (SchiedsrichterSymbole.h) in the cells from
// column `ersteSpalte` on, made high enough for them unless `kopfHoehe` is off; `zeilen`, when
// given, draws over every other cell as well (a picture in the rows).
struct SymbolKopf {
    int ersteSpalte = 1;
    bool kopfHoehe = true;
};
using ZellenMaler = std::function<void(int spalte, int zeile, QPainter& maler, const QRect& zelle)>;
void ZeigeSymbolKopf(TMyStringGrid* grid, std::vector<QPixmap> symbole, SymbolKopf art = {},
                     ZellenMaler zeilen = {});

// The list of a view that looks for a referee's or a club's matches in every league: a group
// box of that object name holding the list grid "MyStringGrid1" (read-only, whole rows chosen,
// the captions `titel` in its fixed row, columns `spaltenZeichen` characters wide, room for
// `sichtbar` rows with the heading; hidden until it is filled) and under it the centred blue
// note "LabelInfoText" (hidden).
struct Ergebnisliste {
    QGroupBox* Box;
    TMyStringGrid* Grid;
    QLabel* Info;
};
Ergebnisliste BaueErgebnisliste(QWidget* eltern, const QString& boxName, const QStringList& titel,
                                const QList<double>& spaltenZeichen, int sichtbar);

// Shows rows `ab` to `anzahl` of a list grid (row 0 its heading) with the cells `zellen` gives
// for each, sizes the columns `nachInhalt` names (column, widest in characters) to their texts,
// shows the vertical scroll bar only when the rows exceed the `sichtbar` ones the grid has room
// for (the heading included), and shows the grid at its size.
struct SpaltenBreite {
    int spalte;
    double hoechstens;
};
void ZeigeZeilen(TMyStringGrid* grid, int anzahl, int ab, const std::function<QStringList(int zeile)>& zellen,
                 int sichtbar, std::initializer_list<SpaltenBreite> nachInhalt = {});

// Whether a listed match can be opened: no match view of the program is open and one is
// registered.
bool SpielAnsichtMoeglich();
// Opens the match view on a listed match (OeffneSpiel); a failure to load it is shown.
void ZeigeSpiel(QWidget* eltern, const TSpielVerweis& spiel);
// The same for a listed league match: a row with LigaExt, Saison, Spieltag and SpielNummer.
template <class Zeile>
void ZeigeLigaspiel(QWidget* eltern, const Zeile& z) {
    ZeigeSpiel(eltern, {.LigaExt = z.LigaExt.q(),
                        .Saison = z.Saison.q(),
                        .Spieltag = z.Spieltag,
                        .SpielNummer = z.SpielNummer,
                        .Spielmodus = SpielmodusLiga});
}

}  // namespace schiri
