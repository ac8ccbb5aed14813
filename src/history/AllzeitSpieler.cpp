#include "history/AllzeitSpieler.h"

#include <algorithm>
#include <limits>
#include <memory>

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
                         const std::function<void(const TLigaSaisonEintrag&, std::span<const TKaderEintrag>)>& tue) {
    std::vector<TKaderEintrag> kader;
    FuerJedenListenEintrag(liste, fortschritt, [&tue, &kader](const TLigaSaisonEintrag& e) {
        if (IstGeteilteSaisonRunde(e)) return;
        LeseKaderSaetze(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad, kader);
        tue(e, kader);
    });
}

SpielerNachNummern AllzeitSpielerHolen(std::span<const std::uint16_t> nummern) {
    return LadeSpielerNachNummer(nummern);
}

namespace {

// Groups of rows equal in key and surname up to this size are ordered by the places their rows
// lie at as the exchanges are followed (kleineGruppenFolge); larger ones through their ranks.
constexpr std::size_t KleineGruppe = 32;

// An entry as it is ranked: its own place in the input (`zeile`) beside what ranks it.
struct Rang {
    std::uint64_t praefix;
    std::uint32_t zeile;
    std::uint16_t wert;
    std::uint16_t laenge;  // AllzeitEintrag::laenge; GleichVorher once its run is sorted
};

// In Rang::laenge: the entry equals the one before it in key and surname.
constexpr std::uint16_t GleichVorher = 0x8000;

// The surname order of entries of one key, and their equality; the whole surnames are looked at
// only where the first eight bytes and the lengths leave it open (both longer than eight). A
// surname of up to eight bytes that shares its first eight bytes with a longer one is its
// beginning, so sorts first by its length.
template <typename Nachname>
struct Namensordnung {
    const Nachname& nachname;

    bool vor(const Rang& a, const Rang& b) const {
        if (a.praefix != b.praefix) return a.praefix < b.praefix;
        if (a.laenge != AllzeitEintrag::Lang || b.laenge != AllzeitEintrag::Lang) return a.laenge < b.laenge;
        return nachname(a.zeile) < nachname(b.zeile);
    }
    bool gleich(const Rang& a, const Rang& b) const {
        const std::uint16_t laenge = a.laenge & ~GleichVorher;
        return a.praefix == b.praefix && laenge == (b.laenge & ~GleichVorher) &&
               (laenge != AllzeitEintrag::Lang || nachname(a.zeile) == nachname(b.zeile));
    }
};

// A run of entries of one key in the key order, of at least two entries.
struct Lauf {
    std::uint32_t anfang;
    std::uint32_t laenge;
};

// The entries by key descending, equal keys in their input order, and the runs of equal keys:
// counted over the keys present when they lie close together, else sorted with the entry's place
// as the last part of the key.
std::unique_ptr<Rang[]> nachSchluessel(std::span<const AllzeitEintrag> eintraege, std::vector<Lauf>& laeufe) {
    const std::size_t anzahl = eintraege.size();
    auto rang = std::make_unique_for_overwrite<Rang[]>(anzahl);
    const auto nimm = [&eintraege](std::size_t k) {
        const AllzeitEintrag& e = eintraege[k];
        return Rang{e.praefix, static_cast<std::uint32_t>(k), e.wert, e.laenge};
    };
    std::uint16_t kleinster = 0xFFFF;
    std::uint16_t groesster = 0;
    for (const AllzeitEintrag& e : eintraege) {
        kleinster = std::min(kleinster, e.wert);
        groesster = std::max(groesster, e.wert);
    }
    const std::size_t spanne = static_cast<std::size_t>(groesster - kleinster) + 1;
    if (spanne <= 4 * anzahl + 1024) {
        std::vector<std::uint32_t> beginn(spanne + 1, 0);
        for (const AllzeitEintrag& e : eintraege) ++beginn[static_cast<std::size_t>(groesster - e.wert) + 1];
        for (std::uint32_t i = 1, summe = 0; i <= spanne; ++i) {
            summe += beginn[i];
            beginn[i] = summe;
        }
        for (std::size_t k = 0; k < anzahl; ++k) rang[beginn[static_cast<std::size_t>(groesster - eintraege[k].wert)]++] = nimm(k);
    } else {
        std::vector<std::uint64_t> gepackt(anzahl);
        for (std::size_t k = 0; k < anzahl; ++k) gepackt[k] = (std::uint64_t{0xFFFFu - eintraege[k].wert} << 32) | k;
        std::sort(gepackt.begin(), gepackt.end());
        for (std::size_t k = 0; k < anzahl; ++k) rang[k] = nimm(static_cast<std::uint32_t>(gepackt[k]));
    }
    for (std::size_t anfang = 0; anfang < anzahl;) {
        std::size_t ende = anfang + 1;
        while (ende < anzahl && rang[ende].wert == rang[anfang].wert) ++ende;
        if (ende - anfang > 1) laeufe.push_back({static_cast<std::uint32_t>(anfang), static_cast<std::uint32_t>(ende - anfang)});
        anfang = ende;
    }
    return rang;
}

// The order the selection sort leaves the entries in, given them `sortiert` (their groups of
// equal entries side by side, each but a group's first marked GleichVorher, none larger than
// KleineGruppe). The exchanges are followed on the entries' places: each step takes the entry
// of the next place in sorted order and moves the entry it displaces to where the taken one lay.
// Of a group, the selection sort takes the entries in the order of the places they lie at when
// the group's first place is filled: each step takes the one lying first, so an entry of the
// group lying at the place being filled is the one taken, and the others stay where they are.
std::vector<std::uint32_t> kleineGruppenFolge(std::span<Rang> sortiert) {
    const std::size_t anzahl = sortiert.size();
    auto amPlatz = std::make_unique_for_overwrite<std::uint32_t[]>(anzahl);   // the entry lying at a place
    auto platzVon = std::make_unique_for_overwrite<std::uint32_t[]>(anzahl);  // the place an entry lies at
    for (std::size_t k = 0; k < anzahl; ++k) {
        amPlatz[k] = static_cast<std::uint32_t>(k);
        platzVon[k] = static_cast<std::uint32_t>(k);
    }
    const auto markiert = [&sortiert](std::size_t platz) { return (sortiert[platz].laenge & GleichVorher) != 0; };
    std::vector<std::uint32_t> folge(anzahl);
    // Past the last group nothing is decided: the entries left are taken in sorted order.
    std::size_t ende = anzahl;
    while (ende > 0 && !markiert(ende - 1)) --ende;
    for (std::size_t k = ende; k < anzahl; ++k) folge[k] = sortiert[k].zeile;
    // Takes the entry `zeile` to `platz`: the entry lying there moves to where it lay (nothing
    // moves when it lies there already; the places before `platz` are not looked at again).
    const auto nimm = [&](std::size_t platz, std::uint32_t zeile) {
        const std::uint32_t von = platzVon[zeile];
        const std::uint32_t verdraengt = amPlatz[platz];
        amPlatz[von] = verdraengt;
        platzVon[verdraengt] = von;
        folge[platz] = zeile;
    };
    // The last entry before `ende` belongs to a group and begins none.
    for (std::size_t platz = 0; platz + 1 < ende; ++platz) {
        const bool anfang = !markiert(platz) && markiert(platz + 1);
        if (anfang && platz + 2 < ende && markiert(platz + 2)) {
            // A group of three or more (rare): its entries by the places they lie at.
            std::size_t gruppenEnde = platz + 3;
            while (gruppenEnde < ende && markiert(gruppenEnde)) ++gruppenEnde;
            for (std::size_t i = platz + 1; i < gruppenEnde; ++i) {
                const std::uint32_t zeile = sortiert[i].zeile;
                std::size_t j = i;
                for (; j > platz && platzVon[zeile] < platzVon[sortiert[j - 1].zeile]; --j) {
                    sortiert[j].zeile = sortiert[j - 1].zeile;
                }
                sortiert[j].zeile = zeile;
            }
        } else {
            // A pair, exchanged when its second entry lies first; without a branch, since pairs
            // lie anywhere among the single entries.
            const std::uint32_t erste = sortiert[platz].zeile;
            const std::uint32_t zweite = sortiert[platz + 1].zeile;
            const bool tauschen = anfang && platzVon[zweite] < platzVon[erste];
            sortiert[platz].zeile = tauschen ? zweite : erste;
            sortiert[platz + 1].zeile = tauschen ? erste : zweite;
        }
        nimm(platz, sortiert[platz].zeile);
    }
    if (ende > 0) nimm(ende - 1, sortiert[ende - 1].zeile);
    return folge;
}

template <typename Nachname>
std::vector<std::uint32_t> allzeitFolge(std::span<const AllzeitEintrag> eintraege, const Nachname& nachname) {
    const std::size_t anzahl = eintraege.size();
    if (anzahl == 0) return {};
    std::vector<Lauf> laeufe;
    const std::unique_ptr<Rang[]> rang = nachSchluessel(eintraege, laeufe);
    const std::span<Rang> sortiert(rang.get(), anzahl);
    // Each run of equal keys ordered by surname, in its place, its equal entries marked. Only
    // entries equal in key and surname move as the selection sort's exchanges move them; without
    // such a pair (equal ones lie side by side in their run) the sorted order is the selection
    // sort's.
    const Namensordnung<Nachname> ordnung{nachname};
    const auto vor = [&ordnung](const Rang& a, const Rang& b) { return ordnung.vor(a, b); };
    bool gleiche = false;
    std::size_t groessteGruppe = 1;  // the most entries equal in key and surname
    for (const Lauf l : laeufe) {
        const std::span<Rang> lauf = sortiert.subspan(l.anfang, l.laenge);
        if (lauf.size() <= 16) {
            for (std::size_t i = 1; i < lauf.size(); ++i) {
                const Rang n = lauf[i];
                std::size_t j = i;
                for (; j > 0 && vor(n, lauf[j - 1]); --j) lauf[j] = lauf[j - 1];
                lauf[j] = n;
            }
        } else {
            std::sort(lauf.begin(), lauf.end(), vor);
        }
        for (std::size_t i = 1, gruppe = 1; i < lauf.size(); ++i) {
            if (ordnung.gleich(lauf[i - 1], lauf[i])) {
                lauf[i].laenge |= GleichVorher;
                gleiche = true;
                groessteGruppe = std::max(groessteGruppe, ++gruppe);
            } else {
                gruppe = 1;
            }
        }
    }
    if (!gleiche) {
        std::vector<std::uint32_t> folge(anzahl);
        for (std::size_t i = 0; i < anzahl; ++i) folge[i] = sortiert[i].zeile;
        return folge;
    }
    if (groessteGruppe <= KleineGruppe) return kleineGruppenFolge(sortiert);
    // Equal entries share a rank, and the exchanges are followed on the ranks.
    std::vector<std::size_t> raenge(anzahl);
    std::size_t anzahlRaenge = 0;
    for (std::size_t i = 0; i < anzahl; ++i) {
        if ((sortiert[i].laenge & GleichVorher) == 0) ++anzahlRaenge;
        raenge[sortiert[i].zeile] = anzahlRaenge - 1;
    }
    const std::vector<std::size_t> nachRang = auswahlFolgeNachRang(raenge, anzahlRaenge);
    return std::vector<std::uint32_t>(nachRang.begin(), nachRang.end());
}

}  // namespace

std::vector<std::size_t> AllzeitFolge(std::span<const std::uint16_t> schluessel,
                                      std::span<const std::string_view> nachnamen) {
    std::vector<AllzeitEintrag> eintraege(schluessel.size());
    for (std::size_t k = 0; k < eintraege.size(); ++k) {
        eintraege[k] = AllzeitEintrag::Von(schluessel[k], nachnamen[k]);
    }
    const std::vector<std::uint32_t> folge =
        allzeitFolge(eintraege, [nachnamen](std::uint32_t k) { return nachnamen[k]; });
    return std::vector<std::size_t>(folge.begin(), folge.end());
}

std::vector<std::uint32_t> AllzeitFolge(std::span<const AllzeitEintrag> eintraege,
                                        const std::function<std::string_view(std::uint32_t)>& nachname) {
    return allzeitFolge(eintraege, nachname);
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

QString NachnameVorname(const TListenSpieler& spieler) {
    QString name = spieler.Nachname.q();
    if (!spieler.Vorname.empty()) name += QStringLiteral(", ") + spieler.Vorname.q();
    return name.left(75);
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

std::uint16_t Addiert(std::uint16_t summe, int dazu) {
    return static_cast<std::uint16_t>(std::min<int>(summe + dazu, std::numeric_limits<std::uint16_t>::max()));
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
