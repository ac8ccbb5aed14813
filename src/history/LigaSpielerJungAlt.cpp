#include "history/LigaSpielerJungAlt.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>
#include <string_view>
#include <utility>

#include "core/AuswahlsortierungNachRang.h"
#include "core/Cp1252.h"
#include "core/DatumRoutinen.h"
#include "core/GetrimmtLeer.h"
#include "core/KaderDatei.h"
#include "core/ListenSaison.h"
#include "core/PersonenDateiDurchlauf.h"
#include "core/Pfade.h"
#include "core/SaisonDateien.h"
#include "core/SaisonDetailLeser.h"
#include "core/Saisondatei.h"
#include "core/SpielDetailDatei.h"
#include "core/TKaderEintrag.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielDetails.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"
#include "seasonstats/SaisonMasken.h"

namespace {

// A date "TTMMJJJJ" of eight digits, as stored; anything else (blanks, a damaged text) is no date.
bool IstDatum(std::string_view datum) {
    return datum.size() == 8 && std::all_of(datum.begin(), datum.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A date of eight digits as the number of its sortable text "JJJJMMTT": the numbers are in the
// texts' order.
std::int32_t Sortierbar(std::string_view datum) {
    static constexpr std::array<std::size_t, 8> stellen{4, 5, 6, 7, 2, 3, 0, 1};
    std::int32_t zahl = 0;
    for (const std::size_t i : stellen) zahl = zahl * 10 + (datum[i] - '0');
    return zahl;
}

QString Anzeige(const QString& datum) { return datum.mid(0, 2) + u'.' + datum.mid(2, 2) + u'.' + datum.mid(4, 4); }

// An age "JJMMTT" (at most six characters, as the list keeps it).
struct Alterstext {
    std::array<char, 6> zeichen{};
    std::uint8_t laenge = 0;
    // Its number when it is six digits (their order is then the texts' order); -1 otherwise.
    std::int32_t zahl = -1;

    explicit Alterstext(std::string_view text = {}) {
        laenge = static_cast<std::uint8_t>(std::min(text.size(), zeichen.size()));
        std::copy_n(text.begin(), laenge, zeichen.begin());
        if (laenge != zeichen.size()) return;
        std::int32_t z = 0;
        for (const char c : zeichen) {
            if (c < '0' || c > '9') return;
            z = z * 10 + (c - '0');
        }
        zahl = z;
    }
    std::string_view sv() const { return {zeichen.data(), laenge}; }
};

// The age from the birth date to `datum` (both "TTMMJJJJ").
Alterstext AlterAm(std::string_view datum, const TSpieler& spieler) {
    return Alterstext(DatumsDifferenzText(datum, spieler.Geburtsdatum.sv()));
}

// The date of a match of matchday `tag`: its own, else its matchday's; empty without one.
std::string_view SpielDatum(const TSpieltag& tag, const TSpielpaarung& spiel) {
    if (IstDatum(spiel.Datum.sv())) return spiel.Datum.sv();
    if (IstDatum(tag.Datum.sv())) return tag.Datum.sv();
    return {};
}

// Whether the loaded match lists the player in a line-up or among the players brought on.
bool SpieltMit(std::uint16_t spieler) {
    for (const TDetailDatensatz& a : Aufstellungen) {
        if (a.Detailart != 'A') continue;
        for (const std::uint16_t s : a.Aufstellung.SpielerNummern) {
            if (s == spieler) return true;
        }
    }
    for (const TDetailDatensatz& w : Auswechslungen) {
        if (w.Detailart != 'U') continue;
        for (const std::uint16_t s : w.Auswechslung.SpielerRein) {
            if (s == spieler) return true;
        }
    }
    return false;
}

int ZahlOderNull(const QString& text) { return GanzzahlAusText(text).value_or(0); }

// A player of the list while it is computed, kept small: the rows shown are made of the first
// ListenLaenge at the end.
struct Kandidat {
    const TSpieler* Satz = nullptr;  // his record in the player file read for the computation
    PString<7> Saison{};             // the season whose squad decides; empty while none was met
    PString<3> LigaExt{};            // its league, when the squad entry counts a game
    std::uint16_t VereinsNummer = 0;
    std::uint16_t Spieltag = 0;  // of the appearance found; 0 while none is found
    std::uint16_t HeimVerein = 0;
    std::uint16_t GastVerein = 0;
    std::array<char, 8> SpielDatum{};  // "TTMMJJJJ" of the appearance found
    std::int32_t Bezugsdatum = -1;     // JJJJMMTT the age is counted at; -1: none
    Alterstext Alter;
    bool Aktiv = false;
};

using Kandidaten = std::vector<Kandidat>;

// The estimate from the first squad entry met of each player (the first season onwards for the
// youngest, the last backwards for the oldest). `platzVon` gives a player number's candidate, -1
// for none.
void Schaetze(Kandidaten& kandidaten, const std::vector<std::int32_t>& platzVon, const TLigaSaisonList& liste,
              bool juengste, const Fortschritt& fortschritt) {
    const int n = liste.AnzahlSaisons();
    for (int schritt = 1; schritt <= n; ++schritt) {
        if (fortschritt) fortschritt(schritt, n);
        const TLigaSaisonEintrag e = liste.Eintrag(juengste ? schritt : n + 1 - schritt);
        ClearSaisonDaten();
        ClearKader();
        ClearSpieltage();
        LadeSaisonDaten(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad);
        LadeKader(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad);
        LadeSpieltage(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad);
        const int bezugsTag = juengste ? SaisonDaten.AnzahlSpieltage : 1;
        const std::string_view bezug = Spieltage.gueltig(bezugsTag) ? Spieltage[bezugsTag].Datum.sv() : std::string_view();
        const bool mitDatum = IstDatum(bezug);
        const std::int32_t sortierbar = mitDatum ? Sortierbar(bezug) : -1;
        for (const TKaderEintrag& k : Kader) {
            if (k.SpielerNummer >= platzVon.size() || platzVon[k.SpielerNummer] < 0) continue;
            Kandidat& z = kandidaten[static_cast<std::size_t>(platzVon[k.SpielerNummer])];
            if (!z.Saison.empty()) continue;
            z.Saison = e.Saison;
            if (k.LigaZaehler.Spiele < 1) continue;
            z.VereinsNummer = k.VereinsNummer;
            z.LigaExt = e.LigaExt;
            if (!mitDatum) continue;
            z.Bezugsdatum = sortierbar;
            z.Alter = AlterAm(bezug, *z.Satz);
        }
    }
}

// Sorts by age, ascending for the youngest, descending for the oldest, in the selection sort's
// order: compared as numbers where every age is six digits (the same order as the texts').
void Sortiere(Kandidaten& kandidaten, bool juengste) {
    const bool alleZahlen =
        std::none_of(kandidaten.begin(), kandidaten.end(), [](const Kandidat& k) { return k.Alter.zahl < 0; });
    std::vector<std::size_t> folge(kandidaten.size());
    std::iota(folge.begin(), folge.end(), std::size_t{0});
    auswahlSortiereNachRang(folge, [&](std::size_t spaeter, std::size_t bisher) {
        const Alterstext& a = kandidaten[spaeter].Alter;
        const Alterstext& b = kandidaten[bisher].Alter;
        if (alleZahlen) return juengste ? a.zahl < b.zahl : a.zahl > b.zahl;
        return juengste ? a.sv() < b.sv() : a.sv() > b.sv();
    });
    Kandidaten sortiert;
    sortiert.reserve(kandidaten.size());
    for (const std::size_t i : folge) sortiert.push_back(kandidaten[i]);
    kandidaten = std::move(sortiert);
}

// The refinement of the first `bis` candidates through the line-ups and substitutions of their
// deciding seasons.
void Verfeinere(Kandidaten& kandidaten, std::size_t bis, const TLigaSaisonList& liste, bool juengste) {
    // The candidates to refine by the season that decides them, so that each season's matchdays
    // and match details are read once for all of them.
    struct SaisonZeilen {
        PString<7> Saison;
        PString<3> LigaExt;
        std::vector<std::size_t> Zeilen;
    };
    std::vector<SaisonZeilen> saisons;
    bis = std::min(bis, kandidaten.size());
    for (std::size_t i = 0; i < bis; ++i) {
        const Kandidat& z = kandidaten[i];
        if (z.VereinsNummer == 0) continue;
        auto it = std::find_if(saisons.begin(), saisons.end(),
                               [&](const SaisonZeilen& s) { return s.Saison == z.Saison && s.LigaExt == z.LigaExt; });
        if (it == saisons.end()) it = saisons.insert(saisons.end(), {z.Saison, z.LigaExt, {}});
        it->Zeilen.push_back(i);
    }

    for (const SaisonZeilen& saison : saisons) {
        TLigaSaisonEintrag e;
        for (int i = 1; i <= liste.AnzahlSaisons(); ++i) {
            const TLigaSaisonEintrag kandidat = liste.Eintrag(i);
            if (kandidat.Saison == saison.Saison && kandidat.LigaExt == saison.LigaExt) {
                e = kandidat;
                break;
            }
        }
        if (e.Saison.empty()) continue;
        ClearSaisonDaten();
        ClearSpieltage();
        LadeSaisonDaten(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad);
        LadeSpieltage(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad);
        // The detail files are found in the season's own league directory.
        const ImVerzeichnisDerSaison imVerzeichnis(e);
        // The season's detail index and details, read whole when the first match is looked up.
        std::optional<SaisonDetailLeser> details;
        const int tage = std::min<int>(SaisonDaten.AnzahlSpieltage, static_cast<int>(decltype(Spieltage)::groesse));
        for (int schritt = 1; schritt <= tage; ++schritt) {
            const int tag = juengste ? schritt : tage + 1 - schritt;
            // The candidates whose appearance of this matchday is found (a season's are few).
            std::vector<std::size_t> gefunden;
            for (const TSpielpaarung& p : Spieltage[tag].Paarungen) {
                if (p.Spielstatus != 1) continue;
                std::vector<std::size_t> beteiligt;
                for (const std::size_t i : saison.Zeilen) {
                    const std::uint16_t verein = kandidaten[i].VereinsNummer;
                    if ((verein == p.HeimVerein || verein == p.GastVerein) &&
                        std::find(gefunden.begin(), gefunden.end(), i) == gefunden.end()) {
                        beteiligt.push_back(i);
                    }
                }
                if (beteiligt.empty()) continue;
                if (!details) details.emplace();
                if (!details->LadeSpiel(p.Spielnummer)) continue;
                const std::string_view datum = SpielDatum(Spieltage[tag], p);
                for (const std::size_t i : beteiligt) {
                    Kandidat& z = kandidaten[i];
                    if (!SpieltMit(z.Satz->SpielerNummer)) continue;
                    gefunden.push_back(i);
                    if (datum.empty()) continue;
                    const std::int32_t sortierbar = Sortierbar(datum);
                    const bool gilt = z.Bezugsdatum < 0 ||
                                      (juengste ? sortierbar <= z.Bezugsdatum : sortierbar >= z.Bezugsdatum);
                    if (!gilt) continue;
                    z.Spieltag = static_cast<std::uint16_t>(tag);
                    z.HeimVerein = p.HeimVerein;
                    z.GastVerein = p.GastVerein;
                    z.Bezugsdatum = sortierbar;
                    std::copy(datum.begin(), datum.end(), z.SpielDatum.begin());
                    z.Alter = AlterAm(datum, *z.Satz);
                }
            }
        }
    }
    ClearSpielDetails();
    ClearSpielIndex();
}

// The row shown of a candidate.
TJungAltZeile Zeile(const Kandidat& k) {
    TJungAltZeile z;
    z.Spieler = ListenSpieler(k.Satz->SpielerNummer, k.Satz);
    z.Saison = k.Saison;
    z.VereinsNummer = k.VereinsNummer;
    z.Spieltag = k.Spieltag;
    z.HeimVerein = k.HeimVerein;
    z.GastVerein = k.GastVerein;
    if (k.Spieltag != 0) z.SpielDatum = Anzeige(cp1252::zuQString({k.SpielDatum.data(), k.SpielDatum.size()}));
    if (k.Bezugsdatum >= 0) z.Bezugsdatum = QStringLiteral("%1").arg(k.Bezugsdatum, 8, 10, QChar(u'0'));
    z.Alter = cp1252::zuQString(k.Alter.sv());
    z.LigaExt = k.LigaExt;
    z.Aktiv = k.Aktiv ? 1 : 0;
    return z;
}

}  // namespace

QString LigaSpielerJungAlt::Fenstertitel(std::uint8_t modus) {
    return modus == JungAltModus::Aelteste ? QStringLiteral("Die ältesten Spieler der Liga")
                                           : QStringLiteral("Die jüngsten Spieler der Liga");
}

QString LigaSpielerJungAlt::Ausgabetitel(std::uint8_t modus) { return Fenstertitel(modus) + QStringLiteral(" ausgeben"); }

QString LigaSpielerJungAlt::WarteText(std::uint8_t modus) {
    return Fenstertitel(modus) + QStringLiteral(" werden ermittelt.\r\rBitte warten...");
}

QString LigaSpielerJungAlt::LeerText() {
    return QStringLiteral(
        "Es konnte keine Statistik ermittelt werden, da keine Spielpaarungen mit Aufstellungen vorhanden sind.");
}

QString LigaSpielerJungAlt::Spielspalte(std::uint8_t modus) {
    return modus == JungAltModus::Aelteste ? QStringLiteral("Letztes Spiel") : QStringLiteral("Erstes Spiel");
}

QString LigaSpielerJungAlt::OhneAlter(std::uint8_t modus) {
    return modus == JungAltModus::Aelteste ? QStringLiteral("000000") : QStringLiteral("999999");
}

QString LigaSpielerJungAlt::Kopfzeile() const {
    return (modus_ == JungAltModus::Aelteste ? QStringLiteral("Die ältesten Spieler der ")
                                             : QStringLiteral("Die jüngsten Spieler der ")) +
           ueberschrift_;
}

void LigaSpielerJungAlt::BerechneStatistik(const Fortschritt& fortschritt) {
    zeilen_.clear();
    ueberschrift_ = LigaControl.StammLigaName.q();
    const bool juengste = modus_ != JungAltModus::Aelteste;
    const pfad::Vorgang vorgang;
    TLigaSaisonList liste(LigaControl);
    liste.Suchen(AlleSaisonsMaske(Saisondateiart::Kaderdatei));
    const std::string neueste = liste.Eintrag(liste.AnzahlSaisons()).Saison.str();

    // Every player with a birth date; the file holds each number once, at the place before it.
    const SpielerDateiGanz spieler = LeseSpielerDateiGanz();
    Kandidaten kandidaten;
    std::vector<std::int32_t> platzVon(std::size_t{spieler.Anzahl} + 1, -1);
    const Alterstext ohneAlter(OhneAlter(modus_).toLatin1().constData());
    for (std::size_t i = 0; i < spieler.Anzahl; ++i) {
        const TSpieler& s = spieler.Saetze[i];
        if (!spieler.gilt(i) || GetrimmtLeer(s.Geburtsdatum)) continue;
        platzVon[i + 1] = static_cast<std::int32_t>(kandidaten.size());
        Kandidat& k = kandidaten.emplace_back();
        k.Satz = &s;
        k.Alter = ohneAlter;
        k.Aktiv = IstAktiv(s.LetzteSaison.sv(), neueste);
    }

    Schaetze(kandidaten, platzVon, liste, juengste, fortschritt);
    Sortiere(kandidaten, juengste);
    Verfeinere(kandidaten, Verfeinert, liste, juengste);
    Sortiere(kandidaten, juengste);
    if (kandidaten.size() > ListenLaenge) kandidaten.resize(ListenLaenge);
    while (!kandidaten.empty() && kandidaten.back().Alter.sv() == ohneAlter.sv()) kandidaten.pop_back();
    zeilen_.reserve(kandidaten.size());
    for (const Kandidat& k : kandidaten) zeilen_.push_back(Zeile(k));
}

bool LigaSpielerJungAlt::AktivGelistet() const {
    return std::any_of(zeilen_.begin(), zeilen_.end(), [](const TJungAltZeile& z) { return z.Aktiv == 1; });
}

QString LigaSpielerJungAlt::Name(const TJungAltZeile& zeile) {
    const QString vorname = zeile.Spieler.Vorname.q();
    return zeile.Spieler.Nachname.q() + (vorname.isEmpty() ? QString() : QStringLiteral(", ") + vorname);
}

QString LigaSpielerJungAlt::JahreText(const TJungAltZeile& zeile) {
    return QString::number(ZahlOderNull(zeile.Alter.left(2))) + QStringLiteral(" Jahre");
}

QString LigaSpielerJungAlt::MonateText(const TJungAltZeile& zeile) {
    const int monate = ZahlOderNull(zeile.Alter.mid(2, 2));
    if (monate < 1 || monate > 12) return {};
    return QString::number(monate) + (monate == 1 ? QStringLiteral(" Monat") : QStringLiteral(" Monate"));
}

QString LigaSpielerJungAlt::SpielText(const TJungAltZeile& zeile) {
    return QString::number(zeile.Spieltag) + QStringLiteral(". Spieltag (") + zeile.SpielDatum + QStringLiteral("), Saison ") +
           zeile.Saison.q();
}

QString LigaSpielerJungAlt::PaarungText(const TJungAltZeile& zeile) {
    if (zeile.Spieltag == 0) return {};
    return VereinsName(zeile.HeimVerein) + QStringLiteral(" - ") + VereinsName(zeile.GastVerein);
}

QStringList LigaSpielerJungAlt::Zellen(int k) const {
    const TJungAltZeile& z = HoleZeile(k);
    return {Name(z), Anzeige(z.Spieler.Geburtsdatum.q()), VereinsName(z.VereinsNummer), QString(), QString(),
            QStringLiteral(" ")};
}

const TJungAltZeile& LigaSpielerJungAlt::HoleZeile(int k) const {
    static const TJungAltZeile leer{};
    if (k < 1 || k > Zeilenanzahl()) return leer;
    return zeilen_[static_cast<std::size_t>(k - 1)];
}

int LigaSpielerJungAlt::SchreibeTextExport() const {
    TSeitenFormat f;
    f.Breite = 120;
    f.Schnittbreite = 123;
    f.Kopfzeilen = 7;
    f.LetzteEintragszeile = 7 + 2 * 18;
    f.RegelLaenge = 123;
    f.SeitenSpalte = 117;
    SeitenweiseAusgabe aus(f);
    aus.setzeFusszeilen({{1, QString()}, {1, QString()}});
    aus.setzeMarkierteFusszeilen({{1, QStringLiteral("** Spieler ist noch aktiv")}});
    aus.kopf(1).einfuegen(1, Kopfzeile());
    aus.kopf(3).einfuegen(1, QString(123, u'_'));
    aus.kopf(6).einfuegen(1, QStringLiteral("Name"));
    aus.kopf(6).einfuegen(31, QStringLiteral("Geb.Datum"));
    aus.kopf(6).einfuegen(43, QStringLiteral("Verein"));
    aus.kopf(6).einfuegen(68, QStringLiteral("Alter"));
    aus.kopf(6).einfuegen(79, Spielspalte(modus_));
    aus.kopf(7).einfuegen(1, QString(123, u'_'));
    for (const TJungAltZeile& z : zeilen_) {
        const int erste = aus.neueZeilen(2);
        if (z.Aktiv == 1) aus.markiereSeite();
        AusgabeZeile& eins = aus.zeile(erste);
        eins.einfuegen(1, Name(z) + (z.Aktiv == 1 ? QStringLiteral(" **") : QString()));
        eins.einfuegen(31, Anzeige(z.Spieler.Geburtsdatum.q()));
        eins.einfuegen(43, VereinsName(z.VereinsNummer));
        eins.einfuegen(68, JahreText(z));
        eins.einfuegen(79, SpielText(z));
        AusgabeZeile& zwei = aus.zeile(erste + 1);
        const int monate = ZahlOderNull(z.Alter.mid(2, 2));
        QString monatText = MonateText(z);
        if (monate < 10) monatText.prepend(u' ');
        zwei.einfuegen(68, monatText);
        zwei.einfuegen(79, PaarungText(z));
    }
    return aus.abschliessen();
}
