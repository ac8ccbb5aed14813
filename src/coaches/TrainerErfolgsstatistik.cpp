/*
 * Counts the titles of the coaches and presents them as a sortable table and as a paged text
 * export. Lies loads the records and hands them to Zaehle, which builds one row per success record
 * with a known coach; Sortiere reorders these rows in place, and Zellen and FuelleExport read them
 * in their current order. Zaehle refills the rows in record order but leaves the sort text alone,
 * so Sortiere has to follow it for the two to agree. The flag auslandHinweis_, set while counting,
 * decides whether the export gets its footnote.
 */
#include "coaches/TrainerErfolgsstatistik.h"

#include <map>

#include "core/Auswahlsortierung.h"
#include "core/BildLookups.h"
#include "core/NamenVergleich.h"
#include "core/SeitenweiseAusgabe.h"
#include "core/TextRoutinen.h"
#include "core/TrainerDatei.h"

namespace {

// The column of each of the sixteen title flags of a success entry; the vice titles count nowhere.
constexpr int KeineSpalte = -1;
// Indexed by the title flag, so the order must follow the flags of an entry and not the columns.
// Flags 4 and 7 share the Champions League column, 5 and 13 the Europa League column; 10 and 12
// have none.
constexpr int FlaggenSpalte[16] = {
    ErfolgMeister,      ErfolgPokalsieger, ErfolgLigapokal,       ErfolgSupercup,
    ErfolgChampionsLeague, ErfolgEuropaLeague, ErfolgWeltpokal,   ErfolgChampionsLeague,
    ErfolgEuropapokal,  ErfolgEuropameister, KeineSpalte,        ErfolgWeltmeister,
    KeineSpalte,       ErfolgEuropaLeague, ErfolgUefaSupercup,   ErfolgFifaKlubWm,
};

// The export columns of a title count of 1 to 9; counts of 10 to 99 start one column earlier.
constexpr int ExportSpalte[AnzahlTrainerTitel] = {46, 54, 62, 69, 78, 88, 97, 108, 119, 127, 135, 144};

// Same order as Sortiernamen: name, total, then the titles in column order, so that title t has
// the index t + 2.
const char* const Sortiertexte[TrainerErfolgsstatistik::AnzahlSortierungen] = {
    "Sortiert nach Trainernamen.",
    "Sortiert nach Anzahl gewonnener Titeln.",
    "Sortiert nach gewonnenen Meister Titeln.",
    "Sortiert nach gewonnenen Pokalsiege.",
    "Sortiert nach gewonnenen Superpokal Titeln.",
    "Sortiert nach gewonnenen Ligapokal Titeln.",
    "Sortiert nach gewonnenen Champions League Titeln.",
    "Sortiert nach gewonnenen UEFA Cup Titeln.",
    "Sortiert nach gewonnenen UEFA Suoercup Titeln.",
    "Sortiert nach gewonnenen Europapokal der Pokalsieger Titeln.",
    "Sortiert nach gewonnenen FIFA Klub WM Titeln.",
    "Sortiert nach gewonnenen Weltpokal Titeln.",
    "Sortiert nach gewonnenen Europameister Titeln.",
    "Sortiert nach gewonnenen Weltmeister Titeln.",
};

// Tie-breaker for the sorts by count. First names play no part here, unlike in the sort by name.
bool NachnameVor(const TTrainerErfolgsZeile& a, const TTrainerErfolgsZeile& b) {
    return GrossAscii(a.Nachname) < GrossAscii(b.Nachname);
}

TSeitenFormat ExportFormat() {
    TSeitenFormat f;
    f.Breite = 140;
    f.Schnittbreite = 147;
    // FuelleExport writes head lines up to number 9; a longer head needs a larger value here.
    f.Kopfzeilen = 9;
    f.LetzteEintragszeile = 42;
    // The blank line before a further page counts as its first line there.
    f.LetzteEintragszeileFolgeseiten = 41;
    f.RegelLaenge = 150;
    f.SeitenSpalte = 141;
    return f;
}

}  // namespace

QString TrainerErfolgsstatistik::TitelName(int titel) {
    static const char* const namen[AnzahlTrainerTitel] = {
        "Meister",       "Pokalsieger",                 "Supercup",     "Ligapokal", "Champions League",
        "Europa League / UEFA Cup", "UEFA Supercup", "Europapokal der Pokalsieger", "FIFA Klub WM", "Weltpokal",
        "Europameister", "Weltmeister"};
    if (titel < 0 || titel >= AnzahlTrainerTitel) return {};
    return QString::fromUtf8(namen[titel]);
}

// The pictures follow the same column order as TitelName. An index outside the columns gives
// AnzahlBitmapNamen in place of a picture number.
BitmapNr TrainerErfolgsstatistik::Pokalbild(int titel) {
    static constexpr BitmapNr bilder[AnzahlTrainerTitel] = {
        MeisterBitmap,  PokalBitmap,           SuperpokalBitmap,       LigapokalBitmap,
        ChampionsLeagueBitmap, UEFACupBitmap,  UEFASupercupBitmap,     EuroPokalsiegerBitmap,
        FifaKlubWMBitmap, WeltpokalBitmap,     EuropokalBitmap,        WorldCupBitmap};
    return titel >= 0 && titel < AnzahlTrainerTitel ? bilder[titel] : AnzahlBitmapNamen;
}

// Adds one entry to the row's column counts and total, and returns whether the entry was won
// abroad. Counts accumulate, so the row must start at zero and each entry be passed once.
bool TrainerErfolgsstatistik::ZaehleEintrag(const TTrainerErfolg& eintrag, TTrainerErfolgsZeile& zeile) {
    std::array<bool, AnzahlTrainerTitel> gezaehlt{};
    int titel = 0;
    for (int flagge = 0; flagge < 16; ++flagge) {
        const int spalte = FlaggenSpalte[flagge];
        if (eintrag.Titel[flagge] != 1 || spalte == KeineSpalte) continue;
        // The European Cup and the Champions League of one entry are one title; so are the
        // UEFA Cup and the Europa League.
        if (gezaehlt[static_cast<std::size_t>(spalte)]) continue;
        // Marked per entry, not per coach: with flags 4 and 7 both set, the first adds one
        // Champions League title and the second is skipped, while another entry can count in that
        // column again.
        gezaehlt[static_cast<std::size_t>(spalte)] = true;
        ++zeile.Titel[static_cast<std::size_t>(spalte)];
        ++titel;
    }
    zeile.Gesamt = static_cast<std::uint16_t>(zeile.Gesamt + titel);
    // An abroad entry with one title moves it from the total to Ausland: a total of 3 rises to 4
    // and falls back to 3, while Ausland grows by one. The title's own column keeps the count.
    if (eintrag.Ausland != 1) return false;
    ++zeile.Ausland;
    // The total is unsigned; without the test a zero would wrap round to 65535.
    if (zeile.Gesamt > 0) --zeile.Gesamt;
    return true;
}

void TrainerErfolgsstatistik::Lies() {
    std::uint16_t anzahl = 0;
    // Index 0 of these vectors holds no record; the records stand at 1 to `anzahl`, which is why
    // the code below skips the first element.
    std::vector<TTrainer> trainer(1);
    std::vector<TTrainerStationen> stationen(1);
    std::vector<TTrainerErfolge> erfolge(1);
    TrainerAbfrage(QString(), "AlleTrainerErfolge", anzahl, trainer, stationen, erfolge);
    // Has to happen before the second query, which overwrites `anzahl` with the number of coaches.
    erfolge.resize(std::size_t{anzahl} + 1);
    if (anzahl == 0) {
        // Counting empty lists also removes the rows of an earlier read.
        Zaehle({}, {});
        return;
    }
    TrainerAbfrage(QString(), "AlleTrainer", anzahl, trainer, stationen, erfolge);
    trainer.resize(std::size_t{anzahl} + 1);
    // Must run before Zaehle, which copies Bild into the rows.
    TrainerBilderSetzen(std::span<TTrainer>(trainer).subspan(1));
    Zaehle(std::vector<TTrainerErfolge>(erfolge.begin() + 1, erfolge.end()),
           std::vector<TTrainer>(trainer.begin() + 1, trainer.end()));
}

void TrainerErfolgsstatistik::Zaehle(const std::vector<TTrainerErfolge>& erfolge, const std::vector<TTrainer>& trainer) {
    zeilen_.clear();
    auslandHinweis_ = false;
    // The pointers lead into `trainer` and are used only during this call; the rows take copies.
    // If a number occurs twice, emplace keeps the first coach, and number 0 is left out.
    std::map<std::uint16_t, const TTrainer*> nachNummer;
    for (const TTrainer& t : trainer) {
        if (t.TrainerNummer != 0) nachNummer.emplace(t.TrainerNummer, &t);
    }
    for (const TTrainerErfolge& e : erfolge) {
        const auto it = nachNummer.find(e.TrainerNummer);
        // Successes whose coach is not in the list give no row. A known coach without a title does
        // get one, with zero counts.
        if (it == nachNummer.end()) continue;
        const TTrainer& t = *it->second;
        TTrainerErfolgsZeile z;
        z.TrainerNummer = t.TrainerNummer;
        z.Nachname = t.Nachname.q();
        z.Vorname = t.Vorname.q();
        z.Spitzname = t.Spitzname.q();
        z.Bild = t.Bild.q();
        // The entries of a record are numbered from 1 to 30; element 0 is not read.
        for (std::size_t i = 1; i <= 30; ++i) {
            if (ZaehleEintrag(e.Erfolge[i], z)) auslandHinweis_ = true;
        }
        zeilen_.push_back(z);
    }
}

QStringList TrainerErfolgsstatistik::Sortiernamen() {
    return {QStringLiteral("Name"),          QStringLiteral("Anzahl Titel"),       QStringLiteral("Meister"),
            QStringLiteral("Pokalsieger"),   QStringLiteral("Supercup"),           QStringLiteral("Ligapokal"),
            QStringLiteral("Champions League"), QStringLiteral("Europa League"),   QStringLiteral("UEFA Supercup"),
            QStringLiteral("Europa Pokalsieger"), QStringLiteral("FIFA Klub WM "), QStringLiteral("Weltpokal"),
            QStringLiteral("Europameister"), QStringLiteral("Weltmeister")};
}

QString TrainerErfolgsstatistik::Sortiertext(int auswahl) {
    if (auswahl < 0 || auswahl >= AnzahlSortierungen) return {};
    return QString::fromUtf8(Sortiertexte[auswahl]);
}

// An invalid choice changes neither the order nor the sort text, so the two stay in step.
void TrainerErfolgsstatistik::Sortiere(int auswahl) {
    if (auswahl < 0 || auswahl >= AnzahlSortierungen) return;
    sortiertext_ = Sortiertext(auswahl);
    if (auswahl == Name) {
        auswahlSortiere(zeilen_, [](const TTrainerErfolgsZeile& a, const TTrainerErfolgsZeile& b) {
            const int n = VergleicheNamen(a.Nachname, b.Nachname);
            if (n != 0) return n < 0;
            return VergleicheNamen(a.Vorname, b.Vorname) < 0;
        });
    } else if (auswahl == AnzahlTitel) {
        auswahlSortiere(zeilen_, [](const TTrainerErfolgsZeile& a, const TTrainerErfolgsZeile& b) {
            if (a.Gesamt != b.Gesamt) return a.Gesamt > b.Gesamt;
            return NachnameVor(a, b);
        });
    } else {
        // The first two choices are name and total, so choice 6 means title column 4, the
        // Champions League. Equal counts are decided by the total, then by the last name.
        const auto titel = static_cast<std::size_t>(auswahl - 2);
        auswahlSortiere(zeilen_, [titel](const TTrainerErfolgsZeile& a, const TTrainerErfolgsZeile& b) {
            if (a.Titel[titel] != b.Titel[titel]) return a.Titel[titel] > b.Titel[titel];
            if (a.Gesamt != b.Gesamt) return a.Gesamt > b.Gesamt;
            return NachnameVor(a, b);
        });
    }
}

TTrainerErfolgsZeile TrainerErfolgsstatistik::HoleZeile(int k) const {
    // Rows are numbered from 1, so k = 1 reads zeilen_[0]. Other numbers give an empty row, which
    // Zellen turns into blank cells.
    if (k < 1 || k > Zeilenanzahl()) return {};
    return zeilen_[static_cast<std::size_t>(k - 1)];
}

QString TrainerErfolgsstatistik::NamensText(const TTrainerErfolgsZeile& z) {
    QString text = z.Nachname;
    if (!z.Vorname.isEmpty()) text += QStringLiteral(", ") + z.Vorname;
    if (!z.Spitzname.isEmpty()) text += QStringLiteral(" (") + z.Spitzname + QStringLiteral(") ");
    // The cut comes last and covers the whole text, so with long names the nickname is the first
    // to be shortened.
    return text.left(50);
}

QString TrainerErfolgsstatistik::GesamtText(const TTrainerErfolgsZeile& z) {
    if (z.Ausland == 0) {
        if (z.Gesamt >= 1 && z.Gesamt <= 99) return NachStellenEingerueckt(z.Gesamt, {6, 4});
        return QStringLiteral(" ");
    }
    // The total can be blank while the bracket is not: a total of 0 with 2 abroad shows only
    // "(2)". The indents are smaller here than without a bracket.
    QString gesamt = QStringLiteral(" ");
    if (z.Gesamt >= 1 && z.Gesamt <= 99) gesamt = NachStellenEingerueckt(z.Gesamt, {2, 1});
    return gesamt + QStringLiteral("  (") + QString::number(z.Ausland) + QStringLiteral(")");
}

QString TrainerErfolgsstatistik::TitelText(std::uint16_t anzahl) {
    if (anzahl >= 1 && anzahl <= 99) return NachStellenEingerueckt(anzahl, {4, 2});
    return QStringLiteral(" ");
}

QStringList TrainerErfolgsstatistik::Zellen(int k) const {
    const TTrainerErfolgsZeile z = HoleZeile(k);
    QStringList zellen{NamensText(z), GesamtText(z)};
    for (std::size_t t = 0; t < AnzahlTrainerTitel; ++t) {
        // An empty cell goes before the Champions League and before the Europameister column, so
        // cells and title numbers drift apart: title 3 is cell 5, title 4 is cell 7 and title 10
        // is cell 14, counted from 0.
        if (t == ErfolgChampionsLeague || t == ErfolgEuropameister) zellen << QString();
        zellen << TitelText(z.Titel[t]);
    }
    return zellen;
}

// Writes the rows in the order Sortiere left them and puts its text in the third head line, which
// stays empty if no sort has run.
int TrainerErfolgsstatistik::FuelleExport(const QString& ligaText) const {
    SeitenweiseAusgabe aus(ExportFormat());
    aus.kopf(1).einfuegen(1, ligaText);
    aus.kopf(2).einfuegen(1, QStringLiteral("Trainer Erfolgsstatistik"));
    aus.kopf(3).einfuegen(1, sortiertext_);
    aus.kopf(4).einfuegen(1, QString(150, u'_'));
    const struct {
        int spalte;
        const char* oben;
        const char* unten;
    } titel[] = {{1, "", "Trainername"},      {36, "", "Titel"},           {43, "", "Meister"},
                 {52, "Pokal-", "sieger"},   {60, "Super-", "pokal"},     {67, "Liga-", "pokal"},
                 {75, "Champons", "League"}, {85, "Europa", "League"},    {93, "UEFA", "Supercup"},
                 {103, "Europapokal", "Pokalsieger"}, {116, "FIFA", "Klub WM"}, {125, "Welt-", "pokal"},
                 {132, "Europa-", "meister"}, {141, "Welt-", "meister"}};
    for (const auto& t : titel) {
        if (*t.oben) aus.kopf(7).einfuegen(t.spalte, QString::fromUtf8(t.oben));
        aus.kopf(8).einfuegen(t.spalte, QString::fromUtf8(t.unten));
    }
    aus.kopf(9).einfuegen(1, QString(150, u'_'));
    if (auslandHinweis_) aus.setzeFusszeilen({{1, QStringLiteral("In Klammer die Anzahl im Ausland gewonnenen Titel.")}});
    for (int k = 1; k <= Zeilenanzahl(); ++k) {
        const TTrainerErfolgsZeile z = HoleZeile(k);
        AusgabeZeile& zeile = aus.neueZeile();
        zeile.einfuegen(1, NamensText(z));
        // Aligns the last digits: a total of 7 starts at column 38, a total of 12 at 37, and both
        // end at 38. With the abroad bracket they end at 36. A total of 0 is printed here, unlike
        // in GesamtText.
        const bool einstellig = z.Gesamt >= 1 && z.Gesamt <= 9;
        if (z.Ausland == 0) {
            zeile.einfuegen(einstellig ? 38 : 37, QString::number(z.Gesamt));
        } else {
            zeile.einfuegen(einstellig ? 36 : 35, QString::number(z.Gesamt) + QStringLiteral(" (") +
                                                      QString::number(z.Ausland) + QStringLiteral(")"));
        }
        for (std::size_t t = 0; t < AnzahlTrainerTitel; ++t) {
            const std::uint16_t n = z.Titel[t];
            // Zero counts leave their column blank. A Champions League count of 5 goes to column
            // 78 and one of 12 to 77, so the units stand below each other.
            if (n >= 1 && n <= 9) zeile.einfuegen(ExportSpalte[t], QString::number(n));
            else if (n >= 10 && n <= 99) zeile.einfuegen(ExportSpalte[t] - 1, QString::number(n));
        }
    }
    return aus.abschliessen();
}
