/*
 * Gathers one club's European entries from all seasons found and presents them as grid rows, as an
 * 80-column text or as a printed report. SammleVereinsTeilnahmen builds the vector; the three
 * presenters only read it. Each of them shows a season only where it differs from the row before,
 * so entries of one season have to stay next to each other. The report fills its rows while
 * printing, after its builder has returned, so the vector passed to it has to live until then.
 */
#include "seasonextras/VereinsTeilnahmen.h"

#include <memory>

#include "core/Cp1252.h"
#include "core/SeitenweiseAusgabe.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TLigaSaisonListClass.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"
#include "platform/Report.h"
#include "platform/Symbolbilder.h"

namespace {

const QString kSieger = QStringLiteral("Sieger");

// The extension of the league whose club file league `ext` uses; `ext` itself when no league of
// the index has it.
std::string stammExt(std::string_view ext) {
    // The league index is counted from 1, and the first league with the extension decides.
    for (std::size_t i = 1; i <= LigenInListe(); ++i) {
        if (LigaListe[i].LigaExt.sv() == ext) return std::string(LigaListe[i].StammExt.sv());
    }
    return std::string(ext);
}

// Whether club numbers of the two leagues name the same clubs: a participation without extension
// belongs to the season's own league.
bool gleicheVereinsdatei(std::string_view teilnahme, std::string_view saison) {
    // The index is searched only when the extensions differ; two leagues then still match if both
    // take their clubs from the same club file.
    return teilnahme.empty() || teilnahme == saison || stammExt(teilnahme) == stammExt(saison);
}

}  // namespace

std::vector<TVereinsTeilnahme> SammleVereinsTeilnahmen(std::uint16_t verein) {
    std::vector<TVereinsTeilnahme> teilnahmen;
    TUEFA_Wettbewerb store;
    TLigaSaisonList saisons(LigaControl);
    // The path has to be set before Suchen, which looks for the participation files there.
    saisons.SuchPfad = LigaControl.DatenPfad;
    saisons.Suchen(QStringLiteral("*U."));
    std::uint16_t gesucht = verein;
    for (int i = 1; i <= saisons.AnzahlSaisons(); ++i) {
        const TLigaSaisonEintrag e = saisons.Eintrag(i);
        // The number is carried along: each season starts from the number found for the season
        // before, not from `verein`. The line therefore has to run for each season in list order,
        // even where the club has no entry.
        gesucht = VereinsNummerZurSaison(e.Saison.sv(), gesucht);
        // One store serves all seasons, so the order is fixed: load the season, filter by club,
        // then read the hits, which are counted from 1.
        store.WettbewerbeDerSaison(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad);
        store.FilterVerein(gesucht);
        for (int k = 1; k <= store.FilterAnzahl(); ++k) {
            const TWettbewerbsAnzeige t = store.FilterEintrag(static_cast<std::uint8_t>(k));
            // A club of another league under the same number is another club.
            if (!gleicheVereinsdatei(cp1252::vonQString(t.VereinsLigaExt.trimmed()), e.LigaExt.sv())) continue;
            teilnahmen.push_back({e.Saison.q(), t});
        }
    }
    return teilnahmen;
}

std::vector<QStringList> VereinsTeilnahmenZeilen(const std::vector<TVereinsTeilnahme>& teilnahmen) {
    std::vector<QStringList> zeilen;
    QString vorher;
    for (std::size_t i = 0; i < teilnahmen.size(); ++i) {
        const TVereinsTeilnahme& t = teilnahmen[i];
        // Rows of seasons A, A, B show A, nothing, B.
        zeilen.push_back({i == 0 || t.Saison != vorher ? t.Saison : QString(), t.Teilnahme.Wettbewerb,
                          t.Teilnahme.Gewonnen == 1 ? QString(6, u' ') + kSieger : t.Teilnahme.Runde});
        vorher = t.Saison;
    }
    return zeilen;
}

int VereinsTeilnahmenExport(const std::vector<TVereinsTeilnahme>& teilnahmen, const QString& vereinsTitel) {
    SeitenweiseAusgabe aus({.Breite = 80,
                            .Kopfzeilen = 9,
                            .Wiederholung = {1, 2, 3, 4, 5, 6, 7, 8},
                            .LetzteEintragszeile = 58,
                            .RegelLaenge = 80,
                            .SeitenSpalte = 74});
    aus.kopf(2).einfuegen(1, QStringLiteral("UEFA Wettbewerb teilnahme eines Vereins"));
    aus.kopf(4).einfuegen(1, QString(80, u'_'));
    const QString titel = QStringLiteral("UEFA Wettbewerb teilnahme von ") + vereinsTitel;
    aus.kopf(6).einfuegen(ZentrierteSpalte(5, 74, static_cast<int>(titel.size())), titel);
    AusgabeZeile& ueberschrift = aus.kopf(8);
    ueberschrift.einfuegen(7, QStringLiteral("Saison"));
    ueberschrift.einfuegen(16, QStringLiteral("UEFA Wettbewerb"));
    ueberschrift.einfuegen(49, QStringLiteral("Ausgeschieden"));
    // 68 characters from column 7 end at column 74, the right edge also used for centring the
    // title.
    aus.kopf(9).einfuegen(7, QString(68, u'_'));

    QString letzte;
    for (const TVereinsTeilnahme& t : teilnahmen) {
        AusgabeZeile& zeile = aus.neueZeile();
        // The comparison runs on across page breaks, so a season continued on a new page is not
        // named again there.
        if (t.Saison != letzte) zeile.einfuegen(7, t.Saison);
        letzte = t.Saison;
        zeile.einfuegen(16, t.Teilnahme.Wettbewerb);
        if (t.Teilnahme.Gewonnen == 1) {
            zeile.einfuegen(49, QStringLiteral("- - - S i e g e r - - -"));
        } else if (!t.Teilnahme.Runde.isEmpty()) {
            zeile.einfuegen(49, t.Teilnahme.Runde);
        }
    }
    return aus.abschliessen();
}

void BaueVereinsTeilnahmenReport(report::Report& bericht, const std::vector<TVereinsTeilnahme>& teilnahmen,
                                 const QString& ligaName, const QString& vereinsTitel) {
    bericht.schrift = report::schrift(10);
    const double b = bericht.breite();
    report::Band& kopf = bericht.seitenkopf(300);
    kopf.label(0, 0, ligaName).schrift = report::schrift(16, true);
    kopf.strich(90, 5);
    kopf.labelZentriert(0, b, 130, QStringLiteral("UEFA Wettbewerb teilnahme von ") + vereinsTitel).schrift =
        report::schrift(12, true);
    kopf.rahmen(QRectF(0, 210, b, 70));
    kopf.label(20, 230, QStringLiteral("Saison       UEFA Wettbewerb")).schrift.setBold(true);
    kopf.label(1190, 230, QStringLiteral("Ausgeschieden")).schrift.setBold(true);

    const QImage pokal = LadeBitmap(QStringLiteral("SIEGERPOKAL")).toImage();
    // Both print callbacks share this text and run after this function has returned, so it lives
    // on the heap and is owned by the callbacks.
    auto letzteSaison = std::make_shared<QString>();
    // Cleared before each run: with a single season in the list, a second run would otherwise find
    // it still noted from the first and leave the season out altogether.
    bericht.vorDemDruck = [letzteSaison] { letzteSaison->clear(); };
    report::Band& zeile = bericht.zeilenband(60, static_cast<int>(teilnahmen.size()));
    report::Label& saison = zeile.label(20, 10);
    report::Label& wettbewerb = zeile.label(250, 10);
    report::Label& ausgeschieden = zeile.label(1190, 10);
    report::Bild& bild = zeile.bild(QRectF(1190, 0, 60, 60), report::BildModus::Proportional);
    // `teilnahmen` and the band's elements are captured by reference and have to outlive the
    // printing; the trophy is a local and is therefore captured by value.
    zeile.vorDemDruck = [&teilnahmen, letzteSaison, &saison, &wettbewerb, &ausgeschieden, &bild, pokal](
                            report::Band&, const report::DruckKontext& k) {
        // Rows are counted from 1. A row number of 0 would wrap to a huge index, which the size
        // test below turns into an empty row.
        const auto r = static_cast<std::size_t>(k.zeile - 1);
        const TVereinsTeilnahme t = r < teilnahmen.size() ? teilnahmen[r] : TVereinsTeilnahme{};
        saison.text = t.Saison != *letzteSaison ? t.Saison : QString();
        *letzteSaison = t.Saison;
        wettbewerb.text = t.Teilnahme.Wettbewerb;
        const bool sieger = t.Teilnahme.Gewonnen == 1;
        ausgeschieden.text = sieger ? kSieger : t.Teilnahme.Runde;
        // The same label serves all rows, so its position is set both ways: a winner's text moves
        // right past the 60 wide trophy plus a gap of 10 (1190 + 70 = 1260), other rows go back to
        // 1190.
        ausgeschieden.rahmen.moveLeft(sieger ? 1260 : 1190);
        // The empty image removes the trophy left from a winning row before.
        bild.bild = sieger ? pokal : QImage();
    };

    report::Band& fuss = bericht.seitenfuss(80);
    fuss.strich(10, 3);
    report::Label& seite = fuss.seitenzahl(0, 25);
    // The label spans the full page width so that right alignment puts the page number at the
    // right margin.
    seite.rahmen.setWidth(b);
    seite.ausrichtung = Qt::AlignRight | Qt::AlignTop;
}
