#pragma once
// Controls the referee windows share: Enter that moves on as Tab does, the date buttons with
// the date dialog, the remark field, the referee's picture, and the career views' referee card
// and counts.

#include <QObject>
#include <QString>
#include <array>

class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QWidget;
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

// Shows a referee on his card; name and birth date as the view writes them.
void ZeigePersonenkarte(const Personenkarte& karte, const TSchiedsrichter& s, const QString& name,
                        const QString& geburtsdatum);

// The seven counts of a referee in a group box, in the order referee, assistant, fourth
// official, yellow, yellow-red, red, penalties: the first three after their captions, the
// others after their pictures; each count right-aligned and `ziffern` characters wide.
using Einsatzzahlen = std::array<QLabel*, 7>;
Einsatzzahlen BaueEinsatzzahlen(QGroupBox* box, int ziffern);
void ZeigeEinsatzzahlen(const Einsatzzahlen& zahlen, const std::array<int, 7>& werte);

}  // namespace schiri
