#include "matchdetails/SpielAnsichtAusgabe.h"

#include <algorithm>
#include <QFontMetricsF>
#include <array>
#include <cmath>
#include <vector>

#include "core/BitmapNamen.h"
#include "core/DatumRoutinen.h"
#include "core/TLigaControl.h"
#include "core/TSpielDetails.h"
#include "core/TextExport.h"
#include "core/TextRoutinen.h"
#include "matchdetails/AnsichtBemerkung.h"
#include "matchdetails/SpielAnsicht.h"
#include "platform/Report.h"
#include "platform/Symbolbilder.h"

namespace {

constexpr int Breite = 80;
const QString Trennlinie = QString(80, u'_');

// Puts the text at the column of line `zeile`, growing the buffer for lines beyond it.
void setze(int zeile, int spalte, const QString& text) {
    if (zeile >= AusgabeZeilen.laenge()) {
        const int alt = AusgabeZeilen.laenge();
        AusgabeZeilen.setzeLaenge(zeile + 40);
        for (int i = std::max(alt, 1); i < AusgabeZeilen.laenge(); ++i) AusgabeZeilen[i].fuelleLeer(Breite);
    }
    AusgabeZeilen[zeile].einfuegen(spalte, text);
}

// Shirt number as a prefix three characters wide, so that names line up: 7 gives " 7 ", 12 gives
// "12 ", none gives three blanks. `kurz` matters for a missing number alone and shrinks its gap to
// one blank.
QString praefix(std::uint8_t nummer, bool kurz) {
    if (nummer == 0) return kurz ? QStringLiteral(" ") : QStringLiteral("   ");
    if (nummer < 10) return u' ' + QString::number(nummer) + u' ';
    return QString::number(nummer) + u' ';
}

// Name with shirt number for a text column. The same `seite` goes into both lookups, so number and
// name belong to one player even if both clubs carry the same club number; 0 leaves the choice of
// side to the view.
QString kurzname(const TSpielAnsicht& a, std::uint16_t spieler, std::uint16_t verein, int seite = 0) {
    const TSpieler s = a.HoleSpieler(spieler, verein, seite);
    return ExportKurzname(a.Rueckennummer(verein, spieler, seite), s.Vorname.q(), s.Nachname.q(), false);
}

// Codes outside 1 to 4 give an empty text, so the column stays blank.
QString kartenText(std::uint8_t art) {
    switch (art) {
        case 1: return QStringLiteral("Rote Karte");
        case 2: return QStringLiteral("Gelb-Rote Karte");
        case 3: return QStringLiteral("Gelbe Karte");
        case 4: return QStringLiteral("Zeitstrafe");
        default: return {};
    }
}

// One missed penalty, taken out of the parallel arrays of the detail record so that text export
// and printout can sort it by side.
struct Fehlelfmeter {
    std::uint16_t verein;
    std::uint16_t spieler;
    std::uint8_t minute;
};

// Collects the filled slots in stored order. The record holds missed penalties only if its kind is
// 'E', hence the test before the arrays are read; slots without a taker are skipped, so the list
// may be shorter than six and has no gaps.
std::vector<Fehlelfmeter> fehlelfmeter(const TSpielAnsicht& a) {
    std::vector<Fehlelfmeter> liste;
    if (a.Fehlelfmeter.Detailart != 'E') return liste;
    const TElfmeterDaten& e = a.Fehlelfmeter.Elfmeter;
    for (int i = 1; i <= 6; ++i) {
        if (e.Schuetzen[i] != 0) liste.push_back({e.VereinsNummern[i], e.Schuetzen[i], e.Minuten[i]});
    }
    return liste;
}

void bemerkungsKopf(const TSpielAnsicht& a, int& l) {
    l += 2;
    setze(l, 2, a.LigaText);
    setze(l + 1, 2, a.SpieltagText);
    setze(l + 1, 71, a.DatumText);
    setze(l + 2, 2, a.PaarungText);
    if (a.ErgebnisSichtbar) setze(l + 2, 55, a.ErgebnisText);
    setze(l + 3, 6, Trennlinie);
    l += 3 + 2;
    setze(l, 36, QStringLiteral("Bemerkungen"));
    l += 2;
}

// Breaks the remarks into lines of at most 77 characters, starting at column 2. `wort` collects
// letters up to a blank, `zeile` collects finished words; both live on across remark lines, so a
// word cut by the end of one remark line is continued by the next. On return `l` is the line after
// the last one written, or unchanged if there was no text.
void bemerkungen(const TSpielAnsicht& a, int& l) {
    bool kopf = false;
    QString wort;
    QString zeile;
    const auto pruefeKopf = [&] {
        if (l == 61 && !kopf) {
            kopf = true;
            bemerkungsKopf(a, l);
        }
    };
    for (const TSpielAnsicht::Bemerkungszeile& b : a.Bemerkungszeilen) {
        if (b.Art != 'B') continue;
        // A remark line is read as 50 positions. Those past the end of its text add neither a
        // letter nor a blank, so a stored line without a trailing blank runs straight into the
        // next one.
        for (int i = 0; i < 50; ++i) {
            if (i < b.Text.size() && b.Text[i] != u' ') {
                // A word is capped at 35 characters; further letters up to the next blank are
                // dropped, which keeps a single word from overrunning a line.
                if (wort.size() < 35) wort += b.Text[i];
            } else if (i < b.Text.size()) {
                if (wort.size() < 35) wort += u' ';
                // The word already includes its trailing blank here: 70 characters plus a word of
                // 7 make 77 and still fit, a word of 8 opens the next line.
                if (zeile.size() + wort.size() < 78) {
                    zeile += wort;
                } else {
                    setze(l, 2, zeile);
                    ++l;
                    zeile = wort;
                }
                wort.clear();
            }
            pruefeKopf();
        }
    }
    // The loop writes a line only when the next word no longer fits, so the last line and a last
    // word without a blank after it are still pending here.
    if (zeile.isEmpty() && wort.isEmpty()) return;
    if (zeile.size() + wort.size() < 78) {
        setze(l++, 2, zeile + wort);
    } else {
        setze(l++, 2, zeile);
        if (!wort.isEmpty()) setze(l++, 2, wort);
    }
}

}  // namespace

// Prefix, initial, point and surname without a blank between: number 7, "Vorname" and "Nachname"
// give " 7 V.Nachname". Without a first name the surname follows the prefix directly, so no lone
// point appears.
QString ExportKurzname(std::uint8_t rueckennummer, const QString& vorname, const QString& nachname,
                       bool kurzesPraefix) {
    const QString p = praefix(rueckennummer, kurzesPraefix);
    if (vorname.isEmpty()) return p + nachname;
    return p + vorname.left(1) + u'.' + nachname;
}

// Fills AusgabeZeilen from scratch and returns the line number reached after the last section,
// which the buffer is made to cover. Columns count from 1; the home side starts at column 2 and
// the away side at 42.
int SpielAnsichtExport(const TSpielAnsicht& a) {
    AusgabeZeilen.vorbereiten(119, Breite);

    setze(1, 2, a.LigaText);
    setze(2, 2, a.SpieltagText);
    // With a kick-off time the date moves left to make room: ten characters from column 60 end at
    // 69 and the time starts at 72. Alone, the date runs from 71 to the right edge at 80.
    if (a.UhrzeitText.trimmed().isEmpty()) {
        setze(2, 71, a.DatumText);
    } else {
        setze(2, 60, a.DatumText);
        setze(2, 72, a.UhrzeitText);
    }
    setze(3, 2, Trennlinie);
    setze(5, 2, a.PaarungText);
    if (a.ErgebnisSichtbar) setze(5, 55, a.ErgebnisText);

    int l = 7;
    for (const TAnsichtTorZeile& t : a.Tore) {
        setze(l, 2, t.Stand);
        setze(l, 7, t.Name);
        const QString minute = t.Minute.trimmed();
        // Right-aligns the minute by its length: two characters from column 57 and three from 56
        // both end, with " min", at column 62. Other lengths start at 54, where five characters
        // end at 62 too.
        const int spalte = minute.size() == 2 ? 57 : minute.size() == 3 ? 56 : 54;
        setze(l, spalte, minute + QStringLiteral(" min"));
        QString art = t.Art.trimmed();
        // The long wording for a direct free kick is replaced by 15 characters, which from column
        // 64 end at 78 and stay inside the line.
        if (art.left(9) == QStringLiteral("(direkter")) art = QStringLiteral("(dir. Freistoß)");
        setze(l, 64, art);
        ++l;
    }
    if (l < 17) {
        l = a.SportgerichtSichtbar ? 16 : 17;
    } else {
        ++l;
    }
    if (a.SportgerichtSichtbar) {
        // Cut to the line width first, so that the centring below never works with a text wider
        // than the line.
        const QString text = a.SportgerichtText.left(Breite);
        setze(l, ZentrierteSpalte(1, Breite, static_cast<int>(text.size())), text);
        l += 2;
    }
    QString zuschauer = a.Zuschauer;
    if (!a.Spielort.trimmed().isEmpty()) zuschauer += QStringLiteral(" (") + a.Spielort + u')';
    setze(l++, 2, QStringLiteral("Zuschauer      :  ") + zuschauer);

    // The names at the match date, so that a later name shows from its day on.
    const TSchiedsrichterDaten& team = a.Schiedsrichter;
    const auto name = [&a](std::uint16_t nummer) { return SchiedsrichterName(nummer, 0, a.Puffer.Spieldatum).left(80); };
    setze(l, 2, QStringLiteral("Schiedsrichter :"));
    setze(l++, 20, name(team.Schiedsrichter));
    // The second assistant is looked at only if there is a first; the fourth official is tested on
    // his own below, so he can appear in the text without assistants.
    if (team.Assistent1 != 0) {
        setze(l, 2, QStringLiteral("Assistenten    :"));
        setze(l++, 20, name(team.Assistent1));
        if (team.Assistent2 != 0) setze(l++, 20, name(team.Assistent2));
    }
    if (team.VierterOffizieller != 0) {
        setze(l, 2, QStringLiteral("4.Offizieller  :"));
        setze(l++, 20, name(team.VierterOffizieller));
    }
    setze(l, 2, Trennlinie);
    l += 2;
    setze(l++, 36, QStringLiteral("Aufstellung"));
    for (int seite = 1; seite <= 2; ++seite) {
        const QString& verein = a.Puffer.Vereinsnamen[seite];
        // Centres the club name in the 38 columns of its side: a name of 18 characters on the home
        // side starts at 2 + (38 - 18) / 2 = 12.
        setze(l, (seite == 1 ? 2 : 42) + (38 - static_cast<int>(verein.size())) / 2, verein);
    }
    ++l;

    bool trainerZeile = false;
    for (int seite = 1; seite <= 2; ++seite) {
        const int spalte = seite == 1 ? 2 : 42;
        const std::uint16_t verein = a.Puffer.Vereinsnummern[seite];
        const TDetailAufstellung& aufstellung = a.Puffer.Aufstellung[seite];
        // The side's own substitutions: where clubs of two leagues share a number, a player
        // number may name a player of each side.
        const TDetailWechsel& wechsel = a.Puffer.Wechsel[seite];
        // The numbers of the players who came on, without the empty slots; the search below uses
        // it to tell whether a found slot names a substitute at all.
        std::vector<std::uint16_t> eingewechselt;
        for (const TDetailWechselPlatz& p : wechsel.Platz) {
            if (p.Eingewechselt != 0) eingewechselt.push_back(p.Eingewechselt);
        }
        // A line-up slot keeps its own line even if slots before it are empty. On the home side
        // the name takes columns 2 to 19, the minute starts at 21 and the substitute takes 25 to
        // 40; the away side stands 40 columns further right.
        for (int j = 1; j <= 11; ++j) {
            const std::uint16_t spieler = aufstellung.Spieler[j];
            setze(l + j, spalte, kurzname(a, spieler, verein, seite).left(18));
            if (spieler == 0) continue;
            const TDetailWechselPlatz* gefunden = nullptr;
            for (const TDetailWechselPlatz& p : wechsel.Platz) {
                // The first slot that names the player as going off counts; later ones for the
                // same player are passed over.
                if (gefunden == nullptr && p.Ausgewechselt == spieler) gefunden = &p;
            }
            // Every substitute of the side, the fourth of a season that allows four included.
            if (gefunden == nullptr ||
                std::find(eingewechselt.begin(), eingewechselt.end(), gefunden->Eingewechselt) == eingewechselt.end())
                continue;
            setze(l + j, spalte + 19, QString::number(gefunden->Minute) + u'.');
            setze(l + j, spalte + 23, kurzname(a, gefunden->Eingewechselt, verein, seite).left(16));
        }
        const QString trainer = a.Trainer[seite].Text;
        if (!trainer.trimmed().isEmpty()) {
            // Leaves line l + 12 blank between the eleventh player and the coach.
            setze(l + 13, spalte, trainer);
            trainerZeile = true;
        }
    }
    // One coach on either side is enough to push the divider down for both: it then stands right
    // below the coach at l + 14, otherwise at l + 12, right below the players.
    l += trainerZeile ? 14 : 12;
    setze(l, 2, Trennlinie);

    // Both sides share the block, so the longer list sets its height. With three cautions against
    // one, the entries take l + 1 to l + 3 and the divider stands on l + 4.
    const int karten = std::max(a.AnzahlKarten(1), a.AnzahlKarten(2));
    if (karten > 0) {
        l += 2;
        setze(l++, 29, QStringLiteral("Verwarnungen/Platzverweise"));
        for (int seite = 1; seite <= 2; ++seite) {
            const int spalte = seite == 1 ? 2 : 42;
            for (int n = 1; n <= a.AnzahlKarten(seite); ++n) {
                const TKartenEintrag k = a.KartenEintrag(seite, n);
                setze(l + n, spalte, ExportKurzname(k.Rueckennummer, k.Vorname, k.Nachname, true).left(18));
                if (k.Anzahl > 0) {
                    const QString anzahl = u'(' + QString::number(k.Anzahl) + u')';
                    // Right-aligns the count: "(5)" starts one column later than "(12)", so both
                    // closing brackets stand at the same column, just ahead of the kind of card.
                    setze(l + n, spalte + (anzahl.size() == 3 ? 19 : 18), anzahl);
                }
                setze(l + n, spalte + 23, kartenText(k.Kartenart));
            }
        }
        l += karten + 1;
        setze(l, 2, Trennlinie);
    }

    const std::vector<Fehlelfmeter> elfmeter = fehlelfmeter(a);
    if (a.Fehlelfmeter.Detailart == 'E' && a.Fehlelfmeter.Elfmeter.Schuetzen[1] != 0) {
        l += 2;
        setze(l++, 32, QStringLiteral("Verschossene Elfmeter"));
        // Rows used so far per side. Each side counts for itself, so penalties in the order home,
        // away, home land on rows 1, 1 and 2.
        int zeilen[2] = {0, 0};
        for (const Fehlelfmeter& e : elfmeter) {
            // The player goes along with the club number, since the number alone does not settle
            // the side when both clubs carry the same one.
            const int seite = a.SeiteDesVereins(e.verein, e.spieler);
            const int spalte = seite == 1 ? 2 : 42;
            const int k = ++zeilen[seite - 1];
            setze(l + k, spalte, kurzname(a, e.spieler, e.verein, seite));
            setze(l + k, spalte + 29, QString::number(e.minute) + QStringLiteral(". min"));
        }
        l += std::max(zeilen[0], zeilen[1]) + 1;
        setze(l, 2, Trennlinie);
    }

    l += 2;
    // Other kinds of remark line do not count here, as bemerkungen() skips them too; without this
    // test a match holding just those would get a title with nothing below.
    const bool mitBemerkung = std::any_of(a.Bemerkungszeilen.begin(), a.Bemerkungszeilen.end(),
                                          [](const TSpielAnsicht::Bemerkungszeile& z) { return z.Art == 'B'; });
    if (mitBemerkung) {
        setze(l, 36, QStringLiteral("Bemerkungen"));
        l += 2;
    }
    bemerkungen(a, l);
    // Writing an empty text makes setze() grow the buffer, so that the returned line number is a
    // valid line even if nothing was written there. It must happen before the buffer is shortened.
    if (l >= AusgabeZeilen.laenge()) setze(l, 1, QString());
    AusgabeZeilen.kuerzen(Breite);
    return l;
}

// Shirt number for the printout. The result has seven characters without a number, five for one
// digit and four for two or more digits at least, so it does not suit the fixed columns of the
// text export, which uses praefix().
QString DruckRueckennummer(std::uint8_t nummer) {
    if (nummer == 0) return QString(7, u' ');
    if (nummer < 10) return QStringLiteral("  ") + QString::number(nummer) + QStringLiteral("  ");
    return QString::number(nummer) + QStringLiteral("  ");
}

namespace {

// The printout's name: the artist name while no later name is kept; else the first name's
// initial and ". ", then the later name once valid before the match date, or the surname.
QString druckName(const TSpielAnsicht& a, const TSpieler& s) {
    if (s.NeuerName.q().trimmed().isEmpty() && !s.Kuenstlername.q().trimmed().isEmpty()) return s.Kuenstlername.q();
    QString name;
    if (!s.Vorname.q().isEmpty()) name = s.Vorname.q().left(1) + QStringLiteral(". ");
    // Turned into year, month, day order so that comparing the texts compares the dates. The
    // comparison is strict: a name valid from the match day itself is not used yet, while a later
    // name with an empty start date sorts before any date and is used.
    const QString datum = DatumUmwandeln(QStringLiteral("JJJJMMTT"), QStringLiteral("TT.MM.JJJJ"), a.DatumText);
    if (!s.NeuerName.q().isEmpty() && s.NeuerNameAb.q() < datum) return name + s.NeuerName.q();
    return name + s.Nachname.q();
}

// Number and name for a printed cell; both lookups get the same side, so they cannot name two
// different players when the clubs share a number.
QString druckSpieler(const TSpielAnsicht& a, std::uint16_t spieler, std::uint16_t verein, int seite = 0) {
    return DruckRueckennummer(a.Rueckennummer(verein, spieler, seite)) + druckName(a, a.HoleSpieler(spieler, verein, seite));
}

// Time penalties and unknown kinds have no picture here: the null image leaves their cell empty.
QImage karte(std::uint8_t art) {
    switch (art) {
        case 1: return LadeBitmap(RKarte).toImage();
        case 2: return LadeBitmap(GRKarte).toImage();
        case 3: return LadeBitmap(GKarte).toImage();
        default: return {};
    }
}

// The highest filled slot of either side, not the number of players: slots 1 to 9 and 11 give 11
// rows, so a gap keeps its row. Two empty line-ups give 0 and thus no rows.
int aufstellungsZeilen(const TSpielAnsicht& a) {
    int n = 0;
    for (const TDetailAufstellung& auf : a.Puffer.Aufstellung) {
        for (int k = 1; k <= 11; ++k) {
            if (auf.Spieler[k] != 0) n = std::max(n, k);
        }
    }
    return n;
}

// Splits the missed penalties by side, home at index 0. Entries of a club that is not one of the
// two in this match are left out, since they belong in neither column.
std::array<std::vector<Fehlelfmeter>, 2> elfmeterDerSeiten(const TSpielAnsicht& a) {
    std::array<std::vector<Fehlelfmeter>, 2> seiten;
    for (const Fehlelfmeter& e : fehlelfmeter(a)) {
        if (e.verein == a.Puffer.Vereinsnummern[1] || e.verein == a.Puffer.Vereinsnummern[2])
            seiten[static_cast<std::size_t>(a.SeiteDesVereins(e.verein, e.spieler) - 1)].push_back(e);
    }
    return seiten;
}

// The line between home and away at x 352, as high as the band, so that consecutive rows form one
// continuous rule.
void trenner(report::Band& b) { b.linie(352, 0, 352, b.hoehe); }

// A side of the line-up rows: from its left edge to the line between the sides.
constexpr double kSeitenBreite = 340;

// Where the columns of a side's line-up rows stand from its left edge, and their font.
struct AufstellungsSpalten {
    // The columns for short names: the minute gets 35 units and the substitute starts 8 after it,
    // the same figures aufstellungsSpalten() arrives at while no text is wider.
    double minuteLinks = 152;
    double minuteRechts = 187;
    double wechselLinks = 195;
    QFont schrift;
};

// The player column as wide as its longest text, at least as laid out for short names, the
// minute right-aligned after it and the substitute after that; a side too narrow for its
// longest texts takes them in a smaller font.
AufstellungsSpalten aufstellungsSpalten(const QFont& schrift,
                                        const std::vector<std::array<std::array<QString, 3>, 2>>& texte) {
    AufstellungsSpalten spalten;
    spalten.schrift = schrift;
    // Tries sizes in half-point steps down to 6 and stops at the first that fits; if none does,
    // the last one tried stays. A font reporting less than 6 points, as Qt does with -1 for one
    // sized in pixels, skips the loop and keeps the default columns.
    for (double punkte = schrift.pointSizeF(); punkte >= 6; punkte -= 0.5) {
        spalten.schrift.setPointSizeF(punkte);
        const QFontMetricsF mass(spalten.schrift);
        std::array<double, 3> breiten{};
        for (const auto& zeile : texte)
            for (const auto& seite : zeile)
                for (std::size_t i = 0; i < 3; ++i) breiten[i] = std::max(breiten[i], std::ceil(mass.horizontalAdvance(seite[i])));
        // The widest player text pushes the rest to the right: at 180 the minute starts at 187 and
        // ends at 222, and the substitute starts at 230. That leaves 110 of the 340 for him; a
        // wider substitute sends the loop on to a smaller font.
        spalten.minuteLinks = std::max(152.0, breiten[0] + 7);
        spalten.minuteRechts = std::max(spalten.minuteLinks + 35, spalten.minuteLinks + breiten[1]);
        spalten.wechselLinks = spalten.minuteRechts + 8;
        if (spalten.wechselLinks + breiten[2] <= kSeitenBreite) break;
    }
    return spalten;
}

}  // namespace

// Adds the bands in printing order. The callbacks keep references and pointers to labels, and row
// bands point to their heading band, so the report must keep bands and labels at the same address
// until it has been printed.
void BaueSpielAnsichtReport(report::Report& bericht, const TSpielAnsicht& a) {
    bericht.setzeRaender(QMarginsF(10, 10, 10, 10));
    bericht.schrift = report::schriftPixel(13);

    report::Band& kopf = bericht.seitenkopf(80);
    kopf.label(1, 1, LigaMitSaison()).schrift =
        report::schmaleSchriftPixel(21, true);
    kopf.label(1, 30, a.SpieltagText).schrift = report::schriftPixel(16, true);
    kopf.labelRechts(595, 716, 15, a.DatumText).schrift = report::schriftPixel(15);
    kopf.labelRechts(595, 716, 35, a.UhrzeitText.trimmed().isEmpty() ? QString() : a.UhrzeitText).schrift =
        report::schriftPixel(15);
    kopf.strich(60);

    report::Band& paarung = bericht.band(40);
    paarung.label(20, 10, a.PaarungText).schrift = report::schriftPixel(15);
    paarung.label(550, 10, a.ErgebnisSichtbar ? a.ErgebnisText : QString()).schrift = report::schriftPixel(15);

    report::Band& tore = bericht.zeilenband(20, static_cast<int>(a.Tore.size()));
    report::Label& stand = tore.label(20, 2);
    report::Label& schuetze = tore.label(85, 2);
    report::Label& minute = tore.labelRechts(500, 577, 2);
    report::Label& torart = tore.label(590, 2);
    // Rows count from 1, the vector from 0. The row count was fixed when the band was made, so
    // at() throws if the goal list has become shorter since.
    tore.vorDemDruck = [&](report::Band&, const report::DruckKontext& k) {
        const TAnsichtTorZeile& z = a.Tore.at(static_cast<std::size_t>(k.zeile - 1));
        stand.text = z.Stand;
        schuetze.text = z.Name;
        minute.text = z.Minute;
        torart.text = z.Art;
    };

    // The band is there even without a message; the label is then empty and the band serves as a
    // gap above the spectators.
    report::Band& meldung = bericht.band(40);
    report::Label& meldungstext =
        meldung.label(QRectF(20, 20, 680, 20), a.SportgerichtSichtbar ? a.SportgerichtText : QString(),
                      Qt::AlignHCenter | Qt::AlignTop);
    meldungstext.farbe = Qt::blue;
    meldungstext.umbruch = true;

    report::Band& schiri = bericht.band(106);
    const TSchiedsrichterDaten& team = a.Schiedsrichter;
    QString zuschauer = a.Zuschauer;
    if (!a.Spielort.trimmed().isEmpty()) zuschauer += QStringLiteral(" (") + a.Spielort + u')';
    const QString datum = a.Puffer.Spieldatum;
    const auto name = [&datum](std::uint16_t n) { return SchiedsrichterName(n, 0, datum); };
    schiri.label(20, 5, QStringLiteral("Zuschauer :"));
    schiri.label(145, 5, zuschauer);
    schiri.label(20, 25, QStringLiteral("Schiedsrichter :"));
    schiri.label(145, 25, name(team.Schiedsrichter));
    if (team.Assistent1 != 0) {
        schiri.label(20, 45, QStringLiteral("Assistenten :"));
        schiri.label(145, 45, name(team.Assistent1));
        schiri.label(145, 65, name(team.Assistent2));
        // Nested under the assistants because the fixed rows build on each other: the fourth
        // official's row at 85 comes after the two assistant rows at 45 and 65.
        if (team.VierterOffizieller != 0) {
            schiri.label(20, 85, QStringLiteral("4. Offizieller :"));
            schiri.label(145, 85, name(team.VierterOffizieller));
        }
    }
    // The band ends below its last row: without a fourth official after the assistants,
    // without a first assistant after the referee.
    if (team.VierterOffizieller == 0) schiri.hoehe = 85;
    // Has to come after the line above: when both the fourth official and the first assistant are
    // missing, 45 must win over 85.
    if (team.Assistent1 == 0) schiri.hoehe = 45;

    report::Band& aufstellung = bericht.band(72);
    aufstellung.strich(10);
    aufstellung.labelZentriert(0, 718, 20, QStringLiteral("Aufstellung")).schrift = report::schriftPixel(15, true);
    aufstellung.labelZentriert(2, 355, 40, a.Puffer.Vereinsnamen[1]).schrift = report::schriftPixel(19, true);
    aufstellung.labelZentriert(360, 713, 40, a.Puffer.Vereinsnamen[2]).schrift = report::schriftPixel(19, true);
    aufstellung.linie(352, 40, 352, 72);

    // Per row and side: the player, the minute he went off and the substitute.
    const int anzahlZeilen = aufstellungsZeilen(a);
    // Worked out before the band gets its labels, because the column widths depend on the widest
    // text of all rows. A missing player leaves three empty texts, so his row stays blank on that
    // side.
    std::vector<std::array<std::array<QString, 3>, 2>> zeilenTexte(static_cast<std::size_t>(anzahlZeilen));
    for (int zeile = 1; zeile <= anzahlZeilen; ++zeile) {
        for (int s = 1; s <= 2; ++s) {
            std::array<QString, 3>& ziel = zeilenTexte[static_cast<std::size_t>(zeile - 1)][static_cast<std::size_t>(s - 1)];
            const TDetailAufstellung& auf = a.Puffer.Aufstellung[s];
            const std::uint16_t spieler = auf.Spieler[zeile];
            if (spieler == 0) continue;
            ziel[0] = druckSpieler(a, spieler, auf.VereinsNummer, s);
            // Every substitution slot of the side, the fourth of a season that allows four included.
            const TDetailWechsel& w = a.Puffer.Wechsel[s];
            for (const TDetailWechselPlatz& p : w.Platz) {
                // The minute text is never empty once set, so it also marks the player as done:
                // the first matching slot wins.
                if (p.Ausgewechselt != spieler || !ziel[1].isEmpty()) continue;
                ziel[1] = QString::number(p.Minute) + QStringLiteral(".min");
                ziel[2] = druckSpieler(a, p.Eingewechselt, w.VereinsNummer, s);
            }
        }
    }
    report::Band& zeilen = bericht.zeilenband(22, anzahlZeilen);
    zeilen.kopfzeile = &aufstellung;
    // Measured before the labels are made, since their rectangles are built from these columns,
    // and in the font the rows are then printed with.
    const AufstellungsSpalten spalten = aufstellungsSpalten(zeilen.schrift, zeilenTexte);
    zeilen.schrift = spalten.schrift;
    struct Seite {
        report::Label* spieler;
        report::Label* minute;
        report::Label* wechsel;
    };
    std::array<Seite, 2> seiten{};
    for (std::size_t s = 0; s < 2; ++s) {
        // With a width of 340 the sides span 10 to 350 and 365 to 705, either side of the line at
        // 352. With the default columns the home player takes 10 to 155, the minute ends at 197
        // and the substitute runs from 205 to 350.
        const double links = s == 0 ? 10 : 365;
        seiten[s] = {&zeilen.label(QRectF(links, 3, spalten.minuteLinks - 7, 17), {}, Qt::AlignLeft | Qt::AlignTop),
                     &zeilen.labelRechts(links + spalten.minuteLinks, links + spalten.minuteRechts, 3),
                     &zeilen.label(QRectF(links + spalten.wechselLinks, 3, kSeitenBreite - spalten.wechselLinks, 17), {},
                                   Qt::AlignLeft | Qt::AlignTop)};
    }
    trenner(zeilen);
    // Holds copies of the texts and label pointers, so these rows no longer need the view. The
    // same labels serve one row after another, hence all three are set each time, to blank for a
    // row outside the list.
    zeilen.vorDemDruck = [zeilenTexte, seiten](report::Band&, const report::DruckKontext& k) {
        for (std::size_t s = 0; s < 2; ++s) {
            const bool da = k.zeile >= 1 && k.zeile <= static_cast<int>(zeilenTexte.size());
            const std::array<QString, 3> texte =
                da ? zeilenTexte[static_cast<std::size_t>(k.zeile - 1)][s] : std::array<QString, 3>{};
            seiten[s].spieler->text = texte[0];
            seiten[s].minute->text = texte[1];
            seiten[s].wechsel->text = texte[2];
        }
    };

    report::Band& trainer = bericht.band(30);
    trainer.label(10, 10, a.Trainer[1].TrainerNummer != 0 ? a.Trainer[1].Text : QString());
    trainer.label(365, 10, a.Trainer[2].TrainerNummer != 0 ? a.Trainer[2].Text : QString());
    trenner(trainer);

    const int kartenZeilen = std::max(a.AnzahlKarten(1), a.AnzahlKarten(2));
    report::Band& verwarnungKopf = bericht.band(50);
    verwarnungKopf.strich(10);
    verwarnungKopf.labelZentriert(0, 718, 20, QStringLiteral("Verwarnungen/Platzverweise")).schrift =
        report::schriftPixel(15, true);
    // Whether the heading appears is decided at print time from the row count copied here; without
    // cautions it is left out.
    verwarnungKopf.vorDemDruck = [kartenZeilen](report::Band& b, const report::DruckKontext&) {
        b.drucken = kartenZeilen > 0;
    };
    report::Band& karten = bericht.zeilenband(22, kartenZeilen);
    karten.kopfzeile = &verwarnungKopf;
    struct KartenSeite {
        report::Bild* bild;
        report::Label* anzahl;
        report::Label* text;
        report::Label* minute;
    };
    const std::array<KartenSeite, 2> kartenSeiten{
        KartenSeite{&karten.bild(QRectF(10, 2, 20, 17)), &karten.label(37, 3),
                    &karten.label(QRectF(65, 3, 160, 17), {}, Qt::AlignLeft | Qt::AlignTop),
                    &karten.labelRechts(275, 325, 3)},
        KartenSeite{&karten.bild(QRectF(365, 2, 20, 17)), &karten.label(392, 3),
                    &karten.label(QRectF(420, 3, 160, 17), {}, Qt::AlignLeft | Qt::AlignTop),
                    &karten.labelRechts(630, 680, 3)}};
    trenner(karten);
    // The shorter list gets the all-zero entry beyond its end, recognised by club number 0. Its
    // cells must be cleared, as they still hold the previous row: with three home cautions and one
    // away, rows 2 and 3 blank the away side.
    karten.vorDemDruck = [&a, kartenSeiten](report::Band&, const report::DruckKontext& k) {
        for (int s = 1; s <= 2; ++s) {
            const KartenSeite& ziel = kartenSeiten[static_cast<std::size_t>(s - 1)];
            const TKartenEintrag e = a.KartenEintrag(s, k.zeile);
            if (e.VereinsNummer == 0) {
                ziel.bild->bild = QImage();
                ziel.anzahl->text.clear();
                ziel.text->text.clear();
                ziel.minute->text.clear();
                continue;
            }
            ziel.bild->bild = karte(e.Kartenart);
            ziel.anzahl->text = u'(' + QString::number(e.Anzahl) + u')';
            ziel.text->text = DruckRueckennummer(e.Rueckennummer) +
                              (e.Vorname.isEmpty() ? e.Nachname : e.Vorname.left(1) + u'.' + e.Nachname);
            ziel.minute->text = QString::number(e.Minute) + QStringLiteral(". min");
        }
    };
    bericht.band(3);

    // Split once and copied into the callback below, so that the row count and the rows printed
    // come from the same lists.
    const std::array<std::vector<Fehlelfmeter>, 2> elfmeter = elfmeterDerSeiten(a);
    const int elfmeterZeilen = static_cast<int>(std::max(elfmeter[0].size(), elfmeter[1].size()));
    report::Band& elfmeterKopf = bericht.band(50);
    elfmeterKopf.strich(10);
    elfmeterKopf.labelZentriert(0, 718, 20, QStringLiteral("Verschossene Elfmeter")).schrift =
        report::schriftPixel(15, true);
    elfmeterKopf.vorDemDruck = [elfmeterZeilen](report::Band& b, const report::DruckKontext&) {
        b.drucken = elfmeterZeilen > 0;
    };
    report::Band& elfmeterBand = bericht.zeilenband(22, elfmeterZeilen);
    elfmeterBand.kopfzeile = &elfmeterKopf;
    const std::array<std::pair<report::Label*, report::Label*>, 2> elfmeterSeiten{
        std::pair{&elfmeterBand.label(QRectF(15, 3, 180, 17), {}, Qt::AlignLeft | Qt::AlignTop),
                  &elfmeterBand.labelRechts(275, 325, 3)},
        std::pair{&elfmeterBand.label(QRectF(367, 3, 180, 17), {}, Qt::AlignLeft | Qt::AlignTop),
                  &elfmeterBand.labelRechts(630, 680, 3)}};
    trenner(elfmeterBand);
    elfmeterBand.vorDemDruck = [&a, elfmeter, elfmeterSeiten](report::Band&, const report::DruckKontext& k) {
        for (std::size_t s = 0; s < 2; ++s) {
            const auto [text, minute] = elfmeterSeiten[s];
            // Row 0 would wrap round to a huge index and so takes the clearing branch, just like a
            // row past the end of the side's list.
            const std::size_t n = static_cast<std::size_t>(k.zeile - 1);
            if (n >= elfmeter[s].size()) {
                text->text.clear();
                minute->text.clear();
                continue;
            }
            const Fehlelfmeter& e = elfmeter[s][n];
            text->text = druckSpieler(a, e.spieler, e.verein, static_cast<int>(s) + 1);
            // Minute 0 stands for no minute and leaves the cell blank.
            minute->text = e.minute != 0 ? QString::number(e.minute) + QStringLiteral(". min") : QString();
        }
    };
    bericht.band(3);

    const QString bemerkung = a.Bemerkungstext();
    report::Band& bemerkungBand = bericht.band(202);
    bemerkungBand.strich(10);
    bemerkungBand.labelZentriert(0, 718, 20, QStringLiteral("Bermerkung")).schrift = report::schriftPixel(15, true);
    // The remark lines arrive as one joined text, so the line breaks come from wrapping within the
    // 682 wide field and not from the stored lines.
    report::Label& text = bemerkungBand.label(QRectF(15, 55, 682, 130), bemerkung, Qt::AlignLeft | Qt::AlignTop);
    text.umbruch = true;
    text.schrift = report::schriftPixel(15);
    // Copies just the flag, so the callback does not depend on the local text. Without remarks the
    // whole band, title and rule included, is left out.
    bemerkungBand.vorDemDruck = [leer = bemerkung.isEmpty()](report::Band& b, const report::DruckKontext&) {
        b.drucken = !leer;
    };
}
