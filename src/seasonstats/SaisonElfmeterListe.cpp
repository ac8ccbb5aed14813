/*
 * Collects the penalties of a season from the stored match details and turns them into grid cells
 * and a paged text file. Berechne walks the leagues, loads the details of each match that counts
 * into shared globals and passes a prefilled template row to ZaehleSpiel, which appends a row per
 * penalty. Afterwards the rows are sorted and the player records loaded, so the display methods
 * read finished rows instead of match details. Berechne has to run first, as the list is empty
 * before it; rows are numbered from 1.
 */
#include "seasonstats/SaisonElfmeterListe.h"

#include <algorithm>

#include "core/LigaLookups.h"
#include "core/SeitenweiseAusgabe.h"
#include "core/SpielDetailDatei.h"
#include "core/Auswahlsortierung.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielDetails.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"
#include "seasonstats/SaisonLigen.h"

namespace {

constexpr std::uint8_t Foulelfmeter = 3;
constexpr std::uint8_t Handelfmeter = 4;
constexpr std::uint8_t Elfmeter = 7;
constexpr std::uint8_t Eigentor = 99;
// A match of a promotion or relegation league is listed after the base league's matchdays.
constexpr int RundenVersatz = 22;

bool IstElfmetertor(std::uint8_t torart) {
    return torart == Foulelfmeter || torart == Handelfmeter || torart == Elfmeter;
}

QString Verb(SaisonElfmeterListe::Art art) {
    return art == SaisonElfmeterListe::Art::Verwandelt ? QStringLiteral("verwandelt") : QStringLiteral("verschossen");
}

QString Spielpaarung(const TElfmeterListenZeile& z) {
    return VereinsName(z.Heim) + QStringLiteral(" - ") + VereinsName(z.Gast);
}

// Five characters hold every score up to 99:99; a longer text is cut on the right.
QString Spielstand(const TElfmeterListenZeile& z) {
    return (QString::number(z.HeimTore) + u':' + QString::number(z.GastTore)).left(5);
}

}  // namespace

QString SaisonElfmeterListe::Fenstertitel() const {
    return art_ == Art::Verwandelt ? QStringLiteral("Verwandelte Elfmeter einer Saison")
                                   : QStringLiteral("Verschossenen Elfmeter einer Saison");
}

QString SaisonElfmeterListe::Ausgabetitel() const {
    return art_ == Art::Verwandelt ? QStringLiteral("Verwandelte Elfmeter einer Saison ausgeben")
                                   : QStringLiteral("Verschossene Elfmeter einer Saison ausgeben");
}

QString SaisonElfmeterListe::WarteText() const {
    return art_ == Art::Verwandelt
               ? QStringLiteral("Die verwandelten Elfmeter der Saison werden ermittelt.\r\rBitte warten !")
               : QStringLiteral("Die verschossenen Elfmeter der Saison werden ermittelt.\r\rBitte warten !");
}

QString SaisonElfmeterListe::KeineZeilenText() const {
    return art_ == Art::Verwandelt ? QStringLiteral("Es wurde keine verwandelten Elfmeter gefunden !")
                                   : QStringLiteral("Es wurde keine verschossenen Elfmeter gefunden !");
}

QString SaisonElfmeterListe::AnzahlText() const {
    if (Zeilenanzahl() == 1) return QStringLiteral("Es wurde 1 Elfmeter ") + Verb(art_) + u'.';
    return QStringLiteral("Es wurden ") + QString::number(Zeilenanzahl()) + QStringLiteral(" Elfmeter ") +
           Verb(art_) + u'.';
}

QString SaisonElfmeterListe::Titel() const {
    return art_ == Art::Verwandelt ? QStringLiteral("Verwandelte Elfmeter der Saison ")
                                   : QStringLiteral("Verschossene Elfmeter der Saison ");
}

// Works on the details Berechne has just loaded: VerschosseneElfmeter for the missed penalties,
// Ereignisse for the converted ones. Each row is a copy of vorlage, which carries what is the same
// for the whole match. Missed penalties set no score, so their rows keep 0:0.
void SaisonElfmeterListe::ZaehleSpiel(const TElfmeterListenZeile& vorlage) {
    if (art_ == Art::Verschossen) {
        const TElfmeterDaten& e = VerschosseneElfmeter.Elfmeter;
        for (int i = 1; i <= 6; ++i) {
            // A club number of 0 marks an unused place; the loop goes on after it, so gaps between
            // entries do no harm.
            if (e.VereinsNummern[i] == 0) continue;
            TElfmeterListenZeile z = vorlage;
            z.Minute = e.Minuten[i];
            z.Spieler = e.Schuetzen[i];
            z.SpielerVerein = e.VereinsNummern[i];
            zeilen_.push_back(z);
        }
        return;
    }
    // The counters run on over all 'T' records of the match, so a row's score is right only if the
    // entries come in the order the goals fell.
    std::uint16_t heim = 0;
    std::uint16_t gast = 0;
    for (const TDetailDatensatz& satz : Ereignisse) {
        if (satz.Detailart != 'T') continue;
        for (const TSpielEreignis& ev : satz.Ereignis.Eintrag) {
            if (ev.SpielerNummer == 0) continue;
            const bool eigentor = ev.Art == Eigentor;
            // Works as an exclusive or of "home club" and "own goal". A normal goal of the home
            // club gives true != false and counts for home; its own goal gives true != true and
            // counts for the guests; an own goal of the guests gives false != true and counts for
            // home.
            if ((ev.VereinsNummer == vorlage.Heim) != eigentor) {
                ++heim;
            } else {
                ++gast;
            }
            // Tested after counting, so that the score includes the penalty itself: at 1:0 a
            // penalty goal of the guests is listed with 1:1.
            if (!IstElfmetertor(ev.Art)) continue;
            TElfmeterListenZeile z = vorlage;
            z.Minute = ev.Minute;
            z.Spieler = ev.SpielerNummer;
            z.SpielerVerein = ev.VereinsNummer;
            z.HeimTore = heim;
            z.GastTore = gast;
            zeilen_.push_back(z);
        }
    }
}

void SaisonElfmeterListe::Berechne(const Fortschritt& fortschritt) {
    zeilen_.clear();
    saetze_.Leere();
    // Taken before the walk, which loads league after league over the open season.
    saison_ = SaisonDaten.Saison.q();
    ligaName_ = LigaControl.LigaName.q();
    FuerJedeDetailLigaDerSaison(fortschritt, [this](const TLigaSaisonEintrag& e, const QString& verzeichnis) {
        TElfmeterListenZeile vorlage;
        // A base league extension made of blanks counts as none, hence the trimming.
        vorlage.Runde = e.RundenStammExt.q().trimmed().isEmpty() ? 0 : 1;
        vorlage.Saison = e.Saison.q();
        vorlage.LigaName = e.LigaName.q();
        vorlage.DatenPfad = verzeichnis;
        vorlage.LigaExt = e.LigaExt.q();
        const int letzter = std::min<int>(SaisonDaten.AnzahlSpieltage, 46);
        for (int d = 1; d <= letzter; ++d) {
            for (const TSpielpaarung& s : Spieltage[d].Paarungen) {
                int position = 0;
                // The index is searched last, so matches that were not played or have no number
                // cost no lookup; a match not found in the index is skipped.
                if (s.Spielstatus != 1 || s.Spielnummer == 0 || !SucheSpielIndex(s.Spielnummer, position)) continue;
                // Emptied before each load so that entries of the match before cannot be counted
                // again. Only the store that ZaehleSpiel reads in this mode is cleared.
                if (art_ == Art::Verwandelt) {
                    ClearEreignisse();
                } else {
                    ClearVerschosseneElfmeter();
                }
                DetailAnzahlen anzahlen{};
                DetailSatznummern satznummern{};
                LadeSpielDetails(anzahlen, satznummern);
                // Matchday 3 of a relegation league becomes 25 and so sorts behind matchday 22;
                // EigenerSpieltag takes the 22 off again. The largest value, 46 + 22 = 68, fits
                // the 8 bits.
                vorlage.Spieltag = static_cast<std::uint8_t>(d + (vorlage.Runde == 1 ? RundenVersatz : 0));
                vorlage.SpielNummer = SpielIndex.Spielnummer;
                vorlage.Heim = s.HeimVerein;
                vorlage.Gast = s.GastVerein;
                ZaehleSpiel(vorlage);
            }
        }
    });
    // The match is not part of the order: on one matchday the matches mix by minute, so minute 12
    // of one match stands before minute 30 of another, whichever was read first.
    auswahlSortiere(zeilen_, [](const TElfmeterListenZeile& a, const TElfmeterListenZeile& b) {
        if (a.Spieltag != b.Spieltag) return a.Spieltag < b.Spieltag;
        return a.Minute < b.Minute;
    });
    // Needs the finished rows, as it takes the player numbers from them. SpielerSatz and
    // SpielerText then look a player up by number, not by row.
    saetze_.Lade(zeilen_, [](const TElfmeterListenZeile& z) { return z.Spieler; });
}

const TElfmeterListenZeile& SaisonElfmeterListe::HoleZeile(int k) const { return ZeileOderLeer(zeilen_, k); }

TSpieler SaisonElfmeterListe::SpielerSatz(int k) const { return saetze_.Satz(HoleZeile(k).Spieler); }

// vorVerein brings the opening bracket with its blanks, two for the grid and one for the text
// file; the closing one is added here. The second cut limits the whole text to 85 characters, so
// with a very long name the club is shortened first.
QString SaisonElfmeterListe::SpielerText(int k, const QString& vorVerein) const {
    const QString name = saetze_.Name(HoleZeile(k).Spieler);
    return (name.left(85) + vorVerein + VereinsName(HoleZeile(k).SpielerVerein) + u')').left(85);
}

QStringList SaisonElfmeterListe::Spaltentitel() const {
    QStringList titel{QStringLiteral("Spt."), QStringLiteral("Spielpaarung"), QStringLiteral("Spieler"),
                      QStringLiteral("Minute")};
    if (art_ == Art::Verwandelt) titel << QStringLiteral("verw. zum");
    return titel;
}

QStringList SaisonElfmeterListe::Zellen(int k) const {
    const TElfmeterListenZeile& z = HoleZeile(k);
    QString spieltag;
    // The first row has no row above it and is compared with 0 instead. Two rows of matchday 5
    // give "   5." and then an empty cell, or a single blank in the converted list.
    if (k == 1 ? z.Spieltag != 0 : z.Spieltag != HoleZeile(k - 1).Spieltag) {
        spieltag = (z.Spieltag < 10 ? QStringLiteral("   ") : QStringLiteral(" ")) + QString::number(z.Spieltag) + u'.';
    } else if (art_ == Art::Verwandelt) {
        spieltag = QStringLiteral(" ");
    }
    QString minute;
    // A minute outside 1 to 99 leaves the cell empty. Six blanks before one digit and four before
    // two count a digit as two blanks wide; the matchday and score cells pad in the same way.
    if (z.Minute >= 1 && z.Minute <= 99) {
        minute = (z.Minute < 10 ? QString(6, u' ') : QString(4, u' ')) + QString::number(z.Minute) + u'.';
    }
    QStringList zellen{spieltag, Spielpaarung(z), SpielerText(k, QStringLiteral("  (")), minute};
    if (art_ == Art::Verwandelt) zellen << (z.HeimTore > 9 ? QString(5, u' ') : QString(7, u' ')) + Spielstand(z);
    return zellen;
}

int SaisonElfmeterListe::Seitenanzahl() const { return AnzahlSeiten(Zeilenanzahl(), ZeilenJeSeite, ZeilenJeSeite); }

int SaisonElfmeterListe::SchreibeTextExport() const {
    const bool verwandelt = art_ == Art::Verwandelt;
    // Without the score column the missed list is narrower, so the rule, the cutting width and the
    // column of the page number all depend on the mode.
    const QString regel(verwandelt ? 120 : 108, u'_');
    TSeitenFormat f;
    f.Breite = 120;
    f.Schnittbreite = verwandelt ? 124 : 115;
    f.Kopfzeilen = 7;
    f.Wiederholung = {1, 2, 3, 4, 5, 6};
    // The check after the row loop repeats the limits 32 and 29, so both places have to change
    // together.
    f.LetzteEintragszeile = 32;
    f.LetzteEintragszeileFolgeseiten = 29;
    f.LeerzeileVorFolgeseite = false;
    f.RegelLaenge = static_cast<int>(regel.size());
    f.RegelSpalte = 6;
    f.SeitenSpalte = verwandelt ? 118 : 107;
    SeitenweiseAusgabe aus(f);
    aus.setzeFusszeilen({{1, QString()}});
    aus.kopf(1).einfuegen(6, ligaName_);
    aus.kopf(2).einfuegen(6, Titel() + saison_);
    aus.kopf(3).einfuegen(6, regel);
    AusgabeZeile& titel = aus.kopf(6);
    titel.einfuegen(6, QStringLiteral("Spt."));
    titel.einfuegen(11, QStringLiteral("Spielepaarung"));
    titel.einfuegen(59, QStringLiteral("Spieler"));
    titel.einfuegen(108, QStringLiteral("Minute"));
    if (verwandelt) titel.einfuegen(116, QStringLiteral("verw. zum"));
    aus.kopf(7).einfuegen(6, regel);
    for (int k = 1; k <= Zeilenanzahl(); ++k) {
        const TElfmeterListenZeile& z = HoleZeile(k);
        AusgabeZeile& zeile = aus.neueZeile();
        // Unlike the grid, the file writes the matchday in each row and the minute as stored,
        // without leaving out values beyond 99.
        zeile.rechtsbuendig(9, QString::number(z.Spieltag) + u'.');
        zeile.einfuegen(11, Spielpaarung(z));
        zeile.einfuegen(59, SpielerText(k, QStringLiteral(" (")));
        zeile.rechtsbuendig(112, QString::number(z.Minute) + u'.');
        // Starting one column earlier for two-digit home goals keeps the colon in column 120:
        // "10:2" starts at 118, "3:2" at 119.
        if (verwandelt) zeile.einfuegen(z.HeimTore > 9 ? 118 : 119, Spielstand(z));
    }
    // A list whose last row closed a page ends with the next page's header, its blank lines
    // and its foot.
    if (Zeilenanzahl() > 0 && aus.seitenzeile() == (aus.seite() == 1 ? 32 : 29)) aus.neueZeile();
    return aus.abschliessen();
}
