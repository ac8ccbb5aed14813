/*
 * Explains the calculation of the players' club membership and runs it when the start button is
 * pressed. The calculation works within the click handler and reports back through a callback,
 * which fills the two progress labels and repaints at once. The buttons are locked before it
 * begins and released after it, whether it finished or ended in an IoFehler.
 */
#include "players/UpdateImVereinAbForm.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/IoFehler.h"
#include "core/TLigaControl.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/Schriftmass.h"
#include "players/VereinszugehoerigkeitBerechnung.h"

namespace {

// The object name goes through fromLatin1, so it must be plain Latin-1; the label belongs to the
// parent given.
QLabel* neuesLabel(QWidget* eltern, const char* name, const QString& text = {}) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(QString::fromLatin1(name));
    l->setWordWrap(true);
    return l;
}

// A text with "\r" line breaks as a label shows it.
QString Zeilen(QString text) { return text.replace(u'\r', u'\n'); }

}  // namespace

TUpdateImVereinAb::TUpdateImVereinAb(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("UpdateImVereinAb"));
    setWindowTitle(QStringLiteral("Vereinszugehörigkeit der Spieler ermitteln"));
    QLabel* label1 = neuesLabel(this, "Label1", LigaControl.LigaName.q().trimmed());
    QFont fett = label1->font();
    fett.setBold(true);
    label1->setFont(fett);
    QLabel* label2 = neuesLabel(
        this, "Label2",
        Zeilen(QStringLiteral("Für jeden Spieler in der Datenbank, wird der letzte aktuelle Verein, und die letzte "
                              "Saison, in der der Spieler gespielt hat, ermittelt und gespeichert.\r\rFür jeden "
                              "Mannschaft wird die Zugehörigkeit eines Spielers zum Verein (Im Verein Ab) ermittelt "
                              "und gespeichert.\r\rDurch Drücken des Start Button wird die Berechnung gestartet.")));
    label2->setMinimumWidth(schriftmass::zeichen(label2, 60));
    // Fixed lead-in for the club name that label4_ shows below it; both stay hidden until the
    // first progress report.
    label3_ = neuesLabel(this, "Label3", QStringLiteral("Überprüfe alle Spieler aus dem Verein"));
    label4_ = neuesLabel(this, "Label4");
    label3_->hide();
    label4_->hide();

    auto* knoepfe = new Knopfleiste(this);
    start_ = knoepfe->knopf(QStringLiteral("&Start"), QStringLiteral("StartButton"));
    hilfe_ = knoepfe->hilfe(9020);
    zurueck_ = knoepfe->abbruch(QStringLiteral("&Zurück"), QStringLiteral("ZurueckButton"));
    start_->setDefault(true);
    connect(start_, &QPushButton::clicked, this, &TUpdateImVereinAb::StartButtonClick);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label1);
    layout->addWidget(label2);
    layout->addSpacing(schriftmass::zeilen(this, 1));
    layout->addWidget(label3_);
    layout->addWidget(label4_);
    layout->addStretch(1);
    layout->addWidget(knoepfe);
}

void TUpdateImVereinAb::SetzeKnoepfe(bool frei) {
    for (QPushButton* k : {start_, hilfe_, zurueck_}) k->setEnabled(frei);
}

void TUpdateImVereinAb::StartButtonClick() {
    SetzeKnoepfe(false);
    // With verein true the text is a club's name and the lead-in is shown above it; with false it
    // is a step of its own, such as the reset at the beginning, and stands alone. The repaint is
    // needed because the event loop does not run during the calculation.
    const auto melde = [this](const QString& text, bool verein) {
        label3_->setVisible(verein);
        label4_->setText(text);
        label4_->show();
        repaint();
    };
    try {
        const VereinszugehoerigkeitErgebnis ergebnis = VereinszugehoerigkeitErmitteln(melde);
        label3_->hide();
        label4_->setText(QStringLiteral("Bereinigung der Liga ist beendet."));
        repaint();
        // Leagues that could not be read are left out without ending the run; their messages are
        // collected and shown only now, after the closing text.
        for (const QString& fehler : ergebnis.Fehler) meldung::fehler(fehler);
    } catch (const IoFehler& fehler) {
        // An error that ends the run also removes the progress lines, so that no club seems to be
        // still in progress behind the message.
        label3_->hide();
        label4_->hide();
        meldung::fehler(fehler.meldung());
    }
    SetzeKnoepfe(true);
}
