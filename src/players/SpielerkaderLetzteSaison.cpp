/*
 * Finds a club's latest earlier squad, offers its players for the present squad and saves the
 * result. Choosing a league loads its clubs; the search then switches the global league context
 * and squad to earlier seasons for a while, with KaderSicherung putting both back. Two lists carry
 * the data: quellliste_ holds the earlier players, kaderliste_ the present squad with marks for
 * new and removed entries. Club and league must be set before the lists are loaded. Saving writes
 * squad entries directly for the open league and goes through the take-over for another one.
 */
#include "players/SpielerkaderLetzteSaison.h"

#include <algorithm>
#include <memory>

#include "core/Cp1252.h"
#include "core/DatumRoutinen.h"
#include "core/IoFehler.h"
#include "core/KaderDatei.h"
#include "core/LigaAuswahl.h"
#include "core/LigaBackup.h"
#include "core/LigaBackupSaison.h"
#include "core/LigaLookups.h"
#include "core/MannschaftDatei.h"
#include "core/Pfade.h"
#include "core/SpielerDatei.h"
#include "core/TKaderEintrag.h"
#include "core/TLigaSaisonListClass.h"
#include "core/TLigaSortClass.h"
#include "core/VereinsLookups.h"
#include "players/KaderEintraege.h"
#include "players/SpielerNeu.h"
#include "players/SpielerkaderDatenbank.h"

namespace {

// Gives the open season's squad and context back on every way out of a look into another
// season.
class KaderSicherung {
public:
    // Keeps its own copy of the context, so overwriting the global LigaControl during the search
    // cannot affect what is restored.
    explicit KaderSicherung(const TLigaControl& offen) : offen_(offen) { SichereKader(); }
    ~KaderSicherung() {
        LigaControl = offen_;
        StelleKaderWiederHer();
    }
    // Not copyable, because a second object would restore the squad a second time.
    KaderSicherung(const KaderSicherung&) = delete;
    KaderSicherung& operator=(const KaderSicherung&) = delete;

private:
    TLigaControl offen_;
};

// The leagues with files of their own other than the open league's base league, then the open
// league.
std::vector<TLiga> ligenMitOffenerLiga() {
    std::vector<TLiga> ligen = LigenMitGleichenDateien();
    for (std::size_t i = 1; i <= LigenInListe(); ++i) {
        // The open league is recognised by its LigaExt and appended last; if the list does not
        // hold it, nothing is appended.
        if (LigaListe[i].LigaExt.sv() == LigaControl.LigaExt.sv()) {
            ligen.push_back(LigaListe[i]);
            break;
        }
    }
    return ligen;
}

}  // namespace

SpielerkaderLetzteSaisonLogik::SpielerkaderLetzteSaisonLogik() : KaderUebernahmeLogik(ligenMitOffenerLiga()) {
    ClearMannschaftsListe(quellVereine_);
}

void SpielerkaderLetzteSaisonLogik::SetzeVerein(std::uint16_t verein, const QString& vereinsText) {
    verein_ = verein;
    vereinsText_ = vereinsText;
}

// A refused name leaves the club list of the previous league untouched. Otherwise the list is
// emptied before loading, so that no club of the former league can be found under the new one.
bool SpielerkaderLetzteSaisonLogik::WaehleLiga(const QString& ligaName) {
    if (!WaehleQuellLiga(ligaName)) return false;
    ClearMannschaftsListe(quellVereine_);
    LadeMannschaftenVon(quelle_.StammPfad, quelle_.StammExt.sv(), quellVereine_);
    return true;
}

bool SpielerkaderLetzteSaisonLogik::OffeneLigaGewaehlt() const { return ligaText_ == offen_.LigaName.q(); }

// Reads the global squad, so it must hold the open season at this point. Shirt number and joining
// date come from the squad entry; a player without one keeps the defaults.
void SpielerkaderLetzteSaisonLogik::LadeAktuellenKader() {
    kaderliste_.clear();
    for (const TSpieler& s : LeseKaderSpieler(verein_, false)) {
        TUebernahmeEintrag e;
        e.Spieler = s;
        if (const std::optional<std::size_t> k = KaderEintragVon(verein_, s.SpielerNummer)) {
            e.Rueckennummer = Kader[*k].Trikotnummer;
            e.ImVereinAb = Kader[*k].ImVereinSeit.q();
        }
        kaderliste_.push_back(e);
    }
}

std::uint16_t SpielerkaderLetzteSaisonLogik::VereinsNummerInQuellliga(const QString& vereinsText) const {
    const QString schluessel = Suchschluessel(vereinsText);
    for (const TMannschaft& m : quellVereine_) {
        // Slots without a name are skipped, so an empty search text cannot match one of them. The
        // first match wins.
        if (!m.Name.q().isEmpty() && Suchschluessel(m.Name.q()) == schluessel) return m.VereinsNummer;
    }
    return 0;
}

void SpielerkaderLetzteSaisonLogik::SucheLetztenKader() {
    quellliste_.clear();
    quellSaison_.clear();
    // Created before the context is changed, so the early return, the normal end and an exception
    // all bring back the open season.
    const KaderSicherung sicherung(offen_);
    const std::uint16_t q = VereinsNummerInQuellliga(vereinsText_);
    if (q == 0) return;
    LigaControl = quelle_;
    LigaControl.Saison = offen_.Saison;
    const QString saison = offen_.Saison.q();
    const int jahr = saison.left(4).toInt();
    TLigaSaisonList liste(LigaControl);
    // The search range begins two years before the open season: one starting with 2023 gives 2021
    // to 2023. The year is padded to four digits and never falls below 0000.
    liste.VonJahr = QStringLiteral("%1").arg(std::max(jahr - 2, 0), 4, 10, QLatin1Char('0'));
    liste.BisJahr = saison.left(4);
    liste.Suchen(QStringLiteral("*N."));
    // Goes from the end of the list to its start and stops at the first season in which the club
    // has players; seasons without any are passed over.
    for (int i = liste.AnzahlSaisons(); i >= 1; --i) {
        const TLigaSaisonEintrag eintrag = liste.Eintrag(i);
        // The range includes the open season's own starting year, so this text comparison keeps
        // out the open season itself and later ones.
        if (!(eintrag.Saison.q() < saison)) continue;
        // Both are emptied for each season tried, so that players of one looked at before do not
        // count for this one.
        ClearSaisonSpieler();
        ClearKader();
        LadeKader(eintrag.Saison.sv(), eintrag.LigaExt.sv(), eintrag.DatenPfad);
        // The club under the number it played with in that season: a club renamed since then
        // stands in the earlier squad under its former number.
        const std::uint16_t verein = VereinsNummerZurSaison(quellVereine_, eintrag.Saison.sv(), q);
        // Active and loaned players only.
        const std::vector<TSpieler> spieler = LeseKaderSpieler(verein, false, "TV");
        if (spieler.empty()) continue;
        for (const TSpieler& s : spieler) {
            TUebernahmeEintrag e;
            e.Neu = true;
            e.Spieler = s;
            // The number from the earlier squad is kept in Spielernummer while the record itself
            // carries 0. SpeichereKaderliste puts it back for the open league, where it is valid.
            e.Spieler.SpielerNummer = 0;
            e.Spielernummer = s.SpielerNummer;
            if (const std::optional<std::size_t> k = KaderEintragVon(verein, s.SpielerNummer)) {
                e.Rueckennummer = Kader[*k].Trikotnummer;
                e.ImVereinAb = Kader[*k].ImVereinSeit.q();
                // Only 'M' is carried over; any other mark becomes a blank.
                e.KaderKennung = Kader[*k].KaderKennung == 'M' ? 'M' : ' ';
            }
            quellliste_.push_back(e);
        }
        quellSaison_ = eintrag.Saison.q();
        break;
    }
}

// Empty parts drop out together with their comma: without first name and birth date, only the
// surname and the position in brackets remain.
QString SpielerkaderLetzteSaisonLogik::ListenZeile(const TSpieler& spieler) {
    QString zeile = spieler.Nachname.q();
    if (!spieler.Vorname.q().isEmpty()) zeile += QStringLiteral(", ") + spieler.Vorname.q();
    const QString geburt = spieler.Geburtsdatum.q().trimmed();
    if (!geburt.isEmpty())
        zeile += QStringLiteral(", ") + DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("TTMMJJJJ"), geburt);
    return zeile + QStringLiteral(" (") + PositionsWort(spieler.Spielerposition) + QStringLiteral(")");
}

std::vector<QString> SpielerkaderLetzteSaisonLogik::QuellZeilen() const {
    std::vector<QString> zeilen;
    for (const TUebernahmeEintrag& e : quellliste_) zeilen.push_back(ListenZeile(e.Spieler));
    return zeilen;
}

QString SpielerkaderLetzteSaisonLogik::QuellTitel() const {
    return QStringLiteral("Spielerkader ") + vereinsText_ + QStringLiteral(" aus der Saison ") + quellSaison_;
}

// The choice is remembered so that SortiereKaderliste can use the same order later. Indices into
// both lists change here, so a window showing them must refill its rows.
void SpielerkaderLetzteSaisonLogik::Sortiere(bool nachName) {
    nachName_ = nachName;
    for (std::vector<TUebernahmeEintrag>* liste : {&quellliste_, &kaderliste_}) {
        if (nachName) {
            SortiereNachNamen(*liste);
        } else {
            SortiereNachPositionsgruppe(*liste, false);
        }
    }
}

std::optional<QString> SpielerkaderLetzteSaisonLogik::FuegeHinzu(int index) {
    // An index outside the list adds nothing and gives no refusal text either.
    if (index < 0 || index >= static_cast<int>(quellliste_.size())) return std::nullopt;
    const TUebernahmeEintrag& quelle = quellliste_[static_cast<std::size_t>(index)];
    return NimmAuf(quelle, ListenZeile(quelle.Spieler));
}

void SpielerkaderLetzteSaisonLogik::SortiereKaderliste() {
    if (nachName_) {
        SortiereNachNamen(kaderliste_);
    } else {
        SortiereNachPositionsgruppe(kaderliste_, false);
    }
}

UebernahmeErgebnis SpielerkaderLetzteSaisonLogik::Speichere(const UebernahmeEntscheidung& entscheide) {
    if (OffeneLigaGewaehlt()) return SpeichereKaderliste();
    return SpeichereUebernahmeListe(UebernahmeVariante::LetzteSaison, entscheide);
}

UebernahmeErgebnis SpielerkaderLetzteSaisonLogik::SpeichereKaderliste() {
    // The paths used below come from the global context, so it is set to the open season first.
    LigaControl = offen_;
    const QString saison = offen_.Saison.q();
    for (TUebernahmeEintrag& e : kaderliste_) {
        if (e.Neu) e.Spieler.SpielerNummer = e.Spielernummer;
    }
    std::vector<std::size_t> frei;
    for (const TUebernahmeEintrag& e : kaderliste_) {
        // Only players already in the squad before have a place to give up; one added and removed
        // again before saving has none.
        if (!e.Entfernt || e.Neu) continue;
        if (const std::optional<std::size_t> k = KaderEintragVon(verein_, e.Spieler.SpielerNummer)) frei.push_back(*k);
    }
    // Tells whether a player holds a place that is not about to be freed, whatever the club. A
    // player removed and added again in one session therefore counts as new and gets a fresh
    // entry.
    const auto belegt = [&frei](std::uint16_t nummer) {
        for (std::size_t k = 1; k <= MaxKaderEintraege; ++k) {
            if (Kader[k].SpielerNummer == nummer && std::find(frei.begin(), frei.end(), k) == frei.end()) return true;
        }
        return false;
    };
    std::vector<std::size_t> neue;
    for (std::size_t i = 0; i < kaderliste_.size(); ++i) {
        const TUebernahmeEintrag& e = kaderliste_[i];
        if (e.Neu && !e.Entfernt && !belegt(e.Spieler.SpielerNummer)) neue.push_back(i);
    }
    // Places to be freed and places already free are counted once each: two freed and one free
    // make three, so four new players are refused before anything is changed.
    std::size_t freie = frei.size();
    for (std::size_t k = 1; k <= MaxKaderEintraege; ++k) {
        if (KaderEintragFrei(Kader[k].KaderStatus) && std::find(frei.begin(), frei.end(), k) == frei.end()) ++freie;
    }
    if (neue.size() > freie) return {false, KaderOhneRaumText(saison, neue.size(), freie)};
    // The data directory is checked before the squad in memory is touched.
    GespeichertOderFehler(pfad::verzeichnis(LigaControl.DatenPfad).has_value(), LigaControl.DatenPfad);

    SchreibeGeaendertenKader(frei, [&] {
        for (TUebernahmeEintrag& e : kaderliste_) {
            // A new entry whose player already holds a place is not written again; it just loses
            // its mark. Comparing addresses turns the indices in neue back into entries, which
            // works as long as kaderliste_ is not resized.
            if (e.Neu && !e.Entfernt && std::find_if(neue.begin(), neue.end(), [&](std::size_t i) {
                                            return &kaderliste_[i] == &e;
                                        }) == neue.end())
                e.Neu = false;
        }
        for (const std::size_t i : neue) {
            const TUebernahmeEintrag& e = kaderliste_[i];
            // The count above guarantees a place for each new player, so the result is used
            // without a check.
            const std::optional<std::size_t> platz = FreierKaderEintrag();
            Kader[*platz] = NeuerKaderEintrag(e.Spieler, verein_, e.ImVereinAb, e.KaderKennung, e.Rueckennummer);
        }
    });
    // The players' last season moves forward only; the record is read again so that nothing
    // changed since the earlier squad was listed is lost.
    ClearSaisonSpieler();
    // saetze and vonEintrag run in parallel, because players without a record are skipped: with
    // neue 3, 5, 8 and no record for 5, saetze[1] belongs to entry 8.
    std::vector<TSpieler> saetze;
    std::vector<std::size_t> vonEintrag;
    for (const std::size_t i : neue) {
        const std::optional<TSpieler> satz = LeseSpieler(kaderliste_[i].Spieler.SpielerNummer);
        if (!satz) continue;
        TSpieler& s = saetze.emplace_back(*satz);
        if (s.LetzteSaison.q() < saison) s.LetzteSaison.setQ(saison);
        vonEintrag.push_back(i);
    }
    // The squad file is written by now, so the marks are cleared before the player file follows.
    // If that second write fails, saving again does not enter the players twice.
    for (const std::size_t i : neue) kaderliste_[i].Neu = false;
    geaendert_ = false;
    SchreibeNeueKaderspieler(saetze, saison);
    for (std::size_t j = 0; j < saetze.size(); ++j) kaderliste_[vonEintrag[j]].Spieler = saetze[j];
    return {true, SpielerkaderDatenbankLogik::SpeicherText(saison)};
}

// The chosen club and league stay set, so the lists can be loaded again without choosing anew.
void SpielerkaderLetzteSaisonLogik::Leere() {
    quellliste_.clear();
    kaderliste_.clear();
    quellSaison_.clear();
    geaendert_ = false;
}

QString SpielerkaderLetzteSaisonLogik::KeinKaderText(const QString& liga) {
    return QStringLiteral("Es wurde kein Spielerkader in der ") + liga + QStringLiteral(" gefunden.");
}
