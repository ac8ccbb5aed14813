/*
 * Turns one club's part of Kader into table rows, totals and texts, and can take an entry out of
 * it. Aktualisiere finds the club's range, loads the player records into SaisonSpieler and calls
 * Sortiere, which reorders Kader itself and lets Verbinde build the rows anew. Row r therefore
 * belongs to Kader[erster_ + r - 1] as long as Kader is not reordered elsewhere. Rows and totals
 * are copies, while Eintrag reads Kader at each call. Loesche saves the changed Kader and then
 * runs Aktualisiere again.
 */
#include "players/SpielerkaderAnzeige.h"

#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <array>
#include <span>

#include "core/BildLookups.h"
#include "core/DatumRoutinen.h"
#include "core/IoFehler.h"
#include "core/KaderDatei.h"
#include "core/PersonenLookups.h"
#include "core/Programmpfade.h"
#include "core/SpielerDatei.h"
#include "core/TLigaControl.h"
#include "core/TLigaSortClass.h"
#include "core/TSaisonDaten.h"
#include "core/TextExport.h"
#include "players/KaderLoeschVerbot.h"

namespace {

// Kader and SaisonSpieler are walked from index 1 up to and including this value.
constexpr int MaxKader = static_cast<int>(MaxKaderEintraege);

// " " for 0; `kurz` blanks before a number of one digit, `lang` before a longer one.
QString zahl(int wert, int kurz, int lang, bool nullLeer = true) {
    // zahl(7, 4, 2) gives four blanks and "7", zahl(12, 4, 2) two blanks and "12". Passing
    // nullLeer as false makes a 0 visible.
    if (wert == 0 && nullLeer) return QStringLiteral(" ");
    return QString(wert < 10 ? kurz : lang, QLatin1Char(' ')) + QString::number(wert);
}

// The leading blanks only pad the grid cell; FuelleExport trims them off.
QString positionsText(char position) {
    switch (position) {
    case 'T': return QStringLiteral("   Tor");
    case 'A': return QStringLiteral(" Abwehr");
    case 'M': return QStringLiteral("Mittelfeld");
    case 'S': return QStringLiteral("  Sturm");
    default: return QStringLiteral(" ");
    }
}

// Status 'G' is shown as A, which the window's legend explains as "Ausgeliehen"; a status not
// listed here leaves the cell blank.
QString statusText(char status) {
    switch (status) {
    case 'G': return QStringLiteral("  A");
    case 'T': return QStringLiteral("  T");
    case 'V': return QStringLiteral("  V");
    default: return QStringLiteral(" ");
    }
}

// The export's status mark at column 121.
QString statusKuerzel(char status) {
    switch (status) {
    case 'T': return QStringLiteral("TR");
    case 'G': return QStringLiteral("AG");
    case 'V': return QStringLiteral("V");
    default: return {};
    }
}

// Whether the grid draws a flag for the code: a plain name whose picture exists.
bool hatFlagge(const QString& kuerzel) {
    // The name check comes before the path is built, so a code that is not a plain file name is
    // never looked up on disk.
    const QString code = kuerzel.trimmed();
    return !code.isEmpty() && IstEinfacherDateiname(code) &&
           QFileInfo::exists(FlaggenPfad + code + QStringLiteral(".gif"));
}

// Column 2 of the grid (and the export) puts two-digit numbers one place further left.
int spalteNachLaenge(const QString& text, int zweistellig, int sonst) {
    // With 82 and 83, "12" starts at 82 and "7" at 83, so both end in column 83.
    return text.length() == 2 ? zweistellig : sonst;
}

}  // namespace

// The date source can be replaced by the caller; Durchschnittsalter asks it only while
// AktuellerSpieltag is 0.
SpielerkaderAnzeige::SpielerkaderAnzeige(std::function<QDate()> heute) : heute_(std::move(heute)) {}

QString SpielerkaderAnzeige::KeinDatensatzText() { return QStringLiteral("(Spieler nicht in der Datenbank)"); }

// The order must match the cells of Zellen and the count AnzahlSpalten. The three empty titles,
// columns 10 to 12, are the card columns, where the window draws pictures instead.
QStringList SpielerkaderAnzeige::Spaltentitel() {
    return {QStringLiteral("R.Nr."),  QStringLiteral("Name"),           QStringLiteral("Vorname"),
            QStringLiteral(" Nat."),  QStringLiteral("Geb.Datum"),      QStringLiteral("Im Verein seit"),
            QStringLiteral("Position"), QStringLiteral("Spiele"),       QStringLiteral("Tore"),
            QStringLiteral("Eg-T"),   QString(),                        QString(),
            QString(),                QStringLiteral(" St.")};
}

// Everything is emptied first, so both early returns leave a view without range, rows and totals.
QString SpielerkaderAnzeige::Aktualisiere(std::uint16_t verein) {
    verein_ = verein;
    erster_ = 0;
    letzter_ = 0;
    zeilen_.clear();
    summen_ = {};
    auslaenderAnteil_ = 0;
    // The count of loaded players below runs to the first number 0; players left over from a
    // larger squad would be counted with the new ones.
    ClearSaisonSpieler();
    ClearSpielerPuffer();
    // Takes the first and last match as the range, which needs Kader sorted by club: matches from
    // 31 to 55 give erster_ 31 and letzter_ 55. Club 0 is excluded because removed entries carry
    // that number.
    for (int i = 1; i <= MaxKader; ++i) {
        if (Kader[i].VereinsNummer != verein || verein == 0) continue;
        if (erster_ == 0) erster_ = i;
        letzter_ = i;
    }
    if (erster_ == 0) return QStringLiteral("Kein Spielerkader für die ausgewählte Mannschaft gefunden.");

    std::uint16_t spieleSumme = 0;
    int k = 0;
    for (int i = erster_; i <= letzter_; ++i) {
        spieleSumme = static_cast<std::uint16_t>(spieleSumme + Kader[i].LigaZaehler.Spiele);
        // The increment comes first, so the numbers start at index 1, where the check below and
        // the loading expect them.
        SaisonSpieler[++k].SpielerNummer = Kader[i].SpielerNummer;
    }
    if (SaisonSpieler[1].SpielerNummer == 0) {
        erster_ = 0;
        letzter_ = 0;
        return QStringLiteral("Für die ausgewählte Mannschaft ist kein \rSpielerkader vorhanden.");
    }
    LadeSaisonSpieler();
    int geladen = 0;
    while (geladen < MaxKader && SaisonSpieler[geladen + 1].SpielerNummer != 0) ++geladen;
    // The span starts at index 1 and ends before the first entry with number 0.
    SpielerBilderSetzen(std::span<TSpieler>(&SaisonSpieler[1], static_cast<std::size_t>(geladen)));

    // The automatic order: by position while nobody has played, then by games.
    if (!gewaehlt_) {
        // positionAutomatisch_ remembers that the order by position was set here. Once games have
        // been played, only such an order is turned into the one by games.
        if (spieleSumme == 0) {
            positionAutomatisch_ = true;
            sortierung_ = Position;
        } else if (positionAutomatisch_) {
            positionAutomatisch_ = false;
            sortierung_ = Spiele;
        }
    }
    // Sortiere has to come first: BerechneAnteil counts over the rows that Verbinde builds.
    Sortiere();
    BerechneAnteil();
    return {};
}

// An index out of range changes nothing and does not count as a choice. The share of foreign
// players does not depend on the order and is not computed again.
void SpielerkaderAnzeige::WaehleSortierung(int art) {
    if (art < 0 || art >= AnzahlSortierungen) return;
    sortierung_ = art;
    gewaehlt_ = true;
    Sortiere();
}

void SpielerkaderAnzeige::Sortiere() {
    if (erster_ == 0) return;
    switch (sortierung_) {
    case Rueckennummer: SortiereKaderNachRueckennummer(erster_, letzter_); break;
    case Name: SortiereKaderNachName(erster_, letzter_); break;
    case Position: SortiereKaderNachPosition(erster_, letzter_); break;
    case Spiele: SortiereKaderNachSpielen(erster_, letzter_); break;
    case Tore: SortiereKaderNachToren(erster_, letzter_); break;
    case GelbeKarten: SortiereKaderNachGelbenKarten(erster_, letzter_); break;
    case GelbRoteKarten: SortiereKaderNachGelbRotenKarten(erster_, letzter_); break;
    case RoteKarten: SortiereKaderNachRotenKarten(erster_, letzter_); break;
    default: break;
    }
    // The rows are copies in the order of Kader and no longer fit once the entries have moved.
    Verbinde();
}

// Rows in range order, each joined with the first season player carrying its number.
void SpielerkaderAnzeige::Verbinde() {
    // Runs again on each sorting; without resetting the totals they would grow with every new
    // order.
    zeilen_.clear();
    summen_ = {};
    if (erster_ == 0) return;
    for (int i = erster_; i <= letzter_; ++i) {
        const TKaderEintrag& e = Kader[i];
        const TKaderZaehler& z = e.LigaZaehler;
        summen_.Spiele = static_cast<std::uint16_t>(summen_.Spiele + z.Spiele);
        summen_.Tore = static_cast<std::uint16_t>(summen_.Tore + z.Tore);
        summen_.Eigentore = static_cast<std::uint16_t>(summen_.Eigentore + z.Eigentore);
        summen_.Elfmetertore = static_cast<std::uint16_t>(summen_.Elfmetertore + z.Elfmetertore);
        summen_.VerschosseneElfmeter =
            static_cast<std::uint16_t>(summen_.VerschosseneElfmeter + z.VerschosseneElfmeter);
        summen_.Gelb = static_cast<std::uint16_t>(summen_.Gelb + z.GelbeKarten);
        summen_.GelbRot = static_cast<std::uint16_t>(summen_.GelbRot + z.GelbRoteKarten);
        summen_.Rot = static_cast<std::uint16_t>(summen_.Rot + z.RoteKarten);

        TKaderZeile zeile;
        zeile.SpielerNummer = e.SpielerNummer;
        zeile.Position = e.Spielerposition;
        // An entry with number 0 is not looked up, since it would match an unused place of
        // SaisonSpieler, whose number is 0 too.
        for (int s = 1; s <= MaxKader && e.SpielerNummer != 0; ++s) {
            if (SaisonSpieler[s].SpielerNummer != e.SpielerNummer) continue;
            zeile.Gefunden = true;
            zeile.Spieler = SaisonSpieler[s];
            break;
        }
        // Added even without a record, because a skipped entry would shift all later rows against
        // Kader.
        zeilen_.push_back(zeile);
    }
}

// Every entry of the range counts, leaving players included; a player counts as foreign when his
// first nationality is not the league's country code, compared exactly.
void SpielerkaderAnzeige::BerechneAnteil() {
    // Avoids a division by zero; the share stays at the 0 set in Aktualisiere.
    if (zeilen_.empty()) return;
    int ausland = 0;
    for (const TKaderZeile& z : zeilen_) {
        if (z.Spieler.Nationalitaet1.sv() != LigaControl.LandKuerzel.sv()) ++ausland;
    }
    // 7 foreign players in 25 rows give 28.0.
    auslaenderAnteil_ = static_cast<double>(ausland) * 100.0 / static_cast<double>(zeilen_.size());
}

QString SpielerkaderAnzeige::AuslaenderText() const {
    return QLocale().toString(auslaenderAnteil_, 'f', 1) + QStringLiteral(" %");
}

TKaderZeile SpielerkaderAnzeige::HoleZeile(int r) const {
    if (r < 1 || r > Zeilenanzahl()) return {};
    return zeilen_[static_cast<std::size_t>(r - 1)];
}

// Answers a copy, so changing it does not reach Kader; Loesche takes its own reference for that.
TKaderEintrag SpielerkaderAnzeige::Eintrag(int r) const {
    if (r < 1 || r > Zeilenanzahl()) return TKaderEintrag{};
    return Kader[erster_ + r - 1];
}

QString SpielerkaderAnzeige::AnzeigeName(const TKaderZeile& zeile) {
    if (!zeile.Gefunden) return KeinDatensatzText();
    return SpielerAnzeigeName(zeile.Spieler, false, QStringLiteral("99999999"));
}

QStringList SpielerkaderAnzeige::Zellen(int r) const {
    // Still answers AnzahlSpalten cells, so a caller may index them without asking for the length.
    if (r < 1 || r > Zeilenanzahl()) return QStringList(AnzahlSpalten, QString());
    const TKaderZeile& z = zeilen_[static_cast<std::size_t>(r - 1)];
    const TKaderEintrag e = Eintrag(r);
    const TKaderZaehler& c = e.LigaZaehler;
    const QString seit = e.ImVereinSeit.q();
    const QString geburt = z.Spieler.Geburtsdatum.q().trimmed();
    // Games are the one counter shown as 0 instead of a blank. A birth date 05031998 appears as
    // 05.03.1998, and an "Im Verein seit" of four characters, such as a bare year, gets six
    // leading blanks instead of three.
    return {zahl(e.Trikotnummer, 4, 2),
            AnzeigeName(z),
            z.Spieler.Vorname.q(),
            QString(),
            geburt.isEmpty() ? QString() : DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("TTMMJJJJ"), geburt),
            QString(seit.length() == 4 ? 6 : 3, QLatin1Char(' ')) + seit,
            positionsText(z.Position),
            zahl(c.Spiele, 5, 3, false),
            zahl(c.Tore, 4, 2),
            zahl(c.Eigentore, 2, 0),
            zahl(c.GelbeKarten, 2, 0),
            zahl(c.GelbRoteKarten, 2, 0),
            zahl(c.RoteKarten, 2, 0),
            statusText(e.KaderStatus)};
}

QString SpielerkaderAnzeige::Ueberschrift() const {
    int n = 0;
    for (int r = 1; r <= Zeilenanzahl(); ++r) {
        // Leaving players keep their row but are not counted: 27 rows with two of them on loan
        // give 25.
        if (!AbgangStatus.enthaelt(Eintrag(r).KaderStatus)) ++n;
    }
    return QStringLiteral("Im Spielerkader befinden sich ") + QString::number(n) + QStringLiteral(" Spieler. ");
}

QString SpielerkaderAnzeige::Durchschnittsalter() const {
    QStringList geburtsdaten;
    for (int r = 1; r <= Zeilenanzahl(); ++r) {
        const TKaderZeile& z = zeilen_[static_cast<std::size_t>(r - 1)];
        const QString geburt = z.Spieler.Geburtsdatum.q().trimmed();
        // The average covers only players with a record and a birth date who have not left; the
        // others do not enter the divisor either.
        if (z.Gefunden && !geburt.isEmpty() && !AbgangStatus.enthaelt(Eintrag(r).KaderStatus)) geburtsdaten << geburt;
    }
    if (geburtsdaten.isEmpty()) return {};
    QString bezug;
    if (SaisonDaten.AktuellerSpieltag == 0) {
        bezug = heute_().toString(QStringLiteral("ddMMyyyy"));
    } else {
        // Keeps the index within the match days of the season and within 1 to 46: match day 36 of
        // a season with 34 becomes 34.
        const int tag = std::clamp<int>(std::min(SaisonDaten.AktuellerSpieltag, SaisonDaten.AnzahlSpieltage), 1, 46);
        bezug = Spieltage[static_cast<std::size_t>(tag)].Datum.q().trimmed();
    }
    if (bezug.isEmpty()) return {};
    std::int32_t summe = 0;
    for (const QString& geburt : geburtsdaten) {
        const TDatumsDifferenz d = DatumsDifferenz(bezug, geburt);
        summe += 12 * d.Jahre.toInt() + d.Monate.toInt();
    }
    // Reckoned in whole months, remainders dropped: 24 years 7 months (295) and 30 years 2 months
    // (362) make 657, halved 328, which is 27 years and 4 months.
    const std::int32_t schnitt = summe / static_cast<std::int32_t>(geburtsdaten.size());
    const std::int32_t monate = schnitt % 12;
    const std::int32_t jahre = (schnitt - monate) / 12;
    if (jahre <= 0) return {};
    QString text = QString::number(jahre) + QStringLiteral(" Jahre");
    if (monate == 1) text += QStringLiteral(", 1 Monat");
    if (monate > 1) text += QStringLiteral(", ") + QString::number(monate) + QStringLiteral(" Monate");
    return text;
}

QString SpielerkaderAnzeige::LoeschVerbot(int r) const { return KaderLoeschVerbot(Eintrag(r)); }

void SpielerkaderAnzeige::Loesche(int r) {
    if (r < 1 || r > Zeilenanzahl() || !LoeschVerbot(r).isEmpty()) return;
    TKaderEintrag& e = Kader[erster_ + r - 1];
    // The status 'D' keeps the entry among the occupied ones, so belegt counts it and the sort
    // still covers it.
    e.KaderStatus = 'D';
    e.VereinsNummer = 0;
    e.SpielerNummer = 0;
    int belegt = 0;
    for (int i = 1; i <= MaxKader; ++i) {
        if (Kader[i].KaderStatus != ' ' && Kader[i].KaderStatus != '\0') ++belegt;
    }
    // Restores the order by club that the range search in Aktualisiere relies on. Sorting from 1
    // to belegt needs the occupied entries to lie at the start of Kader without gaps.
    SortiereKaderNachVerein(1, belegt);
    try {
        SpeichereKader();
    } catch (const IoFehler&) {
        // The squad as the file still holds it.
        const TLigaControl& lc = LigaControl;
        // In memory the entry is already gone while the write has failed, so Kader is dropped and
        // loaded again.
        ClearKader();
        try {
            LadeKader(lc.Saison.sv(), lc.IstRundenliga ? lc.RundenStammExt.sv() : lc.LigaExt.sv(), lc.DatenPfad);
        } catch (const IoFehler&) {
            // The write error is the one the user learns of.
        }
        Aktualisiere(verein_);
        // The inner handler has ended here, so this passes on the write error and not one from
        // reading.
        throw;
    }
    // The sorting may have moved the club's entries, so range and rows are determined anew.
    Aktualisiere(verein_);
}

int SpielerkaderAnzeige::FuelleExport(const QString& ligaText, const QString& vereinsName) const {
    const int n = Zeilenanzahl();
    AusgabeZeilen.vorbereiten(n + 10, 124);
    AusgabeZeilen[1].einfuegen(1, ligaText);
    AusgabeZeilen[2].setze(QStringLiteral("Spielerkader: ") + vereinsName);
    AusgabeZeilen[3].einfuegen(1, QString(125, QLatin1Char('_')));
    const std::array<std::pair<int, const char*>, 12> kopf{{{1, "R.Nr"},
                                                             {6, "Spielername"},
                                                             {41, "Nat."},
                                                             {46, "Geb.Datum"},
                                                             {58, "Verein ab"},
                                                             {69, "Position"},
                                                             {80, "Spiele"},
                                                             {88, "Tore"},
                                                             {94, "Eg-Tore"},
                                                             {103, "Gelbe"},
                                                             {110, "G-Rot"},
                                                             {117, "Rot"}}};
    for (const auto& [spalte, text] : kopf) AusgabeZeilen[6].einfuegen(spalte, QString::fromLatin1(text));
    for (int r = 1; r <= n; ++r) {
        AusgabeZeile& z = AusgabeZeilen[7 + r];
        const QStringList c = Zellen(r);
        const TKaderZeile zeile = HoleZeile(r);
        const QString nummer = c[0].trimmed();
        const QString name = c[1].trimmed();
        const QString vorname = c[2].trimmed();
        const QString nat = zeile.Spieler.Nationalitaet1.q().trimmed();
        // Numbers end in column 3: "10" starts at 2, "7" at 3.
        if (!nummer.isEmpty()) z.einfuegen(nummer.length() >= 2 ? 2 : 3, nummer);
        // With a first name the text is cut to 33 characters and ends at column 38 at the latest,
        // before the nationality at 41.
        z.einfuegen(6, vorname.isEmpty() ? name : (name + QStringLiteral(", ") + vorname).left(33));
        // The code is printed only where the grid can show a flag for it.
        z.einfuegen(41, hatFlagge(nat) ? nat.left(3) : QString());
        z.einfuegen(46, c[4]);
        z.einfuegen(61, c[5].trimmed());
        z.einfuegen(69, c[6].trimmed());
        // Each triple names the cell of Zellen, the column for a text of two characters and the
        // column for other lengths.
        const std::array<std::tuple<int, int, int>, 6> zahlen{
            {{7, 82, 83}, {8, 89, 90}, {9, 96, 97}, {10, 104, 105}, {11, 111, 112}, {12, 117, 118}}};
        for (const auto& [spalte, zwei, sonst] : zahlen) {
            const QString wert = c[spalte].trimmed();
            z.einfuegen(spalteNachLaenge(wert, zwei, sonst), wert);
        }
        z.einfuegen(121, statusKuerzel(Eintrag(r).KaderStatus));
    }
    // A mark of two letters at column 121 ends at 122.
    AusgabeZeilen.kuerzen(122);
    return 7 + n;
}
