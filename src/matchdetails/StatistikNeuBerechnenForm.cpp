/*
 * Lets the user start a rebuild of the statistics for the selected league and shows its progress.
 * The constructor checks whether a season with a detail index exists, which decides both the
 * explanation and whether Start can be used. The rebuild runs inside the click handler and reports
 * each step back through zeigeSchritt, so the window's event loop stands still until it ends; the
 * buttons are locked during that time.
 */
#include "matchdetails/StatistikNeuBerechnenForm.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/IoFehler.h"
#include "matchdetails/StatistikNeuBerechnung.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/Schriftmass.h"
#include "shell/Ansichtskopf.h"

namespace {

constexpr int HilfeKontext = 9010;

const QString Erklaerung = QStringLiteral(
    "Die Neuberechnung der Schiedsrichter-, Trainer-, Torschützen- und\rSpieltagstatistik wird durch Drücken des "
    "Start Button gestartet.\r\rNeuberechnet wird:\rSchiedsrichterstatistik\rTrainerstatistik\r"
    "Torschützenstatistik\rSpieltagstatistik\rAnzahl der Verwarnungen pro Spieler\rAnzahl der Spiele und Tore pro "
    "Saison\rAnzahl der Spiele und Tore in der Liga");
const QString KeineDetails = QStringLiteral(
    "Für die ausgewählte Liga, wurde keine Saison mit einer Detail Index Datei gefunden. Es kann keine Neuberechnung "
    "durchgeführt werden.");

// The texts above separate their lines with carriage returns, while the label gets line feeds. The
// text is taken by value because replace() changes it in place.
QString mitZeilen(QString text) { return text.replace(u'\r', u'\n'); }

}  // namespace

TStatistikNeuBerechnen::TStatistikNeuBerechnen(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("StatistikNeuBerechnen"));
    setWindowTitle(QStringLiteral("Statistiken neu berechnen"));

    auto* kopf = new Ansichtskopf(this, {.text = Ansichtskopf::Text::Liga,
                                         .schrift = Ansichtskopf::Schrift::Normal,
                                         .textName = QStringLiteral("Label1"),
                                         .flaggenName = QStringLiteral("FlaggenPanel")});

    // Checked once and remembered, since sperreKnoepfe needs the result again when it unlocks the
    // buttons.
    startMoeglich_ = HatSaisonMitDetailIndex();
    auto* label2 = new QLabel(mitZeilen(startMoeglich_ ? Erklaerung : KeineDetails), this);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setWordWrap(true);
    label3_ = new QLabel(this);
    label3_->setObjectName(QStringLiteral("Label3"));
    label4_ = new QLabel(this);
    label4_->setObjectName(QStringLiteral("Label4"));
    label4_->setWordWrap(true);
    label4_->setMinimumWidth(schriftmass::zeichen(label4_, 60));

    auto* knoepfe = new Knopfleiste(this);
    start_ = knoepfe->ok(QStringLiteral("&Start"), QStringLiteral("StartButton"));
    hilfe_ = knoepfe->hilfe(HilfeKontext);
    zurueck_ = knoepfe->abbruch(QStringLiteral("&Zurück"), QStringLiteral("ZurueckButton"));
    start_->setEnabled(startMoeglich_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf);
    layout->addWidget(label2);
    layout->addWidget(label3_);
    layout->addWidget(label4_);
    layout->addStretch(1);
    layout->addWidget(knoepfe);

    setMinimumWidth(schriftmass::zeichen(this, 70));

    connect(start_, &QPushButton::clicked, this, &TStatistikNeuBerechnen::StartButtonClick);
}

void TStatistikNeuBerechnen::sperreKnoepfe(bool gesperrt) {
    // Unlocking does not enable Start by itself: without a suitable season it stays disabled.
    start_->setEnabled(!gesperrt && startMoeglich_);
    hilfe_->setEnabled(!gesperrt);
    zurueck_->setEnabled(!gesperrt);
}

// The labels are painted at once; no user input is taken while the rebuild runs.
void TStatistikNeuBerechnen::zeigeSchritt(const QString& liga, const QString& schritt) {
    label3_->setText(liga);
    label3_->setVisible(!liga.isEmpty());
    label4_->setText(schritt);
    // repaint() draws immediately. update() would only queue the drawing, and the queue is not
    // processed before the rebuild returns, so the steps would not be seen.
    label3_->repaint();
    label4_->repaint();
}

void TStatistikNeuBerechnen::StartButtonClick() {
    sperreKnoepfe(true);
    try {
        NeuberechnungStatistiken([this](const QString& liga, const QString& schritt) { zeigeSchritt(liga, schritt); });
    } catch (const IoFehler& f) {
        // Both labels are cleared before the message appears, so that no step seems to be still
        // running behind it.
        zeigeSchritt(QString(), QString());
        meldung::fehler(f.meldung() +
                        QStringLiteral("\rDie Statistiken sind unvollständig. Die Neuberechnung kann erneut gestartet werden."));
    }
    // Reached after success and after an IoFehler alike, so the rebuild can be started again in
    // both cases.
    sperreKnoepfe(false);
}
