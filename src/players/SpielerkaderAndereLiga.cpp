/*
 * Collects players found in another league's player file into the squad list of a club in the open
 * league and hands that list to the shared save. The chosen league sets quelle_, which the name
 * search reads through; a hit is then picked by its index in the current result and joins
 * kaderliste_ through NimmAuf. Club and league can be chosen in either order, but searching needs
 * a league.
 */
#include "players/SpielerkaderAndereLiga.h"

#include "core/LigaBackup.h"
#include "core/LigaLookups.h"
#include "core/VereinsLookups.h"
#include "players/KaderEintraege.h"

SpielerkaderAndereLigaLogik::SpielerkaderAndereLigaLogik()
    : KaderUebernahmeLogik(LigenMitGleichenDateien()), suche_([this](const QString& schluessel) {
          // The reader works on the global LigaControl, so it is switched to the chosen league
          // only for this read. quelle_ is read through this at each call, so a league chosen
          // later takes effect without rebuilding suche_.
          const LigaControlSicherung sicherung;
          LigaControl = quelle_;
          return SpielerNamenSuche::Dateileser('S')(schluessel);
      }) {}

void SpielerkaderAndereLigaLogik::WaehleVerein(std::uint16_t verein, const QString& vereinsText) {
    verein_ = verein;
    vereinsText_ = vereinsText;
    kaderliste_.clear();
    geaendert_ = false;
    for (const TSpieler& s : LeseKaderSpieler(verein, true)) {
        // Neu stays false, which tells present squad players from collected ones.
        TUebernahmeEintrag e;
        e.Spieler = s;
        kaderliste_.push_back(e);
    }
}

bool SpielerkaderAndereLigaLogik::WaehleLiga(const QString& ligaName) {
    if (!WaehleQuellLiga(ligaName)) return false;
    // Hits of the previous league must go, since their club numbers would now be looked up in the
    // new one.
    suche_.Leere();
    return true;
}

SpielerNamenSuche::Schritt SpielerkaderAndereLigaLogik::Suche(const QString& text) {
    if (!LigaGewaehlt()) {
        suche_.Leere();
        return {.geleert = true};
    }
    return suche_.Eingabe(text);
}

QString SpielerkaderAndereLigaLogik::ListenZeile(const TSpieler& spieler, bool suchform) const {
    return SpielerListenText(spieler, suchform,
                             [this](std::uint16_t verein) { return VereinsNameInLiga(verein, quelle_.LigaName.sv()); });
}

std::vector<QString> SpielerkaderAndereLigaLogik::TrefferZeilen() const {
    std::vector<QString> zeilen;
    for (const TSpieler& s : suche_.Treffer()) zeilen.push_back(ListenZeile(s, true));
    return zeilen;
}

QString SpielerkaderAndereLigaLogik::SucheTitel() const { return QStringLiteral("Spielerdatenbank der ") + ligaText_; }

std::optional<QString> SpielerkaderAndereLigaLogik::FuegeHinzu(int index) {
    const std::vector<TSpieler>& treffer = suche_.Treffer();
    // An index outside the hits adds nothing and, like a success, gives no refusal text.
    if (index < 0 || index >= static_cast<int>(treffer.size())) return std::nullopt;
    const TSpieler& spieler = treffer[static_cast<std::size_t>(index)];
    TUebernahmeEintrag e;
    e.Spieler = spieler;
    e.Spielernummer = spieler.SpielerNummer;
    return NimmAuf(e, ListenZeile(spieler, true));
}

void SpielerkaderAndereLigaLogik::SortiereKaderliste() { SortiereNachPositionsgruppe(kaderliste_, true); }

UebernahmeErgebnis SpielerkaderAndereLigaLogik::Speichere(const UebernahmeEntscheidung& entscheide) {
    return SpeichereUebernahmeListe(UebernahmeVariante::AndereLiga, entscheide);
}

void SpielerkaderAndereLigaLogik::Zuruecksetzen() {
    verein_ = 0;
    vereinsText_.clear();
    ligaText_.clear();
    quelle_ = TLigaControl{};
    suche_.Leere();
    kaderliste_.clear();
    geaendert_ = false;
}
