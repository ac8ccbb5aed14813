#include "history/LigaMeistenPlatzverweiseForm.h"

#include <QLabel>
#include <QPushButton>

#include "history/LigaMeistenPlatzverweiseReport.h"
#include "platform/MyStringGrid.h"
#include "platform/Report.h"
#include "platform/Symbolbilder.h"
#include "shell/BefehlsRegister.h"

TLigaMeistenPlatzverweise::TLigaMeistenPlatzverweise(QWidget* eltern)
    : TAllzeitAnsicht({.objektName = QStringLiteral("LigaMeistenPlatzverweise"),
                       .titel = LigaMeistenPlatzverweise::Fenstertitel(),
                       .ausgabeTitel = LigaMeistenPlatzverweise::Ausgabetitel(),
                       .hilfe = 6380,
                       .zeitplan = Zeitplan::Verzoegert,
                       .sichtbareZeilen = 19,
                       .warteText = LigaMeistenPlatzverweise::WarteText(),
                       .timerIntervall = 1000},
                      eltern, QStringLiteral("S. &Historie"), true),
      rot_(LadeBitmap(QStringLiteral("RKARTE"))),
      gelbRot_(LadeBitmap(QStringLiteral("GRKARTE"))) {
    platzverweise_ = SpielerKnopf(QStringLiteral("&Platzverweise"), QStringLiteral("PlatzverweiseButton"),
                                  [] { return Befehlsregister().hatSpielerPlatzverweise(); });
    connect(platzverweise_, &QPushButton::clicked, this, &TLigaMeistenPlatzverweise::PlatzverweiseButtonClick);
    zurueck_ = findChild<QPushButton*>(QStringLiteral("ZurueckButton"));
    zurueck_->setEnabled(false);
}

void TLigaMeistenPlatzverweise::InitTabelle() {
    SetzeSpalten({QStringLiteral(" "), QStringLiteral("Name"), QStringLiteral("Gesamt"), QStringLiteral(" "),
                  QStringLiteral(" "), QStringLiteral("Letzter Verein"), QStringLiteral(" ")},
                 {6, 30, 8, 4, 4, 28, 3});
    for (const int spalte : {0, 2, 3, 4}) Grid()->SetSpaltenAusrichtung(spalte, Qt::AlignRight | Qt::AlignVCenter);
}

void TLigaMeistenPlatzverweise::BerechneStatistik(const Fortschritt& fortschritt) {
    const QString warten = LigaMeistenPlatzverweise::WarteText();
    statistik_.BerechneStatistik([this, &fortschritt, &warten](int saison, int saisons) {
        if (fortschritt) fortschritt(saison, saisons);
        InfoLabel()->setText(warten + QStringLiteral("\nSaison %1 von %2").arg(saison).arg(saisons));
        InfoLabel()->repaint();
    });
}

void TLigaMeistenPlatzverweise::FuelleTabelle() {
    if (statistik_.Zeilenanzahl() == 0) {
        ZeigeLeer(QString(LigaMeistenPlatzverweise::LeerText()).replace(u'\r', u'\n'));
        return;
    }
    ZeigeListeVon(statistik_, 6);
    zurueck_->setEnabled(true);
}

std::unique_ptr<report::Report> TLigaMeistenPlatzverweise::ErstelleReport() {
    auto bericht = std::make_unique<report::Report>(QPageLayout::Portrait, report::Einheit::ZehntelMm);
    BaueLigaMeistenPlatzverweiseReport(*bericht, statistik_);
    return bericht;
}

std::optional<TListenSpieler> TLigaMeistenPlatzverweise::Spieler(int k) const {
    if (k < 1 || k > statistik_.Zeilenanzahl()) return std::nullopt;
    return statistik_.HoleZeile(k).Spieler;
}

void TLigaMeistenPlatzverweise::ZeilenDoppelklick() {
    if (platzverweise_->isEnabled()) PlatzverweiseButtonClick();
}

void TLigaMeistenPlatzverweise::ZeichneKopfZelle(QPainter& maler, int spalte, const QRect& zelle) {
    if (spalte == 3) ZeichneBild(maler, zelle, rot_, QPoint(5, 3));
    if (spalte == 4) ZeichneBild(maler, zelle, gelbRot_, QPoint(4, 2));
}

void TLigaMeistenPlatzverweise::PlatzverweiseButtonClick() {
    const int zeile = GewaehlteZeile();
    if (zeile == 0 || !Befehlsregister().hatSpielerPlatzverweise()) return;
    Befehlsregister().oeffneSpielerPlatzverweise(
        this, LigaMeistenPlatzverweise::PlatzverweiseAufruf(statistik_.HoleZeile(zeile)));
}
