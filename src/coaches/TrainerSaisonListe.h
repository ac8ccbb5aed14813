#pragma once
// What the two coach lists of the open season share: the scan of every coach's occupied
// stations, one entry per season of the season list a station of his falls in (its club, its
// function, its dates), the listed coaches with their pictures, the club's dates of the season
// for the matchdays, and the lookups of the lists. A list states its rules: which coach and which
// station it takes, what reason of leaving an entry shows and how the dates give its matchdays.
//
//     class TrainerSaison : public TrainerSaisonListe<TTrainerSaisonEintrag> { ... };
//     TrainerSaison saison;
//     saison.Ermittle();                   // may throw IoFehler; the open season is kept

#include <QString>
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "coaches/TrainerSaisonScan.h"
#include "coaches/TrainerStationen.h"
#include "core/BildLookups.h"
#include "core/Cp1252.h"
#include "core/Pfade.h"
#include "core/SeitenweiseAusgabe.h"
#include "core/TTrainer.h"
#include "core/VereinsLookups.h"

// A coach's term at a club as a season list shows it.
struct TTrainerSaisonAmt {
    std::uint16_t TrainerNummer = 0;
    QString Nachname;
    QString Vorname;
    QString Bild;
    QString VereinsName;
    std::uint16_t VereinsNummer = 0;
    QString Beginn;  // as stored
    QString Ende;    // as stored; empty: still in office
    std::uint8_t Funktion = 0;
    std::uint8_t Abgang = 0;  // the reason of leaving the list shows, else 0
    std::uint8_t Runde = 0;   // 1: the match the list names came from a promotion or relegation round
};

template <typename E>
class TrainerSaisonListe {
public:
    virtual ~TrainerSaisonListe() = default;

    // The scan of the open season of LigaControl. The context is pushed while it reads and the
    // open season given back, also when a file cannot be read (IoFehler).
    void Ermittle();

    const std::vector<E>& Eintraege() const { return eintraege_; }
    int Anzahl() const { return static_cast<int>(eintraege_.size()); }
    // Entry r, 1-based.
    const E& Eintrag(int r) const { return eintraege_.at(static_cast<std::size_t>(r - 1)); }

    // The league shown: the base league of a promotion or relegation round, else the open one.
    QString LigaName() const { return ligaName_; }
    // Whether an entry's match came from a promotion or relegation round.
    bool MitRunde() const {
        return std::any_of(eintraege_.begin(), eintraege_.end(), [](const TTrainerSaisonAmt& e) { return e.Runde == 1; });
    }

    // The coach record of that number as the scan read it; none when the file has none.
    const TTrainer* TrainerMitNummer(std::uint16_t nummer) const {
        const auto it = std::find_if(trainer_.begin(), trainer_.end(),
                                     [nummer](const TTrainer& t) { return t.TrainerNummer == nummer; });
        return it == trainer_.end() ? nullptr : &*it;
    }

protected:
    explicit TrainerSaisonListe(TrainerSaisonScan::TerminArt termine) : termine_(termine) {}

    // The text file's page: lines `breite` wide cut to `schnitt`, `eintraege` entries a page,
    // the page number at column `seitenSpalte`.
    struct ExportSeite {
        int breite = 0;
        int schnitt = 0;
        int seitenSpalte = 0;
        int eintraege = 0;
    };
    // The text file into AusgabeZeilen: the league, `titel` and the column heads "Nr. ",
    // "Trainer", "Verein" and `spalten` between rules at the top of every page; per entry its
    // number, the coach's name and the club, then what `rest(zeile, eintrag)` writes. Returns
    // the number of lines to write.
    template <typename Rest>
    int SchreibeExport(const ExportSeite& seite, const QString& titel,
                       std::initializer_list<std::pair<int, QString>> spalten, Rest rest) const;

    // Whether a coach with these occupied stations (`belegt`) is looked at, given the window of
    // the season as the stations store their dates (`von`, `bis`); every coach unless the list
    // says otherwise.
    virtual bool NimmTrainer(const std::vector<TBelegteStation>& /*belegt*/, std::string_view /*von*/,
                             std::string_view /*bis*/) const {
        return true;
    }
    // Whether a station of his gives entries.
    virtual bool NimmStation(const TTrainerStation& station, std::string_view von, std::string_view bis) const = 0;
    // The reason of leaving an entry of the station shows.
    virtual std::uint8_t Abgang(const TTrainerStation& station, const TSaisonPlatz& platz) const = 0;
    // The matchday fields of an entry from its club's dates.
    virtual void SetzeSpieltage(E& e, const std::vector<TSpieltermin>& termine) const = 0;

    std::vector<E> eintraege_;

private:
    static constexpr int ExportNameLaenge = 50;

    TrainerSaisonScan::TerminArt termine_;
    QString ligaName_;
    std::vector<TTrainer> trainer_;
};

template <typename E>
void TrainerSaisonListe<E>::Ermittle() {
    eintraege_.clear();
    trainer_.clear();
    ligaName_ = TrainerSaisonLigaName();
    // One scan is one operation of the file layer: each directory is looked at once.
    const pfad::Vorgang vorgang;
    TrainerSaisonScan scan;
    scan.LiesTrainer();
    // The window as the stations store their dates (digits), compared byte by byte.
    const std::string von = cp1252::vonQString(scan.Fenster().Von);
    const std::string bis = cp1252::vonQString(scan.Fenster().Bis);
    std::set<std::uint16_t> genommen;
    for (const TTrainer& t : scan.Trainer()) {
        const TTrainerStationen* stationen = scan.StationenVon(t);
        if (!stationen) continue;
        const std::vector<TBelegteStation> belegt = BelegteStationen(*stationen);
        if (!NimmTrainer(belegt, von, bis)) continue;
        for (const TBelegteStation& b : belegt) {
            const TTrainerStation& s = *b.Station;
            if (!NimmStation(s, von, bis)) continue;
            const TSaisonPlatz platz = scan.InOffenerSaison(s);
            for (int k = 0; k < platz.Anzahl; ++k) {
                E e;
                e.TrainerNummer = t.TrainerNummer;
                e.Nachname = t.Nachname.q();
                e.Vorname = t.Vorname.q();
                e.Bild = t.Bild.q();
                e.VereinsName = VereinsName(platz.Verein);
                e.VereinsNummer = platz.Verein;
                e.Beginn = s.Beginn.q();
                e.Ende = s.Ende.q();
                e.Funktion = s.Trainerfunktion;
                e.Abgang = Abgang(s, platz);
                eintraege_.push_back(std::move(e));
                if (genommen.insert(t.TrainerNummer).second) trainer_.push_back(t);
            }
        }
    }

    // The pictures of the listed coaches only, from their records or the picture stores.
    TrainerBilderSetzen(trainer_);
    for (E& e : eintraege_) {
        if (const TTrainer* t = TrainerMitNummer(e.TrainerNummer)) e.Bild = t->Bild.q();
    }

    std::vector<std::uint16_t> vereine;
    for (const E& e : eintraege_) vereine.push_back(e.VereinsNummer);
    scan.LiesTermine(vereine, termine_);
    for (E& e : eintraege_) SetzeSpieltage(e, scan.Termine(e.VereinsNummer));
    scan.beende();
}

template <typename E>
template <typename Rest>
int TrainerSaisonListe<E>::SchreibeExport(const ExportSeite& seite, const QString& titel,
                                          std::initializer_list<std::pair<int, QString>> spalten, Rest rest) const {
    constexpr int Regel = 120;
    TSeitenFormat f;
    f.Breite = seite.breite;
    f.Schnittbreite = seite.schnitt;
    f.Kopfzeilen = 8;
    f.LetzteEintragszeile = 8 + seite.eintraege;
    f.RegelLaenge = Regel;
    f.SeitenSpalte = seite.seitenSpalte;
    SeitenweiseAusgabe aus(f);
    aus.kopf(1).einfuegen(1, ligaName_);
    aus.kopf(2).einfuegen(1, titel);
    aus.kopf(3).einfuegen(1, QString(Regel, u'_'));
    AusgabeZeile& koepfe = aus.kopf(7);
    koepfe.einfuegen(1, QStringLiteral("Nr. "));
    koepfe.einfuegen(5, QStringLiteral("Trainer"));
    koepfe.einfuegen(32, QStringLiteral("Verein"));
    for (const auto& [spalte, text] : spalten) koepfe.einfuegen(spalte, text);
    aus.kopf(8).einfuegen(1, QString(Regel, u'_'));
    for (int r = 1; r <= Anzahl(); ++r) {
        const E& e = Eintrag(r);
        AusgabeZeile& z = aus.neueZeile();
        z.einfuegen(r < 10 ? 2 : 1, QString::number(r) + u'.');
        z.einfuegen(5, TrainerAnzeigename(e.Nachname, e.Vorname, ExportNameLaenge));
        z.einfuegen(32, e.VereinsName);
        rest(z, e);
    }
    return aus.abschliessen();
}
