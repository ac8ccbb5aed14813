#include "players/SpielerkaderAndereLiga.h"

#include <algorithm>

#include "core/DatumRoutinen.h"
#include "core/LigaAuswahl.h"
#include "core/LigaBackup.h"
#include "core/LigaLookups.h"
#include "core/PersonenLookups.h"
#include "core/SpielerDatei.h"
#include "core/TKaderEintrag.h"
#include "core/TLigaSortClass.h"
#include "core/VereinsLookups.h"
#include "players/KaderEintraege.h"

namespace {

const QString ImmerSpaeter = QStringLiteral("99999999");

}  // namespace

SpielerkaderAndereLigaLogik::SpielerkaderAndereLigaLogik()
    : offen_(LigaControl), ligen_(LigenMitGleichenDateien()), suche_([this](const QString& schluessel) {
          const LigaControlSicherung sicherung;
          LigaControl = quelle_;
          return SpielerNamenSuche::Dateileser('S')(schluessel);
      }) {}

void SpielerkaderAndereLigaLogik::WaehleVerein(std::uint16_t verein, const QString& vereinsText) {
    verein_ = verein;
    vereinsText_ = vereinsText;
    kaderliste_.clear();
    geaendert_ = false;
    ClearSaisonSpieler();
    std::size_t n = 0;
    for (std::size_t i = 1; i <= MaxKaderEintraege && n < MaxSaisonSpieler; ++i) {
        const TKaderEintrag& k = Kader[i];
        if (!KaderEintragFrei(k.KaderStatus) && k.VereinsNummer == verein && k.SpielerNummer != 0)
            SaisonSpieler[++n].SpielerNummer = k.SpielerNummer;
    }
    LadeSaisonSpieler();
    SortiereSaisonSpieler('P');
    for (const TSpieler& s : SaisonSpieler) {
        if (s.SpielerNummer == 0) break;
        TUebernahmeEintrag e;
        e.Spieler = s;
        kaderliste_.push_back(e);
    }
    ClearSaisonSpieler();
}

bool SpielerkaderAndereLigaLogik::WaehleLiga(const QString& ligaName) {
    const auto liga = std::find_if(ligen_.begin(), ligen_.end(), [&ligaName](const TLiga& l) { return l.LigaName.q() == ligaName; });
    if (liga == ligen_.end()) return false;
    ligaText_ = ligaName;
    {
        const LigaControlSicherung sicherung;
        ::WaehleLiga(liga->LigaName.sv());
        quelle_ = LigaControl;
    }
    quelle_.Saison = PString<7>{};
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
    QString zeile = SpielerAnzeigeName(spieler, true, ImmerSpaeter);
    const QString geburt = spieler.Geburtsdatum.q().trimmed();
    if (!geburt.isEmpty())
        zeile += QStringLiteral(", ") + DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("TTMMJJJJ"), geburt);
    const bool position = spieler.Spielerposition != ' ' && spieler.Spielerposition != '\0';
    bool offen = false;
    if (position) {
        zeile += QStringLiteral(" (") + PositionsWort(spieler.Spielerposition);
        offen = true;
    }
    if (suchform) {
        if (!offen) zeile += QStringLiteral(" (");
        offen = true;
        if (position && spieler.LetzterVerein != 0) zeile += QStringLiteral(", ");
        if (spieler.LetzterVerein != 0) zeile += VereinsNameInLiga(spieler.LetzterVerein, quelle_.LigaName.sv());
    }
    if (offen) zeile += QStringLiteral(")");
    return zeile;
}

std::vector<QString> SpielerkaderAndereLigaLogik::TrefferZeilen() const {
    std::vector<QString> zeilen;
    for (const TSpieler& s : suche_.Treffer()) zeilen.push_back(ListenZeile(s, true));
    return zeilen;
}

std::vector<QString> SpielerkaderAndereLigaLogik::KaderZeilen() const {
    std::vector<QString> zeilen;
    for (const TUebernahmeEintrag& e : kaderliste_) {
        if (!e.Entfernt) zeilen.push_back(ListenZeile(e.Spieler, false));
    }
    return zeilen;
}

QString SpielerkaderAndereLigaLogik::SucheTitel() const { return QStringLiteral("Spielerdatenbank der ") + ligaText_; }

QString SpielerkaderAndereLigaLogik::KaderTitel() const {
    return QStringLiteral("Spielerkader ") + vereinsText_ + QStringLiteral(" für die Saison ") + offen_.Saison.q();
}

std::optional<QString> SpielerkaderAndereLigaLogik::FuegeHinzu(int index) {
    const std::vector<TSpieler>& treffer = suche_.Treffer();
    if (index < 0 || index >= static_cast<int>(treffer.size())) return std::nullopt;
    const TSpieler& spieler = treffer[static_cast<std::size_t>(index)];
    if (SchonImKader(kaderliste_, spieler))
        return SchonImKaderText(NamensTeil(ListenZeile(spieler, true)), vereinsText_);
    TUebernahmeEintrag e;
    e.Neu = true;
    e.Spieler = spieler;
    e.Spieler.SpielerNummer = 0;
    e.Spielernummer = spieler.SpielerNummer;
    kaderliste_.push_back(e);
    SortiereKaderliste();
    geaendert_ = true;
    return std::nullopt;
}

std::optional<QString> SpielerkaderAndereLigaLogik::Entferne(int zeile) {
    if (EintragAufZeile(kaderliste_, zeile) < 0) return std::nullopt;
    if (std::optional<QString> verbot = EntferneEintrag(kaderliste_, zeile, verein_)) return verbot;
    SortiereKaderliste();
    geaendert_ = true;
    return std::nullopt;
}

void SpielerkaderAndereLigaLogik::SortiereKaderliste() { SortiereNachPositionsgruppe(kaderliste_, true); }

UebernahmeErgebnis SpielerkaderAndereLigaLogik::Speichere(const UebernahmeEntscheidung& entscheide) {
    UebernahmeEingaben e;
    e.variante = UebernahmeVariante::AndereLiga;
    e.verein = verein_;
    e.vereinsText = vereinsText_;
    e.ligaText = ligaText_;
    e.quellKontext = quelle_;
    e.offenerKontext = offen_;
    UebernahmeErgebnis ergebnis = SpeichereUebernahme(kaderliste_, e, entscheide);
    if (ergebnis.gespeichert) geaendert_ = false;
    return ergebnis;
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
