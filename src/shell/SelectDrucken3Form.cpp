#include "shell/SelectDrucken3Form.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/AusgabeDialoge.h"
#include "platform/Knopfleiste.h"
#include "shell/SeitenSymbol.h"

namespace {

QRadioButton* punkt(const QString& text, const char* name, QGroupBox* gruppe) {
    auto* r = new QRadioButton(text, gruppe);
    r->setObjectName(QString::fromLatin1(name));
    gruppe->layout()->addWidget(r);
    return r;
}

QGroupBox* gruppe(const char* name, QWidget* eltern) {
    auto* g = new QGroupBox(eltern);
    g->setObjectName(QString::fromLatin1(name));
    new QVBoxLayout(g);
    return g;
}

QWidget* seite(QRadioButton* format, bool querformat, QGroupBox* ziel, QGroupBox* inhalt, QWidget* eltern) {
    auto* spalte = new QWidget(eltern);
    auto* l = new QVBoxLayout(spalte);
    auto* kopf = new QHBoxLayout;
    auto* symbol = new QLabel(spalte);
    symbol->setPixmap(SeitenSymbol(querformat));
    kopf->addWidget(symbol);
    kopf->addWidget(format);
    kopf->addStretch();
    l->addLayout(kopf);
    l->addWidget(ziel);
    l->addWidget(inhalt);
    l->addStretch();
    return spalte;
}

}  // namespace

TSelectDrucken3::TSelectDrucken3(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("SelectDrucken3"));
    setWindowTitle(QStringLiteral("Spieltag Information ausgeben"));

    querformat_ = new QRadioButton(QStringLiteral("Querformat"), this);
    querformat_->setObjectName(QStringLiteral("QuerformatRadio"));
    hochformat_ = new QRadioButton(QStringLiteral("Hochformat"), this);
    hochformat_->setObjectName(QStringLiteral("HochformatRadio"));
    auto* formate = new QButtonGroup(this);
    formate->addButton(querformat_);
    formate->addButton(hochformat_);
    querformat_->setChecked(true);

    querZiel_ = gruppe("QuerZielGroup", this);
    punkt(QStringLiteral("Drucker"), "QuerDruckerRadio", querZiel_)->setChecked(true);
    querInhalt_ = gruppe("QuerInhaltGroup", this);
    querStatistik_ = punkt(QStringLiteral("Tabelle und Statistik"), "QuerStatistikRadio", querInhalt_);
    querVorschau_ = punkt(QStringLiteral("Tabelle und Vorschau"), "QuerVorschauRadio", querInhalt_);
    querStatistik_->setChecked(true);

    hochZiel_ = gruppe("HochZielGroup", this);
    hochDrucker_ = punkt(QStringLiteral("Drucker"), "HochDruckerRadio", hochZiel_);
    hochDatei_ = punkt(QStringLiteral("Datei"), "HochDateiRadio", hochZiel_);
    hochDrucker_->setChecked(true);
    hochInhalt_ = gruppe("HochInhaltGroup", this);
    hochTabelleStatistik_ = punkt(QStringLiteral("Tabelle und Statistik"), "HochTabelleStatistikRadio", hochInhalt_);
    hochNurTabelle_ = punkt(QStringLiteral("Nur Tabelle "), "HochNurTabelleRadio", hochInhalt_);
    hochNurStatistik_ = punkt(QStringLiteral("Nur Statistik"), "HochNurStatistikRadio", hochInhalt_);
    hochTabelleStatistik_->setChecked(true);
    hochZiel_->setEnabled(false);
    hochInhalt_->setEnabled(false);

    connect(querformat_, &QRadioButton::clicked, this, &TSelectDrucken3::FormatGewaehlt);
    connect(hochformat_, &QRadioButton::clicked, this, &TSelectDrucken3::FormatGewaehlt);

    auto* knoepfe = new Knopfleiste(this);
    connect(knoepfe->ok(), &QPushButton::clicked, this, &TSelectDrucken3::OkButtonClick);
    knoepfe->abbruch();

    auto* seiten = new QHBoxLayout;
    seiten->addWidget(seite(querformat_, true, querZiel_, querInhalt_, this));
    seiten->addWidget(seite(hochformat_, false, hochZiel_, hochInhalt_, this));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(seiten);
    layout->addWidget(knoepfe);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TSelectDrucken3::showEvent(QShowEvent* ereignis) {
    querInhalt_->setEnabled(VorschauSichtbar && querformat_->isChecked());
    if (Inhalt == 3) querStatistik_->setChecked(true);
    if (Inhalt == 4) querVorschau_->setChecked(true);
    QDialog::showEvent(ereignis);
}

void TSelectDrucken3::FormatGewaehlt() {
    const bool quer = querformat_->isChecked();
    querZiel_->setEnabled(quer);
    querInhalt_->setEnabled(quer && VorschauSichtbar);
    hochZiel_->setEnabled(!quer);
    hochInhalt_->setEnabled(!quer);
}

bool TSelectDrucken3::Drucken() {
    const ausgabe::DruckWahl wahl = ausgabe::waehleDrucker(this, {});
    Kopien = wahl.kopien;
    if (!wahl.bestaetigt) return false;
    Ausgabeziel = 1;
    return true;
}

void TSelectDrucken3::OkButtonClick() {
    if (querformat_->isChecked()) {
        Ausrichtung = u'Q';
        Inhalt = querVorschau_->isChecked() ? 4 : 3;
        if (Drucken()) accept();
        return;
    }
    Ausrichtung = u'H';
    Inhalt = hochTabelleStatistik_->isChecked() ? 6 : hochNurTabelle_->isChecked() ? 5 : 3;
    if (hochDrucker_->isChecked()) {
        if (Drucken()) accept();
        return;
    }
    const QString datei = ausgabe::waehleTextDatei(this);
    if (datei.isEmpty()) return;
    Ausgabeziel = 2;
    Dateiname = datei;
    accept();
}
