#pragma once
// The frame of the season's small entry windows (bonus points, club cautions, court rulings,
// international competitions): the league head above the window's own part, below it the row
// "&Speichern" (OK), "&Hilfe" (also F1) and "&Abbrechen". The window keeps its fixed size.
//
//     auto* knoepfe = new Knopfleiste(this);
//     speichern_ = SpeichernKnoepfe(knoepfe, 2190);
//     ...
//     LegeEintragsrahmenAn(this, gruppe, knoepfe);

class Knopfleiste;
class QDialog;
class QLayout;
class QPushButton;
class QWidget;

// Puts "&Speichern" (OK, returned) and, after any button the window adds in between,
// "&Hilfe" at `hilfeKontext` and "&Abbrechen" into the row.
QPushButton* SpeichernKnopf(Knopfleiste* knoepfe);
void HilfeUndAbbrechen(Knopfleiste* knoepfe, int hilfeKontext);
// Both at once, for a row without buttons of the window's own.
QPushButton* SpeichernKnoepfe(Knopfleiste* knoepfe, int hilfeKontext);

// The window's layout: the league head, `inhalt`, the row.
void LegeEintragsrahmenAn(QDialog* fenster, QWidget* inhalt, Knopfleiste* knoepfe);
void LegeEintragsrahmenAn(QDialog* fenster, QLayout* inhalt, Knopfleiste* knoepfe);
