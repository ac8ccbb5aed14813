#pragma once
// The longest terms in office: every station with a club in the coach files of all leagues that
// keep their own, each person's term at one club counted once (the same dates recorded in two
// files), directly consecutive terms of one person at one club joined into one, measured in
// years, months and days (a term still running up to today) and ranked longest first. The view
// shows the first 50 of all terms or of those found in the open league's coach file; switching
// reads no file.
//
//     TrainerLaengsteAmtszeit amtszeiten;
//     amtszeiten.Ermittle();                   // may throw IoFehler; the open season is kept
//     amtszeiten.WaehleAnzeige(0);
//     for (const QStringList& z : amtszeiten.Zellen()) ...

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "coaches/Amtsdauer.h"
#include "core/PString.h"
#include "core/TTrainer.h"

struct TAmtszeitEintrag {
    char Status = 'A';  // 'A' listed; 'D' joined into the term that follows it
    std::uint16_t TrainerNummer = 0;  // in the coach file it came from
    QString Nachname;
    QString Vorname;
    QString Spitzname;
    QString Geburtsdatum;
    QString Bild;
    QString Nationalitaet;
    QString Beginn;  // as stored
    QString Ende;
    QString Verein;    // the club's name in the club file of the league it came from
    QString LigaName;  // that league
    std::uint8_t EigeneLiga = 0;  // 1: from the coach file of the open league's family
    TAmtsdauer Dauer;
    std::uint8_t Funktion = 0;
};

class TrainerLaengsteAmtszeit {
public:
    static constexpr int HoechstensGezeigt = 50;

    // The day an open term runs to (today unless set).
    void SetzeHeute(const QDate& heute) { heute_ = heute; }

    // SammleStationen, SortiereNachName, FasseZusammen and SortiereNachDauer.
    void Ermittle();
    // Every station with a club of every league with its own coach file, read from the whole
    // stations records (every slot in use); a term whose surname, first name, birth date, start
    // and end are already listed is left out. The context is pushed while it reads and the open
    // season given back, also when a file cannot be read (IoFehler). `fortschritt(k, n)` is told
    // before league k of n is read.
    void SammleStationen(const std::function<void(int, int)>& fortschritt = {});
    // By surname, birth date and start (a 41-character key); equal keys keep their order.
    void SortiereNachName();
    // Joins a term into the next in name order when both have the same surname, first name and
    // club and the first ends the day before the next starts (both calendar dates); measures
    // every listed term.
    void FasseZusammen();
    // Longest first (years, then months, then days); terms without a length last.
    void SortiereNachDauer();

    // The shown terms: 0 every listed term, 1 those from the open league's coach file; at most 50.
    void WaehleAnzeige(int modus);
    int Modus() const { return modus_; }

    // Every term in its current order, with its texts (made when first asked for after a step).
    const std::vector<TAmtszeitEintrag>& Amtszeiten() const;
    // The number of terms, without their texts.
    std::size_t Anzahl() const { return terme_.size(); }
    // The shown terms, with their texts.
    const std::vector<TAmtszeitEintrag>& Gezeigte() const { return gezeigt_; }
    // Shown term k (1-based); an empty term outside 1 to the count.
    TAmtszeitEintrag HoleZeile(int k) const;
    // The grid cells of the shown terms: rank, name, (flag), club, function, period, duration.
    std::vector<QStringList> Zellen() const;

private:
    // A coach with terms, as his league's coach file holds him (picture set).
    struct Person {
        TTrainerKurz Trainer;
        std::uint32_t Liga = 0;  // in ligaNamen_
    };
    // A term, light: its texts stay as stored until a term is shown.
    struct Term {
        std::uint32_t Person = 0;  // in personen_
        std::uint32_t Verein = 0;  // in vereinsNamen_; equal names share one
        PString<8> Beginn;
        PString<8> Ende;
        std::uint8_t Funktion = 0;
        char Status = 'A';
        std::uint8_t EigeneLiga = 0;
        TAmtsdauer Dauer;
    };

    TAmtszeitEintrag eintrag(const Term& t) const;
    // Before a step changes the terms: their texts are made again when next asked for (the shown
    // ones keep what WaehleAnzeige chose).
    void geaendert();

    QDate heute_ = QDate::currentDate();
    int modus_ = 0;
    std::vector<Person> personen_;
    std::vector<QString> ligaNamen_;
    std::vector<QString> vereinsNamen_;
    std::vector<Term> terme_;
    mutable std::vector<TAmtszeitEintrag> eintraege_;  // the terms with their texts, once asked for
    mutable bool eintraegeGueltig_ = false;
    std::vector<TAmtszeitEintrag> gezeigt_;  // the shown terms with their texts
};

// The grid headings.
QStringList AmtszeitTitel();
// The name of a term as the grid and the printout show it: surname, ", " first name, " ("
// nickname ")"; at most 65 characters.
QString AmtszeitName(const TAmtszeitEintrag& e);
// A term's date of the joining rule: "JJJJ" as 1 January, "JJJJMM" as the 1st, "JJJJMMTT";
// invalid for any other text and for a date the calendar does not have.
QDate AmtszeitDatum(const QString& datum);
