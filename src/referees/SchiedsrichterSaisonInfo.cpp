/*
 * Turns a referee's appearances of one season into match rows for display. UebernimmEinsaetze
 * filters and sorts the entries, BerechneSpiele looks them up in the season files and builds the
 * rows, and Sortiere reorders those rows in place for the grid cells, the match opening and the
 * text export. The season row and the referee must be set before UebernimmEinsaetze, which filters
 * by them. The lookup works through global data (LigaControl, SaisonDaten, Spieltage,
 * SpielSchiedsrichter), so a match has to be loaded before its role and cards are read.
 */
#include "referees/SchiedsrichterSaisonInfo.h"

#include <algorithm>

#include "core/Auswahlsortierung.h"
#include "core/Cp1252.h"
#include "core/DatumRoutinen.h"
#include "core/LigaBackup.h"
#include "core/LigaLookups.h"
#include "core/LigaRoutinen.h"
#include "core/PersonenLookups.h"
#include "core/SaisonDateien.h"
#include "core/SpielDetailDatei.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TextExport.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"

namespace {

constexpr int SeitenZeilen = 69;
constexpr int ErsteZeile = 20;
constexpr int ZeilenBreite = 105;
constexpr int Schnittbreite = 95;

// Role and counts of the referee in the loaded match; the cards of a match he refereed with the
// cautions booked against its clubs.
void setzeRolle(TSchiedsrichterSpielZeile& z, std::uint16_t nummer) {
    // A number of 0 would equal any slot of the team that holds 0 and give the row a role by
    // accident.
    if (nummer == 0) return;
    const TSchiedsrichterDaten& team = SpielSchiedsrichter.Schiedsrichter;
    if (team.Schiedsrichter == nummer) {
        z.Einsatzart = EinsatzSchiedsrichter;
        const TKartenUndElfmeter k = ZaehleKartenUndElfmeter();
        const TVerwarnungsSummen v = VerwarnungenVereinSummen(z.SpielNummer);
        z.Gelb = static_cast<std::uint16_t>(k.Gelb + v.Gelb);
        z.GelbRot = static_cast<std::uint16_t>(k.GelbRot + v.GelbRot);
        z.Rot = static_cast<std::uint16_t>(k.Rot + v.Rot);
        z.Elfmeter = static_cast<std::uint16_t>(k.Elfmeter);
    }
    // The later checks override the earlier ones. An assistant gets no cards or penalties, so
    // counts set by the referee branch are cleared again.
    if (team.Assistent1 == nummer || team.Assistent2 == nummer) {
        z.Einsatzart = EinsatzAssistent;
        z.Gelb = z.GelbRot = z.Rot = z.Elfmeter = 0;
    }
    if (team.VierterOffizieller == nummer) z.Einsatzart = EinsatzVierter;
}

QString zahl(int wert, int leerEins, int leerZwei) {
    // Zero becomes two blanks, so a match without such a card shows no figure in the grid.
    if (wert == 0) return QStringLiteral("  ");
    return NachStellenEingerueckt(wert, {leerEins, leerZwei});
}

}  // namespace

QString LigaZusatzText(const QString& ligaName) {
    // GrossAscii leaves umlauts alone, so "Süd" turns into "SüD", which is why that mixed spelling
    // is searched below. "2. Bundesliga Süd" becomes "2. BUNDESLIGA SüD" and yields "  (2.Liga
    // Süd)".
    const QString name = GrossAscii(ligaName);
    if (!name.contains(QStringLiteral("BUNDESLIGA")) || !name.contains(QStringLiteral("2."))) return {};
    QString gruppe;
    if (name.contains(QStringLiteral("NORD"))) {
        gruppe = QStringLiteral("Nord");
    } else if (name.contains(QStringLiteral(u"SüD"))) {
        gruppe = QStringLiteral(u"Süd");
    } else {
        return {};
    }
    // BerechneSpiele recognises the rounds by the words "Abstiegsr." and "Aufstiegsr." in this
    // result, so a change of the wording has to be made there too.
    if (name.contains(QStringLiteral("ABSTIEGSR"))) return QStringLiteral("  (2.Liga %1 Abstiegsr.)").arg(gruppe);
    if (name.contains(QStringLiteral("AUFSTIEGSR"))) return QStringLiteral("  (2.Liga %1 Aufstiegsr.)").arg(gruppe);
    return QStringLiteral("  (2.Liga %1)").arg(gruppe);
}

// Replaces the stored entries. `liste` must not be this object's own Einsatzliste(), because that
// vector is cleared before `liste` is read.
void SchiedsrichterSaisonInfo::UebernimmEinsaetze(const std::vector<TSchiedsrichterEinsatz>& liste,
                                                  SaisonInfoBesitzer besitzer) {
    besitzer_ = besitzer;
    einsaetze_.clear();
    for (const TSchiedsrichterEinsatz& e : liste) {
        const bool gehoert = besitzer == SaisonInfoBesitzer::Information
                                 ? e.Saison == zeile_.Saison
                                 : e.SchiedsrichterNummer == schiedsrichter_.SchiedsrichterNummer;
        if (gehoert) einsaetze_.push_back(e);
    }
    // Sorting by match number can interleave the leagues of a split season, for example match 5 of
    // one league, 7 of the other and 9 of the first again. BerechneSpiele then reloads the season
    // data at every change.
    auswahlSortiere(einsaetze_, [](const TSchiedsrichterEinsatz& a, const TSchiedsrichterEinsatz& b) {
        return a.SpielNummer < b.SpielNummer;
    });
    // Comparing neighbours is enough: if no neighbouring pair differs, all entries share one
    // league. Lists of no or one entry leave the flag false.
    mehrereLigen_ = false;
    for (std::size_t i = 1; i < einsaetze_.size(); ++i)
        if (!(einsaetze_[i].LigaExt == einsaetze_[i - 1].LigaExt)) mehrereLigen_ = true;
}

QString SchiedsrichterSaisonInfo::Titel() const {
    QString liga = zeile_.LigaName.q();
    if (mehrereLigen_) {
        // Cuts from the blank before the group name. In "2. Bundesliga Nord" the group starts at
        // index 14, so the first 13 characters remain: "2. Bundesliga". The lower bound of 0
        // covers a name that begins with the group.
        qsizetype p = liga.indexOf(QStringLiteral("Nord"));
        if (p < 0) p = liga.indexOf(QStringLiteral(u"Süd"));
        if (p >= 0) liga = liga.left(std::max<qsizetype>(p - 1, 0));
    }
    if (besitzer_ == SaisonInfoBesitzer::Information && einsaetze_.empty()) liga.clear();
    return liga + QStringLiteral(" Saison ") + zeile_.Saison.q();
}

// Rebuilds the rows from the entries. An entry found neither in the schedule nor among the
// relegation matches gives no row, so Anzahl() can be smaller than the entry list. If loading
// throws, the rows finished so far stay in place.
void SchiedsrichterSaisonInfo::BerechneSpiele() {
    zeilen_.clear();
    // Must be taken before the loop, which overwrites LigaControl.LigaExt; Paarung needs the
    // league that was open beforehand to tell which club is foreign.
    eigeneExt_ = LigaControl.LigaExt;
    const LigaControlSicherung sicherung;
    LigaControl.Saison = zeile_.Saison;
    const std::string saison = zeile_.Saison.str();
    const std::uint16_t nummer = schiedsrichter_.SchiedsrichterNummer;
    for (std::size_t i = 0; i < einsaetze_.size(); ++i) {
        const TSchiedsrichterEinsatz& e = einsaetze_[i];
        // The season files are loaded again just when the league differs from that of the previous
        // entry. Neighbouring entries of one league share the loaded data and the directory of the
        // first of them.
        if (i == 0 || !(e.LigaExt == einsaetze_[i - 1].LigaExt)) {
            ClearSaisonDaten();
            ClearSpieltage();
            LadeSaisonDaten(saison, e.LigaExt.sv(), e.DatenPfad);
            LadeSpieltage(saison, e.LigaExt.sv(), e.DatenPfad);
            LigaControl.DatenPfad = e.DatenPfad;
            // The cautions booked against the clubs are those of the entry's own league.
            LigaControl.LigaExt = e.LigaExt;
        }
        int position = 0;
        if (e.SpielNummer != 0 && SucheSpielIndex(e.SpielNummer, position)) {
            // The old details are cleared before the match is loaded, because setzeRolle reads the
            // referee team and the cards from the global match data.
            ClearSpielDetails();
            DetailAnzahlen anzahlen{};
            DetailSatznummern nummern{};
            LadeSpielDetails(anzahlen, nummern);
            TSchiedsrichterSpielZeile z;
            z.SpielNummer = e.SpielNummer;
            z.LigaExt = e.LigaExt;
            bool gefunden = false;
            // Finds the matchday, which the entry itself does not supply here. The search covers
            // matchdays 1 to the current one, at most 46, with 12 pairings each. A match not found
            // there still gets a row, with date and clubs left at their empty defaults.
            for (int tag = 1; tag <= std::min<int>(SaisonDaten.AktuellerSpieltag, 46) && !gefunden; ++tag) {
                for (int k = 1; k <= 12; ++k) {
                    const TSpielpaarung& p = Spieltage[tag].Paarungen[k];
                    if (p.Spielnummer != e.SpielNummer) continue;
                    z.Spieltag = Spieltage[tag].Spieltagnummer;
                    z.Datum.setQ(SortierDatum(p.Datum));
                    z.HeimVerein = e.HeimVerein;
                    z.GastVerein = e.GastVerein;
                    gefunden = true;
                    break;
                }
            }
            setzeRolle(z, nummer);
            // The group text is needed just to tell the leagues apart, so it stays empty when all
            // entries come from one league.
            if (mehrereLigen_) z.Gruppe.setQ(LigaZusatzText(LigaNameTextVonExt(e.LigaExt.sv())));
            const QString gruppe = z.Gruppe.q();
            // Matchdays of a promotion or relegation round are shifted by 22 so that they sort
            // behind the main round: its matchday 3 is shown as 25. Runde records the shift, and
            // Oeffnung takes it back.
            if (gruppe.contains(QStringLiteral("Abstiegsr.")) || gruppe.contains(QStringLiteral("Aufstiegsr."))) {
                z.Runde = 1;
                z.Spieltag = static_cast<std::uint8_t>(z.Spieltag + 22);
            }
            zeilen_.push_back(z);
        }
        TRelegationsHauptsatz haupt{};
        // This lookup runs whether or not the match was found above. A relegation match has no
        // matchday, so the row keeps 0, and date and clubs come from the entry instead of the
        // schedule.
        if (LadeRelegationsspielDetails(e.SpielNummer, &haupt)) {
            TSchiedsrichterSpielZeile z;
            z.Relegation = 1;
            z.SpielNummer = e.SpielNummer;
            z.LigaExt = e.LigaExt;
            z.Datum.setQ(SortierDatum(e.Datum));
            z.HeimVerein = e.HeimVerein;
            z.GastVerein = e.GastVerein;
            z.HeimLigaExt = haupt.HeimLigaExt;
            z.GastLigaExt = haupt.GastLigaExt;
            setzeRolle(z, nummer);
            zeilen_.push_back(z);
        }
    }
}

TSchiedsrichterSpielZeile SchiedsrichterSaisonInfo::HoleSpielZeile(int n) const {
    if (n < 1 || n > Anzahl()) return {};
    return zeilen_[static_cast<std::size_t>(n - 1)];
}

// Reorders the rows themselves, so a row number taken before the call may name another match
// afterwards; HoleSpielZeile, Zellen and Oeffnung all count in the new order.
void SchiedsrichterSaisonInfo::Sortiere(SaisonInfoSortierung sortierung) {
    using Z = TSchiedsrichterSpielZeile;
    const auto nachKarte = [](auto feld) {
        return [feld](const Z& a, const Z& b) {
            // Most cards first, equal counts by ascending match number. Matches 40, 10 and 12 with
            // 2, 1 and 2 red cards come out as 12, 40, 10.
            return a.*feld > b.*feld || (a.*feld == b.*feld && a.SpielNummer < b.SpielNummer);
        };
    };
    switch (sortierung) {
        case SaisonInfoSortierung::Spieltag:
            auswahlSortiere(zeilen_, [](const Z& a, const Z& b) { return a.Spieltag < b.Spieltag; });
            break;
        case SaisonInfoSortierung::Datum:
            // Comparing the texts gives the order in time because the date is stored with the year
            // first, then month and day.
            auswahlSortiere(zeilen_, [](const Z& a, const Z& b) { return a.Datum.sv() < b.Datum.sv(); });
            break;
        case SaisonInfoSortierung::RoteKarten: auswahlSortiere(zeilen_, nachKarte(&Z::Rot)); break;
        case SaisonInfoSortierung::GelbRoteKarten: auswahlSortiere(zeilen_, nachKarte(&Z::GelbRot)); break;
        case SaisonInfoSortierung::GelbeKarten: auswahlSortiere(zeilen_, nachKarte(&Z::Gelb)); break;
    }
}

QString SchiedsrichterSaisonInfo::Paarung(const TSchiedsrichterSpielZeile& z) const {
    QString heim;
    QString gast;
    if (z.Relegation == 1) {
        // One club is taken to be from the league that was open when BerechneSpiele ran. If the
        // home club's league differs from it, the home name is looked up in its own league;
        // otherwise the guest's is. Before BerechneSpiele, eigeneExt_ is empty and this choice has
        // no basis.
        if (!(z.HeimLigaExt == eigeneExt_)) {
            heim = VereinsNameInLiga(z.HeimVerein, LigaNameVonExt(z.HeimLigaExt.sv()));
            gast = VereinsName(z.GastVerein);
        } else {
            heim = VereinsName(z.HeimVerein);
            gast = VereinsNameInLiga(z.GastVerein, LigaNameVonExt(z.GastLigaExt.sv()));
        }
    } else {
        heim = VereinsName(z.HeimVerein);
        gast = VereinsName(z.GastVerein);
    }
    // The group text brings its own two leading blanks, so no separator is added here.
    return heim.left(40) + QStringLiteral(" - ") + gast.left(40) + z.Gruppe.q();
}

QStringList SchiedsrichterSaisonInfo::Zellen(int n) const {
    const TSchiedsrichterSpielZeile z = HoleSpielZeile(n);
    QString spieltag = QStringLiteral("RL");
    if (z.Relegation != 1) {
        // One-digit matchdays get two more leading blanks than the others to line up in the grid:
        // "   5." against " 12.".
        spieltag = (z.Spieltag >= 1 && z.Spieltag <= 9 ? QStringLiteral("   ") : QStringLiteral(" ")) +
                   QString::number(z.Spieltag) + u'.';
    }
    // The order and number of cells follow Ueberschriften and SaisonInfoSpalten. The last cell
    // stays empty because the window paints the role there as a picture.
    return {spieltag,
            u' ' + DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("JJJJMMTT"), z.Datum.q()),
            Paarung(z),
            zahl(z.Gelb, 3, 2),
            zahl(z.GelbRot, 3, 2),
            zahl(z.Rot, 3, 2),
            zahl(z.Elfmeter, 2, 1),
            QString()};
}

QStringList SchiedsrichterSaisonInfo::Ueberschriften() {
    // The four empty headings belong to the yellow, yellow-red, red and penalty columns, where the
    // window sets symbols.
    return {QStringLiteral("Spt."), QStringLiteral("Datum"), QStringLiteral("Spielpaarung"), QString(), QString(),
            QString(), QString(), QStringLiteral("Einsatz als...")};
}

QString SchiedsrichterSaisonInfo::EinsatzText(std::uint8_t einsatzart) {
    switch (einsatzart) {
        case EinsatzSchiedsrichter: return QStringLiteral("Schiedsrichter");
        case EinsatzAssistent: return QStringLiteral("Assistent");
        case EinsatzVierter: return QStringLiteral("Vierter Offiz.");
        default: return QStringLiteral(" ");
    }
}

SchiedsrichterSaisonInfo::SpielOeffnung SchiedsrichterSaisonInfo::Oeffnung(int n) const {
    SpielOeffnung o;
    // An invalid row returns the default with `gefunden` false, which the caller has to check
    // before using the other fields.
    if (n < 1 || n > Anzahl()) return o;
    const TSchiedsrichterSpielZeile z = HoleSpielZeile(n);
    o.gefunden = true;
    o.LigaExt = z.LigaExt.q();
    o.Saison = zeile_.Saison.q();
    o.SpielNummer = z.SpielNummer;
    o.Spielmodus = z.Relegation == 1 ? 2 : 1;
    // Returns to the round's own numbering: a row shown as matchday 25 opens matchday 3.
    o.Spieltag = static_cast<std::uint16_t>(z.Runde == 1 ? z.Spieltag - 22 : z.Spieltag);
    return o;
}

QString SchiedsrichterSaisonInfo::NameText() const { return SchiedsrichterKartenName(schiedsrichter_); }

QString SchiedsrichterSaisonInfo::GeburtsdatumText() const { return SchiedsrichterGeburtsdatum(schiedsrichter_); }

int SchiedsrichterSaisonInfo::Exportiere(const QString& titel) const {
    const int letzteZeile = ErsteZeile - 1 + Anzahl();
    const int schluss = std::max(59, letzteZeile) + 1;
    AusgabeZeilen.vorbereiten(std::max(SeitenZeilen, schluss), ZeilenBreite);
    const QString regel(ZeilenBreite, u'_');
    AusgabeZeilen[2].einfuegen(1, titel);
    AusgabeZeilen[3].einfuegen(1, regel);
    const TSchiedsrichter& s = schiedsrichter_;
    AusgabeZeilen[6].einfuegen(1, QStringLiteral("Name          : ") + NameText());
    AusgabeZeilen[8].einfuegen(1, QStringLiteral("Geburstsdatum : ") + GeburtsdatumText());
    AusgabeZeilen[10].einfuegen(1, QStringLiteral("Wohnort       : ") + s.Wohnort.q());
    AusgabeZeilen[12].einfuegen(1, QStringLiteral("Verein        : ") + s.Verein.q());
    AusgabeZeilen[14].einfuegen(1, QStringLiteral("Verband       : ") + s.Verband.q());
    const auto zaehler = [](int zeile, const QString& text, int wert, bool gelb) {
        AusgabeZeilen[zeile].einfuegen(62, text);
        // The start column depends on the number of digits so that the last digit stands in column
        // 92: 7 starts at 92, 45 at 91 and, with `gelb` set, 123 at 90.
        const int spalte = gelb && wert >= 100 ? 90 : (wert <= 9 ? 92 : 91);
        AusgabeZeilen[zeile].einfuegen(spalte, QString::number(wert));
    };
    const TSchiedsrichterSaisonZeile& r = zeile_;
    AusgabeZeilen[6].einfuegen(61, QStringLiteral("Einsätze"));
    zaehler(7, QStringLiteral("Schiedsrichter :"), r.Spiele, false);
    zaehler(8, QStringLiteral("Schiedsrichter-Assistent :"), r.AssistentSpiele, false);
    zaehler(9, QStringLiteral("Vierter Offizieller :"), r.VierterSpiele, false);
    AusgabeZeilen[11].einfuegen(61, QStringLiteral("Verwarnungen/Platzverweise/Elfmeter"));
    zaehler(12, QStringLiteral("Gelbe Karten : "), r.Gelb, true);
    zaehler(13, QStringLiteral("Gelb-Rote Karten : "), r.GelbRot, false);
    zaehler(14, QStringLiteral("Rote Karten : "), r.Rot, false);
    zaehler(15, QStringLiteral("Elfmeter : "), r.Elfmeter, false);
    AusgabeZeilen[16].einfuegen(1, regel);
    AusgabeZeilen[18].einfuegen(
        1, QStringLiteral("Spt. Datum       Spielpaarung                                 GK  GRK  RK  Elfm. Einsatz als"));
    AusgabeZeilen[19].einfuegen(1, QString(ZeilenBreite, u'-'));
    for (int n = 1; n <= Anzahl(); ++n) {
        const TSchiedsrichterSpielZeile z = HoleSpielZeile(n);
        AusgabeZeile& zeile = AusgabeZeilen[ErsteZeile - 1 + n];
        if (z.Relegation == 1) {
            zeile.einfuegen(2, QStringLiteral("RL"));
        } else {
            zeile.einfuegen(z.Spieltag <= 9 ? 3 : 2, QString::number(z.Spieltag) + u'.');
        }
        zeile.einfuegen(6, DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("JJJJMMTT"), z.Datum.q()));
        // The group is removed from a copy and added again with a single blank, since Paarung
        // would append it with two. It stands last, so the cut to 44 characters takes it before
        // the club names.
        TSchiedsrichterSpielZeile ohneGruppe = z;
        ohneGruppe.Gruppe.clear();
        QString paarung = Paarung(ohneGruppe);
        if (!z.Gruppe.empty()) paarung += u' ' + z.Gruppe.q().trimmed();
        zeile.einfuegen(18, paarung.left(44));
        // Start columns for one digit and for more: 7 yellow cards go to column 64, 12 to column
        // 63, so the units line up. Zero leaves the column blank.
        const struct {
            int wert, eins, mehr;
        } zahlen[] = {{z.Gelb, 64, 63}, {z.GelbRot, 69, 68}, {z.Rot, 73, 72}, {z.Elfmeter, 78, 77}};
        for (const auto& f : zahlen) {
            if (f.wert != 0) zeile.einfuegen(f.wert <= 9 ? f.eins : f.mehr, QString::number(f.wert));
        }
        static const QString rollen[] = {QString(), QStringLiteral("Schiedsrichter"), QStringLiteral("Assistent"),
                                         QStringLiteral("4.Offizieller")};
        // The role number is used directly as the index into `rollen`; a row without a role, value
        // 0, leaves the column empty.
        if (z.Einsatzart >= 1 && z.Einsatzart <= 3) zeile.einfuegen(82, rollen[z.Einsatzart]);
    }
    // The closing rule is copied before the lines are shortened, so that it is treated like the
    // rest of the page.
    AusgabeZeilen[schluss] = AusgabeZeilen[3];
    AusgabeZeilen.kuerzen(Schnittbreite);
    return schluss;
}
