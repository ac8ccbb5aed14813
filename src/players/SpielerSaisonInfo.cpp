/*
 * Collects, match by match, what one player did for one club in a season, and writes the result as
 * a paged text list. Berechne sets the heading texts and then calls SammleSpiele, which loads the
 * season's leagues one after the other into the global SaisonDaten, Spieltage and Kader.
 * LadeLigaSpiele and LadeRelegationsSpiele work on the league loaded at that moment and hand the
 * club's matches to WerteSpielAus, which reads the global detail records. Zellen and the two sum
 * methods prepare the result for display, and SpielerSaisonInfoExport prints from them, so
 * Berechne has to run first. Afterwards the globals no longer hold the season data that was loaded
 * before.
 */
#include "players/SpielerSaisonInfo.h"

#include <QDate>
#include <algorithm>
#include <array>

#include "core/Bytes.h"
#include "core/DatumRoutinen.h"
#include "core/DetailSeiten.h"
#include "core/KaderDatei.h"
#include "core/LigaLookups.h"
#include "core/PersonenLookups.h"
#include "core/RelegationsDatei.h"
#include "core/SaisonDateien.h"
#include "core/SeitenweiseAusgabe.h"
#include "core/SpielDetailDatei.h"
#include "core/TLigaControl.h"
#include "core/TLigaSaisonListClass.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielDetails.h"
#include "core/TStatistikSaetze.h"
#include "core/TextExport.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"

namespace {

constexpr int MaxGegner = 30;

// The counters are one byte wide; stopping at 255 keeps them from wrapping round to 0.
void plus(std::uint8_t& zaehler) {
    if (zaehler < 255) ++zaehler;
}

bool istRunde(const QString& ligaName) {
    const QString gross = GrossAscii(ligaName);
    return gross.contains(QStringLiteral("ABSTIEGSR")) || gross.contains(QStringLiteral("AUFSTIEGSR"));
}

// A number with leading blanks: `einstellig` for 1 to 9, `zweistellig` from 10 on; `null` for 0.
QString zahl(int wert, int einstellig, int zweistellig, const QString& null = QString()) {
    // Both widths together keep a column aligned: with 3 and 2, a 7 becomes three blanks and "7",
    // a 12 two blanks and "12", four characters either way.
    if (wert == 0) return null;
    return QString(wert <= 9 ? einstellig : zweistellig, u' ') + QString::number(wert);
}

// An empty text means there was no substitution. Minute 7 gives "7." after four blanks, 45 gives
// "45." after two. A minute of 0 or above 99 shows "Ja", so a substitution without a usable minute
// still appears.
QString minute(std::uint8_t gesetzt, std::uint8_t minute) {
    if (gesetzt == 0) return {};
    if (minute >= 1 && minute <= 9) return QStringLiteral("    ") + QString::number(minute) + u'.';
    if (minute >= 10 && minute <= 99) return QStringLiteral("  ") + QString::number(minute) + u'.';
    return QStringLiteral("  Ja");
}

// Headed and free-kick goals are passed in because they are counted from the match details, while
// the other figures come from the squad entry's stored counters. A league match without details
// therefore adds nothing to these two.
TSaisonSummen summen(const TKaderZaehler& z, int kopfballtore, int freistosstore) {
    TSaisonSummen s;
    s.Spiele = z.Spiele;
    s.Eingewechselt = z.Eingewechselt;
    s.Ausgewechselt = z.Ausgewechselt;
    s.Tore = z.Tore;
    s.Elfmetertore = z.Elfmetertore;
    s.Eigentore = z.Eigentore;
    s.VerschosseneElfmeter = z.VerschosseneElfmeter;
    s.Gelb = z.GelbeKarten;
    s.GelbRot = z.GelbRoteKarten;
    s.Rot = z.RoteKarten;
    s.Kopfballtore = kopfballtore;
    s.Freistosstore = freistosstore;
    return s;
}

}  // namespace

SpielerSaisonInfo::SpielerSaisonInfo(const TSpieler& spieler, std::uint16_t verein) : spieler_(spieler), verein_(verein) {
    // SammleSpiele fills the squad entry only when it finds one, yet the sum methods read it in
    // any case; clearing it here gives them zeros.
    nullen(KaderEintrag);
}

void SpielerSaisonInfo::Berechne() {
    const int aktuell = SaisonDaten.AktuellerSpieltag;
    // A matchday outside the array gives an empty date instead of an access out of range; the next
    // statement then falls back to today.
    const QString datum = Arr1<TSpieltag, 46>::gueltig(aktuell) ? Spieltage[aktuell].Datum.q() : QString();
    // DatumUmwandeln takes the target format first, then the source format: "15082009" becomes
    // "20090815". The display name below is formed for this day, so Stichtag has to be set before
    // it.
    Stichtag = aktuell == 0 || datum.trimmed().isEmpty()
                   ? QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))
                   : DatumUmwandeln(QStringLiteral("JJJJMMTT"), QStringLiteral("TTMMJJJJ"), datum);
    Titel = LigaMitSaison(LigaControl.LigaName.q(), SaisonDaten.Saison.q());
    AnzeigeName = SpielerAnzeigeName(spieler_, true, Stichtag);
    VereinsName = ::VereinsName(verein_);
    GruppenTitel = AnzeigeName + QStringLiteral(" (") + VereinsName + u')';
    const QString geboren = spieler_.Geburtsdatum.q().trimmed();
    Geburtsdatum =
        geboren.isEmpty() ? QString() : DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("TTMMJJJJ"), geboren);
    // Has to come last: it replaces SaisonDaten and Spieltage league by league, and the title and
    // key day above are taken from the season that is open on entry.
    SammleSpiele();
}

void SpielerSaisonInfo::SammleSpiele() {
    // The loaders append matches and add to the goal counts, so a second run would double them
    // without this reset.
    Spiele.clear();
    BankVerwarnung = false;
    StatusText.clear();
    LigaKopfballtore = LigaFreistosstore = RelegationKopfballtore = RelegationFreistosstore = 0;
    Rueckzug = IstVereinZurueckgezogen(verein_).Status;
    // Any other status is reduced to a blank, so RueckzugText has only two letters to tell apart.
    if (Rueckzug != 'I' && Rueckzug != 'R') Rueckzug = ' ';
    if (verein_ == 0) return;
    const QString saison = SaisonDaten.Saison.q();
    // The file mask drops the season's separator: "2009/10" becomes "2009-10I.", and a season that
    // is not seven characters long is cut to its first four, so "2010" becomes "2010I.".
    const QString maske =
        (saison.size() == 7 ? saison.left(4) + u'-' + saison.right(2) : saison.left(4)) + QStringLiteral("I.");
    TLigaSaisonList liste(LigaControl);
    liste.SuchPfad = LigaControl.DatenPfad;
    liste.Suchen(maske);
    const QString verzeichnis = LigaControl.DatenPfad;
    for (int i = 1; i <= liste.AnzahlSaisons(); ++i) {
        const TLigaSaisonEintrag e = liste.Eintrag(i);
        ClearSaisonDaten();
        LadeSaisonDaten(e.Saison.sv(), e.LigaExt.sv(), verzeichnis);
        // Leagues without the club are passed over before their matchdays and squads are loaded.
        if (std::find(SaisonDaten.VereinsNummern.begin(), SaisonDaten.VereinsNummern.end(), verein_) ==
            SaisonDaten.VereinsNummern.end()) {
            continue;
        }
        ClearSpieltage();
        LadeSpieltage(e.Saison.sv(), e.LigaExt.sv(), verzeichnis);
        // A promotion or relegation round keeps its squads under its base league.
        ClearKader();
        LadeKader(e.Saison.sv(), e.IstRundenliga ? e.RundenStammExt.sv() : e.LigaExt.sv(), verzeichnis);
        // Both numbers have to match, since a player who was lent or transferred can stand in the
        // squads of several clubs.
        const auto eintrag = std::find_if(Kader.begin(), Kader.end(), [this](const TKaderEintrag& k) {
            return k.SpielerNummer == spieler_.SpielerNummer && k.VereinsNummer == verein_;
        });
        // The status line of the league where the entry stands.
        if (spieler_.SpielerNummer != 0 && eintrag != Kader.end()) {
            // When several leagues hold such an entry, the last one found stays. It is stored
            // before the status text is formed, because zeigeKaderStatus reads it from the member.
            KaderEintrag = *eintrag;
            zeigeKaderStatus();
        }
        // Both calls read the season data just loaded, so they belong inside the loop, before the
        // next league replaces it.
        LadeLigaSpiele(e);
        LadeRelegationsSpiele(e);
    }
}

// Turns the squad status into a sentence: G lent out, T transferred, V contract dissolved,
// anything else no text. If no other club of the player is found, the sentence for G or T speaks
// of another club without naming it.
void SpielerSaisonInfo::zeigeKaderStatus() {
    const std::optional<QString> anderer = AndererVereinDesSpielers(spieler_.SpielerNummer, verein_);
    switch (KaderEintrag.KaderStatus) {
        case 'G':
            StatusText = anderer ? QStringLiteral("Der Spieler wurde an ") + *anderer + QStringLiteral(" ausgeliehen.")
                                 : QStringLiteral("Der Spieler wurde an einen anderen Verein ausgeliehen.");
            break;
        case 'T':
            StatusText = anderer ? QStringLiteral("Der Spieler wurde zu(m) ") + *anderer + QStringLiteral(" transferiert.")
                                 : QStringLiteral("Der Spieler wurde zu einem anderen Verein transferiert.");
            break;
        case 'V':
            StatusText = QStringLiteral("Der Vertrag des Spielers wurde aufgelöst.");
            break;
        default:
            StatusText.clear();
    }
}

void SpielerSaisonInfo::LadeLigaSpiele(const TLigaSaisonEintrag& eintrag) {
    // WerteSpielAus adds to these two members for league and relegation matches alike. Each loader
    // therefore starts them at 0 and books them to its own totals at the end.
    kopfballtore_ = 0;
    freistosstore_ = 0;
    // The limits keep the loops within 46 matchdays, the size of Spieltage, and 12 pairings,
    // whatever the season data holds.
    const int spieltage = std::min<int>(SaisonDaten.AnzahlSpieltage, 46);
    const int spiele = std::min<int>(SaisonDaten.SpieleProSpieltag, 12);
    for (int tag = 1; tag <= spieltage; ++tag) {
        TSpielEinsatz z;
        for (int j = 1; j <= spiele; ++j) {
            const TSpielpaarung& p = Spieltage[tag].Paarungen[j];
            // Only pairings with status 1 or 2 count. The search ends at the first one that
            // involves the club, so a matchday yields at most one match.
            if ((p.Spielstatus != 1 && p.Spielstatus != 2) || (p.HeimVerein != verein_ && p.GastVerein != verein_)) {
                continue;
            }
            z.SpielNummer = p.Spielnummer;
            z.Gegner = ::VereinsName(p.HeimVerein == verein_ ? p.GastVerein : p.HeimVerein).left(MaxGegner);
            z.Spieltag = static_cast<std::uint16_t>(tag);
            break;
        }
        // A match number still at 0 means that no such pairing was found on this matchday.
        if (z.SpielNummer == 0) continue;
        z.LigaName = eintrag.LigaName.q();
        z.LigaExt = eintrag.LigaExt.q();
        z.Runde = istRunde(z.LigaName) ? 1 : 0;
        // The detail records are global; without clearing them, the previous match's lineups and
        // events could be counted again.
        ClearSpielDetails();
        int position = 0;
        // LadeSpielDetails is given no match number, so it has to follow the search for this
        // match. Without an index entry nothing is evaluated, Teilgenommen stays unset and the
        // match is left out of the list.
        if (SucheSpielIndex(z.SpielNummer, position)) {
            DetailAnzahlen anzahlen{};
            DetailSatznummern nummern{};
            LadeSpielDetails(anzahlen, nummern);
            WerteSpielAus(z);
        }
        if (z.Teilgenommen == 1) Spiele.push_back(std::move(z));
    }
    LigaKopfballtore += kopfballtore_;
    LigaFreistosstore += freistosstore_;
}

void SpielerSaisonInfo::LadeRelegationsSpiele(const TLigaSaisonEintrag& eintrag) {
    kopfballtore_ = 0;
    freistosstore_ = 0;
    const std::string eigeneLiga = eintrag.LigaExt.str();
    for (const TRelegationsHauptsatz& h : RelegationsHauptsaetzeLesen()) {
        // The club plays a side only under its own league: a match between two leagues is
        // copied into the other league's relegation file too, and a club of the same number
        // there is another club.
        const bool heim = h.HeimVerein == verein_ && h.HeimLigaExt.sv() == eigeneLiga;
        const bool gast = h.GastVerein == verein_ && h.GastLigaExt.sv() == eigeneLiga;
        if (!heim && !gast) continue;
        TSpielEinsatz z;
        ClearSpielDetails();
        DetailAnzahlen anzahlen{};
        std::array<TRelegationsHauptsatz, 2> haupt{};
        DetailSatznummern nummern{};
        std::array<std::uint16_t, 2> positionen{};
        RelegationsAbfrage("Detaildaten", h.Spielnummer, anzahlen, haupt, nummern, positionen);
        // The opponent is the side that is not the club.
        z.Gegner = heim ? VereinsNameInLiga(h.GastVerein, LigaNameVonExt(h.GastLigaExt.sv()))
                        : VereinsNameInLiga(h.HeimVerein, LigaNameVonExt(h.HeimLigaExt.sv()));
        z.Gegner = z.Gegner.left(MaxGegner);
        z.LigaName = eintrag.LigaName.q();
        z.LigaExt = eintrag.LigaExt.q();
        z.SpielNummer = h.Spielnummer;
        // A relegation match has no matchday of its own here. The value is a filler, since Zellen
        // shows "RL" for such matches.
        z.Spieltag = SaisonDaten.AktuellerSpieltag;
        z.Relegation = 1;
        // Side 1 is home, 2 away. Club numbers are only unique within a league: if club 5 of one
        // league meets club 5 of another, the number cannot tell the sides apart, and the last
        // argument makes the evaluation go by side as well.
        WerteSpielAus(z, heim ? 1 : 2, h.HeimVerein == h.GastVerein);
        if (z.Teilgenommen == 1) Spiele.push_back(std::move(z));
    }
    RelegationKopfballtore += kopfballtore_;
    RelegationFreistosstore += freistosstore_;
}

// Reads the global detail records, so the match's details have to be loaded before the call.
// Lineup, substitutions and events are evaluated in this order because the bench test for cards
// needs the results of the first two.
void SpielerSaisonInfo::WerteSpielAus(TSpielEinsatz& z, int eigeneSeite, bool gleicheNummer) {
    const std::uint16_t p = spieler_.SpielerNummer;
    // Number 0 would match zeroed slots in the records.
    if (p == 0) return;

    // With the side given, only its records and the club's events count; where both sides carry
    // the club's number, the records and events are told apart by DetailSeiten.
    const DetailSeiten seiten;
    // 3 - eigeneSeite is the opposite side: 2 for home, 1 for away. Only records assigned to that
    // side are dropped; one that DetailSeiten assigns to neither side still counts.
    const auto vonDerSeite = [&](int detailSeite) {
        return !gleicheNummer || eigeneSeite == 0 || detailSeite != 3 - eigeneSeite;
    };
    // Without a given side the player number alone decides; the card branch below checks the club
    // itself.
    const auto vomVerein = [&](std::uint16_t verein) { return eigeneSeite == 0 || verein == verein_; };

    int seite = 0;
    for (int k = 1; k <= 2; ++k) {
        if (Aufstellungen[k].Detailart == 'A' && Aufstellungen[k].Aufstellung.VereinsNummer == verein_ &&
            vonDerSeite(seiten.Aufstellung(k)))
            seite = k;
    }
    if (seite != 0) {
        const auto& nummern = Aufstellungen[seite].Aufstellung.SpielerNummern;
        if (std::find(nummern.begin(), nummern.end(), p) != nummern.end()) {
            z.Teilgenommen = 1;
            z.InAufstellung = 1;
        }
    }

    // Limits the slots read to four, even if the season data names more substitutions.
    const int wechsel = std::clamp<int>(SaisonDaten.AuswechslungenProSpiel, 0, 4);
    int wechselSeite = 0;
    for (int k = 1; k <= 2; ++k) {
        const TAuswechslungDaten& w = Auswechslungen[k].Auswechslung;
        if (Auswechslungen[k].Detailart != 'U' || !vonDerSeite(seiten.Wechsel(k))) continue;
        for (int s = 1; s <= wechsel; ++s) {
            // One slot with the club's number is enough to identify its record, so the
            // substitution records need not stand in the same order as the lineups.
            if (w.VereinsNummern[s] == verein_) wechselSeite = k;
        }
    }
    // If no slot names the club, the side found through the lineup is used.
    if (wechselSeite == 0) wechselSeite = seite;
    if (wechselSeite != 0) {
        const TAuswechslungDaten& w = Auswechslungen[wechselSeite].Auswechslung;
        for (int s = 1; s <= wechsel; ++s) {
            if (w.SpielerRein[s] == p) {
                z.Teilgenommen = 1;
                z.Eingewechselt = 1;
                z.MinuteEin = w.Minuten[s];
            }
            // Not an else branch: a player who comes on and later goes off again gets both marks
            // and both minutes.
            if (w.SpielerRaus[s] == p) {
                z.Teilgenommen = 1;
                z.Ausgewechselt = 1;
                z.MinuteAus = w.Minuten[s];
            }
        }
    }

    // Goals do not set Teilgenommen; that takes a place in the lineup, a substitution or a card.
    for (int r = 1; r <= static_cast<int>(Ereignisse.groesse); ++r) {
        const TDetailDatensatz& satz = Ereignisse[r];
        for (int k = 1; k <= 5; ++k) {
            const TSpielEreignis& e = satz.Ereignis.Eintrag[k];
            if (e.SpielerNummer != p || !vomVerein(e.VereinsNummer) || !vonDerSeite(seiten.Ereignis(r, k))) continue;
            if (satz.Detailart == 'T') {
                // Kind 99 is an own goal and stays out of the goal count. A header, kind 6, raises
                // both Tore and Kopfballtore, while 99 raises only Eigentore.
                if (e.Art < 99) plus(z.Tore);
                switch (e.Art) {
                    case 1: plus(z.Linksschuss); break;
                    case 2: plus(z.Rechtsschuss); break;
                    case 3:
                    case 4:
                    case 7: plus(z.Elfmetertore); break;
                    case 5:
                        plus(z.Freistosstore);
                        // The member runs on over all matches of the loader, whereas the counter
                        // in z belongs to this match alone.
                        ++freistosstore_;
                        break;
                    case 6:
                        plus(z.Kopfballtore);
                        ++kopfballtore_;
                        break;
                    case 99: plus(z.Eigentore); break;
                    default: break;
                }
            } else if (satz.Detailart == 'V' && e.VereinsNummer == verein_) {
                if (e.Art == 1) plus(z.Rot);
                if (e.Art == 2) plus(z.GelbRot);
                if (e.Art == 3) plus(z.Gelb);
                // A card alone puts the match in the list, even if the player never came on.
                z.Teilgenommen = 1;
                // On the bench means neither in the lineup nor brought on, or cautioned before
                // coming on. Brought on in minute 60, a card in minute 30 is marked (60 > 30); one
                // in minute 60 counts as on the pitch.
                const bool aufDerBank = (z.InAufstellung == 0 && z.Eingewechselt == 0) ||
                                        (z.Eingewechselt == 1 && z.MinuteEin > e.Minute);
                if (aufDerBank) {
                    z.Gegner = (z.Gegner + QStringLiteral(" *")).left(MaxGegner);
                    BankVerwarnung = true;
                }
            }
        }
    }

    // Missed penalties stand in one record of their own with six slots, not among the events.
    if (VerschosseneElfmeter.Detailart == 'E') {
        const TElfmeterDaten& e = VerschosseneElfmeter.Elfmeter;
        for (int k = 1; k <= 6; ++k) {
            if (e.Schuetzen[k] == p && vomVerein(e.VereinsNummern[k]) && vonDerSeite(seiten.Fehlelfmeter(k)))
                plus(z.VerschosseneElfmeter);
        }
    }
}

QString SpielerSaisonInfo::RueckzugText() const {
    if (Rueckzug == 'I')
        return QStringLiteral("Die Spiele wurden annulliert. Verein wegen Insolvenz vom Spielbetrieb zurückgezogen.");
    if (Rueckzug == 'R') return QStringLiteral("Die Spiele wurden annulliert. Verein vom Spielbetrieb zurückgezogen.");
    return {};
}

QString SpielerSaisonInfo::BankHinweis() { return QStringLiteral("* Der Spieler wurde auf der Ersatzbank verwarnt."); }

TSaisonSummen SpielerSaisonInfo::LigaSummen() const {
    return summen(KaderEintrag.LigaZaehler, LigaKopfballtore, LigaFreistosstore);
}

TSaisonSummen SpielerSaisonInfo::RelegationSummen() const {
    return summen(KaderEintrag.RelegationsZaehler, RelegationKopfballtore, RelegationFreistosstore);
}

// Fifteen titles in the same order as the cells of Zellen, so both lists have to change together.
// The last three, above the card columns, stay empty.
QStringList SpielerSaisonInfo::Spaltentitel() {
    return {QStringLiteral("Spt."),        QStringLiteral("Gegner"),       QStringLiteral("Ein- wech"),
            QStringLiteral("Aus- wech"),   QStringLiteral("Tore"),         QStringLiteral("Elf- meter"),
            QStringLiteral("Frei.- Tore"), QStringLiteral("Kopf tore"),    QStringLiteral("Links schuss"),
            QStringLiteral("Recht schuss"), QStringLiteral("Eigen tore"),  QStringLiteral("Versch Elfm."),
            QString(),                     QString(),                      QString()};
}

// The order is fixed, because SpielerSaisonInfoExport picks the cells by index.
QStringList SpielerSaisonInfo::Zellen(std::size_t i) const {
    const TSpielEinsatz& z = Spiele.at(i);
    QString spieltag;
    if (z.Relegation == 1) {
        spieltag = QStringLiteral("RL");
    } else if (z.Runde == 1 || z.Spieltag > 9 || z.Spieltag < 1) {
        spieltag = QString::number(z.Spieltag) + u'.';
    } else {
        // Two blanks bring "7." roughly under "12."; matches of a promotion or relegation round
        // are shown without them.
        spieltag = QStringLiteral("  ") + QString::number(z.Spieltag) + u'.';
    }
    QString gegner = z.Gegner;
    if (z.Runde == 1) {
        // Runde is 1 only if the league name contains one of the two round names, so a name
        // without the first must contain the second.
        gegner += GrossAscii(z.LigaName).contains(QStringLiteral("ABSTIEGSR")) ? QStringLiteral(" (Abstiegsr.)")
                                                                               : QStringLiteral(" (Aufstiegsr.)");
    }
    return {spieltag,
            gegner,
            minute(z.Eingewechselt, z.MinuteEin),
            minute(z.Ausgewechselt, z.MinuteAus),
            zahl(z.Tore, 3, 2),
            zahl(z.Elfmetertore, 3, 2),
            zahl(z.Freistosstore, 3, 2),
            zahl(z.Kopfballtore, 3, 2),
            zahl(z.Linksschuss, 4, 3),
            zahl(z.Rechtsschuss, 4, 3),
            zahl(z.Eigentore, 3, 2, QStringLiteral("   ")),
            zahl(z.VerschosseneElfmeter, 4, 3, QStringLiteral("    ")),
            zahl(z.Gelb, 3, 2),
            zahl(z.GelbRot, 3, 2),
            zahl(z.Rot, 3, 2)};
}

namespace {

// A number right-aligned to column `c`: one digit at c, more at c - 1.
void zahlBis(AusgabeZeile& zeile, int c, int wert) {
    // For column 65 a 7 stands at 65 and a 34 at 64 and 65; three digits would run on to 66.
    const QString text = QString::number(wert);
    zeile.einfuegen(text.size() == 1 ? c : c - 1, text);
}

// The three lines of one counter group from column 47 on.
void summenZeilen(AusgabeZeile& a, AusgabeZeile& b, AusgabeZeile& c, const TSaisonSummen& s) {
    // The values end at columns 65, 85, 109 and 120, the last being the full line width, so no
    // group can move right without widening the page.
    a.einfuegen(47, QStringLiteral("Anzahl Spiele  :"));
    zahlBis(a, 65, s.Spiele);
    a.einfuegen(69, QStringLiteral("Tore         :"));
    zahlBis(a, 85, s.Tore);
    a.einfuegen(89, QStringLiteral("Freistosstore    :"));
    zahlBis(a, 109, s.Freistosstore);
    a.einfuegen(113, QStringLiteral("GK  :"));
    zahlBis(a, 120, s.Gelb);
    b.einfuegen(47, QStringLiteral("Einwechslungen :"));
    zahlBis(b, 65, s.Eingewechselt);
    b.einfuegen(69, QStringLiteral("Elfmetertore :"));
    zahlBis(b, 85, s.Elfmetertore);
    b.einfuegen(89, QStringLiteral("Eigetore         :"));
    zahlBis(b, 109, s.Eigentore);
    b.einfuegen(113, QStringLiteral("GRK :"));
    zahlBis(b, 120, s.GelbRot);
    c.einfuegen(47, QStringLiteral("Auswechslungen :"));
    zahlBis(c, 65, s.Ausgewechselt);
    c.einfuegen(69, QStringLiteral("Kopfballtore :"));
    zahlBis(c, 85, s.Kopfballtore);
    c.einfuegen(89, QStringLiteral("Versch. Elfmeter :"));
    zahlBis(c, 109, s.VerschosseneElfmeter);
    c.einfuegen(113, QStringLiteral("RK  :"));
    zahlBis(c, 120, s.Rot);
}

// A trimmed cell of two characters at `c`, a shorter or longer one at c + 1.
void zelleBei(AusgabeZeile& zeile, int c, const QString& zelle) {
    // Keeps the units in one column: for 56, a "3" stands at 57 and "12" at 56 and 57.
    const QString text = zelle.trimmed();
    zeile.einfuegen(text.size() == 2 ? c : c + 1, text);
}

}  // namespace

int SpielerSaisonInfoExport(const SpielerSaisonInfo& info) {
    const QString hinweis = info.RueckzugText();
    // The withdrawal note needs a line at the foot, so the page has one line less for entries.
    const int seitenlaenge = hinweis.isEmpty() ? 39 : 38;
    // The line of the upper column headings. The relegation block needs five more lines, so h is
    // 10 or 15; the rules stand at h - 2 and h + 2, which makes the heading 12 or 17 lines long.
    const int h = info.MitRelegation() ? 15 : 10;
    const int schlusszeilen = hinweis.isEmpty() ? 2 : 3;
    const QString linie(120, u'_');

    TSeitenFormat f;
    f.Breite = 120;
    f.Schnittbreite = 125;
    f.Kopfzeilen = h + 2;
    f.LetzteEintragszeile = seitenlaenge;
    // Further pages keep the first page's length: their closing lines follow line P x length.
    f.LetzteEintragszeileFolgeseiten = seitenlaenge - schlusszeilen;
    f.Folgekopfzeilen = 8;
    f.LeerzeileVorFolgeseite = false;
    f.RegelLaenge = 120;
    f.SeitenSpalte = 114;
    f.SchlusszeilenAllein = true;
    SeitenweiseAusgabe aus(f);
    if (!hinweis.isEmpty()) aus.setzeFusszeilen({{1, hinweis}});

    aus.kopf(1).einfuegen(1, info.Titel);
    aus.kopf(2).setze(linie);
    AusgabeZeile& name = aus.kopf(4);
    name.einfuegen(1, QStringLiteral("Spielername  :"));
    name.einfuegen(16, info.AnzeigeName.left(33));
    name.einfuegen(43, QStringLiteral("LigaSpiele"));
    aus.kopf(5).einfuegen(1, QStringLiteral("Geburtsdatum :"));
    aus.kopf(5).einfuegen(16, info.Geburtsdatum);
    aus.kopf(6).einfuegen(1, QStringLiteral("Verein       :"));
    aus.kopf(6).einfuegen(16, info.VereinsName.left(30));
    summenZeilen(aus.kopf(5), aus.kopf(6), aus.kopf(7), info.LigaSummen());
    if (info.MitRelegation()) {
        aus.kopf(9).einfuegen(43, QStringLiteral("Relegationsspiele"));
        summenZeilen(aus.kopf(10), aus.kopf(11), aus.kopf(12), info.RelegationSummen());
    }
    aus.kopf(h - 2).setze(linie);
    const std::pair<int, const char*> oben[] = {{60, "Elfm."},  {66, "Freist."}, {74, "Kopfb."}, {81, "Links-"},
                                                {88, "Rechts-"}, {96, "Eigen-"},  {103, "Versch."}};
    for (const auto& [spalte, text] : oben) aus.kopf(h).einfuegen(spalte, QString::fromLatin1(text));
    const std::pair<int, const char*> unten[] = {{1, "Spt."},    {6, "Gegner"},   {43, "Einw."}, {49, "Ausw."},
                                                 {55, "Tore"},   {60, "Tore"},    {66, "Tore"},  {74, "Tore"},
                                                 {81, "schuss"}, {88, "schuss"},  {96, "tore"},  {103, "Elfm."},
                                                 {110, "GK"},    {114, "GRK"},    {119, "RK"}};
    for (const auto& [spalte, text] : unten) aus.kopf(h + 1).einfuegen(spalte, QString::fromLatin1(text));
    aus.kopf(h + 2).setze(linie);

    // Copied only now, when the first page's lines are complete; later changes to them would not
    // reach the further pages. The last line set here, 8, has to agree with f.Folgekopfzeilen.
    aus.folgekopf(1) = aus.kopf(1);
    aus.folgekopf(2) = aus.kopf(2);
    aus.folgekopf(4).einfuegen(1, QStringLiteral("Spielername  :"));
    aus.folgekopf(4).einfuegen(16, info.AnzeigeName.left(33));
    aus.folgekopf(6) = aus.kopf(h);
    aus.folgekopf(7) = aus.kopf(h + 1);
    aus.folgekopf(8) = aus.kopf(2);

    // Without any match one blank row is still written, so the list is never without an entry
    // line.
    const std::size_t zeilen = std::max<std::size_t>(info.Spiele.size(), 1);
    for (std::size_t i = 0; i < zeilen; ++i) {
        AusgabeZeile& zeile = aus.neueZeile();
        if (i >= info.Spiele.size()) continue;
        const QStringList c = info.Zellen(i);
        const QString spieltag = c[0].trimmed();
        // Lines up the full stops at column 4: "12." starts at 2, "7." at 3. "RL" also starts at
        // 3.
        zeile.einfuegen(spieltag.size() > 2 ? 2 : 3, spieltag);
        zeile.einfuegen(6, c[1].left(28));
        const QString ein = c[2].trimmed();
        // "45." starts at 44, "7." and "Ja" at 45; the next column does the same from 50 and 51.
        zeile.einfuegen(ein.size() > 2 ? 44 : 45, ein);
        const QString raus = c[3].trimmed();
        zeile.einfuegen(raus.size() > 2 ? 50 : 51, raus);
        const int spalten[] = {56, 61, 68, 75, 83, 90, 98, 105, 110, 114, 119};
        // The eleven columns belong to cells 4 to 14, from the goals to the red card; a new cell
        // in Zellen needs its column here too.
        for (int k = 0; k < 11; ++k) zelleBei(zeile, spalten[k], c[4 + k]);
    }
    return aus.abschliessen();
}
