#include "core/TLigaSaisonListClass.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

#include "core/Cp1252.h"
#include "core/NeuesteSaisonEintraege.h"
#include "core/PfadStand.h"
#include "core/Pfade.h"
#include "core/TLiga.h"
#include "core/TextRoutinen.h"
#include "core/ZPfad.h"

std::unique_ptr<TLigaSaisonList> LigaSaisonList;

namespace {

const QString abstiegsrunde = QStringLiteral("ABSTIEGSR");
const QString aufstiegsrunde = QStringLiteral("AUFSTIEGSR");

bool istRundenliga(const QString& grossName) {
    return grossName.contains(abstiegsrunde) || grossName.contains(aufstiegsrunde);
}

// A round of a German regional league: "BUNDESLIGA", "NORD" or "SüD" (the umlaut as typed,
// in lower case), and "ABSTIEGSR" or "AUFSTIEGSR" in the upper-cased name.
bool istRegionaleRunde(const QString& grossName) {
    return grossName.contains(QStringLiteral("BUNDESLIGA")) &&
           (grossName.contains(QStringLiteral("NORD")) || grossName.contains(QStringLiteral(u"SüD"))) &&
           istRundenliga(grossName);
}

// The extension of the league the round belongs to, found by the name before the round word.
PString<3> basisligaDerRunde(const QString& grossName) {
    qsizetype pos = grossName.indexOf(abstiegsrunde);
    if (pos < 0) pos = grossName.indexOf(aufstiegsrunde);
    const QString basisName = grossName.left(pos).trimmed();
    for (std::size_t i = 1; i <= LigenInListe(); ++i) {
        const QString name = GrossAscii(LigaListe[i].LigaName.q());
        if (name == basisName && !istRundenliga(name)) return LigaListe[i].LigaExt;
    }
    return PString<3>{};
}

// The season of a season file name (upper-cased): "1991-92C.001" gives "1991/92", "1991C.001"
// gives "1991". A name is a two-year season by its "-" after the year, whatever the length
// of the league extension behind it.
QString saisonAusDateiname(const QString& name) {
    if (name.size() > 6 && name.at(4) == u'-') return name.left(4) + u'/' + name.mid(5, 2);
    return name.left(4);
}

// Whether the season file name `name` (upper-cased) starts with a year of 19xx or 20xx within
// `von` to `bis`.
bool imZeitraum(const QString& name, const QString& von, const QString& bis) {
    if (!name.startsWith(QStringLiteral("19")) && !name.startsWith(QStringLiteral("20"))) return false;
    const QString jahr = name.left(4);
    return jahr >= von && jahr <= bis;
}

// The entry of the season `saison` of the league directory `v`.
TLigaSaisonEintrag eintragAus(const TLigaVerzeichnis& v, const PString<7>& saison) {
    TLigaSaisonEintrag e;
    e.Saison = saison;
    e.LigaName = v.LigaName;
    e.DatenPfad = v.DatenPfad;
    e.LigaExt = v.LigaExt;
    e.StammExt = v.StammExt;
    if (!v.RundenStammExt.empty()) {
        e.IstRundenliga = 1;
        e.RundenStammExt = v.RundenStammExt;
    }
    return e;
}

// The same season as stored (cut to seven characters), taken character by character.
PString<7> saisonFeldAusDateiname(const QString& name) {
    std::array<char, 7> zeichen{};
    std::size_t n = 0;
    const auto nimm = [&](qsizetype i) { zeichen[n++] = cp1252::vonUnicode(name.at(i).unicode()); };
    if (name.size() > 6 && name.at(4) == u'-') {
        for (qsizetype i = 0; i < 4; ++i) nimm(i);
        zeichen[n++] = '/';
        nimm(5);
        nimm(6);
    } else {
        for (qsizetype i = 0; i < std::min<qsizetype>(4, name.size()); ++i) nimm(i);
    }
    PString<7> saison{};
    saison.set(std::string_view(zeichen.data(), n));
    return saison;
}

// The case-folded form of a character; ASCII, the usual case, without a table.
char16_t gefaltet(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80) return u >= u'A' && u <= u'Z' ? static_cast<char16_t>(u - u'A' + u'a') : u;
    return c.toCaseFolded().unicode();
}

// Whether the name matches the mask: "*" stands for any run of characters, "?" for one
// character, every other character for itself without regard to case.
bool passt(QStringView name, QStringView maske) {
    qsizetype n = 0;
    qsizetype m = 0;
    qsizetype stern = -1;  // the mask position after the last "*"
    qsizetype ab = 0;      // the name position that "*" has reached
    while (n < name.size()) {
        if (m < maske.size() && maske[m] == u'*') {
            stern = ++m;
            ab = n;
        } else if (m < maske.size() && (maske[m] == u'?' || gefaltet(maske[m]) == gefaltet(name[n]))) {
            ++n;
            ++m;
        } else if (stern >= 0) {
            m = stern;
            n = ++ab;
        } else {
            return false;
        }
    }
    while (m < maske.size() && maske[m] == u'*') ++m;
    return m == maske.size();
}

// The names of the files (hidden ones included) of the directory that match the mask, in no
// particular order.
QStringList passendeDateienUngeordnet(const QString& verzeichnis, const QString& maske) {
    // The usual mask, "*" and a literal end, needs no matching character by character.
    const QStringView ende = QStringView(maske).mid(1);
    const bool nurEnde = maske.startsWith(u'*') && !ende.contains(u'*') && !ende.contains(u'?');
    return pfad::dateienIn(verzeichnis, [&maske, nurEnde, ende](const QString& name) {
        return nurEnde ? name.endsWith(ende, Qt::CaseInsensitive) : passt(name, maske);
    });
}

// The same, sorted by name.
QStringList passendeDateien(const QString& verzeichnis, const QString& maske) {
    QStringList namen = passendeDateienUngeordnet(verzeichnis, maske);
    namen.sort();
    return namen;
}

}  // namespace

TLigaSaisonList::TLigaSaisonList(const TLigaControl& lc) {
    const std::size_t anzahl = LigenInListe();
    for (std::size_t i = 1; i <= anzahl; ++i) {
        const TLiga& liga = LigaListe[i];
        if (liga.LigaExt == lc.StammExt) {
            verzeichnisse_.push_back({liga.LigaName, liga.LigaExt, VonZPfad(liga.DatenPfad.q()), liga.StammExt, {}});
            break;
        }
    }
    if (verzeichnisse_.empty()) return;
    const TLigaVerzeichnis erste = verzeichnisse_.front();
    for (std::size_t i = 1; i <= anzahl; ++i) {
        const TLiga& liga = LigaListe[i];
        if (liga.StammExt == erste.LigaExt && !(liga.LigaName == erste.LigaName)) {
            verzeichnisse_.push_back({liga.LigaName, liga.LigaExt, VonZPfad(liga.DatenPfad.q()), liga.StammExt, {}});
        }
    }
    if (lc.LandKuerzel == "BRD") {
        for (TLigaVerzeichnis& v : verzeichnisse_) {
            const QString grossName = GrossAscii(v.LigaName.q());
            if (istRegionaleRunde(grossName)) v.RundenStammExt = basisligaDerRunde(grossName);
        }
    }
}

void TLigaSaisonList::Suchen(const QString& maske) {
    const pfad::Vorgang vorgang;
    saisons_.clear();
    for (const TLigaVerzeichnis& v : verzeichnisse_) {
        const std::optional<QString> verzeichnis = pfad::verzeichnis(SuchPfad.isEmpty() ? v.DatenPfad : SuchPfad);
        if (!verzeichnis) continue;
        const QStringList dateien = passendeDateien(*verzeichnis, maske + v.LigaExt.q());
        for (const QString& datei : dateien) {
            const QString name = GrossAscii(datei);
            if (!imZeitraum(name, VonJahr, BisJahr)) continue;
            if (saisons_.size() == std::numeric_limits<std::uint16_t>::max()) break;
            PString<7> saison{};
            saison.setQ(saisonAusDateiname(name));
            saisons_.push_back(eintragAus(v, saison));
        }
    }
    Sortieren(1);
}

namespace {

// What a search that depends on the names of directories alone was made from: the search, the
// directories of the league family and the state of the names of each directory searched (none
// for a directory that was missing). `merkbar`: every directory there has a state.
struct Suchstand {
    QString maske;
    QString vonJahr;
    QString bisJahr;
    QString suchPfad;
    std::vector<TLigaVerzeichnis> verzeichnisse;
    std::vector<std::optional<std::uint64_t>> staende;
    bool merkbar = true;
};

Suchstand suchstandVon(const TLigaSaisonList& liste, const QString& maske) {
    Suchstand stand{maske, liste.VonJahr, liste.BisJahr, liste.SuchPfad, liste.Verzeichnisse(), {}, true};
    for (const TLigaVerzeichnis& v : stand.verzeichnisse) {
        const QString& ort = liste.SuchPfad.isEmpty() ? v.DatenPfad : liste.SuchPfad;
        std::optional<std::uint64_t> listen;
        if (pfad::verzeichnis(ort)) {
            listen = pfad::listenStand(ort);
            stand.merkbar = stand.merkbar && listen.has_value();
        }
        stand.staende.push_back(listen);
    }
    return stand;
}

bool gleicheVerzeichnisse(const TLigaVerzeichnis& a, const TLigaVerzeichnis& b) {
    return a.LigaName == b.LigaName && a.LigaExt == b.LigaExt && a.DatenPfad == b.DatenPfad &&
           a.StammExt == b.StammExt && a.RundenStammExt == b.RundenStammExt;
}

bool gleicherStand(const Suchstand& a, const Suchstand& b) {
    return a.maske == b.maske && a.vonJahr == b.vonJahr && a.bisJahr == b.bisJahr && a.suchPfad == b.suchPfad &&
           a.staende == b.staende &&
           std::equal(a.verzeichnisse.begin(), a.verzeichnisse.end(), b.verzeichnisse.begin(), b.verzeichnisse.end(),
                      gleicheVerzeichnisse);
}

// The answer a search last gave, with what it was made from.
template <typename Ergebnis>
struct GemerkteSuche {
    Suchstand stand;
    Ergebnis ergebnis;
};

// The answer of `suche` for `stand`: while no name of the directories searched has changed since
// the last search of the same kind, the one found then.
template <typename Ergebnis, typename Suche>
Ergebnis gemerktOderGesucht(std::optional<GemerkteSuche<Ergebnis>>& gemerkt, Suchstand stand, Suche&& suche) {
    if (stand.merkbar && gemerkt && gleicherStand(gemerkt->stand, stand)) return gemerkt->ergebnis;
    Ergebnis ergebnis = suche();
    if (stand.merkbar) gemerkt = GemerkteSuche<Ergebnis>{std::move(stand), ergebnis};
    return ergebnis;
}

// The newest season of the search `maske` of `liste`, searched afresh.
std::string neuesteSaisonGesucht(const TLigaSaisonList& liste, const QString& maske) {
    const pfad::Vorgang vorgang;
    // Sorted, the list ends with an entry of its highest season; the cap on the number of
    // entries of a search is only reached by building the list.
    PString<7> neueste{};
    std::size_t eintraege = 0;
    for (const TLigaVerzeichnis& v : liste.Verzeichnisse()) {
        const QString& ort = liste.SuchPfad.isEmpty() ? v.DatenPfad : liste.SuchPfad;
        const std::optional<QString> verzeichnis = pfad::verzeichnis(ort);
        if (!verzeichnis) continue;
        for (const QString& datei : passendeDateienUngeordnet(*verzeichnis, maske + v.LigaExt.q())) {
            const QString name = GrossAscii(datei);
            if (!imZeitraum(name, liste.VonJahr, liste.BisJahr)) continue;
            if (++eintraege >= std::numeric_limits<std::uint16_t>::max()) {
                TLigaSaisonList ganz = liste;
                ganz.Suchen(maske);
                return ganz.Eintrag(ganz.AnzahlSaisons()).Saison.str();
            }
            PString<7> saison{};
            saison.setQ(saisonAusDateiname(name));
            if (eintraege == 1 || saison.sv() > neueste.sv()) neueste = saison;
        }
    }
    return neueste.str();
}

}  // namespace

std::string TLigaSaisonList::NeuesteSaison(const QString& maske) const {
    const pfad::Vorgang vorgang;
    static std::optional<GemerkteSuche<std::string>> gemerkt;
    return gemerktOderGesucht(gemerkt, suchstandVon(*this, maske), [&] { return neuesteSaisonGesucht(*this, maske); });
}

namespace {

// NeuesteSaisonEintraege searched afresh.
TNeuesteSaisonEintraege neuesteEintraegeGesucht(const TLigaSaisonList& liste, const QString& maske) {
    TNeuesteSaisonEintraege neueste;
    for (const TLigaVerzeichnis& v : liste.Verzeichnisse()) {
        const std::optional<QString> verzeichnis =
            pfad::verzeichnis(liste.SuchPfad.isEmpty() ? v.DatenPfad : liste.SuchPfad);
        if (!verzeichnis) continue;
        for (const QString& datei : passendeDateienUngeordnet(*verzeichnis, maske + v.LigaExt.q())) {
            const QString name = GrossAscii(datei);
            if (!imZeitraum(name, liste.VonJahr, liste.BisJahr)) continue;
            if (++neueste.Anzahl >= std::numeric_limits<std::uint16_t>::max()) {
                // The cap on the number of entries is only reached by building the list.
                TLigaSaisonList ganz = liste;
                ganz.Suchen(maske);
                const int anzahl = ganz.AnzahlSaisons();
                neueste = {static_cast<std::size_t>(anzahl), {}};
                int erste = anzahl;
                while (erste > 1 && ganz.Eintrag(erste - 1).Saison == ganz.Eintrag(anzahl).Saison) --erste;
                for (int i = erste; i <= anzahl; ++i) neueste.Eintraege.push_back(ganz.Eintrag(i));
                return neueste;
            }
            const PString<7> saison = saisonFeldAusDateiname(name);
            if (!neueste.Eintraege.empty() && saison.sv() < neueste.Eintraege.front().Saison.sv()) continue;
            if (!neueste.Eintraege.empty() && saison.sv() > neueste.Eintraege.front().Saison.sv()) {
                neueste.Eintraege.clear();
            }
            neueste.Eintraege.push_back(eintragAus(v, saison));
        }
    }
    std::stable_sort(
        neueste.Eintraege.begin(), neueste.Eintraege.end(),
        [](const TLigaSaisonEintrag& a, const TLigaSaisonEintrag& b) { return a.LigaExt.sv() < b.LigaExt.sv(); });
    return neueste;
}

}  // namespace

TNeuesteSaisonEintraege NeuesteSaisonEintraege(const TLigaSaisonList& liste, const QString& maske) {
    const pfad::Vorgang vorgang;
    // Like the newest season, the entries depend on the names of the directories alone.
    static std::optional<GemerkteSuche<TNeuesteSaisonEintraege>> gemerkt;
    return gemerktOderGesucht(gemerkt, suchstandVon(liste, maske), [&] { return neuesteEintraegeGesucht(liste, maske); });
}

void TLigaSaisonList::Sortieren(int gleichstand) {
    // Whether `k` goes before `g`.
    const auto vor = [gleichstand](const TLigaSaisonEintrag& k, const TLigaSaisonEintrag& g) {
        const bool spaeter = g.Saison.sv() > k.Saison.sv();
        const bool gleich = g.Saison.sv() == k.Saison.sv();
        return spaeter || (gleich && gleichstand == 1 && g.LigaExt.sv() > k.LigaExt.sv()) ||
               (gleich && gleichstand == 2 && g.LigaName.sv() > k.LigaName.sv());
    };
    const std::size_t n = saisons_.size();
    // Files listed by name usually come in order already; the selection below would then move
    // nothing.
    bool geordnet = true;
    for (std::size_t i = 0; i < n && geordnet; ++i) {
        geordnet = !(saisons_[i].Saison == " ") && (i == 0 || !vor(saisons_[i], saisons_[i - 1]));
    }
    if (geordnet) return;
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t gewaehlt = i;
        for (std::size_t c = i + 1; c < n; ++c) {
            const TLigaSaisonEintrag& k = saisons_[c];
            if (k.Saison == " ") continue;
            if (vor(k, saisons_[gewaehlt])) gewaehlt = c;
        }
        if (gewaehlt != i) std::swap(saisons_[i], saisons_[gewaehlt]);
    }
}

void TLigaSaisonList::Aktualisieren(const TLigaSaisonEintrag& eintrag) {
    for (TLigaSaisonEintrag& e : saisons_) {
        if (e.Saison == eintrag.Saison && e.LigaExt == eintrag.LigaExt) {
            e = eintrag;
            return;
        }
    }
}

TLigaSaisonEintrag TLigaSaisonList::Eintrag(int i) const {
    if (i < 1 || i > static_cast<int>(saisons_.size())) return {};
    return saisons_[static_cast<std::size_t>(i - 1)];
}
