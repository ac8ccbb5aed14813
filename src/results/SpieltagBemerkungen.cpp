/*
 * Writes the remarks below a league table and puts the finished table page together.
 * ErstelleSeitenTabelle fetches the table for a matchday, lets ErstelleBemerkungen add the
 * remarks, and then sets trend arrows, colours and the annulment flag. The remarks come from
 * numbered templates and pass through one Bemerkungsliste, which collects the lines and at the
 * same time marks the affected clubs in the table itself. Club status comes first, then court
 * rulings, then play-off matches, and this order decides which lines survive when the list is
 * full.
 */
#include "results/SpieltagBemerkungen.h"

#include <algorithm>
#include <initializer_list>

#include "core/LigaRoutinen.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/VereinsLookups.h"

namespace {

// Callers use the position counted from 1 as the number, so a new text belongs at the end;
// inserting one would shift the numbers used below. Two spaces in a row mark a gap, except in
// number 15, which uses "##".
const char16_t* const Vorlagen[] = {
    u"* Es ist ein Sportgerichtsurteil (Ergebniswertung) vorhanden.",
    u"* Es ist ein Sportgerichtsurteil (Punktwertung) vorhanden.",
    u"* Es ist ein Sportgerichtsurteil (Null Punkte Wertung) vorhanden.",
    u" wurde  Punkt abgezogen.",
    u" wurden  Punkte abgezogen.",
    u" ist nicht aufgestiegen.",
    u" wurde die Lizenz entzogen.",
    u"Tabellenkorrektur für  liegt vor.",
    u"Freiwillige Lizenzrückgabe von ",
    u" wurde  Tor abgezogen.",
    u" wurden  Tore abgezogen.",
    u"Zwangsabstieg von ",
    u" wegen Insolvenz vom Spielbetrieb zurückgezogen.",
    u" vom Spielbetrieb zurückgezogen.",
    u"Entscheidungsspiel zwischen ## und ##.",
    u"Null Punkte Wertung für  am  Spieltag.",
    u"Null Punkte Wertung vom  Spieltag wurde in der Tabelle berücksichtigt.",
    u"Das Spiel von  für den  Spieltag wurde annuliert.",
    u"Die Spiele von  zwischen dem  und  Spieltag wurden annuliert.",
    u" ist wegen direktem Vergleich abgestiegen.",
    u" ist wegen direktem Vergleich nicht aufgestiegen.",
};

// A copy of a template with the values put into its gaps, one after the other.
QString gefuellt(int nummer, std::initializer_list<QString> werte, const QString& luecke = QStringLiteral("  ")) {
    // Each search starts behind the value just inserted, so a club name that contains the gap's
    // characters is not filled itself. Values for which no gap is left are dropped.
    QString text = Bemerkungsvorlage(nummer);
    qsizetype ab = 0;
    for (const QString& wert : werte) {
        const qsizetype stelle = text.indexOf(luecke, ab);
        if (stelle < 0) break;
        if (luecke == u"  ") {
            // The value goes between the two spaces, which leaves one on each side: " wurden
            // Punkte abgezogen." with 3 becomes " wurden 3 Punkte abgezogen." The marker "##" is
            // replaced as a whole instead.
            text.insert(stelle + 1, wert);
            ab = stelle + 1 + wert.size();
        } else {
            text.replace(stelle, luecke.size(), wert);
            ab = stelle + wert.size();
        }
    }
    return text;
}

// "12." for matchday 12.
QString spieltagMitPunkt(int spieltag) { return QString::number(spieltag) + u'.'; }

// Collects the remarks while writing the marks straight into the caller's table, which must
// outlive the list. The clubs stand in rows 1 to n_, so the table needs at least n_ + 1 elements.
class Bemerkungsliste {
public:
    explicit Bemerkungsliste(std::vector<TTabellenZeile>& tabelle, int vereine) : tabelle_(tabelle), n_(vereine) {}

    void zeile(const QString& text) {
        // Once the list is full, further lines are dropped without notice, but marks and the
        // annulment flag are still set.
        if (ergebnis_.Zeilen.size() < static_cast<std::size_t>(MaxBemerkungsZeilen)) {
            ergebnis_.Zeilen.push_back(text.left(MaxBemerkungsLaenge));
        }
    }
    bool hatZeile(std::uint16_t verein) const {
        for (int i = 1; i <= n_; ++i) {
            if (tabelle_[static_cast<std::size_t>(i)].VereinsNummer == verein) return true;
        }
        return false;
    }
    void markiere(std::uint16_t verein, int markierung) {
        for (int i = 1; i <= n_; ++i) {
            TTabellenZeile& z = tabelle_[static_cast<std::size_t>(i)];
            if (z.VereinsNummer == verein) z.Markierungen[static_cast<std::size_t>(markierung)] = 1;
        }
    }
    void annulierung() { ergebnis_.Annulierung = true; }
    // Moves the result out, so this has to be the last call on the list.
    TBemerkungen ergebnis() { return std::move(ergebnis_); }

private:
    std::vector<TTabellenZeile>& tabelle_;
    int n_;
    TBemerkungen ergebnis_;
};

// Gives at most one line for a ruling, seen from matchday d. The kind of ruling decides whether it
// shows from its matchday on, on that matchday alone or within a span of matchdays.
void urteilsZeile(Bemerkungsliste& liste, const TUrteil& u, int d) {
    // The club's name, looked up only for a ruling that gives a line.
    const auto name = [&u] { return VereinsName(u.Verein1); };
    const bool bisD = u.Spieltag <= d;
    // Rulings tested with amD need the club to be in the table as well; those tested with bisD
    // give their line even without a row to mark.
    const bool amD = u.Spieltag == d && liste.hatZeile(u.Verein1);
    switch (u.Urteilsart) {
        case Urteilsart::Punktabzug:
            if (!bisD) return;
            // Templates that follow a name begin with a space, so they are joined directly. One
            // point takes the singular text 4, other numbers the plural text 5.
            liste.zeile(name() + gefuellt(u.Punktabzug == 1 ? 4 : 5, {QString::number(u.Punktabzug)}));
            liste.markiere(u.Verein1, Markierung::Punktabzug);
            return;
        case Urteilsart::Lizenzentzug:
            if (!amD) return;
            if (u.Freiwillig == 1) {
                liste.zeile(Bemerkungsvorlage(9) + name());
                liste.markiere(u.Verein1, Markierung::FreiwilligeLizenzrueckgabe);
            } else {
                liste.zeile(name() + Bemerkungsvorlage(7));
                liste.markiere(u.Verein1, Markierung::LizenzentzugOderZwangsabstieg);
            }
            return;
        case Urteilsart::Zwangsabstieg:
            if (!amD) return;
            liste.zeile(Bemerkungsvorlage(12) + name());
            liste.markiere(u.Verein1, Markierung::LizenzentzugOderZwangsabstieg);
            return;
        case Urteilsart::NichtAufstieg:
            if (!amD) return;
            liste.zeile(name() + Bemerkungsvorlage(u.DirekterVergleich == 1 ? 21 : 6));
            liste.markiere(u.Verein1, Markierung::NichtAufstieg);
            return;
        case Urteilsart::Tabellenkorrektur:
            if (!bisD) return;
            liste.zeile(gefuellt(8, {name()}));
            liste.markiere(u.Verein1, Markierung::Tabellenkorrektur);
            return;
        case Urteilsart::Torabzug:
            if (!bisD) return;
            liste.zeile(name() + gefuellt(u.Torabzug == 1 ? 10 : 11, {QString::number(u.Torabzug)}));
            liste.markiere(u.Verein1, Markierung::Torabzug);
            return;
        case Urteilsart::NullPunkte:
            if (!bisD) return;
            // The goals of the ruling pick the club named: 2:0 names Verein1, 0:2 names Verein2,
            // and equal goals give the text without a club. No row is marked.
            if (u.Tore2 < u.Tore1) {
                liste.zeile(gefuellt(16, {name(), spieltagMitPunkt(u.Spieltag)}));
            } else if (u.Tore2 > u.Tore1) {
                liste.zeile(gefuellt(16, {VereinsName(u.Verein2), spieltagMitPunkt(u.Spieltag)}));
            } else {
                liste.zeile(gefuellt(17, {spieltagMitPunkt(u.Spieltag)}));
            }
            return;
        case Urteilsart::SpielAnnuliert:
            // Both ends belong to the span: a ruling from matchday 5 to 8 shows at d = 5, 6, 7 and
            // 8.
            if (u.VonSpieltag > d || d > u.BisSpieltag) return;
            if (u.VonSpieltag == u.BisSpieltag) {
                liste.zeile(gefuellt(18, {name(), spieltagMitPunkt(u.VonSpieltag)}));
            } else {
                liste.zeile(gefuellt(19, {name(), spieltagMitPunkt(u.VonSpieltag), spieltagMitPunkt(u.BisSpieltag)}));
            }
            // The flag travels with the remarks and is picked up by ErstelleSeitenTabelle.
            liste.annulierung();
            return;
        case Urteilsart::AbstiegDirekterVergleich:
            if (!amD) return;
            liste.zeile(name() + Bemerkungsvorlage(20));
            liste.markiere(u.Verein1, Markierung::AbstiegDirekterVergleich);
            return;
        default:
            return;
    }
}

}  // namespace

QString Bemerkungsvorlage(int nummer) {
    // A number outside the list gives an empty text instead of reading past the array.
    if (nummer < 1 || nummer > static_cast<int>(std::size(Vorlagen))) return {};
    return QString::fromUtf16(Vorlagen[nummer - 1]);
}

TBemerkungen ErstelleBemerkungen(TTabellenStand& stand, std::span<const TRelegationsHauptsatz> relegation,
                                 std::span<const TUrteil> urteile) {
    Bemerkungsliste liste(stand.Tabelle, stand.Vereine);
    for (int slot = 1; slot <= 24; ++slot) {
        const std::uint16_t verein = SaisonDaten.VereinsNummern[slot];
        if (verein == 0) continue;
        const char status = SaisonDaten.VereinsStatus[slot];
        if (status == 'I') liste.zeile(VereinsName(verein) + Bemerkungsvorlage(13));
        if (status == 'R') liste.zeile(VereinsName(verein) + Bemerkungsvorlage(14));
    }

    // Other kinds of table get no lines or marks from rulings. For the standard table, its last
    // matchday serves as d.
    if (stand.Art == Tabellenart::Standard) {
        for (const TUrteil& u : urteile) urteilsZeile(liste, u, stand.Bereich.LetzterSpieltag);
    }

    for (int paarung = 1; paarung <= 2; ++paarung) {
        const std::string_view andere = SaisonDaten.Relegation[paarung].AndereLigaExt.sv();
        // A blank extension is ruled out first, because it could otherwise equal a blank LigaExt.
        // The pairing counts only when its other league is the one now open.
        if (andere.find_first_not_of(' ') == std::string_view::npos || andere != LigaControl.LigaExt.sv()) continue;
        if (!RelegationsBilanz(paarung, relegation, stand.Tabelle)) continue;
        // The line names the clubs of the pairing's last match.
        const int erste = paarung == 1 ? 1001 : 1004;
        const TRelegationsHauptsatz* letztes = nullptr;
        for (const TRelegationsHauptsatz& s : relegation) {
            // The last fitting entry in the order of the list wins, whatever its number; entries
            // without a home club are passed over.
            if (s.Spielnummer >= erste && s.Spielnummer <= erste + 2 && s.HeimVerein != 0) letztes = &s;
        }
        if (letztes) {
            liste.zeile(gefuellt(15, {VereinsName(letztes->HeimVerein), VereinsName(letztes->GastVerein)},
                                 QStringLiteral("##")));
        }
    }
    return liste.ergebnis();
}

std::optional<QString> Urteilshinweis(const TSpieltagsSpiele& spiele, const QString& bisheriger) {
    // The first match with a ruling decides and later ones are not looked at. A ruling of another
    // kind keeps the text already shown, or gives a general one if there is none. No ruling at all
    // returns nullopt, which differs from an empty text.
    for (int k = 1; k < static_cast<int>(spiele.size()); ++k) {
        const std::uint8_t art = spiele[static_cast<std::size_t>(k)].Urteilsart;
        if (art == 0) continue;
        if (art == Urteilsart::Ergebniswertung) return Bemerkungsvorlage(1);
        if (art == Urteilsart::Punktwertung) return Bemerkungsvorlage(2);
        if (art == Urteilsart::NullPunkte) return Bemerkungsvorlage(3);
        return bisheriger.isEmpty() ? QStringLiteral("Es ist ein Sportgerichtsurteil vorhanden") : bisheriger;
    }
    return std::nullopt;
}

TSeitenTabelle ErstelleSeitenTabelle(TTabellenHistorien& historien, Tabellenart art, int gewaehlterSpieltag,
                                     std::span<const TRelegationsHauptsatz> relegation) {
    TabellenQuellen& quellen = historien.Quellen();
    TSeitenTabelle seite;
    seite.Stand = historien.Art(art).Stand(gewaehlterSpieltag);
    // A reference into the page being returned, so the marks and arrows set below end up in its
    // table.
    TTabellenStand& stand = seite.Stand;
    seite.Bemerkungen = ErstelleBemerkungen(stand, relegation, quellen.Urteile());
    const int d = stand.Bereich.LetzterSpieltag;
    SetzeTrendPfeile(d, stand.Vereine, stand.Tabelle, stand.Vortabelle);
    seite.Farben = Tabellenfarben(stand.Tabelle, stand.Vereine, RelegationAnstehend(relegation), quellen.Urteile());
    seite.Annulierung = seite.Bemerkungen.Annulierung;
    // A table may end on a matchday outside the range of Spieltage, and then there are no pairings
    // to look up.
    if (decltype(Spieltage)::gueltig(d)) {
        // An annulled match raises the flag even when no ruling gave a remark, and a flag already
        // set stays set.
        for (const TSpielpaarung& p : Spieltage[d].Paarungen) seite.Annulierung |= p.Spielstatus == 2;
    }
    return seite;
}
