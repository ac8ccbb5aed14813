#include "history/AllzeitSpieler.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <numeric>
#include <utility>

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

namespace {

// The first eight bytes of a surname as a big-endian number, missing ones as 0: of two surnames
// with different numbers, the one with the smaller number sorts first by bytes; equal numbers
// need the whole surnames compared.
std::uint64_t namensPraefix(std::string_view name) {
    std::uint64_t wert = 0;
    if (name.size() >= 8) {
        std::memcpy(&wert, name.data(), 8);
        if constexpr (std::endian::native == std::endian::little) wert = __builtin_bswap64(wert);
        return wert;
    }
    for (std::size_t b = 0; b < 8; ++b) {
        wert = (wert << 8) | (b < name.size() ? static_cast<unsigned char>(name[b]) : 0u);
    }
    return wert;
}

// A spread of all bytes of a surname and its length, for a table of the distinct surnames: names
// alike in their first bytes still fall apart.
std::uint64_t namensStreuwert(std::string_view name) {
    constexpr std::uint64_t Faktor = 0x9E3779B97F4A7C15u;
    std::uint64_t wert = name.size() * Faktor;
    for (std::size_t von = 0; von < name.size(); von += 8) {
        std::uint64_t teil = 0;
        std::memcpy(&teil, name.data() + von, std::min<std::size_t>(8, name.size() - von));
        wert = (std::rotl(wert, 23) ^ teil) * Faktor;
    }
    return wert ^ (wert >> 31);
}

}  // namespace

std::vector<std::size_t> AllzeitFolge(std::span<const std::uint16_t> schluessel,
                                      std::span<const std::string_view> nachnamen) {
    const std::size_t anzahl = schluessel.size();
    if (anzahl == 0) return {};
    // The few distinct surnames, found through a small open table and ranked once: a row's surname
    // is then just its rank among them.
    struct Name {
        std::uint64_t praefix;
        std::string_view text;
    };
    std::vector<Name> namen;
    std::vector<std::uint32_t> nameDerZeile(anzahl);
    {
        std::size_t stellen = 16;
        while (stellen < 2 * anzahl) stellen *= 2;
        constexpr std::uint32_t Frei = static_cast<std::uint32_t>(-1);
        std::vector<std::uint32_t> tabelle(stellen, Frei);
        const int schieben = 64 - std::countr_zero(stellen);
        for (std::size_t k = 0; k < anzahl; ++k) {
            const std::string_view text = nachnamen[k];
            std::size_t stelle = static_cast<std::size_t>((namensStreuwert(text) * 0x9E3779B97F4A7C15u) >> schieben);
            while (true) {
                const std::uint32_t n = tabelle[stelle];
                if (n == Frei) {
                    tabelle[stelle] = static_cast<std::uint32_t>(namen.size());
                    nameDerZeile[k] = static_cast<std::uint32_t>(namen.size());
                    namen.push_back({namensPraefix(text), text});
                    break;
                }
                if (namen[n].text == text) {
                    nameDerZeile[k] = n;
                    break;
                }
                stelle = (stelle + 1) & (stellen - 1);
            }
        }
    }
    std::vector<std::uint32_t> nachName(namen.size());
    std::iota(nachName.begin(), nachName.end(), 0u);
    std::sort(nachName.begin(), nachName.end(), [&namen](std::uint32_t a, std::uint32_t b) {
        return namen[a].praefix != namen[b].praefix ? namen[a].praefix < namen[b].praefix
                                                    : namen[a].text < namen[b].text;
    });
    std::vector<std::uint32_t> namensRang(namen.size());
    for (std::size_t i = 0; i < nachName.size(); ++i) namensRang[nachName[i]] = static_cast<std::uint32_t>(i);
    for (std::uint32_t& n : nameDerZeile) n = namensRang[n];
    // The rows by key descending, equal keys by surname rank: counted in two passes (surname, then
    // key) when the keys lie close together, else sorted on both packed in one number. Rows equal
    // in both share a rank, whatever their order here.
    std::vector<std::uint32_t> folge(anzahl);
    const auto [kleinster, groesster] = std::minmax_element(schluessel.begin(), schluessel.end());
    const std::size_t spanne = static_cast<std::size_t>(*groesster - *kleinster) + 1;
    if (spanne <= 4 * anzahl + 1024) {
        std::vector<std::uint32_t> beginn(std::max(spanne, namen.size()) + 1);
        std::fill_n(beginn.begin(), namen.size() + 1, 0u);
        for (const std::uint32_t n : nameDerZeile) ++beginn[n + 1];
        for (std::size_t i = 1; i <= namen.size(); ++i) beginn[i] += beginn[i - 1];
        std::vector<std::uint32_t> nachNamen(anzahl);
        for (std::size_t k = 0; k < anzahl; ++k) {
            nachNamen[beginn[nameDerZeile[k]]++] = static_cast<std::uint32_t>(k);
        }
        std::fill_n(beginn.begin(), spanne + 1, 0u);
        for (const std::uint16_t s : schluessel) ++beginn[static_cast<std::size_t>(*groesster - s) + 1];
        for (std::size_t i = 1; i <= spanne; ++i) beginn[i] += beginn[i - 1];
        for (const std::uint32_t k : nachNamen) {
            folge[beginn[static_cast<std::size_t>(*groesster - schluessel[k])]++] = k;
        }
    } else {
        std::vector<std::pair<std::uint64_t, std::uint32_t>> gepackt(anzahl);
        for (std::size_t k = 0; k < anzahl; ++k) {
            const std::uint64_t wert = (std::uint64_t{0xFFFFu - schluessel[k]} << 32) | nameDerZeile[k];
            gepackt[k] = {wert, static_cast<std::uint32_t>(k)};
        }
        std::sort(gepackt.begin(), gepackt.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t k = 0; k < anzahl; ++k) folge[k] = gepackt[k].second;
    }
    std::vector<std::size_t> rang(anzahl);
    std::size_t raenge = 1;
    rang[folge[0]] = 0;
    for (std::size_t i = 1; i < anzahl; ++i) {
        const std::uint32_t vorher = folge[i - 1];
        const std::uint32_t k = folge[i];
        if (schluessel[k] != schluessel[vorher] || nameDerZeile[k] != nameDerZeile[vorher]) ++raenge;
        rang[k] = raenge - 1;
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
    if (satz) FuelleListenSpieler(s, nummer, *satz, mitKuenstlername);
    return s;
}

void FuelleListenSpieler(TListenSpieler& spieler, std::uint16_t nummer, const TSpieler& satz, bool mitKuenstlername) {
    spieler.SpielerNummer = nummer;
    spieler.Nachname = satz.Nachname;
    spieler.Vorname = satz.Vorname;
    spieler.NeuerName = satz.NeuerName;
    spieler.NeuerNameAb = satz.NeuerNameAb;
    if (mitKuenstlername) spieler.Kuenstlername = satz.Kuenstlername;
    spieler.Geburtsdatum = satz.Geburtsdatum;
    spieler.Nationalitaet1 = satz.Nationalitaet1;
    spieler.Nationalitaet2 = satz.Nationalitaet2;
    spieler.Bild = satz.Bild;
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
