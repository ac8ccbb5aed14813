#pragma once
// The coaches of one club across every league of its kind (the current league's women's flag
// and junior class, own files, a coach file) and every season on disk: one row per season of
// each station at the club under any of its names as head coach, interim coach, team manager,
// youth coach or player-coach, with the station's record, its length and the titles the coach
// won with the club in that season. "Überblick" folds the rows of one term into one entry,
// "Detail" shows every row. Switching the mode reads no file.
//
//     VereinsTrainerChronik chronik;
//     chronik.Ermittle(VereinsTrainerChronik::VereinsListe()[k]);  // may throw IoFehler
//     chronik.WendeModusAn(VereinsTrainerChronik::Detail);
//     for (const QStringList& z : chronik.Zellen()) ...

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "coaches/Amtsdauer.h"
#include "core/TitelSaison.h"

struct TTrainerChronikLiga {
    QString LigaName;  // at most 35 characters
    QString DatenPfad;
    QString LigaExt;
    // The club's numbers in that league: the club of the chosen name first, then those of its
    // former names there.
    std::vector<std::uint16_t> Vereine;
};

struct TTrainerChronikZeile {
    std::uint16_t TrainerNummer = 0;  // 0: no coach record carries the station's number
    QString Nachname;
    QString Vorname;
    QString Spitzname;
    QString Geburtsdatum;
    QString Nationalitaet;
    QString Bild;
    QString Beginn;  // the station's dates as stored
    QString Ende;
    QString Saison;
    TAmtsdauer Dauer;
    std::uint8_t Funktion = 0;
    std::uint8_t AndereDatei = 0;  // 1: from the coach file of another league family
    int Siege = 0;                 // the station's counters, on every row of the station
    int Unentschieden = 0;
    int Niederlagen = 0;
    QString LigaName;
    TTitelFlags Titel{};
};

class VereinsTrainerChronik {
public:
    enum Modus { Ueberblick = 0, Detail = 1 };

    // The clubs of the current league's club file under their current names: the name, or the
    // name chain when the club has a predecessor; sorted (the player chronicle's list).
    static QStringList VereinsListe();
    // The entry of `liste` of club `verein` under its current name, whichever of its names the
    // number is; -1 when there is none.
    static int VorgabeIndex(const QStringList& liste, std::uint16_t verein);
    // The crest of the club in the current league's club file for the open season: the first
    // crest file that exists, the former crest while the new one applies to a later season; empty
    // when there is none.
    static QString WappenDatei(std::uint16_t verein);

    // The day an open term runs to (today unless set).
    void SetzeHeute(const QDate& heute) { heute_ = heute; }

    // The club of the chosen list text ("Name" or "Name (Vorgänger ...)"), with every earlier
    // name of it, then SucheLigen, ErmittleStationen and SortiereZeilen; the mode applied again.
    void Ermittle(const QString& vereinsText);
    void SucheLigen();
    // Pushes the context while it reads and gives the open season back, also on an IoFehler.
    void ErmittleStationen();
    // By season, then start; rows equal in both keep their order.
    void SortiereZeilen();
    // Builds the entries of the mode from the rows.
    void WendeModusAn(Modus modus);

    const QString& VereinsText() const { return vereinsText_; }
    std::uint16_t VereinsNummer() const { return verein_; }
    // Its numbers in the open league under all its names, the current one first.
    const std::vector<std::uint16_t>& VereinsNummern() const { return vereine_; }
    Modus AktuellerModus() const { return modus_; }
    const std::vector<TTrainerChronikLiga>& Ligen() const { return ligen_; }
    const std::vector<TTrainerChronikZeile>& Zeilen() const { return zeilen_; }
    const std::vector<TTrainerChronikZeile>& Eintraege() const { return eintraege_; }
    // Entry n (1-based); an empty entry outside 1 to the count.
    TTrainerChronikZeile HoleZeile(int n) const;

    // The grid headings of the mode.
    QStringList Titel() const;
    // The cells of every entry in the mode (the flag column stays empty: see MitFlagge).
    std::vector<QStringList> Zellen() const;
    // Whether entry n (1-based) shows its flag.
    bool MitFlagge(int n) const;
    // The grid columns of won, drawn and lost in the mode.
    int ErsteBilanzSpalte() const { return modus_ == Detail ? 3 : 5; }

private:
    void ErmittleLiga(const TTrainerChronikLiga& liga);

    QString vereinsText_;
    std::uint16_t verein_ = 0;
    std::vector<std::uint16_t> vereine_;
    QString gesuchtStammExt_;  // the family of the current league when the leagues were searched
    QDate heute_ = QDate::currentDate();
    Modus modus_ = Ueberblick;
    std::vector<TTrainerChronikLiga> ligen_;
    std::vector<TTrainerChronikZeile> zeilen_;
    std::vector<TTrainerChronikZeile> eintraege_;
};

// The grid cells of `eintraege` in the mode (see VereinsTrainerChronik::Zellen).
std::vector<QStringList> VereinsTrainerChronikZellen(const std::vector<TTrainerChronikZeile>& eintraege,
                                                     VereinsTrainerChronik::Modus modus);
