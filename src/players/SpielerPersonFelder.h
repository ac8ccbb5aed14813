#pragma once
// The fields of a player that both player editors show (the new player and the stored player):
// surname, first name, later name with the date button of the day it holds from, artist name,
// the birth date button, two nationalities, and the picture name with "A&uswahl" and the box for
// the separate store. Each editor names and sizes them, builds them in two steps around fields
// of its own (so that Tab meets them in its order), lays them out and says whose name heads the
// date dialog.

#include <QString>

#include "players/SpielerNeu.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

class SpielerPersonFelder {
public:
    // Object name, characters taken and least width (in characters) of a text field.
    struct Textfeld {
        const char* name;
        int laenge;
        double breite;
    };
    struct Art {
        Textfeld nachname;
        Textfeld vorname;
        Textfeld neuerName;
        Textfeld kuenstlername;
        const char* nationalitaet1;
        const char* nationalitaet2;
        double nationenBreite;
        // Both nationality lists start with no entry chosen.
        bool nationenLeer;
        Textfeld bild;
    };

    // The names, the date buttons and the nationalities (the lists in `nationenEltern`).
    void BaueNamen(QWidget* eltern, QWidget* nationenEltern, const Art& art);
    // The picture name, "A&uswahl" and the separate-store box.
    void BaueBild(QWidget* eltern, const Art& art);

    // The fields' input; the text fields trimmed (and written back).
    void Lies(TSpielerFelder& e);
    void Zeige(const TSpielerFelder& e);

    // The date dialog of one of the two date buttons, headed with the first name and `name`; the
    // focus then moves on to the field after the button.
    void WaehleDatum(QWidget* eltern, QRadioButton* knopf, const QString& name);
    // The choice of a player picture for the picture name; `hinweis` the line above the files,
    // `laengenText` the start of the information on a name that is too long.
    void WaehleBild(QWidget* eltern, const QString& hinweis, const QString& laengenText);

    QLineEdit* nachname = nullptr;
    QLineEdit* vorname = nullptr;
    QLineEdit* neuerName = nullptr;
    QRadioButton* neuerNameAb = nullptr;
    QLineEdit* kuenstlername = nullptr;
    QRadioButton* geburtsdatum = nullptr;
    QComboBox* nationalitaet1 = nullptr;
    QComboBox* nationalitaet2 = nullptr;
    QLineEdit* bild = nullptr;
    QPushButton* auswahl = nullptr;
    QCheckBox* bildSeparat = nullptr;
};
