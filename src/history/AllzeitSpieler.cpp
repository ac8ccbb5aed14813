#include "history/AllzeitSpieler.h"

#include <algorithm>

#include "core/AuswahlsortierungNachRang.h"
#include "core/BildLookups.h"
#include "core/KaderDatei.h"
#include "core/PersonenLookups.h"
#include "core/Saisondatei.h"
#include "core/TKaderEintrag.h"
#include "core/TLigaControl.h"
#include "core/TextRoutinen.h"
#include "seasonstats/GeteilteSaison.h"
#include "seasonstats/SaisonMasken.h"
#include "seasonstats/SpielerNachNummer.h"

QString AktivText() { return QStringLiteral("Spieler ist noch aktiv."); }

std::string NeuesteKaderSaison() {
    return TLigaSaisonList(LigaControl).NeuesteSaison(AlleSaisonsMaske(Saisondateiart::Kaderdatei));
}

bool IstAktiv(std::string_view letzteSaison, std::string_view neuesteKaderSaison) {
    return !neuesteKaderSaison.empty() && letzteSaison == neuesteKaderSaison;
}

bool IstGeteilteSaisonRunde(const TLigaSaisonEintrag& e) {
    return e.Saison.sv() == GeteilteSaison && e.IstRundenliga == 1;
}

void FuerJedeKaderSaison(const TLigaSaisonList& liste, const Fortschritt& fortschritt,
                         const std::function<void(const TLigaSaisonEintrag&)>& tue) {
    const int anzahl = liste.AnzahlSaisons();
    for (int i = 1; i <= anzahl; ++i) {
        if (fortschritt) fortschritt(i, anzahl);
        const TLigaSaisonEintrag e = liste.Eintrag(i);
        if (IstGeteilteSaisonRunde(e)) continue;
        ClearKader();
        LadeKader(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad);
        tue(e);
    }
}

std::map<std::uint16_t, TSpieler> AllzeitSpielerHolen(std::span<const std::uint16_t> nummern) {
    return LadeSpielerNachNummer(nummern);
}

std::vector<std::size_t> AllzeitFolge(std::span<const std::uint16_t> schluessel,
                                      std::span<const std::string_view> nachnamen) {
    const std::size_t anzahl = schluessel.size();
    // A row's light key: the key descending in the high 16 bits, then the surname's first six
    // bytes (unsigned, missing ones as 0), which order as the surnames do unless they are equal;
    // equal light keys are told apart by the whole surnames.
    struct Leicht {
        std::uint64_t wert;
        std::size_t zeile;
    };
    std::vector<Leicht> leicht(anzahl);
    for (std::size_t k = 0; k < anzahl; ++k) {
        std::uint64_t wert = 0xFFFFu - schluessel[k];
        const std::string_view name = nachnamen[k];
        for (std::size_t b = 0; b < 6; ++b) {
            wert = (wert << 8) | (b < name.size() ? static_cast<unsigned char>(name[b]) : 0u);
        }
        leicht[k] = {wert, k};
    }
    const auto vor = [&nachnamen](const Leicht& a, const Leicht& b) {
        return a.wert != b.wert ? a.wert < b.wert : nachnamen[a.zeile] < nachnamen[b.zeile];
    };
    std::sort(leicht.begin(), leicht.end(), vor);
    std::vector<std::size_t> rang(anzahl);
    std::size_t raenge = 0;
    for (std::size_t k = 0; k < anzahl; ++k) {
        if (k == 0 || vor(leicht[k - 1], leicht[k])) ++raenge;
        rang[leicht[k].zeile] = raenge - 1;
    }
    return auswahlFolgeNachRang(rang, raenge);
}

QString AllzeitBildname(const TListenSpieler& spieler) {
    TSpieler satz{};
    satz.SpielerNummer = spieler.SpielerNummer;
    satz.Bild = spieler.Bild;
    SpielerBilderSetzen(std::span<TSpieler>(&satz, 1));
    return satz.Bild.q();
}

TListenSpieler ListenSpieler(std::uint16_t nummer, const TSpieler* satz, bool mitKuenstlername) {
    TListenSpieler s;
    s.SpielerNummer = nummer;
    if (!satz) return s;
    s.Nachname = satz->Nachname;
    s.Vorname = satz->Vorname;
    s.NeuerName = satz->NeuerName;
    s.NeuerNameAb = satz->NeuerNameAb;
    if (mitKuenstlername) s.Kuenstlername = satz->Kuenstlername;
    s.Geburtsdatum = satz->Geburtsdatum;
    s.Nationalitaet1 = satz->Nationalitaet1;
    s.Nationalitaet2 = satz->Nationalitaet2;
    s.Bild = satz->Bild;
    return s;
}

QString AllzeitName(const TListenSpieler& spieler, const QString& datum) {
    TSpieler s{};
    s.Nachname = spieler.Nachname;
    s.Vorname = spieler.Vorname;
    s.NeuerName = spieler.NeuerName;
    s.NeuerNameAb = spieler.NeuerNameAb;
    s.Kuenstlername = spieler.Kuenstlername;
    return SpielerAnzeigeName(s, true, datum);
}

TSpieler HistorienSpieler(const TListenSpieler& spieler) {
    TSpieler s{};
    s.SpielerNummer = spieler.SpielerNummer;
    s.Nachname = spieler.Nachname;
    s.Vorname = spieler.Vorname;
    s.NeuerName = spieler.NeuerName;
    s.NeuerNameAb = spieler.NeuerNameAb;
    s.Geburtsdatum = spieler.Geburtsdatum;
    s.Nationalitaet1 = spieler.Nationalitaet1;
    s.Nationalitaet2 = spieler.Nationalitaet2;
    s.Bild.setQ(AllzeitBildname(spieler));
    return s;
}

QString RangZelle(int k) { return NachStellenEingerueckt(k, {6, 4, 2, 0}, QString::number(k) + u'.'); }

QString WertZelle(int wert, int extra) { return QString(extra, u' ') + NachStellenEingerueckt(wert, {6, 4, 2, 0}); }

namespace {

TSeitenFormat AllzeitFormat(int breite, int schnitt, int regel, int seitenEnde) {
    TSeitenFormat f;
    f.Breite = breite;
    f.Schnittbreite = schnitt;
    f.Kopfzeilen = AllzeitExport::Kopfzeilen;
    f.LetzteEintragszeile = AllzeitExport::Kopfzeilen + AllzeitExport::ZeilenJeSeite;
    f.RegelLaenge = regel;
    f.RegelSpalte = 1;
    f.SeitenEnde = seitenEnde;
    return f;
}

}  // namespace

AllzeitExport::AllzeitExport(int breite, int schnitt, int regel, int seitenEnde)
    : format_(AllzeitFormat(breite, schnitt, regel, seitenEnde)), aus_(format_) {
    aus_.setzeFusszeilen({{1, QString()}, {1, QString()}, {1, QString()}});
    aus_.setzeMarkierteFusszeilen({{1, QString()}, {1, QStringLiteral("** Spieler ist noch aktiv")}});
}

void AllzeitExport::kopfRegel(int zeile) { aus_.kopf(zeile).einfuegen(1, QString(format_.RegelLaenge, u'_')); }

AusgabeZeile& AllzeitExport::zeile(bool aktiv) {
    AusgabeZeile& z = aus_.neueZeile();
    ++zeilen_;
    if (aktiv) aus_.markiereSeite();
    return z;
}

int AllzeitExport::abschliessen() {
    if (zeilen_ == 0) {
        AusgabeZeilen.kuerzen(format_.Schnittbreite);
        return Kopfzeilen;
    }
    return aus_.abschliessen();
}
