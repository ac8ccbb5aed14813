#include "players/SpielerkaderReport.h"

#include <QFileInfo>
#include <QImage>
#include <array>

#include "core/BildLookups.h"
#include "core/Programmpfade.h"
#include "platform/Report.h"
#include "players/SpielerkaderAnzeige.h"

namespace {

// The right edges of the counters: games, goals, own goals, yellow, yellow-red, red.
constexpr std::array<double, 6> Rechts{600, 660, 730, 800, 870, 920};
constexpr double NameX = 42;
constexpr double FlaggeX = 330;
constexpr double GeburtX = 365;
constexpr double SeitX = 455;
constexpr double PositionX = 535;
constexpr double StatusX = 940;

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
    bericht.schrift = report::schrift(QStringLiteral("Arial"), 11);

    report::Band& kopf = bericht.seitenkopf(96);
    kopf.label(0, 0, titel).schrift = report::schrift(QStringLiteral("Arial"), 16, true);
    kopf.label(0, 30, QStringLiteral("Spielerkader: ") + vereinsName).schrift =
        report::schrift(QStringLiteral("Arial"), 12, true);
    kopf.strich(54, 2);
    kopf.rahmen(QRectF(0, 62, kopf.breite(), 26));
    const std::array<std::pair<double, const char*>, 5> spalten{{{4, "R.Nr. Name"},
                                                                 {FlaggeX, "Nat.  Geb.Datum    Im Verein seit"},
                                                                 {PositionX, "Position     Spiele"},
                                                                 {Rechts[1] - 30, "Tore   Eg-Tore"},
                                                                 {Rechts[3] - 40, "Gelbe   Gelb-Rot   Rot"}}};
    for (const auto& [x, text] : spalten) kopf.label(x, 67, QString::fromUtf8(text)).schrift.setBold(true);

    report::Band& zeile = bericht.zeilenband(20, kader.Zeilenanzahl());
    report::Label& nummer = zeile.labelRechts(0, 30, 2);
    report::Label& name = zeile.label(NameX, 2);
    report::Bild& bild = zeile.bild(QRectF(FlaggeX, 3, 23, 15), report::BildModus::Gestreckt);
    report::Label& geburt = zeile.label(GeburtX, 2);
    report::Label& seit = zeile.label(SeitX, 2);
    report::Label& position = zeile.label(PositionX, 2);
    std::array<report::Label*, 6> zahlen{};
    for (std::size_t i = 0; i < zahlen.size(); ++i) zahlen[i] = &zeile.labelRechts(Rechts[i] - 50, Rechts[i], 2);
    report::Label& status = zeile.label(StatusX, 2);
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
