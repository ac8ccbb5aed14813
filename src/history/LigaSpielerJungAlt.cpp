#include "history/LigaSpielerJungAlt.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <unordered_map>
#include <utility>

#include "core/AuswahlsortierungNachRang.h"
#include "core/DatumRoutinen.h"
#include "core/GetrimmtLeer.h"
#include "core/KaderDatei.h"
#include "core/ListenSaison.h"
#include "core/Pfade.h"
#include "core/SaisonDateien.h"
#include "core/SaisonDetailLeser.h"
#include "core/Saisondatei.h"
#include "core/SpielDetailDatei.h"
#include "core/PersonenDateiDurchlauf.h"
#include "core/TKaderEintrag.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielDetails.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"
#include "seasonstats/SaisonMasken.h"

namespace {

// A date "TTMMJJJJ" of eight digits; anything else (blanks, a damaged text) is no date.
bool IstDatum(const QString& datum) {
    return datum.size() == 8 && std::all_of(datum.begin(), datum.end(), [](QChar c) { return c.isDigit(); });
}

QString Sortierbar(const QString& datum) { return datum.mid(4, 4) + datum.mid(2, 2) + datum.mid(0, 2); }

QString Anzeige(const QString& datum) { return datum.mid(0, 2) + u'.' + datum.mid(2, 2) + u'.' + datum.mid(4, 4); }

// The age from the birth date to `datum` (both "TTMMJJJJ") as "JJMMTT".
QString AlterAm(const QString& datum, const TListenSpieler& spieler) {
    const TDatumsDifferenz d = DatumsDifferenz(datum, spieler.Geburtsdatum.q());
    return (d.Jahre + d.Monate + d.Tage).left(6);
}

// The date of a match of matchday `tag`: its own, else its matchday's; empty without one.
QString SpielDatum(const TSpieltag& tag, const TSpielpaarung& spiel) {
    if (IstDatum(spiel.Datum.q())) return spiel.Datum.q();
    if (IstDatum(tag.Datum.q())) return tag.Datum.q();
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

// The age text "JJMMTT" as its number when it is six digits (their order is then the texts'
// order); -1 otherwise.
std::int32_t AlterAlsZahl(const QString& alter) {
    if (alter.size() != 6) return -1;
    std::int32_t zahl = 0;
    for (const QChar c : alter) {
        if (c < u'0' || c > u'9') return -1;
        zahl = zahl * 10 + (c.unicode() - u'0');
    }
    return zahl;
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
    const pfad::Vorgang vorgang;
    TLigaSaisonList liste(LigaControl);
    liste.Suchen(AlleSaisonsMaske(Saisondateiart::Kaderdatei));
    const std::string neueste = liste.Eintrag(liste.AnzahlSaisons()).Saison.str();

    DurchlaufeSpielerDatei([&](std::uint16_t, const TSpieler& s) {
        if (GetrimmtLeer(s.Geburtsdatum)) return;
        TJungAltZeile z;
        z.Spieler = ListenSpieler(s.SpielerNummer, &s);
        z.Alter = OhneAlter(modus_);
        z.Aktiv = IstAktiv(s.LetzteSaison.sv(), neueste) ? 1 : 0;
        zeilen_.push_back(z);
    });

    Schaetze(liste, fortschritt);
    Sortiere();
    Verfeinere(liste);
    Sortiere();
    if (zeilen_.size() > ListenLaenge) zeilen_.resize(ListenLaenge);
    while (!zeilen_.empty() && zeilen_.back().Alter == OhneAlter(modus_)) zeilen_.pop_back();
}

void LigaSpielerJungAlt::Schaetze(const TLigaSaisonList& liste, const Fortschritt& fortschritt) {
    const bool juengste = modus_ != JungAltModus::Aelteste;
    // The row of each player number (the player file holds each number once).
    std::unordered_map<std::uint16_t, std::size_t> zeileVon;
    zeileVon.reserve(zeilen_.size());
    for (std::size_t i = 0; i < zeilen_.size(); ++i) zeileVon.try_emplace(zeilen_[i].Spieler.SpielerNummer, i);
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
        const QString bezug = Spieltage.gueltig(bezugsTag) ? Spieltage[bezugsTag].Datum.q() : QString();
        const bool mitDatum = IstDatum(bezug);
        const QString sortierbar = mitDatum ? Sortierbar(bezug) : QString();
        for (const TKaderEintrag& k : Kader) {
            const auto zeile = zeileVon.find(k.SpielerNummer);
            if (zeile == zeileVon.end()) continue;
            TJungAltZeile& z = zeilen_[zeile->second];
            if (!z.Saison.empty()) continue;
            z.Saison = e.Saison;
            if (k.LigaZaehler.Spiele < 1) continue;
            z.VereinsNummer = k.VereinsNummer;
            z.LigaExt = e.LigaExt;
            if (!mitDatum) continue;
            z.Bezugsdatum = sortierbar;
            z.Alter = AlterAm(bezug, z.Spieler);
        }
    }
}

void LigaSpielerJungAlt::Sortiere() {
    const bool juengste = modus_ != JungAltModus::Aelteste;
    // The places are sorted by the rows' ages, compared as numbers where every age is six digits
    // (the same order as the texts'), then the rows are moved once.
    std::vector<std::int32_t> zahlen;
    zahlen.reserve(zeilen_.size());
    for (const TJungAltZeile& z : zeilen_) zahlen.push_back(AlterAlsZahl(z.Alter));
    const bool alleZahlen = std::none_of(zahlen.begin(), zahlen.end(), [](std::int32_t z) { return z < 0; });
    std::vector<std::size_t> folge(zeilen_.size());
    std::iota(folge.begin(), folge.end(), std::size_t{0});
    auswahlSortiereNachRang(folge, [&](std::size_t spaeter, std::size_t bisher) {
        if (alleZahlen) return juengste ? zahlen[spaeter] < zahlen[bisher] : zahlen[spaeter] > zahlen[bisher];
        const QString& a = zeilen_[spaeter].Alter;
        const QString& b = zeilen_[bisher].Alter;
        return juengste ? a < b : a > b;
    });
    std::vector<TJungAltZeile> sortiert;
    sortiert.reserve(zeilen_.size());
    for (const std::size_t i : folge) sortiert.push_back(std::move(zeilen_[i]));
    zeilen_ = std::move(sortiert);
}

void LigaSpielerJungAlt::Verfeinere(const TLigaSaisonList& liste) {
    const bool juengste = modus_ != JungAltModus::Aelteste;
    // The rows to refine by the season that decides them, so that each season's matchdays and
    // match details are read once for all of its rows.
    std::vector<std::pair<std::string, std::vector<std::size_t>>> saisons;
    const std::size_t bis = std::min<std::size_t>(Verfeinert, zeilen_.size());
    for (std::size_t i = 0; i < bis; ++i) {
        const TJungAltZeile& z = zeilen_[i];
        if (z.VereinsNummer == 0) continue;
        const std::string schluessel = z.Saison.str() + '|' + z.LigaExt.str();
        auto it = std::find_if(saisons.begin(), saisons.end(), [&](const auto& s) { return s.first == schluessel; });
        if (it == saisons.end()) it = saisons.insert(saisons.end(), {schluessel, {}});
        it->second.push_back(i);
    }

    for (const auto& [schluessel, zeilen] : saisons) {
        const TJungAltZeile& erste = zeilen_[zeilen.front()];
        TLigaSaisonEintrag e;
        for (int i = 1; i <= liste.AnzahlSaisons(); ++i) {
            const TLigaSaisonEintrag kandidat = liste.Eintrag(i);
            if (kandidat.Saison == erste.Saison && kandidat.LigaExt == erste.LigaExt) {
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
            // The rows whose appearance of this matchday is found (a season's rows are few).
            std::vector<std::size_t> gefunden;
            for (const TSpielpaarung& p : Spieltage[tag].Paarungen) {
                if (p.Spielstatus != 1) continue;
                std::vector<std::size_t> beteiligt;
                for (const std::size_t i : zeilen) {
                    const std::uint16_t verein = zeilen_[i].VereinsNummer;
                    if ((verein == p.HeimVerein || verein == p.GastVerein) &&
                        std::find(gefunden.begin(), gefunden.end(), i) == gefunden.end()) {
                        beteiligt.push_back(i);
                    }
                }
                if (beteiligt.empty()) continue;
                if (!details) details.emplace();
                if (!details->LadeSpiel(p.Spielnummer)) continue;
                const QString datum = SpielDatum(Spieltage[tag], p);
                for (const std::size_t i : beteiligt) {
                    TJungAltZeile& z = zeilen_[i];
                    if (!SpieltMit(z.Spieler.SpielerNummer)) continue;
                    gefunden.push_back(i);
                    if (datum.isEmpty()) continue;
                    const QString sortierbar = Sortierbar(datum);
                    const bool gilt = z.Bezugsdatum.isEmpty() ||
                                      (juengste ? sortierbar <= z.Bezugsdatum : sortierbar >= z.Bezugsdatum);
                    if (!gilt) continue;
                    z.Spieltag = static_cast<std::uint16_t>(tag);
                    z.HeimVerein = p.HeimVerein;
                    z.GastVerein = p.GastVerein;
                    z.Bezugsdatum = sortierbar;
                    z.SpielDatum = Anzeige(datum);
                    z.Alter = AlterAm(datum, z.Spieler);
                }
            }
        }
    }
    ClearSpielDetails();
    ClearSpielIndex();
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
