/*
 * Loads the title sources of a league and turns them into two views: the year lists of one club
 * and the ranking rows of all clubs. LadeErfolgsQuellen fills the club table and a
 * TErfolgsQuellen. In TErfolgsueberblick, SammleVereine has to run before SammleTitel, which looks
 * up the club's number in the collected list; HoleJahr and the text export then read the sorted
 * year lists. The ranking runs from ZaehleVereinsTitel through SortiereVereinsTitel to
 * VereinsTitelZelle or ExportiereVereinsTitel. Both paths take the coaches' titles from
 * TitelAusErfolgen, so a repeated title is dropped in the same way for both.
 */
#include "clubs/Vereinserfolge.h"

#include <QFile>
#include <algorithm>
#include <set>
#include <tuple>

#include "core/Auswahlsortierung.h"
#include "core/BitmapNamen.h"
#include "core/LigaAuswahl.h"
#include "core/LigaLookups.h"
#include "core/MannschaftDatei.h"
#include "core/NamenVergleich.h"
#include "core/Programmpfade.h"
#include "core/Ruecksetzpruefung.h"
#include "core/SaisonSeitenSpeicher.h"
#include "core/SeitenweiseAusgabe.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "core/TextRoutinen.h"
#include "core/TrainerDatei.h"
#include "core/VereinsLookups.h"

namespace {

// The flags of a success (offset in the success minus 13) and the kind each yields.
struct FlaggenTitel {
    // Index into the Titel array of a TTrainerErfolg.
    int flagge;
    Titelart art;
};
// Two flags may lead to the same kind, as 4 and 7 do. No row yields TitelMeister or TitelPokal, so
// a coach's record cannot add to the championships and cups taken from the champions store. The
// row order is the order in which TitelAusErfolgen lists several titles of one success.
constexpr FlaggenTitel kFlaggen[] = {
    {2, TitelLigapokal},          // league cup
    {3, TitelSupercup},           // national supercup (the ranking only)
    {4, TitelChampionsLeague},    // Champions League
    {7, TitelChampionsLeague},    // European Champion Clubs' Cup
    {5, TitelEuropaLeague},       // UEFA Cup
    {13, TitelEuropaLeague},      // Europa League
    {14, TitelUEFASupercup},
    {8, TitelEuropapokal},        // Cup Winners' Cup
    {15, TitelKlubWM},
    {6, TitelWeltpokal},
};

QString champJahr(const TChampionEintrag& e) { return e.Jahr.q().trimmed(); }

bool istLeer(const QString& s) { return s.trimmed().isEmpty(); }

constexpr int kUeberblickBreite = 90;

}  // namespace

QString TitelName(Titelart art) {
    // Indexed by the kind, so the texts must keep the order of Titelart. A kind added to the enum
    // without a text here still compiles: its slot holds a null pointer and its name comes out
    // empty.
    static const char* const namen[AnzahlTitelarten] = {
        "Meister",       "Pokalsieger",                 "Supercup",     "Ligapokal", "Champions League",
        "Europa League / UEFA Cup", "UEFA Supercup", "Europapokal der Pokalsieger", "FIFA Klub WM", "Weltpokal"};
    return QString::fromUtf8(namen[art]);
}

std::array<QString, AnzahlTitelarten> PokalBildNamen() {
    // Same order as Titelart, since the loop below uses one index for the kind and its bitmap
    // number.
    static constexpr BitmapNr nr[AnzahlTitelarten] = {MeisterBitmap,      PokalBitmap,    SuperpokalBitmap,
                                                      LigapokalBitmap,    ChampionsLeagueBitmap, UEFACupBitmap,
                                                      UEFASupercupBitmap, EuroPokalsiegerBitmap, FifaKlubWMBitmap,
                                                      WeltpokalBitmap};
    std::array<QString, AnzahlTitelarten> namen;
    for (int a = 0; a < AnzahlTitelarten; ++a) namen[a] = BitmapNamen[nr[a]].q().trimmed();
    return namen;
}

std::array<QString, AnzahlTitelarten> UeberblickKopfBilder(const std::array<QString, AnzahlTitelarten>& namen,
                                                           const QString& landKuerzel, bool frauenLiga) {
    std::array<QString, AnzahlTitelarten> bilder = namen;
    const bool deutsch = landKuerzel == QStringLiteral("BRD") || landKuerzel == QStringLiteral("DDR");
    if (!deutsch) {
        // Relies on the four national kinds standing first and together in Titelart. With the
        // women's rule below, a women's league of "BRD" keeps the pictures of Meister, Pokal,
        // Champions League and Europa League, and one of another country only the last two.
        for (int a = TitelMeister; a <= TitelLigapokal; ++a) bilder[a].clear();
    }
    if (frauenLiga) {
        for (const Titelart a : {TitelSupercup, TitelLigapokal, TitelUEFASupercup, TitelEuropapokal, TitelKlubWM,
                                 TitelWeltpokal}) {
            bilder[a].clear();
        }
    }
    return bilder;
}

void WaehleChampionLiga() {
    const std::optional<QString> datei =
        speicherDatei(LigaControl.DatenPfad, QStringLiteral("Champion.") + LigaControl.LigaExt.q());
    // speicherDatei may yield no path at all; that counts like a missing file and leads to the
    // country's champion league.
    if (datei && QFile::exists(*datei)) return;
    if (const auto meister = MeisterLigaDesLandes(LigaControl.LandKuerzel.sv(), LigaControl.FrauenLiga != 0)) {
        WaehleLiga(*meister);
    }
}

TErfolgsQuellen LadeErfolgsQuellen() {
    TErfolgsQuellen q;
    // Cleared before the early return, so that without a current league no clubs of an earlier one
    // stay in memory beside the empty result.
    ClearMannschaften();
    if (LigaControl.LigaExt.empty()) return q;
    LadeMannschaften();
    const TNationaleChampion store(LigaControl.LigaExt.sv(), LigaControl.DatenPfad);
    for (std::uint16_t i = 1; i <= store.Anzahl(); ++i) q.Titel.push_back(store.Eintrag(i));
    std::uint16_t anzahl = 0;
    std::vector<TTrainer> trainer;
    std::vector<TTrainerStationen> stationen;
    std::vector<TTrainerErfolge> erfolge;
    // The first query only asks for the number of records; the second fetches them, and only when
    // there are some.
    TrainerAbfrage(QString(), "SearchAnzahlErfolge", anzahl, trainer, stationen, erfolge);
    if (anzahl != 0) {
        TrainerAbfrage(QString(), "AlleTrainerErfolge", anzahl, trainer, stationen, erfolge);
        // The records are read from index 1, element 0 being skipped. The size test keeps the loop
        // inside the vector if it holds fewer records than the reported count.
        for (std::uint16_t i = 1; i <= anzahl && i < erfolge.size(); ++i) q.Erfolge.push_back(erfolge[i]);
    }
    return q;
}

std::vector<TVereinsErfolgsTitel> TitelAusErfolgen(const std::vector<TTrainerErfolge>& erfolge, bool mitSupercup) {
    std::vector<TVereinsErfolgsTitel> titel;
    // The titles already listed, as (club, kind, year). The kind is part of the key rather than
    // the flag, so flags 4 and 7 set for the same club and year give one Champions League title,
    // just as two coaches with the same success do.
    std::set<std::tuple<std::uint16_t, int, QString>> gesehen;
    for (const TTrainerErfolge& satz : erfolge) {
        for (int i = 1; i <= 30; ++i) {
            const TTrainerErfolg& e = satz.Erfolge[i];
            // Club number 0 marks a success that cannot be assigned to a club; its flags are
            // ignored.
            if (e.VereinsNummer == 0) continue;
            const QString jahr = e.Jahr.q().trimmed();
            for (const FlaggenTitel& f : kFlaggen) {
                if (e.Titel[f.flagge] != 1) continue;
                // Callers that take the supercups from the champions store pass false, or the same
                // supercup would come from both sources.
                if (f.art == TitelSupercup && !mitSupercup) continue;
                // emplace reports in `second` whether the key was new, so the first occurrence
                // alone is pushed and the record order is kept.
                if (gesehen.emplace(e.VereinsNummer, f.art, jahr).second) {
                    titel.push_back({e.VereinsNummer, f.art, jahr});
                }
            }
        }
    }
    return titel;
}

void TErfolgsueberblick::NeuerVerein(std::uint16_t nummer, const QString& name, const QString& bild) {
    // A known number ends the call before name and crest are looked at: the entry made first keeps
    // its own.
    for (const TErfolgsVerein& v : vereine_) {
        if (nummer != 0 && v.Nummer == nummer) return;
    }
    // Clubs from success records arrive with an empty name and must skip this comparison, or the
    // second of them would be taken for the first. Stored names are cut to 30 characters, so the
    // new one is cut before comparing.
    if (!istLeer(name)) {
        for (const TErfolgsVerein& v : vereine_) {
            if (v.Name == name.left(30)) return;
        }
    }
    TErfolgsVerein neu;
    neu.Nummer = nummer;
    neu.Name = name.left(30);
    // A blank crest stays empty here, which is the sign for SammleVereine to look one up.
    // Otherwise the extension is added before the cut to 25 characters.
    if (!istLeer(bild)) neu.Wappen = (bild.trimmed() + QStringLiteral(".bmp")).left(25);
    vereine_.push_back(neu);
}

void TErfolgsueberblick::SammleVereine(const TErfolgsQuellen& quellen, std::string_view saison,
                                       std::string_view ligaName) {
    ruecksetzen::PruefeArgumente(ruecksetzen::Satz::LigaControl, "TErfolgsueberblick::SammleVereine", saison, ligaName);
    vereine_.clear();
    // The store comes first because its entries bring a name and a crest; a success record for the
    // same number then adds nothing.
    for (const TChampionEintrag& e : quellen.Titel) NeuerVerein(e.Verein, e.Name.q(), e.Wappen.q());
    for (const TTrainerErfolge& satz : quellen.Erfolge) {
        for (int i = 1; i <= 30; ++i) {
            if (satz.Erfolge[i].VereinsNummer != 0) NeuerVerein(satz.Erfolge[i].VereinsNummer, QString(), QString());
        }
    }
    // Names are replaced only after collecting, as NeuerVerein compares the names given by the
    // store. From here on a numbered club carries its name from the club table, and Verein() has
    // to be asked with that one.
    for (TErfolgsVerein& v : vereine_) {
        if (v.Nummer != 0) v.Name = VereinsName(v.Nummer);
        if (istLeer(v.Wappen)) v.Wappen = WappenDatei(saison, v.Nummer, ligaName);
    }
}

const TErfolgsVerein* TErfolgsueberblick::Verein(const QString& name) const {
    for (const TErfolgsVerein& v : vereine_) {
        if (v.Name == name) return &v;
    }
    return nullptr;
}

void TErfolgsueberblick::SammleTitel(const TErfolgsQuellen& quellen, const QString& name) {
    for (auto& liste : jahre_) liste.clear();
    const TErfolgsVerein* verein = Verein(name);
    // 0 when the name is not in the list or belongs to a club without a number; then only store
    // entries without a number can match, by their name.
    const std::uint16_t nummer = verein ? verein->Nummer : 0;
    for (const TChampionEintrag& e : quellen.Titel) {
        // An entry with a number belongs to the club by number alone, whatever name it carries.
        // One without a number needs exactly the same name, and a blank name never matches.
        const bool gehoert = (e.Verein != 0 && e.Verein == nummer) ||
                             (e.Verein == 0 && !istLeer(e.Name.q()) && e.Name.q() == name);
        if (!gehoert) continue;
        // Seven characters hold a season such as "2019/20"; a longer "2019/2020" is cut to the
        // same text.
        const QString jahr = champJahr(e).left(7);
        switch (e.Titelart) {
            case TNationaleChampion::Meister: jahre_[TitelMeister].push_back(jahr); break;
            case TNationaleChampion::Pokalsieger: jahre_[TitelPokal].push_back(jahr); break;
            case TNationaleChampion::Supercupsieger: jahre_[TitelSupercup].push_back(jahr); break;
            default: break;
        }
    }
    if (nummer != 0) {
        // Supercups are left out of the coaches' titles because the store has already supplied
        // them in the switch above.
        for (const TVereinsErfolgsTitel& t : TitelAusErfolgen(quellen.Erfolge, false)) {
            if (t.Verein == nummer) jahre_[t.Art].push_back(t.Jahr.left(7));
        }
    }
    SortiereJahre();
}

void TErfolgsueberblick::SortiereJahre() {
    for (auto& liste : jahre_) {
        // The years are compared as text, which puts the newest first as long as they begin with
        // four digits: "2019/20" comes before "1999/00".
        auswahlSortiere(liste, [](const QString& spaeter, const QString& bisher) { return spaeter > bisher; });
    }
}

int TErfolgsueberblick::Zeilen() const {
    std::size_t n = 0;
    // The longest list sets the number of rows, and a club without titles gives 0. Shorter lists
    // are filled up by HoleJahr with empty texts.
    for (const auto& liste : jahre_) n = std::max(n, liste.size());
    return static_cast<int>(n);
}

QString TErfolgsueberblick::HoleJahr(Titelart art, int n) const {
    const auto& liste = jahre_[art];
    if (n < 1 || n > static_cast<int>(liste.size())) return {};
    return liste[n - 1];
}

int TErfolgsueberblick::ExportiereTextdatei(const QString& liga, const QString& verein) const {
    SeitenweiseAusgabe aus({.Breite = kUeberblickBreite,
                            .Kopfzeilen = 12,
                            .LetzteEintragszeile = 42,
                            .RegelLaenge = kUeberblickBreite,
                            .SeitenSpalte = 84});
    const QString regel(kUeberblickBreite, u'_');
    aus.kopf(1).einfuegen(1, liga);
    aus.kopf(3).einfuegen(1, regel);
    const QString titel = QStringLiteral("Vereinserfolge");
    // Centres the text in the 90 columns, counted from 1: for the 14 characters of
    // "Vereinserfolge" the offset before rounding is (91 - 14) / 2 = 38.5.
    aus.kopf(6).einfuegen(static_cast<int>(RundeHalbGerade((91.0 - titel.size()) / 2)) + 1, titel);
    aus.kopf(7).einfuegen(static_cast<int>(RundeHalbGerade((91.0 - verein.size()) / 2)) + 1, verein);
    struct Kopf {
        int spalte;
        const char* oben;
        const char* unten;
    };
    static constexpr Kopf koepfe[] = {
        {2, "", "Meister"},         {11, "Pokal-", "sieger"},          {19, "Super-", "pokal"},
        {27, "Liga-", "pokal"},     {34, "Champions", "League"},       {45, "Europa", "League"},
        {53, "UEFA", "Supercup"},   {63, "Europapokal", "Pokalsieger"}, {76, "FIFA", "Klub WM"},
        {85, "Welt-", "pokal"}};
    for (const Kopf& k : koepfe) {
        if (*k.oben) aus.kopf(10).einfuegen(k.spalte, QString::fromLatin1(k.oben));
        aus.kopf(11).einfuegen(k.spalte, QString::fromLatin1(k.unten));
    }
    aus.kopf(12).einfuegen(1, regel);
    // Start columns of the years in the order of Titelart, set to stand under the headings above;
    // a heading that moves needs its column here moved too.
    static constexpr int spalten[AnzahlTitelarten] = {3, 12, 19, 27, 36, 46, 55, 66, 77, 85};
    for (int r = 1; r <= Zeilen(); ++r) {
        AusgabeZeile& z = aus.neueZeile();
        for (int a = 0; a < AnzahlTitelarten; ++a) {
            const QString jahr = HoleJahr(static_cast<Titelart>(a), r).trimmed();
            if (!jahr.isEmpty()) z.einfuegen(spalten[a], jahr);
        }
    }
    return aus.abschliessen();
}

std::vector<TVereinsTitel> ZaehleVereinsTitel(const TErfolgsQuellen& quellen, std::string_view saison,
                                              std::string_view ligaName) {
    ruecksetzen::PruefeArgumente(ruecksetzen::Satz::LigaControl, "ZaehleVereinsTitel", saison, ligaName);
    std::vector<TVereinsTitel> zeilen;
    const auto wappen = [&](std::uint16_t verein, const QString& bild) -> QString {
        // The entry's own crest name wins; the lookup by season and league runs only for a blank
        // one. An empty lookup result stays empty instead of becoming the bare directory.
        if (!istLeer(bild)) return WappenKleinPfad + bild.trimmed() + QStringLiteral(".bmp");
        const QString datei = WappenDatei(saison, verein, ligaName);
        return datei.isEmpty() ? QString() : WappenKleinPfad + datei;
    };
    // Finds or creates the row of a club. The returned reference points into `zeilen` and is
    // invalid after the next call that adds a row, so each caller finishes with it first. The
    // crest is set on creation only, from the entry that came first.
    const auto zeileVon = [&](std::uint16_t verein, const QString& name, const QString& bild) -> TVereinsTitel& {
        for (TVereinsTitel& z : zeilen) {
            // Numbered clubs are matched by number, as their names stay empty until the end; the
            // others by name, and only among rows without a number.
            if (verein != 0 ? z.Verein == verein : (z.Verein == 0 && z.Name == name)) return z;
        }
        TVereinsTitel neu;
        neu.Verein = verein;
        neu.Name = verein != 0 ? QString() : name;
        neu.Wappen = wappen(verein, bild);
        zeilen.push_back(neu);
        return zeilen.back();
    };
    for (const TChampionEintrag& e : quellen.Titel) {
        TVereinsTitel& z = zeileVon(e.Verein, e.Name.q(), e.Wappen.q());
        // Gesamt and Anzahl go up together here and below, so the total always equals the sum of
        // the kinds. A supercup entry leaves both alone, because supercups are counted from the
        // coaches' records further down.
        if (e.Titelart == TNationaleChampion::Meister) {
            ++z.Gesamt;
            ++z.Anzahl[TitelMeister];
        } else if (e.Titelart == TNationaleChampion::Pokalsieger) {
            ++z.Gesamt;
            ++z.Anzahl[TitelPokal];
        }
    }
    for (const TTrainerErfolge& satz : quellen.Erfolge) {
        for (int i = 1; i <= 30; ++i) {
            // Called just to create the row: a club whose successes carry no counted flag still
            // appears, with zeros.
            if (satz.Erfolge[i].VereinsNummer != 0) zeileVon(satz.Erfolge[i].VereinsNummer, QString(), QString());
        }
    }
    // Example: a club with one championship in the store and two coaches holding the league cup of
    // the same year ends with Gesamt 2, one Meister and one Ligapokal.
    for (const TVereinsErfolgsTitel& t : TitelAusErfolgen(quellen.Erfolge, true)) {
        TVereinsTitel& z = zeileVon(t.Verein, QString(), QString());
        ++z.Gesamt;
        ++z.Anzahl[t.Art];
    }
    for (TVereinsTitel& z : zeilen) {
        if (z.Verein != 0) z.Name = VereinsName(z.Verein);
    }
    return zeilen;
}

QString TitelordnungName(Titelordnung ordnung) {
    // Indexed by Titelordnung, like the table in TitelordnungText; both must follow the enum's
    // order.
    static const char* const namen[AnzahlTitelordnungen] = {
        "Mannschaft",       "Anzahl Titel",  "Meister",       "Pokalsieger",        "Supercup",     "Ligapokal",
        "Champions League", "Europa League", "UEFA Supercup", "Europa Pokalsieger", "FIFA Klub WM", "Weltpokal"};
    return QString::fromUtf8(namen[ordnung]);
}

QString TitelordnungText(Titelordnung ordnung) {
    static const char* const texte[AnzahlTitelordnungen] = {
        "Sortiert nach Mannschaftsnamen.",
        "Sortiert nach Anzahl gewonnener Titeln.",
        "Sortiert nach gewonnenen Meister Titeln.",
        "Sortiert nach gewonnenen Pokalsiege.",
        "Sortiert nach gewonnenen Superpokal Titeln.",
        "Sortiert nach gewonnenen Ligapokal Titeln.",
        "Sortiert nach gewonnenen Champions League Titeln.",
        "Sortiert nach gewonnenen Europa League / UEFA Cup Titeln.",
        "Sortiert nach gewonnenen UEFA Supercup Titeln.",
        "Sortiert nach gewonnenen Europapokal der Pokalsieger Titeln.",
        "Sortiert nach gewonnenen FIFA Klub WM Titeln.",
        "Sortiert nach gewonnenen Weltpokal Titeln."};
    return QString::fromUtf8(texte[ordnung]);
}

void SortiereVereinsTitel(std::vector<TVereinsTitel>& zeilen, Titelordnung ordnung) {
    const auto nachName = [](const TVereinsTitel& a, const TVereinsTitel& b) {
        return VergleicheNamen(a.Name, b.Name) < 0;
    };
    if (ordnung == NachMannschaft) {
        auswahlSortiere(zeilen, nachName);
        return;
    }
    // From NachMeister on, Titelordnung runs parallel to Titelart: NachLigapokal (5) minus
    // NachMeister (2) is 3, TitelLigapokal. The value -1 stands for the order by total and skips
    // the comparison by kind.
    const int art = ordnung == NachAnzahlTitel ? -1 : ordnung - NachMeister;
    auswahlSortiere(zeilen, [&](const TVereinsTitel& a, const TVereinsTitel& b) {
        if (art >= 0 && a.Anzahl[art] != b.Anzahl[art]) return a.Anzahl[art] > b.Anzahl[art];
        if (a.Gesamt != b.Gesamt) return a.Gesamt > b.Gesamt;
        return nachName(a, b);
    });
}

QString VereinsTitelZelle(const TVereinsTitel& zeile, int spalte) {
    // A count behind the blanks for one, two and more digits; 0 as one blank.
    const auto zahl = [](int wert, int eins, int zwei) {
        if (wert <= 0) return QStringLiteral(" ");
        // Fewer blanks for longer numbers keep the digits roughly in place. With 4 and 2 as in the
        // international columns, 7 gets four blanks, 12 two and 120 one, the minimum.
        const int leer = wert < 10 ? eins : wert < 100 ? zwei : std::max(zwei - 2, 1);
        return QString(leer, u' ') + QString::number(wert);
    };
    if (spalte == 0) return QString(8, u' ') + zeile.Name;
    if (spalte == 1) return zahl(zeile.Gesamt, 6, 4);
    if (spalte >= 2 && spalte <= 5) return zahl(zeile.Anzahl[spalte - 2], 5, 3);
    // Column 6 is an empty one between the national and the international kinds, hence the shift
    // by 3 instead of 2: column 7 shows Anzahl[4], the Champions League.
    if (spalte >= 7 && spalte <= 12) return zahl(zeile.Anzahl[spalte - 3], 4, 2);
    return {};
}

int ExportiereVereinsTitel(const QString& liga, const QString& ordnungText, const std::vector<TVereinsTitel>& zeilen) {
    SeitenweiseAusgabe aus({.Breite = 140,
                            .Schnittbreite = 129,
                            .Kopfzeilen = 9,
                            .LetzteEintragszeile = 42,
                            .RegelLaenge = 160,
                            .SeitenSpalte = 123});
    const QString regel(160, u'_');
    aus.kopf(1).einfuegen(1, liga);
    aus.kopf(2).einfuegen(1, QStringLiteral("Vereins Erfolgsstatistik"));
    aus.kopf(3).einfuegen(1, ordnungText);
    aus.kopf(4).einfuegen(1, regel);
    struct Kopf {
        int spalte;
        const char* oben;
        const char* unten;
    };
    static constexpr Kopf koepfe[] = {
        {1, "", "Verein"},          {36, "", "Titel"},               {43, "", "Meister"},
        {52, "Pokal-", "sieger"},   {60, "Super-", "pokal"},         {68, "Liga-", "pokal"},
        {75, "Champons", "League"}, {85, "Europa", "League"},        {93, "UEFA", "Supercup"},
        {103, "Europapokal", "Pokalsieger"}, {116, "FIFA-", "Klub WM"}, {125, "Welt-", "pokal"}};
    for (const Kopf& k : koepfe) {
        if (*k.oben) aus.kopf(7).einfuegen(k.spalte, QString::fromLatin1(k.oben));
        aus.kopf(8).einfuegen(k.spalte, QString::fromLatin1(k.unten));
    }
    aus.kopf(9).einfuegen(1, regel);
    // One- and two-digit columns of the kinds, in the order of Titelart.
    static constexpr int einstellig[AnzahlTitelarten] = {46, 55, 62, 70, 78, 88, 96, 108, 119, 127};
    for (const TVereinsTitel& t : zeilen) {
        AusgabeZeile& z = aus.neueZeile();
        z.einfuegen(1, t.Name);
        // One-digit totals start a column further right, so the units stand below each other: 7 in
        // column 38, 12 in columns 37 and 38. A total of 0 is written too, in column 37.
        z.einfuegen(t.Gesamt >= 1 && t.Gesamt <= 9 ? 38 : 37, QString::number(t.Gesamt));
        for (int a = 0; a < AnzahlTitelarten; ++a) {
            const int n = t.Anzahl[a];
            // A count of 0 leaves its cell blank, unlike the total, and so does one above 99, for
            // which the columns have no place. Two digits start one column earlier to align the
            // units.
            if (n >= 1 && n <= 99) z.einfuegen(n <= 9 ? einstellig[a] : einstellig[a] - 1, QString::number(n));
        }
    }
    return aus.abschliessen();
}
