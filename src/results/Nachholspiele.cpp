/*
 * Finds the matches of the open season that are still to be played, sorts and formats them, and
 * stores the date and result entered for one of them. The list holds copies, so editing an entry
 * changes nothing in Spieltage until SpeichereNachholspiel looks the match up again by matchday
 * and match number. PruefeNachholspiel has to run before that, because saving does not repeat its
 * checks. After a save, a list built earlier still shows the old state.
 */
#include "results/Nachholspiele.h"

#include <algorithm>
#include <memory>

#include "core/DatumRoutinen.h"
#include "core/IoFehler.h"
#include "core/SaisonDateien.h"
#include "core/Auswahlsortierung.h"
#include "core/SeitenweiseAusgabe.h"
#include "core/SpielDetailsPflege.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielplanZusatzClass.h"
#include "core/TSportgerichtClass.h"
#include "core/TextExport.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"
#include "results/SpieltagErgebnisse.h"

namespace {

// Year, month, day order lets the sorts compare dates as strings.
QString SortierDatum(const QString& datum) {
    return DatumUmwandeln(QStringLiteral("JJJJMMTT"), QStringLiteral("TTMMJJJJ"), datum);
}

QString AnzeigeDatum(const QString& datum) {
    return DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("TTMMJJJJ"), datum);
}

// More than 3 days lie between the matchday's date and today; a matchday without a valid date
// never counts as overdue.
bool UeberFaellig(const QString& spieltagsDatum, const QDate& heute) {
    // With a matchday on the 10th, the 13th gives 3 days and is not yet overdue; the 14th gives 4
    // and is.
    const QDate datum = QDate::fromString(spieltagsDatum, QStringLiteral("ddMMyyyy"));
    return datum.isValid() && datum.daysTo(heute) > 3;
}

}  // namespace

// The caps of 46 matchdays and 12 matches bound the loops whatever the season data says. Entries
// come out by matchday and then by slot, with the goal texts left empty for later input.
std::vector<TNachholspiel> ErmittleNachholspiele(const QDate& heute) {
    std::vector<TNachholspiel> liste;
    const int aktueller = std::min<int>(SaisonDaten.AktuellerSpieltag, 46);
    const int spiele = std::min<int>(SaisonDaten.SpieleProSpieltag, 12);
    for (int md = 1; md <= aktueller; ++md) {
        const TSpieltag& tag = Spieltage[md];
        // Only the current matchday has to pass the date test; open matches of earlier ones are
        // listed whatever their date.
        if (md == aktueller && !UeberFaellig(tag.Datum.q(), heute)) continue;
        for (int i = 1; i <= spiele; ++i) {
            const TSpielpaarung& s = tag.Paarungen[i];
            TUrteil urteil{};
            // A match drops out if its status is not 0, if it is a bye, or if the sports court has
            // ruled on it. The ruling's content is not used; urteil is only there for the lookup
            // to fill.
            if (s.Spielstatus != 0 || s.GastVerein == 0 || Sportgericht.SucheSpiel(s.Spielnummer, urteil)) continue;
            TNachholspiel n;
            n.Spieltag = static_cast<std::uint16_t>(md);
            n.SpielNummer = s.Spielnummer;
            n.Datum = s.Datum.q();
            n.Anstoss = SpielplanZusatz.AnstossText(s.Spielnummer).left(10);
            n.HeimVerein = s.HeimVerein;
            n.GastVerein = s.GastVerein;
            liste.push_back(n);
        }
    }
    return liste;
}

void SortiereNachholspieleNachSpieltag(std::vector<TNachholspiel>& liste) {
    auswahlSortiere(liste, [](const TNachholspiel& spaeter, const TNachholspiel& bisher) {
        // Matchday 3 played on 20 October stays ahead of matchday 5 on 1 October here, while the
        // sort by date alone reverses them.
        if (spaeter.Spieltag != bisher.Spieltag) return spaeter.Spieltag < bisher.Spieltag;
        return SortierDatum(spaeter.Datum) < SortierDatum(bisher.Datum);
    });
}

void SortiereNachholspieleNachDatum(std::vector<TNachholspiel>& liste) {
    auswahlSortiere(liste, [](const TNachholspiel& spaeter, const TNachholspiel& bisher) {
        return SortierDatum(spaeter.Datum) < SortierDatum(bisher.Datum);
    });
}

QString SpieltagSpalte(int spieltag) { return NachStellenEingerueckt(spieltag, {3, 1}) + u'.'; }

QStringList NachholspielZellen(const TNachholspiel& spiel) {
    return {SpieltagSpalte(spiel.Spieltag), AnzeigeDatum(spiel.Datum),
            VereinsName(spiel.HeimVerein) + QStringLiteral(" - ") + VereinsName(spiel.GastVerein)};
}

int NachholspieleExport(const std::vector<TNachholspiel>& liste, const QString& ligaText, const QString& titel) {
    const TSeitenFormat format{
        .Breite = 80, .Kopfzeilen = 7, .LetzteEintragszeile = 58, .RegelLaenge = 80, .SeitenSpalte = 74};
    SeitenweiseAusgabe aus(format);
    aus.kopf(1).einfuegen(1, ligaText);
    aus.kopf(2).einfuegen(1, titel);
    aus.kopf(3).setze(QString(format.Breite, u'_'));
    aus.kopf(6).einfuegen(1, QStringLiteral("Spieltag"));
    aus.kopf(6).einfuegen(11, QStringLiteral("Datum"));
    aus.kopf(6).einfuegen(23, liste.size() == 1 ? QStringLiteral("Paarung") : QStringLiteral("Paarungen"));
    aus.kopf(7).setze(QString(format.Breite, u'_'));
    for (const TNachholspiel& s : liste) {
        AusgabeZeile& zeile = aus.neueZeile();
        const QString spieltag = QString::number(s.Spieltag) + u'.';
        // Right-aligned to column 6, so the periods of "5." and "12." stand below each other.
        zeile.einfuegen(RechtsbuendigeSpalte(6, static_cast<int>(spieltag.size())), spieltag);
        if (IstNichtLeer(s.Datum)) zeile.einfuegen(11, AnzeigeDatum(s.Datum));
        zeile.einfuegen(23, VereinsName(s.HeimVerein) + QStringLiteral(" - ") + VereinsName(s.GastVerein));
    }
    return aus.abschliessen();
}

NachholspielPruefung PruefeNachholspiel(const TNachholspiel& eintrag) {
    // Goal texts that yield no number count as missing, so "2" with an empty field is half a
    // result, while two empty fields pass as a mere change of date. This test precedes the date
    // test, so an entry failing both reports the half result.
    if (ToreAusText(eintrag.HeimTore).has_value() != ToreAusText(eintrag.GastTore).has_value())
        return NachholspielPruefung::HalbesErgebnis;
    if (!IstNichtLeer(eintrag.Datum)) return NachholspielPruefung::KeinDatum;
    return NachholspielPruefung::InOrdnung;
}

void SpeichereNachholspiel(const TNachholspiel& eintrag) {
    if (!Arr1<TSpieltag, 46>::gueltig(eintrag.Spieltag)) return;
    // The copy must be taken before the slot changes, as BucheVerlegteSpiele needs the earlier
    // dates to tell which matches moved. It is held on the heap because it covers all 46
    // matchdays.
    const auto vorher = std::make_unique<Arr1<TSpieltag, 46>>(Spieltage);
    for (TSpielpaarung& s : Spieltage[eintrag.Spieltag].Paarungen) {
        if (s.Spielnummer != eintrag.SpielNummer) continue;
        s.Datum.setQ(eintrag.Datum);
        const std::optional<std::uint8_t> heim = ToreAusText(eintrag.HeimTore);
        const std::optional<std::uint8_t> gast = ToreAusText(eintrag.GastTore);
        // Unless both goals are given, the slot keeps its goals and status, and only the date
        // changes.
        if (heim && gast) {
            s.HeimTore = *heim;
            s.GastTore = *gast;
            s.Spielstatus = 1;
        }
        break;
    }
    // Reached even when no slot had the match number; the matchdays are then written unchanged.
    GespeichertOderFehler(SpeichereSpieltage(), LigaControl.DatenPfad);
    BucheVerlegteSpiele(*vorher);
}
