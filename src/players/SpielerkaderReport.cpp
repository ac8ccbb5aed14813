#include "players/SpielerkaderReport.h"

#include <QFileInfo>
#include <QImage>
#include <array>

#include "core/BildLookups.h"
#include "core/Programmpfade.h"
#include "platform/Report.h"
#include "platform/ReportMass.h"
#include "players/SpielerkaderAnzeige.h"

namespace {

// The columns, in pixels of the page: left edges of the texts and right edges of the counters
// (games, goals, own goals), each as wide as its widest text in the row font and its head, in the
// heads' full size, over it.
// The card counts stand under the words of their one head, which ends at the last count.
constexpr std::array<double, 3> ZaehlerRechts{688, 730, 790};
constexpr double KartenEnde = 958;
constexpr double NameX = 40;
constexpr double FlaggeX = 320;
constexpr double GeburtX = 356;
constexpr double SeitX = 460;
constexpr double PositionX = 572;
constexpr double PositionEnde = 634;
constexpr double StatusX = 968;

QString statusWort(char status) {
    switch (status) {
    case 'T': return QStringLiteral("Transfer");
    case 'G': return QStringLiteral("Ausgeliehen");
    case 'V': return QStringLiteral("Vertrag aufgelöst");
    default: return {};
    }
}

QImage flagge(const QString& kuerzel) {
    const QString code = kuerzel.trimmed();
    if (code.isEmpty() || !IstEinfacherDateiname(code)) return {};
    const QString datei = FlaggenPfad + code + QStringLiteral(".gif");
    return QFileInfo::exists(datei) ? QImage(datei) : QImage();
}

}  // namespace

void BaueSpielerkaderReport(report::Report& bericht, const SpielerkaderAnzeige& kader, const QString& titel,
                            const QString& vereinsName) {
    bericht.setzeRaender(QMarginsF(12, 8, 8, 8));
    bericht.schrift = report::schrift(10);

    report::Band& kopf = bericht.seitenkopf(96);
    kopf.label(0, 0, titel).schrift = report::schrift(16, true);
    kopf.label(0, 30, QStringLiteral("Spielerkader: ") + vereinsName).schrift =
        report::schrift(12, true);
    kopf.strich(54, 2);
    kopf.rahmen(QRectF(0, 62, kopf.breite(), 26));
    // Each head over its own column, left-aligned over texts and right-aligned over counters, in a
    // smaller font where the column is narrower than the head.
    QFont fett = bericht.schrift;
    fett.setBold(true);
    const auto kopfTitel = [&kopf, &bericht, &fett](double links, double rechts, const char* text, Qt::Alignment ausrichtung) {
        report::spaltenkopf(kopf, bericht.einheit(), links, rechts, 67, QString::fromUtf8(text), ausrichtung, fett);
    };
    kopfTitel(4, FlaggeX, "R.Nr. Name", Qt::AlignLeft);
    kopfTitel(FlaggeX, GeburtX, "Nat.", Qt::AlignLeft);
    kopfTitel(GeburtX, SeitX - 5, "Geb.Datum", Qt::AlignLeft);
    kopfTitel(SeitX, PositionX - 5, "Im Verein seit", Qt::AlignLeft);
    kopfTitel(PositionX, PositionEnde, "Position", Qt::AlignLeft);
    const std::array<const char*, 3> zaehler{"Spiele", "Tore", "Eg-Tore"};
    for (std::size_t i = 0; i < zaehler.size(); ++i)
        kopfTitel(i == 0 ? PositionEnde + 5 : ZaehlerRechts[i - 1] + 5, ZaehlerRechts[i], zaehler[i], Qt::AlignRight);
    const QString karten = QStringLiteral("Gelbe   Gelb-Rot   Rot");
    const double kartenLinks = KartenEnde - report::textBreite(karten, fett, bericht.einheit());
    kopf.label(kartenLinks, 67, karten).schrift = fett;
    const auto ende = [&](const QString& bis) { return kartenLinks + report::textBreite(bis, fett, bericht.einheit()); };
    const std::array<double, 6> rechts{ZaehlerRechts[0], ZaehlerRechts[1], ZaehlerRechts[2],
                                       ende(QStringLiteral("Gelbe")), ende(QStringLiteral("Gelbe   Gelb-Rot")),
                                       KartenEnde};

    report::Band& zeile = bericht.zeilenband(20, kader.Zeilenanzahl());
    report::Label& nummer = zeile.labelRechts(0, 30, 2);
    report::Label& name = zeile.label(QRectF(NameX, 2, FlaggeX - 4 - NameX, 0), QString(), Qt::AlignLeft | Qt::AlignTop);
    report::Bild& bild = zeile.bild(QRectF(FlaggeX, 3, 23, 15), report::BildModus::Gestreckt);
    report::Label& geburt = zeile.label(GeburtX, 2);
    report::Label& seit = zeile.label(SeitX, 2);
    report::Label& position = zeile.label(PositionX, 2);
    std::array<report::Label*, 6> zahlen{};
    for (std::size_t i = 0; i < zahlen.size(); ++i) zahlen[i] = &zeile.labelRechts(rechts[i] - 50, rechts[i], 2);
    // The status words in one font: the row font, smaller where the longest would run past the page.
    report::Label& status =
        zeile.label(QRectF(StatusX, 2, zeile.breite() - StatusX, 0), statusWort('V'), Qt::AlignLeft | Qt::AlignTop);
    report::passeEin(status, bericht.einheit());
    zeile.vorDemDruck = [&kader, &nummer, &name, &bild, &geburt, &seit, &position, zahlen, &status](
                            report::Band&, const report::DruckKontext& k) {
        const TKaderZeile z = kader.HoleZeile(k.zeile);
        const QStringList c = kader.Zellen(k.zeile);
        QString text = SpielerkaderAnzeige::AnzeigeName(z);
        if (!z.Spieler.Vorname.q().trimmed().isEmpty()) text += QStringLiteral(", ") + z.Spieler.Vorname.q();
        name.text = text.left(42);
        nummer.text = c[0].trimmed().isEmpty() ? QStringLiteral(" ") : c[0].trimmed();
        bild.bild = flagge(z.Spieler.Nationalitaet1.q());
        geburt.text = c[4];
        seit.text = c[5];
        position.text = c[6].trimmed();
        const std::array<int, 6> spalte{7, 8, 9, 10, 11, 12};
        for (std::size_t i = 0; i < zahlen.size(); ++i) zahlen[i]->text = c[spalte[i]].trimmed();
        status.text = statusWort(kader.Eintrag(k.zeile).KaderStatus);
    };

    report::Band& fuss = bericht.seitenfuss(36);
    fuss.strich(4, 1);
    fuss.seitenzahl(0, 12).ausrichtung = Qt::AlignRight | Qt::AlignTop;
}
