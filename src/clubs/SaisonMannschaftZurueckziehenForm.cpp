/*
 * Lets the user pick an active club and, after a confirming question, hands its number and the two
 * ticks to ZieheVereinZurueck, which does the work on the season. The choice is held in verein_,
 * which is 0 after each refill of the list until a club is picked; the OK button is enabled along
 * with a choice. FuelleVereinsliste is the common reset: it runs at construction, after a stored
 * withdrawal and after a declined question.
 */
#include "clubs/SaisonMannschaftZurueckziehenForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "clubs/Rueckzug.h"
#include "core/NamenVergleich.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/VereinsLookups.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/Schriftmass.h"
#include "shell/Ansichtskopf.h"
#include "shell/Vereinswahl.h"

namespace {

constexpr int HilfeKontext = 8090;

}  // namespace

TSaisonMannschaftZurueckziehen::TSaisonMannschaftZurueckziehen(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("SaisonMannschaftZurueckziehen"));
    setWindowTitle(QStringLiteral("Verein aus der Saison zurückziehen"));

    auto* kopf =
        new Ansichtskopf(this, {.schrift = Ansichtskopf::Schrift::Normal, .textName = QStringLiteral("Label1")});

    std::tie(vereine_, wappen_) = Vereinswahl(this, {.breiteZeichen = 32});
    insolvenz_ = new QCheckBox(QStringLiteral("Insolvenz des Verein."), this);
    insolvenz_->setObjectName(QStringLiteral("InsolvenzCheckBox"));
    statistik_ = new QCheckBox(QStringLiteral("Statistiken löschen."), this);
    statistik_->setObjectName(QStringLiteral("StatistikLoeschenCheckBox"));
    auto* text1 = new QLabel(
        QStringLiteral("Alle Spiele des zurückgezogenen Vereins werden annuliert. Die Statistiken für den Verein wird gelöscht."),
        this);
    auto* text2 = new QLabel(QStringLiteral("Damit die Spieler-, Trainer- und Schiedsrichterstatistik gelöscht wird, muß die "
                                            "Auswahlbox aktiviert werden."),
                             this);
    for (QLabel* l : {text1, text2}) l->setWordWrap(true);

    auto* knoepfe = new Knopfleiste(this);
    ok_ = knoepfe->ok(QStringLiteral("OK"), QStringLiteral("OkButton"));
    knoepfe->hilfe(HilfeKontext);
    knoepfe->abbruch(QStringLiteral("&Zurück"), QStringLiteral("ZurueckButton"));

    auto* wahl = new QHBoxLayout;
    wahl->addWidget(vereine_, 1);
    wahl->addWidget(wappen_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf);
    layout->addLayout(wahl);
    layout->addWidget(insolvenz_);
    layout->addWidget(statistik_);
    layout->addWidget(text1);
    layout->addWidget(text2);
    layout->addWidget(knoepfe);
    setMinimumWidth(schriftmass::zeichen(this, 60));

    // activated is sent for a choice made by the user, not for setCurrentIndex, so refilling the
    // list does not run the handler.
    connect(vereine_, &QComboBox::activated, this, &TSaisonMannschaftZurueckziehen::ComboBox1Click);
    connect(ok_, &QPushButton::clicked, this, &TSaisonMannschaftZurueckziehen::OkButtonClick);
    // Has to come after the widgets are created, since it also resets the ticks, the crest and the
    // OK button.
    FuelleVereinsliste();
}

void TSaisonMannschaftZurueckziehen::FuelleVereinsliste() {
    QStringList namen;
    const int n = std::min<int>(SaisonDaten.AnzahlVereine, 24);
    // Withdrawn clubs lie behind AnzahlVereine, so a club just withdrawn is missing from the next
    // list.
    for (int s = 1; s <= n; ++s) namen << VereinsName(SaisonDaten.VereinsNummern[s]);
    SortiereNamen(namen);
    vereine_->clear();
    vereine_->addItems(namen);
    // Adding items to an empty box selects the first one; -1 takes that back so that no club is
    // preselected.
    vereine_->setCurrentIndex(-1);
    insolvenz_->setChecked(false);
    statistik_->setChecked(false);
    wappen_->hide();
    ok_->setEnabled(false);
    verein_ = 0;
}

void TSaisonMannschaftZurueckziehen::ComboBox1Click() {
    if (vereine_->currentIndex() < 0) {
        meldung::information(QStringLiteral("Sie müssen einen Mannschaft auswählen."));
        wappen_->hide();
        ok_->setEnabled(false);
        return;
    }
    // The sorted list carries only names, no slots or numbers, so the number is looked up from the
    // text.
    verein_ = VereinsNummerVonName(vereine_->currentText());
    ZeigeSaisonWappen(wappen_, verein_);
    ok_->setEnabled(true);
}

void TSaisonMannschaftZurueckziehen::OkButtonClick() {
    // Read before any refill, which empties the box; the messages and the search below still need
    // it.
    const QString name = vereine_->currentText();
    if (verein_ == 0) return;
    if (!meldung::frageJaNein(QStringLiteral("Wollen Sie die Mannschaft \r%1\rwirklich aus der Saison löschen ?").arg(name))) {
        // No refills the list and keeps the chosen club and the ticks.
        const bool insolvenz = insolvenz_->isChecked();
        const bool statistik = statistik_->isChecked();
        FuelleVereinsliste();
        vereine_->setCurrentIndex(vereine_->findText(name));
        if (vereine_->currentIndex() < 0) return;
        insolvenz_->setChecked(insolvenz);
        statistik_->setChecked(statistik);
        // setCurrentIndex sends no activated signal, so this direct call brings back the number,
        // the crest and the OK button that the refill reset.
        ComboBox1Click();
        return;
    }
    const RueckzugErgebnis r = ZieheVereinZurueck(verein_, insolvenz_->isChecked(), statistik_->isChecked());
    // Nothing was stored, so the choice and the ticks stay for another try.
    if (!r.gespeichert) {
        meldung::fehler(r.fehler);
        return;
    }
    // A stored withdrawal can still carry an error text from the steps after saving; both messages
    // then appear.
    if (!r.fehler.isEmpty()) meldung::fehler(r.fehler);
    meldung::information(QStringLiteral("Die Mannschaft %1\rwurde aus der Saison gelöscht.").arg(name));
    FuelleVereinsliste();
}
