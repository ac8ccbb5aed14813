#include "history/AllzeitSpieler.h"

#include <algorithm>

#include "core/AuswahlsortierungNachRang.h"
#include "core/BildLookups.h"
#include "core/Bytes.h"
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

// Groups of rows equal in key and surname up to this size are followed step by step, each
// step looking at the places of its group's rows left; larger ones through their ranks.
constexpr std::size_t KleineGruppe = 32;

// The order the selection sort leaves the rows in, given them sorted (`sortiert`: each row's
// index as `zeile`, equal rows side by side, a row equal to the one before it where `vor` does
// not put that one first) and their groups of equal rows no larger than KleineGruppe. The exchanges are
// followed on the rows' places: each step takes the row of the next place in sorted order, of a
// group the one now lying first, and moves the row it displaces to where the taken one lay.
template <typename Name, typename Vor>
std::vector<std::size_t> kleineGruppenFolge(std::vector<Name>& sortiert, const Vor& vor) {
    const std::size_t anzahl = sortiert.size();
    std::vector<std::uint32_t> amPlatz(anzahl);   // the row lying at a place
    std::vector<std::uint32_t> platzVon(anzahl);  // the place a row lies at
    for (std::size_t k = 0; k < anzahl; ++k) {
        amPlatz[k] = static_cast<std::uint32_t>(k);
        platzVon[k] = static_cast<std::uint32_t>(k);
    }
    std::vector<std::size_t> folge(anzahl);
    for (std::size_t anfang = 0; anfang < anzahl;) {
        std::size_t ende = anfang + 1;
        while (ende < anzahl && sortiert[ende].wert == sortiert[anfang].wert && !vor(sortiert[ende - 1], sortiert[ende])) {
            ++ende;
        }
        for (std::size_t platz = anfang; platz < ende; ++platz) {
            // Of the equal rows left, the selection sort takes the one lying first.
            std::size_t erster = platz;
            for (std::size_t k = platz + 1; k < ende; ++k) {
                if (platzVon[sortiert[k].zeile] < platzVon[sortiert[erster].zeile]) erster = k;
            }
            std::swap(sortiert[platz], sortiert[erster]);
            const std::uint32_t zeile = sortiert[platz].zeile;
            const std::uint32_t von = platzVon[zeile];
            if (von != platz) {
                const std::uint32_t verdraengt = amPlatz[platz];
                amPlatz[von] = verdraengt;
                platzVon[verdraengt] = von;
            }
            folge[platz] = zeile;
        }
        anfang = ende;
    }
    return folge;
}

// AllzeitFolge with the first eight bytes of row k's surname as a number given by `praefix(k)`.
template <typename Praefix>
std::vector<std::size_t> allzeitFolge(std::span<const std::uint16_t> schluessel,
                                      std::span<const std::string_view> nachnamen, Praefix praefix) {
    const std::size_t anzahl = schluessel.size();
    if (anzahl == 0) return {};
    // Each row with its key and the first eight bytes of its surname, the light part of the
    // surname order (equal ones need the whole surnames, unless both are eight bytes or shorter:
    // then the shorter one sorts first, the bytes it lacks being zeros of the other).
    struct Name {
        std::uint64_t praefix;
        std::uint32_t zeile;
        std::uint16_t wert;
        std::uint16_t laenge;  // of the surname, at most 9 (longer ones as 9)
    };
    const auto name = [&](std::size_t k) {
        return Name{praefix(k), static_cast<std::uint32_t>(k), schluessel[k],
                    static_cast<std::uint16_t>(std::min<std::size_t>(nachnamen[k].size(), 9))};
    };
    // The rows by key descending, equal keys in their order: counted over the keys present when
    // they lie close together, else sorted with the row as the last part of the sort key. Counted,
    // the surnames are read in the rows' order, one after the other as they lie.
    std::vector<Name> nachSchluessel(anzahl);
    const auto [kleinster, groesster] = std::minmax_element(schluessel.begin(), schluessel.end());
    const std::size_t spanne = static_cast<std::size_t>(*groesster - *kleinster) + 1;
    if (spanne <= 4 * anzahl + 1024) {
        std::vector<std::uint32_t> beginn(spanne + 1, 0);
        for (const std::uint16_t s : schluessel) ++beginn[static_cast<std::size_t>(*groesster - s) + 1];
        for (std::size_t i = 1; i <= spanne; ++i) beginn[i] += beginn[i - 1];
        for (std::size_t k = 0; k < anzahl; ++k) {
            nachSchluessel[beginn[static_cast<std::size_t>(*groesster - schluessel[k])]++] = name(k);
        }
    } else {
        std::vector<std::uint64_t> gepackt(anzahl);
        for (std::size_t k = 0; k < anzahl; ++k) gepackt[k] = (std::uint64_t{0xFFFFu - schluessel[k]} << 32) | k;
        std::sort(gepackt.begin(), gepackt.end());
        for (std::size_t k = 0; k < anzahl; ++k) nachSchluessel[k] = name(static_cast<std::uint32_t>(gepackt[k]));
    }
    // Each run of equal keys ordered by surname, in its place. Only rows equal in key and surname
    // move as the selection sort's exchanges move them; without such a pair (equal ones lie side by
    // side in their run) the sorted order is the selection sort's.
    const auto vor = [&nachnamen](const Name& a, const Name& b) {
        if (a.praefix != b.praefix) return a.praefix < b.praefix;
        if (a.laenge <= 8 && b.laenge <= 8) return a.laenge < b.laenge;
        return nachnamen[a.zeile] < nachnamen[b.zeile];
    };
    bool gleiche = false;
    std::size_t groessteGruppe = 1;  // the most rows equal in key and surname, once `gleiche`
    for (std::size_t anfang = 0; anfang < anzahl;) {
        const std::uint16_t wert = nachSchluessel[anfang].wert;
        std::size_t ende = anfang + 1;
        while (ende < anzahl && nachSchluessel[ende].wert == wert) ++ende;
        if (ende - anfang > 1) {
            const std::span<Name> lauf = std::span<Name>(nachSchluessel).subspan(anfang, ende - anfang);
            if (lauf.size() <= 16) {
                for (std::size_t i = 1; i < lauf.size(); ++i) {
                    const Name n = lauf[i];
                    std::size_t j = i;
                    for (; j > 0 && vor(n, lauf[j - 1]); --j) lauf[j] = lauf[j - 1];
                    lauf[j] = n;
                }
            } else {
                std::sort(lauf.begin(), lauf.end(), vor);
            }
            for (std::size_t i = 1, gruppe = 1; i < lauf.size(); ++i) {
                gruppe = vor(lauf[i - 1], lauf[i]) ? 1 : gruppe + 1;
                if (gruppe > 1) gleiche = true;
                groessteGruppe = std::max(groessteGruppe, gruppe);
            }
        }
        anfang = ende;
    }
    std::vector<std::size_t> folge(anzahl);
    if (!gleiche) {
        for (std::size_t i = 0; i < anzahl; ++i) folge[i] = nachSchluessel[i].zeile;
        return folge;
    }
    if (groessteGruppe <= KleineGruppe) return kleineGruppenFolge(nachSchluessel, vor);
    // Equal rows share a rank, and the exchanges are followed on the ranks.
    std::vector<std::size_t>& rang = folge;
    std::size_t raenge = 0;
    for (std::size_t i = 0; i < anzahl; ++i) {
        const Name& n = nachSchluessel[i];
        if (i == 0 || n.wert != nachSchluessel[i - 1].wert || vor(nachSchluessel[i - 1], n)) ++raenge;
        rang[n.zeile] = raenge - 1;
    }
    return auswahlFolgeNachRang(rang, raenge);
}

}  // namespace

std::vector<std::size_t> AllzeitFolge(std::span<const std::uint16_t> schluessel,
                                      std::span<const std::string_view> nachnamen) {
    return allzeitFolge(schluessel, nachnamen, [nachnamen](std::size_t k) { return achtBytesAlsZahl(nachnamen[k]); });
}

std::vector<std::size_t> AllzeitFolge(std::span<const std::uint16_t> schluessel,
                                      std::span<const std::string_view> nachnamen,
                                      std::span<const std::uint64_t> praefixe) {
    return allzeitFolge(schluessel, nachnamen, [praefixe](std::size_t k) { return praefixe[k]; });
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
