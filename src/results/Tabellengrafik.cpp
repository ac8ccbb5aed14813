/*
 * Turns the season in memory into the points of the position chart. BerechneTabellengrafik takes
 * the table after each matchday from the shared history, mixes in later matchdays already played
 * in part, looks up the club's row and mirrors its place so that better places get higher values.
 * For 1991/92 rundenverlauf then loads the round league over the season model and appends its
 * points, starting from the main league's last table if need be. The order counts: whatever is
 * needed of the main season must be read before that load.
 */
#include "results/Tabellengrafik.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "core/Cp1252.h"
#include "core/DatumRoutinen.h"
#include "core/LigaAuswahl.h"
#include "core/LigaBackup.h"
#include "core/LigaLookups.h"
#include "core/SaisonDateien.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TSportgerichtClass.h"
#include "core/TStatistikSaetze.h"
#include "core/VereinsLookups.h"
#include "results/TabellenHistorie.h"

namespace {

constexpr int MaxRundenZeilen = 12;
// Moves a relegation round below the main league's upper six places: with 20 places, first in the
// round gives 20 - 1 + 1 - 6 = 14, which the left axis labels as place 7.
constexpr int AbstiegsrundenVersatz = 6;
constexpr int MaxTitel = 75;

// Year first makes plain text comparison chronological: 24121991 becomes 19911224. An empty date
// stays empty and so sorts before every real one.
QString jjjjmmtt(const QString& ttmmjjjj) {
    return ttmmjjjj.isEmpty() ? QString() : DatumUmwandeln(QStringLiteral("JJJJMMTT"), QStringLiteral("TTMMJJJJ"), ttmmjjjj);
}

// A later matchday with matches played in advance, and the date of its earliest such match.
struct Vorgezogen {
    QString Datum;  // "JJJJMMTT"
    int Spieltag;
};

// The later matchdays of `von` to `bis` with played matches, each once at its earliest played
// match, ordered by that date (equal dates keep the matchday order).
std::vector<Vorgezogen> vorgezogeneSpieltage(int von, int bis, TabellenQuellen& quellen) {
    std::vector<Vorgezogen> liste;
    for (const TTabellenSpiel& s : TSpieltagTabelleNeu::VorgezogeneSpieleErmitteln(von, bis, quellen)) {
        const QString datum = jjjjmmtt(s.Datum.q());
        auto it = std::find_if(liste.begin(), liste.end(), [&](const Vorgezogen& v) { return v.Spieltag == s.Spieltag; });
        if (it == liste.end()) {
            liste.push_back({datum, s.Spieltag});
        } else if (datum < it->Datum) {
            it->Datum = datum;
        }
    }
    // BerechneTabellengrafik walks this list once with an index that never goes back, so a date
    // out of order would hold up those behind it.
    std::stable_sort(liste.begin(), liste.end(), [](const Vorgezogen& a, const Vorgezogen& b) { return a.Datum < b.Datum; });
    return liste;
}

// The round of 1991/92 the club played after the main season: the round league made current
// (name, extension, directories of its own; season and flag kept), its season loaded, and its
// matchdays charted in green below the main league's places.
void rundenverlauf(const TabellengrafikAufruf& aufruf, const std::vector<TTabellenZeile>& haupt, int plaetze,
                   TabellengrafikDaten& daten) {
    const QString gross = aufruf.RundenLigaName.toUpper();
    // Promotion is tested first, so a name holding both words counts as a promotion round and gets
    // no offset. A name with neither leaves the chart without round and legend.
    const bool abstieg = !gross.contains(QStringLiteral("AUFSTIEGSR")) && gross.contains(QStringLiteral("ABSTIEGSR"));
    if (!abstieg && !gross.contains(QStringLiteral("AUFSTIEGSR"))) return;

    // Holds the main league's LigaControl until the function ends; no line below puts it back once
    // the round's fields are set.
    const LigaControlSicherung sicherung;
    const std::string rundenName = cp1252::vonQString(aufruf.RundenLigaName);
    WaehleLiga(rundenName);
    const TLigaControl runde = LigaControl;
    // WaehleLiga has filled the global, from which `runde` was copied. Going back to the saved
    // state first and then taking over single fields is what keeps the main league's season.
    LigaControl = sicherung.gesichert();
    if (runde.LigaName.empty()) return;  // not in the league index: no round to chart
    LigaControl.LigaName = runde.LigaName;
    LigaControl.LigaExt = runde.LigaExt;
    LigaControl.DatenPfad = runde.DatenPfad;
    LigaControl.SpielerBilderPfad = runde.SpielerBilderPfad;
    if (const std::optional<std::string> basis = IstAufAbstiegsrunde(runde.LigaName.sv())) {
        LigaControl.IstRundenliga = 1;
        LigaControl.RundenStammExt = *basis;
    }

    // From here on the season model no longer describes the main league, which is why its last
    // table and number of places come in as arguments.
    ClearSaisonDaten();
    ClearSpieltage();
    ClearStarttabelle();
    Sportgericht.Leeren();
    const TLigaControl& lc = LigaControl;
    LadeSaisonDaten(lc.Saison.sv(), lc.LigaExt.sv(), lc.DatenPfad);
    LadeSpieltage(lc.Saison.sv(), lc.LigaExt.sv(), lc.DatenPfad);
    Sportgericht.Oeffnen(lc.Saison.sv(), lc.LigaExt.sv(), lc.DatenPfad);

    TabellenQuellen quellen;
    const TPunkteregel regel = PunkteregelDerSaison();
    // A round with starting values of its own begins with them; otherwise it carries on from a
    // copy of the main league's last table, and `haupt` stays unchanged.
    TabellenVerlauf verlauf(quellen.Startwerte() ? TSpieltagTabelleNeu::Ausgangstabelle(regel, quellen) : haupt, quellen,
                            aufruf.TabellenArt, regel);
    const TTabellenBereich b = TSpieltagTabelleNeu::Bereich(aufruf.TabellenArt, SaisonDaten.AktuellerSpieltag);
    for (int f = b.ErsterSpieltag; f <= b.LetzterSpieltag; ++f) {
        verlauf.addiere(f);
        verlauf.sortiere();
        const int p = verlauf.platz(MaxRundenZeilen, aufruf.VereinsNummer);
        if (p == 0) continue;
        const int wert = plaetze - p + 1 - (abstieg ? AbstiegsrundenVersatz : 0);
        daten.Punkte.push_back({RundenLabel(f), wert, Grafikfarbe::Gruen});
    }
    daten.MitLegende = true;
    // LigaControl names the round by now, so the main league's name has to come from the saved
    // state.
    daten.LegendeLiga = sicherung.gesichert().LigaName.q();
    daten.LegendeRunde = aufruf.RundenLigaName;
}

}  // namespace

// `quellen` is kept as a reference and must outlive this object; the rows are its own.
TabellenVerlauf::TabellenVerlauf(std::vector<TTabellenZeile> zeilen, TabellenQuellen& quellen, Tabellenart art,
                                 TPunkteregel regel)
    : zeilen_(std::move(zeilen)), quellen_(quellen), art_(art), regel_(regel) {}

// The matches must be in `spiele_` before they are counted, as BerechneTabelle reads them from
// there.
void TabellenVerlauf::addiere(int spieltag) {
    TSpieltagTabelleNeu::LadeSpieltag(spieltag, spiele_, quellen_);
    TSpieltagTabelleNeu::BerechneTabelle(spieltag, anzahl(), regel_.Sieg, regel_.Unentschieden, art_, spiele_, zeilen_,
                                         quellen_);
}

// Needed between addiere and platz: sorting also sets EigenerRang, from which platz finds shared
// ranks.
void TabellenVerlauf::sortiere() { TSpieltagTabelleNeu::SortiereTabelle(anzahl(), zeilen_); }

int TabellenVerlauf::platz(int bisZeile, std::uint16_t verein) const {
    return TabellenPlatz(zeilen_, std::min(bisZeile, anzahl()), verein);
}

QString SpieltagsLabel(int spieltag, bool ohnePunkt) {
    QString text = QString::number(spieltag);
    if (!ohnePunkt) text += u'.';
    // The cut only shows from 100 on, where the dot is lost: 34 gives "34.", 100 gives "100".
    return text.left(3);
}

QString RundenLabel(int spieltag) { return (QString::number(spieltag) + QStringLiteral("A.")).left(3); }

int TabellenPlatz(std::span<const TTabellenZeile> zeilen, int anzahl, std::uint16_t verein) {
    // Row 0 is no place, so the last usable index is the size less one; an empty table gives -1
    // and the result 0.
    const int bis = std::min<int>(anzahl, static_cast<int>(zeilen.size()) - 1);
    for (int i = 1; i <= bis; ++i) {
        if (zeilen[static_cast<std::size_t>(i)].VereinsNummer != verein) continue;
        // Climbs over rows without a rank of their own: if rows 3, 4 and 5 have EigenerRang 1, 0,
        // 0, a club in row 5 is given place 3.
        int p = i;
        while (p > 1 && zeilen[static_cast<std::size_t>(p)].EigenerRang == 0) --p;
        return p;
    }
    return 0;
}

QString TabellengrafikTitel(std::uint16_t verein, const QString& vorgabeName, Tabellenart art) {
    QString titel = QStringLiteral("Saisonverlauf für ") + VereinsName(verein);
    if (art != Tabellenart::Standard) titel += QStringLiteral(" (") + TabellenartText(art) + u')';
    const std::uint16_t a = VereinsNummerVonName(vorgabeName);
    const std::uint16_t b = AktuelleVereinsNummer(verein);
    const std::uint16_t d = verein;
    // `a` is the club of the caller's name, `b` the newest club number and `d` the club charted.
    // With d = b = 40 and a = 12 the title adds club 12 as former name; with a = d = 12 and b = 40
    // it adds club 40 as today's. Three different numbers add nothing.
    if (b == d && a != b) {
        titel += QStringLiteral(" (ehemals ") + VereinsName(a) + u')';
    } else if ((a == b && a != d) || (a == d && b != d)) {
        titel += QStringLiteral(" (heute ") + VereinsName(b) + u')';
    }
    return titel.left(MaxTitel);
}

TabellengrafikDaten BerechneTabellengrafik(const TabellengrafikAufruf& aufruf) {
    TabellengrafikDaten daten;
    daten.Kopf = LigaControl.LigaName.q() + QStringLiteral(" Saison ") + LigaControl.Saison.q();
    daten.Titel = TabellengrafikTitel(aufruf.VereinsNummer, aufruf.VereinsName, aufruf.TabellenArt);
    daten.Plaetze = std::max(SaisonDaten.AnzahlVereine, SaisonDaten.ZweiteVereinsanzahl);

    // The values of the main season are kept in locals because the loop for the rest of the axis
    // runs after the round may have replaced SaisonDaten.
    const int aktuell = SaisonDaten.AktuellerSpieltag;
    const bool ohnePunkt = aktuell > 43;
    const int absteiger = SaisonDaten.AnzahlAbsteiger;
    const int vereine = SaisonDaten.AnzahlVereine;
    daten.Balken = aktuell < 3;
    const TTabellenBereich b = TSpieltagTabelleNeu::Bereich(aufruf.TabellenArt, aktuell);
    const int letzter = std::min(b.LetzterSpieltag, static_cast<int>(Spieltage.groesse));
    const int achsenende = std::min(b.Erweiterungsende, static_cast<int>(Spieltage.groesse));

    const std::shared_ptr<TTabellenHistorien> historien = TTabellenHistorien::DerSaison();
    TTabellenHistorie& historie = historien->Art(aufruf.TabellenArt);
    // Looks only at matchdays past the last one charted; those up to `letzter` have a step of
    // their own.
    const std::vector<Vorgezogen> vorgezogen = vorgezogeneSpieltage(letzter + 1, achsenende, historien->Quellen());
    // Both the index of the next matchday to let in and the count of those already in.
    std::size_t naechster = 0;
    // The table after the last step; before the first, the rows as they start.
    std::vector<TTabellenZeile> tabelle = historie.Zeilen(historie.ErsterSpieltag() - 1);
    for (int f = std::max(b.ErsterSpieltag, 1); f <= letzter; ++f) {
        // The comparison is strict: a match of 19911002 counts at a matchday dated 19911005, one
        // of 19911005 only at a later date. A matchday without a date lets nothing new in.
        const QString datum = jjjjmmtt(Spieltage[f].Datum.q());
        while (naechster < vorgezogen.size() && vorgezogen[naechster].Datum < datum) ++naechster;
        if (naechster == 0) {
            tabelle = historie.Tabelle(f);
        } else {
            // The later matchdays played by then count as well.
            tabelle = historie.Zeilen(f);
            // `tabelle` was just set afresh from the history, so all matchdays let in so far are
            // added again at every step without counting twice.
            for (std::size_t v = 0; v < naechster; ++v) {
                const int m = vorgezogen[v].Spieltag;
                TSpieltagTabelleNeu::AddiereSpieltage(m, m, historie.Vereine(), historie.Punkte(), aufruf.TabellenArt,
                                                      tabelle, historien->Quellen());
            }
            TSpieltagTabelleNeu::SortiereTabelle(historie.Vereine(), tabelle);
        }
        const int p = TabellenPlatz(tabelle, std::min(vereine, historie.Vereine()), aufruf.VereinsNummer);
        if (p == 0) continue;
        const int wert = daten.Plaetze - p + 1;
        // With 18 places and 3 relegated clubs, place 16 has the value 3 and is red, place 15 has
        // 4 and is blue.
        daten.Punkte.push_back({SpieltagsLabel(f, ohnePunkt), wert, wert <= absteiger ? Grafikfarbe::Rot : Grafikfarbe::Blau});
    }

    const bool runde = aufruf.MitRunde && LigaControl.Saison == std::string_view("1991/92");
    // Runs after the main loop because it needs the final `tabelle`, and its points must follow
    // those of the main season on the axis.
    if (runde) rundenverlauf(aufruf, tabelle, daten.Plaetze, daten);

    // Matchdays still to come get value 0: they widen the axis but draw nothing.
    for (int f = letzter + 1; f <= achsenende; ++f) daten.Punkte.push_back({SpieltagsLabel(f, ohnePunkt), 0, Grafikfarbe::Blau});
    return daten;
}
