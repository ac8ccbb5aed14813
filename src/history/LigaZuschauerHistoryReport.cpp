/*
 * Builds the spectator history as a report whose layout depends on the mode and whose contents
 * come from the source. `SetzeModus` and `SetzeZeilenanzahl` must be called before `Erstelle`,
 * which fixes the mode, the number of rows and the sort title in the bands. League text, club and
 * rows are fetched later, through callbacks that refer to the source. The callback of the league
 * column also remembers what it printed last, in a state shared with the report's own
 * `vorDemDruck`.
 */
#include "history/LigaZuschauerHistoryReport.h"

#include <algorithm>

#include "platform/Report.h"
#include "platform/ReportMass.h"
#include "seasonstats/SaisonZuschauerUeberblick.h"

// The mode starts at 0, and `Erstelle` only asks whether it is `ModusVerein`; without a valid call
// here the report therefore gets the layout of mode 1.
void TLigaZuschauerHistoryReport::SetzeModus(std::uint8_t modus) {
    if (modus == ModusLiga || modus == ModusVerein) modus_ = modus;
}

// A negative count becomes 0, which gives a report without rows.
void TLigaZuschauerHistoryReport::SetzeZeilenanzahl(int zeilen) { zeilen_ = std::max(0, zeilen); }

// Items 0 and 1 share the title by season; an item outside 0 to 3 gives an empty title.
QString TLigaZuschauerHistoryReport::SortTitel(int item) {
    switch (item) {
        case 0:
        case 1:
            return QStringLiteral("Liga Zuschauer Historie, sortiert nach Saison");
        case 2:
            return QStringLiteral("Liga Zuschauer Historie, sortiert nach Zuschauerzahlen");
        case 3:
            return QStringLiteral("Liga Zuschauer Historie, sortiert nach Zuschauerschnitt");
        default:
            return {};
    }
}

std::unique_ptr<report::Report> TLigaZuschauerHistoryReport::Erstelle() const {
    auto bericht = std::make_unique<report::Report>(QPageLayout::Portrait, report::Einheit::Pixel96);
    bericht->schrift = report::schrift(10);
    const ZuschauerHistoryQuelle& quelle = quelle_;
    const bool verein = modus_ == ModusVerein;

    report::Band& kopf = bericht->seitenkopf(75);
    report::Label& liga = kopf.label(15, 10);
    liga.schrift = report::schrift(16, true);
    liga.textBeimDruck = [&quelle](const report::DruckKontext&) { return quelle.Kopfzeile(); };
    // Unlike the league text above, the sort title is read now, so a sort order changed after
    // `Erstelle` does not reach a report already built.
    kopf.label(15, 40, SortTitel(quelle.Sortierung()));
    kopf.linie(15, 60, 700, 60, 3);

    // The club title; in mode 1 only a narrow gap.
    report::Band& titel = bericht->seitenkopf(verein ? 60 : 10);
    if (verein) {
        report::Label& name = titel.labelZentriert(15, 697, 15);
        name.schrift = report::schrift(14, true);
        name.textBeimDruck = [&quelle](const report::DruckKontext&) {
            return QStringLiteral("Zuschauerstatistik für ") + quelle.Verein();
        };
    }

    // The framed captions; mode 1 drops the league column and moves the others left.
    report::Band& spalten = bericht->seitenkopf(45);
    spalten.rahmen(QRectF(25, 6, 665, 35), 2);
    const QFont kopfSchrift = report::schrift(11);
    // Every column stands 130 further left in mode 1: 307 becomes 177, 420 becomes 290 and 578
    // becomes 448. Captions and rows use the same edges, so a change here moves both.
    const double saisonLinks = verein ? 307 : 177;
    const double gesamtLinks = verein ? 420 : 290;
    const double gesamtRechts = gesamtLinks + 107;
    const double schnittLinks = verein ? 578 : 448;
    const double schnittRechts = schnittLinks + 100;
    if (verein) spalten.label(45, 14, QStringLiteral("Liga")).schrift = kopfSchrift;
    const QString saisonKopf = QStringLiteral("Saison");
    spalten.label(saisonLinks, 14, saisonKopf).schrift = kopfSchrift;
    // The heads of the counts right-aligned over their columns, as their numbers stand.
    const double nachSaison = saisonLinks + report::textBreite(saisonKopf, kopfSchrift, bericht->einheit()) + 10;
    report::spaltenkopf(spalten, bericht->einheit(), nachSaison, gesamtRechts, 14, QStringLiteral("Zuschauer Gesamt"),
                        Qt::AlignRight, kopfSchrift);
    report::spaltenkopf(spalten, bericht->einheit(), gesamtRechts + 10, schnittRechts, 14,
                        QStringLiteral("Zuschauerschnitt"), Qt::AlignRight, kopfSchrift);

    // The rows. In mode 2 a row names its league when it differs from the league named last
    // on the page, so the first row of every page names it again.
    struct Zustand {
        QString liga;
        int seite = 0;
    };
    // Held by a shared pointer because the callbacks outlive this function and must see the same
    // state.
    auto zustand = std::make_shared<Zustand>();
    // Each run starts from an empty state; otherwise a second run of the same report would begin
    // with the league and page left by the first.
    bericht->vorDemDruck = [zustand] { *zustand = Zustand{}; };
    report::Band& zeile = bericht->zeilenband(20, zeilen_);
    if (verein) {
        zeile.label(45, 2).textBeimDruck = [&quelle, zustand](const report::DruckKontext& k) {
            // A new page clears the remembered league. With the leagues A, A, B on page 1 and B at
            // the top of page 2, the column shows A, nothing, B and then B again.
            if (k.seite != zustand->seite) *zustand = Zustand{QString(), k.seite};
            const QString& name = quelle.HoleZeile(k.zeile).Liga;
            if (name == zustand->liga) return QString();
            zustand->liga = name;
            return name;
        };
    }
    report::Label& saison = zeile.label(saisonLinks, 2);
    report::Label& gesamt = zeile.labelRechts(gesamtLinks, gesamtRechts, 2);
    report::Label& schnitt = zeile.labelRechts(schnittLinks, schnittRechts, 2);
    zeile.vorDemDruck = [&quelle, &saison, &gesamt, &schnitt](report::Band&, const report::DruckKontext& k) {
        const ZuschauerHistoryZeile& z = quelle.HoleZeile(k.zeile);
        saison.text = z.Saison;
        gesamt.text = SaisonZuschauerUeberblick::ZuschauerText(z.Zuschauer);
        schnitt.text = SaisonZuschauerUeberblick::ZuschauerText(z.Schnitt);
    };

    report::Band& fuss = bericht->seitenfuss(40);
    fuss.linie(15, 15, 700, 15, 3);
    fuss.labelRechts(560, 700, 20).textBeimDruck = [](const report::DruckKontext& k) {
        return QStringLiteral("Seite ") + QString::number(k.seite);
    };
    return bericht;
}
