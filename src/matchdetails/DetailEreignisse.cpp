/*
 * Enters, changes and removes the goal and caution rows of the working copy and turns them into
 * the lines the grids show. The rows lie in arrays of fixed length counted from 1; a removed row
 * is only marked and keeps its place until the next sort. The show functions do more than read:
 * they may reorder the rows, and ZeigeTore also writes the running score and the totals back. A
 * row number is therefore good only until the next showing.
 */
#include "matchdetails/DetailEreignisse.h"

#include <utility>

#include "core/Auswahlsortierung.h"
#include "core/SpielerSaisonBilanz.h"
#include "core/TKaderEintrag.h"
#include "matchdetails/DetailLaden.h"

namespace {

// Two goal kinds with rules of their own in ZeigeTore: an own goal counts for the other side, and
// a goal of the penalty shoot-out is sorted behind the others and needs no minute.
constexpr std::uint8_t Eigentor = 99;
constexpr std::uint8_t Elfmeterschiessen = 8;

// Returns 0 when all rows are taken, which cannot be mistaken for a row since they count from 1.
template <std::size_t N>
int ersteFreieZeile(const Arr1<TDetailEreignis, N>& zeilen) {
    for (int i = 1; i <= static_cast<int>(N); ++i) {
        if (!zeilen[i].inGebrauch()) return i;
    }
    return 0;
}

template <std::size_t N>
bool alleInGebrauch(const Arr1<TDetailEreignis, N>& zeilen) {
    return ersteFreieZeile(zeilen) == 0;
}

// Copies what goals and cautions have in common. Row kind, club, card counter and the flag for
// showing the score are left to the callers; the names are cut to 25 and 20 characters.
void uebernimm(TDetailEreignis& zeile, const TEreignisEingabe& e) {
    zeile.SpielerNummer = e.SpielerNummer;
    zeile.TorOderKartenart = e.Art;
    zeile.Minute = e.Minute;
    zeile.AnzeigeName = e.AnzeigeName.left(25);
    zeile.Vorname = e.Vorname.left(20);
    zeile.RueckenNummer = e.RueckenNummer;
}

void entferne(TDetailEreignis& zeile, bool tor) {
    // The mark differs from that of a free row: removed rows sort ahead of free ones, and
    // ZeigeTore recognises a removal by it together with KeineMinute.
    zeile.Art = 'X';
    zeile.SpielerNummer = 0;
    zeile.VereinsNummer = 0;
    zeile.TorOderKartenart = 0;
    zeile.Minute = KeineMinute;
    zeile.AnzeigeName.clear();
    zeile.Vorname.clear();
    zeile.RueckenNummer = 0;
    zeile.Kartenzaehler = 0;
    if (tor) zeile.ErgebnisAnzeigen = 0;
}

// Ends each entry, change and removal below. The reordering done by the show functions does not
// set these flags.
void geaendert(TDetailpuffer& puffer) {
    puffer.DetailsGeaendert = true;
    puffer.StatistikGeaendert = true;
}

// The player's cards before this match plus this one, of the row's kind; nothing written.
int kartenzaehlerUndHinweise(TDetailpuffer& puffer, TDetailEreignis& zeile, bool zaehlerSetzen) {
    // Player, club and card kind are read from the row, so they have to be in it before the call.
    TSpielerKartenbilanz bilanz{zeile.SpielerNummer, 0, 0, 0, 0};
    SpielerSaisonBilanz(std::span(&bilanz, 1), false, puffer.Spieldatum, puffer.SpielNummer, zeile.VereinsNummer);
    const int hinweise = PruefeVereinswechsel(zeile.SpielerNummer, zeile.VereinsNummer);
    if (zaehlerSetzen) {
        // A card kind outside 1 to 4 finds no earlier cards, so its counter becomes 1.
        int bisher = 0;
        switch (zeile.TorOderKartenart) {
            case 1: bisher = bilanz.RoteKarten; break;
            case 2: bisher = bilanz.GelbRoteKarten; break;
            case 3: bisher = bilanz.GelbeKarten; break;
            case 4: bisher = bilanz.Zeitstrafen; break;
            default: break;
        }
        // Four earlier yellow cards give 5 for this one; the counter stops at 255 instead of
        // wrapping to 0.
        zeile.Kartenzaehler = static_cast<std::uint8_t>(std::min(bisher + 1, 255));
    }
    return hinweise;
}

// The sort key of a row: its minute while in use, behind them removed rows, then free rows.
int schluessel(const TDetailEreignis& z) {
    // 256 and 257 lie above every minute a byte can hold, so these rows end up behind the used
    // ones whatever their minute says.
    if (z.Art == ' ' || z.Art == '\0') return 257;
    if (z.Art == 'X') return 256;
    return z.Minute;
}

// For each place the first row with the smallest key among the remaining ones is swapped in.
template <std::size_t N>
void ordne(Arr1<TDetailEreignis, N>& zeilen) {
    // Rows of the same minute may change places through the swaps: 10 (A), 10 (B), 5 becomes 5, 10
    // (B), 10 (A).
    auswahlSortiere(zeilen,
                    [](const TDetailEreignis& a, const TDetailEreignis& b) { return schluessel(a) < schluessel(b); });
}

// The side whose crest a row shows: side 1 when the row's club and the league of the player's
// side are those of the home crest.
QString kleinesWappen(const TDetailpuffer& puffer, const TDetailEreignis& z) {
    const int seiteSpieler = SeiteDerZeile(puffer, z);
    const TVereinswappen& heim = puffer.Vereinswappen[1];
    // The league is compared as well because both sides can carry the same club number.
    const bool istHeim = z.VereinsNummer == heim.VereinsNummer && puffer.LigaExtensionen[seiteSpieler] == heim.LigaExt;
    return puffer.Vereinswappen[istHeim ? 1 : 2].KleinDatei;
}

}  // namespace

// Tags from 100 on belong to side 2, and the last two digits are the place, 51 to 54 being the
// bench: 152 is the second bench place of side 2. The result is 0 when nobody is found there.
std::uint16_t SpielerAufKnopf(const TDetailpuffer& puffer, int tag) {
    const int seite = tag >= 100 ? 2 : 1;
    const int platz = tag % 100;
    if (platz >= 51 && platz <= 54) {
        for (const TDetailWechselPlatz& w : puffer.Wechsel[seite].Platz) {
            // The bench place is stored as the full tag, side included; an entry without a player
            // going off does not count.
            if (w.Ausgewechselt != 0 && w.Bankplatz == tag) return w.Eingewechselt;
        }
        return 0;
    }
    const TDetailAufstellung& a = puffer.Aufstellung[seite];
    for (int k = 1; k <= 11; ++k) {
        // Tag 0 is ruled out so that it cannot match a position entry of 0.
        if (a.Position[k] == tag && tag != 0) return a.Spieler[k];
    }
    return 0;
}

// Adds up all squad entries of the player, as he may have one at more than one club. Player 0
// gives 0 instead of the sum of entries without a number.
int AnzahlGelbeKarten(std::uint16_t spieler) {
    int summe = 0;
    for (const TKaderEintrag& k : Kader) {
        if (k.SpielerNummer == spieler && spieler != 0) summe += k.LigaZaehler.GelbeKarten;
    }
    return summe;
}

// The limit tested is the length of the array, while the message spells the number out, so the two
// have to be changed together.
std::optional<meldung::Meldung> PruefeNeuesEreignis(const TDetailpuffer& puffer, bool tor) {
    if (tor && alleInGebrauch(puffer.Torzeilen)) {
        return meldung::Meldung{meldung::Art::Information,
                                QStringLiteral("Es wurden bereits 30 Tore eingegeben."),
                                meldung::Knoepfe::Ok,
                                {}};
    }
    if (!tor && alleInGebrauch(puffer.Verwarnungszeilen)) {
        return meldung::Meldung{meldung::Art::Information,
                                QStringLiteral("Es wurden bereits 20 Verwarnungen eingegeben."),
                                meldung::Knoepfe::Ok,
                                {}};
    }
    return std::nullopt;
}

bool NeuesTor(TDetailpuffer& puffer, std::uint16_t verein, const TEreignisEingabe& eingabe) {
    const int i = ersteFreieZeile(puffer.Torzeilen);
    // Has to come before the row is accessed, as 0 is no valid row.
    if (i == 0) return false;
    // The sort order chosen in the dialog is kept, and the next dialog starts with it.
    puffer.Sortierung = eingabe.Sortierung;
    TDetailEreignis& zeile = puffer.Torzeilen[i];
    zeile.Art = 'T';
    zeile.VereinsNummer = verein;
    uebernimm(zeile, eingabe);
    zeile.ErgebnisAnzeigen = eingabe.ErgebnisAnzeigen;
    geaendert(puffer);
    return true;
}

// The row number is not checked here; the caller has to pass a valid row in use. Row kind and club
// stay as they were entered.
void AendereTor(TDetailpuffer& puffer, int zeile, const TEreignisEingabe& eingabe) {
    puffer.Sortierung = eingabe.Sortierung;
    TDetailEreignis& z = puffer.Torzeilen[zeile];
    uebernimm(z, eingabe);
    z.ErgebnisAnzeigen = eingabe.ErgebnisAnzeigen;
    geaendert(puffer);
}

void EntferneTor(TDetailpuffer& puffer, int zeile) {
    entferne(puffer.Torzeilen[zeile], true);
    geaendert(puffer);
}

TVerwarnungsErgebnis NeueVerwarnung(TDetailpuffer& puffer, std::uint16_t verein, const TEreignisEingabe& eingabe) {
    TVerwarnungsErgebnis ergebnis;
    const int i = ersteFreieZeile(puffer.Verwarnungszeilen);
    if (i == 0) return ergebnis;
    puffer.Sortierung = eingabe.Sortierung;
    TDetailEreignis& zeile = puffer.Verwarnungszeilen[i];
    zeile.Art = 'V';
    zeile.VereinsNummer = verein;
    uebernimm(zeile, eingabe);
    // Cleared first because the next line sets a counter only outside game mode 2.
    zeile.Kartenzaehler = 0;
    // Needs the finished row, as it reads player, club and card kind from it. In game mode 2 a new
    // caution gets neither a counter nor hints.
    if (puffer.Spielmodus != 2) ergebnis.Hinweise = kartenzaehlerUndHinweise(puffer, zeile, true);
    geaendert(puffer);
    ergebnis.Eingetragen = true;
    return ergebnis;
}

TVerwarnungsErgebnis AendereVerwarnung(TDetailpuffer& puffer, int zeile, const TEreignisEingabe& eingabe) {
    TVerwarnungsErgebnis ergebnis;
    puffer.Sortierung = eingabe.Sortierung;
    TDetailEreignis& z = puffer.Verwarnungszeilen[zeile];
    uebernimm(z, eingabe);
    // Unlike for a new caution, the hints are also determined in game mode 2; only the counter
    // keeps its former value there.
    ergebnis.Hinweise = kartenzaehlerUndHinweise(puffer, z, puffer.Spielmodus != 2);
    geaendert(puffer);
    ergebnis.Eingetragen = true;
    return ergebnis;
}

void EntferneVerwarnung(TDetailpuffer& puffer, int zeile) {
    TDetailEreignis& z = puffer.Verwarnungszeilen[zeile];
    // Player and club have to be noted before the next call sets both to 0.
    puffer.EntfernteVerwarnungen.push_back({z.SpielerNummer, z.VereinsNummer});
    entferne(z, false);
    geaendert(puffer);
}

// Counts the other clubs where the player is active, but only if he has an entry at this club that
// is not active. Inactive at club 3 and active at clubs 5 and 8 gives 2; with only an active entry
// at club 3, or none there, the result is 0.
int PruefeVereinswechsel(std::uint16_t spieler, std::uint16_t verein) {
    bool nichtAktiv = false;
    for (const TKaderEintrag& k : Kader) {
        if (k.SpielerNummer == spieler && k.VereinsNummer == verein && k.KaderStatus != 'A') nichtAktiv = true;
    }
    if (!nichtAktiv) return 0;
    int anzahl = 0;
    for (const TKaderEintrag& k : Kader) {
        if (k.SpielerNummer == spieler && k.VereinsNummer != verein && k.KaderStatus == 'A') ++anzahl;
    }
    return anzahl;
}

QString VereinswechselText() {
    return QStringLiteral(
        "Aufgrund der Veränderung bei den Verwarnungen / Platzverweise\rkann es zu Unstimmigkeiten in der Statistik "
        "kommen. Aus diesem\rGrund empfehlen wir den Service Punkt - Statistik neu berechnen -\rlaufen zu lassen.");
}

// Two spaces stand in for each missing digit so that the points line up: 7 gives four spaces and
// "7.", 45 two spaces and "45.", 120 just "120.". Minute 0 stands for no minute and shows a blank.
QString MinutenText(std::uint8_t minute) {
    if (minute == 0) return QStringLiteral(" ");
    if (minute < 10) return QStringLiteral("    ") + QString::number(minute) + QStringLiteral(".");
    if (minute < 100) return QStringLiteral("  ") + QString::number(minute) + QStringLiteral(".");
    return QString::number(minute) + QStringLiteral(".");
}

QString TorartText(std::uint8_t torart) {
    switch (torart) {
        case 1: return QStringLiteral("(Linksschuss)");
        case 2: return QStringLiteral("(Rechtsschuss)");
        case 3: return QStringLiteral("(Foulelfmeter)");
        case 4: return QStringLiteral("(Handelfmeter)");
        case 5: return QStringLiteral("(Freistoß)");
        case 6: return QStringLiteral("(Kopfball)");
        case 7: return QStringLiteral("(Elfmeter)");
        case 8: return QStringLiteral("(Elfmeterschiessen)");
        case 9: return QStringLiteral("(Elfm.-Nachschuss)");
        case 10: return QStringLiteral("(Eckball)");
        case 11: return QStringLiteral("(Fallrückzieher)");
        case 12: return QStringLiteral("(Hacke)");
        case 13: return QStringLiteral("(Brust)");
        case 14: return QStringLiteral("(direkter Freistoß)");
        case Eigentor: return QStringLiteral("(Eigentor)");
        // Covers kind 0 too, with which the dialog for a new goal starts.
        default: return QStringLiteral("      ");
    }
}

// Works in three passes: decide whether the rows may be sorted, sort them, then count the score
// from top to bottom. The score beside each goal therefore depends on the order reached before.
TToreAnzeige ZeigeTore(TDetailpuffer& puffer) {
    Arr1<TDetailEreignis, MaxTorzeilen>& zeilen = puffer.Torzeilen;
    bool ohneMinute = false;
    bool entfernt = false;
    for (const TDetailEreignis& z : zeilen) {
        if (z.inGebrauch() && z.Art == 'T' && (z.Minute == 0 || z.Minute == KeineMinute) &&
            z.TorOderKartenart != Elfmeterschiessen) {
            // An ordinary goal without a minute has no place in a sort by minute, so the rows then
            // stay in their present order.
            ohneMinute = true;
        }
        // Matches the state entferne leaves behind. A removed row forces the sort even if a minute
        // is missing, so that it moves behind the goals.
        if (z.Art == 'X' && z.Minute == KeineMinute) entfernt = true;
    }
    if (!ohneMinute || entfernt) {
        // Goals of the shoot-out get 131, 132 and so on for the sort, which puts them behind
        // minutes up to 130 and keeps their order among themselves. With minute 0 they would come
        // first.
        std::uint8_t naechste = 131;
        for (TDetailEreignis& z : zeilen) {
            if (z.inGebrauch() && z.Art == 'T' && z.TorOderKartenart == Elfmeterschiessen) z.Minute = naechste++;
        }
        ordne(zeilen);
        // The borrowed minutes are taken back, so these goals show a blank instead of 131.
        for (TDetailEreignis& z : zeilen) {
            if (z.inGebrauch() && z.Art == 'T' && z.TorOderKartenart == Elfmeterschiessen) z.Minute = 0;
        }
    }

    TToreAnzeige anzeige;
    const bool gleicheVereine = puffer.Vereinsnummern[1] == puffer.Vereinsnummern[2];
    int heim = 0;
    int gast = 0;
    for (TDetailEreignis& z : zeilen) {
        if (!z.inGebrauch() || z.Art != 'T') continue;
        const bool eigentor = z.TorOderKartenart == Eigentor;
        bool fuerHeim;
        if (gleicheVereine) {
            // With the same club on both sides the club number cannot decide, so the player's side
            // does, and an own goal turns it round: side 1 with an own goal gives true != true, a
            // goal for the away side.
            fuerHeim = (SeiteDesSpielers(puffer, z.SpielerNummer) == 1) != eigentor;
        } else {
            // For different clubs, a home goal is one by the home club or an own goal by the away
            // club.
            fuerHeim = (z.VereinsNummer == puffer.Vereinsnummern[1] && !eigentor) ||
                       (z.VereinsNummer == puffer.Vereinsnummern[2] && eigentor);
        }
        (fuerHeim ? heim : gast)++;
        // The score after this goal is kept in its row; only the stored bytes are limited, the
        // counting goes on.
        z.StandHeim = static_cast<std::uint8_t>(std::min(heim, 255));
        z.StandGast = static_cast<std::uint8_t>(std::min(gast, 255));

        TTorAnzeigeZeile zeile;
        // A goal whose score is not to be shown has still been counted above; it merely gets no
        // crest and a blank score.
        if (z.ErgebnisAnzeigen != 0) {
            zeile.Wappen = kleinesWappen(puffer, z);
            // A home score of one digit is padded, so 9:1 stands under 10:1.
            zeile.Stand = (heim < 10 ? QStringLiteral(" ") : QString()) + QString::number(heim) + QStringLiteral(":") +
                          QString::number(gast);
        } else {
            zeile.Stand = QStringLiteral(" ");
        }
        zeile.Name = AnzeigeNameImSpiel(puffer, z.SpielerNummer, puffer.Spieldatum, SeiteDerZeile(puffer, z));
        zeile.Minute = MinutenText(z.Minute);
        zeile.Art = TorartText(z.TorOderKartenart);
        anzeige.Zeilen.push_back(zeile);
    }
    // The totals go back into the working copy, and the heading is built from them.
    puffer.ToreText[1] = QString::number(heim);
    puffer.ToreText[2] = QString::number(gast);
    anzeige.PaarungText = puffer.Vereinsnamen[1] + QStringLiteral(" - ") + puffer.Vereinsnamen[2] +
                          QStringLiteral("  ") + puffer.ToreText[1] + QStringLiteral(" : ") + puffer.ToreText[2];
    // Both additions can appear, extra time before the shoot-out.
    if (puffer.Spielmodus == 2) {
        if (puffer.RelegationsSpiel.NachVerlaengerung == 1) anzeige.PaarungText += QStringLiteral("  (n.V.)");
        if (puffer.RelegationsSpiel.NachElfmeterschiessen == 1) anzeige.PaarungText += QStringLiteral("  (n.E.)");
    }
    return anzeige;
}

std::vector<TVerwarnungAnzeigeZeile> ZeigeVerwarnungen(TDetailpuffer& puffer) {
    // Sorted on each call, unlike the goals, so cautions with minute 0 come first.
    ordne(puffer.Verwarnungszeilen);
    std::vector<TVerwarnungAnzeigeZeile> zeilen;
    for (const TDetailEreignis& z : puffer.Verwarnungszeilen) {
        if (!z.inGebrauch() || z.Art != 'V') continue;
        TVerwarnungAnzeigeZeile zeile;
        zeile.Wappen = kleinesWappen(puffer, z);
        // These are the names under which the grid looks up the card pictures; another kind gets
        // no name.
        switch (z.TorOderKartenart) {
            case 1: zeile.Karte = QStringLiteral("RKARTE"); break;
            case 2: zeile.Karte = QStringLiteral("GRKARTE"); break;
            case 3: zeile.Karte = QStringLiteral("GKARTE"); break;
            case 4: zeile.Karte = QStringLiteral("ZEITSTRAFE"); break;
            default: break;
        }
        const int n = z.Kartenzaehler;
        // One digit is padded with two spaces to line up with two, so 7 stands under (12). A
        // counter of 0 or from 100 on shows a blank.
        if (n >= 1 && n <= 9) {
            zeile.Zaehler = QStringLiteral("  (") + QString::number(n) + QStringLiteral(")");
        } else if (n >= 10 && n <= 99) {
            zeile.Zaehler = QStringLiteral("(") + QString::number(n) + QStringLiteral(")");
        } else {
            zeile.Zaehler = QStringLiteral(" ");
        }
        zeile.Name = AnzeigeNameImSpiel(puffer, z.SpielerNummer, puffer.Spieldatum, SeiteDerZeile(puffer, z));
        zeile.Minute = MinutenText(z.Minute);
        // Every fifth yellow card is red, at 5, 10, 15 and so on; the test for n > 0 is needed
        // because 0 % 5 is 0 as well. Counters of the other card kinds stay as they are.
        zeile.RoteSchrift = z.TorOderKartenart == 3 && n > 0 && n % 5 == 0;
        zeilen.push_back(zeile);
    }
    return zeilen;
}
