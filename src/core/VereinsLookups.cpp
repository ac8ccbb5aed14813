#include "core/VereinsLookups.h"

#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/BildLookups.h"
#include "core/Cp1252.h"
#include "core/LigaAuswahl.h"
#include "core/MannschaftDatei.h"
#include "core/NamenVergleich.h"
#include "core/Ruecksetzpruefung.h"
#include "core/TSaisonDaten.h"
#include "core/TextRoutinen.h"

namespace {

constexpr qsizetype SchluesselLaenge = 44;

// The upper case of a character as the stored texts can hold it; a character whose upper case
// has no Windows-1252 byte keeps its case.
QChar grossZeichen(QChar c) {
    const QChar gross = c.toUpper();
    if (gross == c) return c;
    return cp1252::vonUnicode(gross.unicode()) == '?' ? c : gross;
}

const TMannschaft* ersterVerein(const TMannschaftsListe& liste, std::uint16_t verein) {
    for (const TMannschaft& m : liste) {
        if (m.VereinsNummer == verein) return &m;
    }
    return nullptr;
}

// The club a name-change link leads to; none for the link 0 and for a number no club holds.
const TMannschaft* verknuepfterVerein(const TMannschaftsListe& liste, std::uint16_t verein) {
    return verein == 0 ? nullptr : ersterVerein(liste, verein);
}

// The club the chain of successors from `start` ends with: the last one, without a successor
// (or whose link names no club). A chain that runs into a circle (a club that took back an
// earlier name and its former name point at each other) ends with the club of the circle that
// took its name back, else with the circle's lowest number, wherever the circle is entered.
const TMannschaft* letzterNachfolger(const TMannschaftsListe& liste, const TMannschaft* start) {
    std::vector<const TMannschaft*> weg{start};
    while (const TMannschaft* naechster = verknuepfterVerein(liste, weg.back()->Nachfolger)) {
        const auto wieder = std::find_if(weg.begin(), weg.end(), [naechster](const TMannschaft* m) {
            return m->VereinsNummer == naechster->VereinsNummer;
        });
        if (wieder == weg.end()) {
            weg.push_back(naechster);
            continue;
        }
        const auto vor = [](const TMannschaft* a, const TMannschaft* b) {
            if ((a->NameZurueck != 0) != (b->NameZurueck != 0)) return a->NameZurueck != 0;
            return a->VereinsNummer < b->VereinsNummer;
        };
        return *std::min_element(wieder, weg.end(), vor);
    }
    return weg.back();
}

// Whether `k` and `partner` form a club that took back an earlier name and nothing else: each
// is the other's predecessor and successor.
bool reinesRueckkehrPaar(const TMannschaft& k, const TMannschaft& partner) {
    return k.Vorgaenger == partner.VereinsNummer && k.Nachfolger == partner.VereinsNummer &&
           partner.Vorgaenger == k.VereinsNummer && partner.Nachfolger == k.VereinsNummer;
}

// A club of today: a club with a number and a name that bears a current name.
bool istHeutigerVerein(const TMannschaft& m) {
    return m.VereinsNummer != 0 && !m.Name.empty() && IstAktuellerVerein(Mannschaften, m);
}

bool istVereinsname(const QString& text) { return VereinsNummerVonName(text) != 0; }

// Reads the club file of the league of that name into a list of its own, with LigaControl
// given back afterwards (also when reading fails), and hands the list to `auswerten`.
template <typename Auswertung>
auto mitVereinenDerLiga(std::string_view ligaName, Auswertung auswerten) {
    struct KontextZurueck {
        TLigaControl gesichert = LigaControl;
        ~KontextZurueck() { LigaControl = std::move(gesichert); }
    } zurueck;
    WaehleLiga(ligaName);
    auto liste = std::make_unique<TMannschaftsListe>();
    ClearMannschaftsListe(*liste);
    LadeMannschaftenVon(LigaControl.StammPfad, LigaControl.StammExt.sv(), *liste);
    return auswerten(*liste);
}

}  // namespace

QString Suchschluessel(const QString& text) {
    QString schluessel;
    schluessel.reserve(text.size());
    for (const QChar c : text) {
        if (c == u' ') continue;
        if (c == u'ß') {
            schluessel += QStringLiteral("SS");
        } else {
            schluessel += grossZeichen(c);
        }
    }
    return schluessel.left(SchluesselLaenge);
}

namespace {

// What one stored byte contributes to a Suchschluessel: nothing for a blank, "SS" for "ß",
// else its upper case.
struct Schluesselteil {
    std::array<char16_t, 2> zeichen;
    std::uint8_t laenge;
};

const std::array<Schluesselteil, 256>& schluesselteile() {
    static const std::array<Schluesselteil, 256> teile = [] {
        std::array<Schluesselteil, 256> t{};
        for (int b = 0; b < 256; ++b) {
            const QString key = Suchschluessel(QString(QChar(cp1252::zuUnicode(static_cast<unsigned char>(b)))));
            t[static_cast<std::size_t>(b)].laenge = static_cast<std::uint8_t>(key.size());
            for (qsizetype i = 0; i < key.size(); ++i) t[static_cast<std::size_t>(b)].zeichen[static_cast<std::size_t>(i)] = key[i].unicode();
        }
        return t;
    }();
    return teile;
}

// Whether the stored name `name` (Windows-1252) has the Suchschluessel `gesucht`, compared as
// the key is built, without building it.
bool hatSchluessel(std::string_view name, const QString& gesucht) {
    const std::array<Schluesselteil, 256>& teile = schluesselteile();
    qsizetype n = 0;
    for (const char byte : name) {
        const Schluesselteil& teil = teile[static_cast<unsigned char>(byte)];
        for (std::uint8_t i = 0; i < teil.laenge && n < SchluesselLaenge; ++i, ++n) {
            if (n >= gesucht.size() || gesucht[n].unicode() != teil.zeichen[i]) return false;
        }
        if (n == SchluesselLaenge) break;
    }
    return n == gesucht.size();
}

}  // namespace

QString VereinsName(std::uint16_t verein) {
    const TMannschaft* m = ersterVerein(Mannschaften, verein);
    return m ? m->Name.q() : QString();
}

int VereinsIndex(std::uint16_t verein) {
    for (int i = 1; i <= static_cast<int>(MaxMannschaften); ++i) {
        if (Mannschaften[i].VereinsNummer == verein) return i;
    }
    return 0;
}

std::uint16_t VereinsNummerVonName(const QString& name) {
    const QString gesucht = Suchschluessel(name);
    for (const TMannschaft& m : Mannschaften) {
        if (hatSchluessel(m.Name.sv(), gesucht)) return m.VereinsNummer;
    }
    return 0;
}

std::uint16_t VereinsNummerVonKurzname(const QString& name) {
    QString kurz = name;
    if (kurz.endsWith(QStringLiteral("II")) || kurz.endsWith(QStringLiteral(" 2"))) kurz.chop(1);
    const QString gesucht = Suchschluessel(kurz);
    if (gesucht.isEmpty()) return 0;
    for (const TMannschaft& m : Mannschaften) {
        if (m.Name.empty()) continue;
        if (Suchschluessel(m.Name.q()).left(gesucht.size()) == gesucht) return m.VereinsNummer;
    }
    return 0;
}

QString NameVorKlammer(const QString& text) {
    const qsizetype auf = text.indexOf(u'(');
    if (auf < 0 || istVereinsname(text)) return text;
    return text.left(auf).trimmed();
}

QString TextInKlammer(const QString& text) {
    const qsizetype auf = text.indexOf(u'(');
    if (auf < 0 || istVereinsname(text)) return text;
    const qsizetype zu = text.indexOf(u')', auf + 1);
    const qsizetype laenge = zu < 0 ? -1 : zu - auf - 1;
    return text.mid(auf + 1, laenge).trimmed();
}

QString VereinsNamenskette(std::uint16_t verein) {
    const TMannschaft* m = ersterVerein(Mannschaften, verein);
    if (!m) return QString();
    QString kette = m->Name.q();
    const TMannschaft* vorgaenger = verknuepfterVerein(Mannschaften, m->Vorgaenger);
    if (!vorgaenger) return kette;
    kette += QStringLiteral(" (") + vorgaenger->Name.q();
    if (const TMannschaft* zweiter = verknuepfterVerein(Mannschaften, vorgaenger->Vorgaenger)) {
        kette += QStringLiteral(" / ") + zweiter->Name.q();
    }
    return kette + u')';
}

std::uint16_t VereinsNummerZurSaison(std::string_view saison, std::uint16_t verein) {
    return VereinsNummerZurSaison(Mannschaften, saison, verein);
}

std::uint16_t VereinsNummerZurSaison(const TMannschaftsListe& liste, std::string_view saison, std::uint16_t verein) {
    const TMannschaft* k = verknuepfterVerein(liste, verein);
    if (!k || (k->Vorgaenger == 0 && k->Nachfolger == 0)) return verein;

    const TMannschaft* partner = k->Vorgaenger == k->Nachfolger ? verknuepfterVerein(liste, k->Nachfolger) : nullptr;
    if (partner && reinesRueckkehrPaar(*k, *partner)) {
        // A club that took back an earlier name: the flagged record is the club before the
        // first change and after the second, its partner the club in between.
        const TMannschaft* basis = k->NameZurueck != 0 ? k : partner;
        const TMannschaft* zwischen = verknuepfterVerein(liste, basis->Nachfolger);
        if (!zwischen) return basis->VereinsNummer;
        const std::string_view a = k->NamensaenderungSaison.sv();
        const std::string_view b = partner->NamensaenderungSaison.sv();
        const std::string_view erste = std::min(a, b);
        const std::string_view letzte = std::max(a, b);
        if (saison < erste) return basis->VereinsNummer;
        if (saison < letzte) return zwischen->VereinsNummer;
        return basis->VereinsNummer;
    }

    // Back from today's club while the season lies before its name applies. A club met again
    // is one that took back an earlier name: its record keeps only the later change, so the walk
    // ends there, with the club under its first name.
    const TMannschaft* aktuell = letzterNachfolger(liste, k);
    std::set<std::uint16_t> besucht{aktuell->VereinsNummer};
    while (saison < aktuell->NamensaenderungSaison.sv()) {
        const TMannschaft* vorher = verknuepfterVerein(liste, aktuell->Vorgaenger);
        if (!vorher) break;
        aktuell = vorher;
        if (!besucht.insert(vorher->VereinsNummer).second) break;
    }
    return aktuell->VereinsNummer;
}

std::uint16_t HeutigerVerein(std::string_view saison, std::uint16_t verein) {
    const TMannschaft* k = verknuepfterVerein(Mannschaften, verein);
    if (!k || (k->Vorgaenger == 0 && k->Nachfolger == 0)) return verein;
    for (const TMannschaft& m : Mannschaften) {
        if (!istHeutigerVerein(m) || (m.Vorgaenger == 0 && m.Nachfolger == 0)) continue;
        if (VereinsNummerZurSaison(saison, m.VereinsNummer) == verein) return m.VereinsNummer;
    }
    return verein;
}

std::uint16_t AktuelleVereinsNummer(std::uint16_t verein) { return AktuelleVereinsNummer(Mannschaften, verein); }

std::uint16_t AktuelleVereinsNummer(const TMannschaftsListe& liste, std::uint16_t verein) {
    const TMannschaft* k = verknuepfterVerein(liste, verein);
    return k ? letzterNachfolger(liste, k)->VereinsNummer : verein;
}

std::vector<std::uint16_t> VereinsNummernBisher(std::uint16_t verein) {
    std::vector<std::uint16_t> nummern{verein};
    const TMannschaft* m = verknuepfterVerein(Mannschaften, verein);
    while (m) {
        m = verknuepfterVerein(Mannschaften, m->Vorgaenger);
        if (!m || std::find(nummern.begin(), nummern.end(), m->VereinsNummer) != nummern.end()) break;
        nummern.push_back(m->VereinsNummer);
    }
    return nummern;
}

bool IstAktuellerVerein(const TMannschaftsListe& liste, const TMannschaft& m) {
    if (m.Nachfolger == 0 || m.NameZurueck == 1) return true;
    return letzterNachfolger(liste, &m)->VereinsNummer == m.VereinsNummer;
}

TRueckzugStatus IstVereinZurueckgezogen(std::uint16_t verein) {
    for (int slot = 1; slot <= 24; ++slot) {
        const char status = SaisonDaten.VereinsStatus[slot];
        if (SaisonDaten.VereinsNummern[slot] == verein && (status == 'I' || status == 'R')) return {true, status};
    }
    return {false, ' '};
}

QString VereinStatusText(std::uint16_t verein) {
    for (int slot = 1; slot <= 24; ++slot) {
        if (SaisonDaten.VereinsNummern[slot] != verein) continue;
        switch (SaisonDaten.VereinsStatus[slot]) {
            case 'A': return QStringLiteral("(A)");
            case 'M': return QStringLiteral("(M)");
            case 'N': return QStringLiteral("(N)");
            case 'P': return QStringLiteral("(P)");
            case 'X': return QStringLiteral("(P/N)");
            case 'Y': return QStringLiteral("(P/A)");
            case 'Z': return QStringLiteral("(M/P)");
            default: return QString();
        }
    }
    return QString();
}

QString WappenDatei(std::string_view saisonText, std::uint16_t verein, std::string_view ligaName) {
    ruecksetzen::PruefeArgumente(ruecksetzen::Satz::LigaControl, "WappenDatei", saisonText, ligaName);
    // A copy: the season is compared after the league is made current, which clears LigaControl.
    const std::string saison(saisonText);
    return mitVereinenDerLiga(ligaName, [&](const TMannschaftsListe& liste) {
        for (const TMannschaft& m : liste) {
            if (m.VereinsNummer != verein || m.Wappen.empty()) continue;
            const QString wappen = m.WappenAbSaison.sv() > saison ? m.AltesWappen.q() : m.Wappen.q();
            return IstEinfacherDateiname(wappen) ? wappen + QStringLiteral(".BMP") : QString();
        }
        return QString();
    });
}

std::optional<std::uint16_t> SucheVereinInLiga(const QString& name, const TLigaControl& liga) {
    auto liste = std::make_unique<TMannschaftsListe>();
    ClearMannschaftsListe(*liste);
    LadeMannschaftenVon(liga.StammPfad, liga.StammExt.sv(), *liste);
    const QString gesucht = GrossAscii(name);
    for (const TMannschaft& m : *liste) {
        if (!m.Name.empty() && GrossAscii(m.Name.q()) == gesucht) return m.VereinsNummer;
    }
    return std::nullopt;
}

QString VereinsNameInLiga(std::uint16_t verein, std::string_view ligaName) {
    ruecksetzen::PruefeArgumente(ruecksetzen::Satz::LigaControl, "VereinsNameInLiga", ligaName);
    return mitVereinenDerLiga(ligaName, [&](const TMannschaftsListe& liste) {
        const TMannschaft* m = ersterVerein(liste, verein);
        return m ? m->Name.q() : QString();
    });
}

std::uint16_t VereinsNummerInLiga(const QString& name, std::string_view ligaName) {
    ruecksetzen::PruefeArgumente(ruecksetzen::Satz::LigaControl, "VereinsNummerInLiga", ligaName);
    const std::string gesucht = cp1252::vonQString(name);
    return mitVereinenDerLiga(ligaName, [&](const TMannschaftsListe& liste) -> std::uint16_t {
        for (const TMannschaft& m : liste) {
            if (m.Name.sv() == gesucht) return m.VereinsNummer;
        }
        return 0;
    });
}

QStringList SaisonVereinsnamen() {
    QStringList vereine;
    const int anzahl = std::min<int>(SaisonDaten.AnzahlVereine, static_cast<int>(SaisonDaten.VereinsNummern.groesse));
    for (int i = 1; i <= anzahl; ++i) {
        const QString name = VereinsName(SaisonDaten.VereinsNummern[i]).left(30);
        if (!name.isEmpty()) vereine << name;
    }
    SortiereNamen(vereine);
    return vereine;
}

QStringList AktuelleVereineMitNamenskette() {
    QStringList liste;
    for (const TMannschaft& m : Mannschaften) {
        if (!istHeutigerVerein(m)) continue;
        liste << (m.Vorgaenger != 0 ? VereinsNamenskette(m.VereinsNummer) : m.Name.q());
    }
    SortiereNamen(liste);
    return liste;
}
