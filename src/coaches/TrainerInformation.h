#pragma once
// The information page of one coach without a window: his records read by number, the labels,
// his successes split into a national and an international list with one title per entry, the
// rows of the stations grid and the two success grids, and the text export of the page.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/TTrainer.h"

// One title per entry: year, club and abroad flag of the success, and only that title's flag.
struct TTrainerErfolgsListen {
    std::vector<TTrainerErfolg> National;
    std::vector<TTrainerErfolg> International;
};

// National list: of the successes won at home (abroad flag 0), in stored order, one entry per
// national title set, in the order Ligapokal, Superpokal, Pokalsieger, Meister. International
// list: of every success, one entry per international title set, in the order FIFA Klub WM,
// Weltpokal, Champions League, UEFA Cup, UEFA Supercup, Europa League, Europapokal
// Landesmeister, Europapokal Pokalsieger, Europameister, Vize Europameister, Weltmeister, Vize
// Weltmeister.
TTrainerErfolgsListen SammleErfolge(const TTrainerErfolge& erfolge);

// The text of title flag `titel` (0 to 15) on the information page; empty for another index.
QString TrainerTitelText(int titel);

// The name of a club by its number (VereinsName of the current league, for the window).
using TVereinsNamen = std::function<QString(std::uint16_t)>;

// The rows of the success grids ("Verein", "Jahr / Erfolg"). Column 0: the club's name only where
// it differs from the club name shown last (a heading of its group), else empty; in the
// international grid "Mit einem Verein im Ausland" for a success abroad. Column 1: year, " - ",
// for national titles the league country's adjective and a blank when there is one, the title;
// at most 40 characters.
std::vector<QStringList> NationaleErfolgsZeilen(const std::vector<TTrainerErfolg>& liste, const QString& adjektiv,
                                                const TVereinsNamen& vereinsName);
std::vector<QStringList> InternationaleErfolgsZeilen(const std::vector<TTrainerErfolg>& liste,
                                                     const TVereinsNamen& vereinsName);

// The rows of the stations grid ("Zwischen", "Verein", "Tätigkeit", "Bemerkung"): every station
// with a start, in stored order (latest first).
std::vector<QStringList> StationsZeilen(const TTrainerStationen& stationen, const TVereinsNamen& vereinsName);

// The remark as the export writes it: each line starts with a blank; line feeds are dropped; a
// line ends at a carriage return, at the end of the text, and after a blank once it holds more
// than 70 characters of the remark.
QStringList TrainerBemerkungsZeilen(const QString& bemerkung);

// A period as the export aligns it: its "-" at column 12 (the first 10 characters, " - ", the 10
// characters after the blank behind the "-"). An open period (without "-") stays as it is.
QString ExportZeitraum(const QString& zeitraum);

class TrainerInformation {
public:
    void SetzeTrainerNummer(std::uint16_t nummer) { nummer_ = nummer; }
    std::uint16_t TrainerNummer() const { return nummer_; }

    // Reads the coach from the current league's coach file ("SearchTrainerNr"), completes his
    // picture name and collects his successes; an unknown number leaves everything empty.
    // Input/output errors throw IoFehler.
    void Lese();

    bool Gefunden() const { return gefunden_; }
    const TTrainer& Trainer() const { return trainer_; }
    const TTrainerStationen& Stationen() const { return stationen_; }
    const TTrainerErfolgsListen& Erfolge() const { return listen_; }

    // Surname; ", " and the first name when there is one; " (" nickname ")" when there is one.
    QString NamensText() const;
    // "(" + birth date "TT.MM.JJJJ" + ")", empty without a birth date.
    QString GeburtsText() const;
    // The country of the nationality, empty when none is stored.
    QString LandText() const;

    const std::vector<QStringList>& StationsZeilen() const { return stationsZeilen_; }
    const std::vector<QStringList>& NationaleZeilen() const { return nationaleZeilen_; }
    const std::vector<QStringList>& InternationaleZeilen() const { return internationaleZeilen_; }

    // Fills AusgabeZeilen with the text export (90 columns, pages of 60 lines: `ligaText`,
    // "Trainer Information" and a rule at the head of every page, a rule on line 59 and
    // "Seite n" at column 84 on line 60) and returns the number of lines to write.
    int SchreibeTextExport(const QString& ligaText) const;

    // The league country's adjective the national titles are written with ("Deutscher");
    // LandesAdjektiv() by default.
    void SetzeAdjektiv(const QString& adjektiv) { adjektiv_ = adjektiv; mitAdjektiv_ = true; }
    // The club names; VereinsName by default.
    void SetzeVereinsNamen(TVereinsNamen namen) { vereinsName_ = std::move(namen); }

private:
    std::uint16_t nummer_ = 0;
    bool gefunden_ = false;
    TTrainer trainer_{};
    TTrainerStationen stationen_{};
    TTrainerErfolge erfolge_{};
    TTrainerErfolgsListen listen_;
    std::vector<QStringList> stationsZeilen_;
    std::vector<QStringList> nationaleZeilen_;
    std::vector<QStringList> internationaleZeilen_;
    QString adjektiv_;
    bool mitAdjektiv_ = false;
    TVereinsNamen vereinsName_;
};
