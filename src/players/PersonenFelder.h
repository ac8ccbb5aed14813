#pragma once
// Controls the person editors (players, coaches, referees) build alike: the window's frame with
// its head, a text field of a stored length, a drop-down list, the date button that stands for a
// date (its caption the date, "Datum" without one), and the date dialog behind it.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <initializer_list>

#include "players/Feldpruefung.h"
#include "shell/Ansichtskopf.h"

class QComboBox;
class QDialog;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// A refused input: the error box with its text and the focus on its control, `felder` holding the
// controls in the order of the check's enum. True when the input was refused.
bool ZeigeAblehnung(const QString& text, int feld, std::initializer_list<QWidget*> felder);
template <typename Feld>
bool ZeigeAblehnung(const TFeldPruefung<Feld>& pruefung, std::initializer_list<QWidget*> felder) {
    return !pruefung.ok && ZeigeAblehnung(pruefung.text, static_cast<int>(pruefung.feld), felder);
}

// The text of the entry chosen in the list; empty while none is chosen.
QString GewaehlterText(const QComboBox* liste);

// The window's object name and caption, and its head (the league, with the season where `kopf`
// says so, and the league's flag) for the caller to lay out.
Ansichtskopf* NeuerEditorKopf(QDialog* fenster, const QString& objektName, const QString& titel,
                              const Ansichtskopf::Art& kopf);

// A drop-down list of that object name holding `eintraege`, none of them chosen, at least
// `breite` characters wide.
QComboBox* NeueAuswahlliste(QWidget* eltern, const char* name, double breite, const QStringList& eintraege = {});

// A text field of that object name taking `laenge` characters, at least `breite` characters wide.
QLineEdit* NeuesTextfeld(QWidget* eltern, const QString& name, int laenge, double breite);

// A field of that object name for a number of up to `stellen` digits, digits only.
QLineEdit* NeuesZahlenfeld(QWidget* eltern, const QString& name, int stellen);

// A push button of that caption and object name beside the fields: Enter in a field never presses
// it (not auto-default).
QPushButton* NeuerFeldKnopf(QWidget* eltern, const QString& text, const QString& name);

// A radio button that serves as a date button: caption "Datum", never shown checked.
QRadioButton* NeuerDatumsknopf(QWidget* eltern, const char* name);

// The date dialog of a date button, captioned `titel` and headed `ueberschrift`, preset with the
// button's date and, where `jahrhundert` is given, that century. After OK the button shows the
// confirmed date, or "Datum" when none was confirmed; without OK it stays as it was.
void WaehleKnopfDatum(QWidget* eltern, QRadioButton* knopf, const QString& titel, const QString& ueberschrift,
                      std::uint16_t jahrhundert = 0);
