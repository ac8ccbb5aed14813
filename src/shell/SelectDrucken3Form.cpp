/*
 * Offers two sets of print options side by side, one per orientation, with only the chosen side
 * enabled. The caller's members are read when the dialog is shown, and the radio buttons are
 * turned into `Ausrichtung` and `Inhalt` on OK. Those two are set before the print or file dialog
 * opens. Printing goes through Drucken, which reports whether the user confirmed, while the text
 * file is left to the base class.
 */
#include "shell/SelectDrucken3Form.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/Hilfe.h"
#include "platform/AusgabeDialoge.h"
#include "platform/Knopfleiste.h"
#include "platform/RadioGruppe.h"
#include "shell/SeitenSymbol.h"

namespace {

// Builds a group from two parallel lists, captions and object names. `namen` needs at least as
// many entries as `texte`, because it is read at every index of `texte`. The first item starts
// selected.
RadioGruppe* gruppe(const char* name, const QStringList& texte, const QStringList& namen, QWidget* eltern) {
    auto* g = new RadioGruppe(QString(), eltern);
    g->setObjectName(QString::fromLatin1(name));
    for (qsizetype i = 0; i < texte.size(); ++i) g->fuegeHinzu(texte[i], namen[i]);
    g->SetItemIndex(0);
    return g;
}

// The page symbol with the orientation's radio button beside it.
QHBoxLayout* kopf(QRadioButton* format, bool querformat, QWidget* eltern) {
    auto* symbol = new QLabel(eltern);
    symbol->setPixmap(SeitenSymbol(querformat));
    auto* l = new QHBoxLayout;
    l->addWidget(symbol);
    l->addWidget(format);
    l->addStretch();
    return l;
}

}  // namespace

TSelectDrucken3::TSelectDrucken3(QWidget* eltern) : Ausgabedialog(eltern) {
    setObjectName(QStringLiteral("SelectDrucken3"));
    setWindowTitle(QStringLiteral("Spieltag Information ausgeben"));

    querformat_ = new QRadioButton(QStringLiteral("Querformat"), this);
    querformat_->setObjectName(QStringLiteral("QuerformatRadio"));
    hochformat_ = new QRadioButton(QStringLiteral("Hochformat"), this);
    hochformat_->setObjectName(QStringLiteral("HochformatRadio"));
    // The button group keeps exactly one orientation checked, so the other methods need to ask
    // only querformat_.
    auto* formate = new QButtonGroup(this);
    formate->addButton(querformat_);
    formate->addButton(hochformat_);
    querformat_->setChecked(true);

    const QString drucker = QStringLiteral("Drucker");
    const QString tabelleStatistik = QStringLiteral("Tabelle und Statistik");
    querZiel_ = gruppe("QuerZielGroup", {drucker}, {QStringLiteral("QuerDruckerRadio")}, this);
    querInhalt_ = gruppe("QuerInhaltGroup", {tabelleStatistik, QStringLiteral("Tabelle und Vorschau")},
                         {QStringLiteral("QuerStatistikRadio"), QStringLiteral("QuerVorschauRadio")}, this);
    hochZiel_ = gruppe("HochZielGroup", {drucker, QStringLiteral("Datei")},
                       {QStringLiteral("HochDruckerRadio"), QStringLiteral("HochDateiRadio")}, this);
    hochInhalt_ = gruppe("HochInhaltGroup",
                         {tabelleStatistik, QStringLiteral("Nur Tabelle "), QStringLiteral("Nur Statistik")},
                         {QStringLiteral("HochTabelleStatistikRadio"), QStringLiteral("HochNurTabelleRadio"),
                          QStringLiteral("HochNurStatistikRadio")},
                         this);
    // Matches the landscape preset above; from then on FormatGewaehlt switches the sides.
    hochZiel_->setEnabled(false);
    hochInhalt_->setEnabled(false);

    // `clicked` comes from the user's action and not from setChecked, so the preset above would
    // not trigger the handler even if it came later.
    connect(querformat_, &QRadioButton::clicked, this, &TSelectDrucken3::FormatGewaehlt);
    connect(hochformat_, &QRadioButton::clicked, this, &TSelectDrucken3::FormatGewaehlt);

    auto* knoepfe = new Knopfleiste(this);
    connect(knoepfe->ok(), &QPushButton::clicked, this, &TSelectDrucken3::OkButtonClick);
    knoepfe->abbruch();
    Knopfleiste::hilfeTaste(this, hilfe::AusgabeSpieltag);

    // Both sides on one grid, so that their groups line up row by row.
    auto* seiten = new QGridLayout;
    seiten->addLayout(kopf(querformat_, true, this), 0, 0);
    seiten->addLayout(kopf(hochformat_, false, this), 0, 1);
    seiten->addWidget(querZiel_, 1, 0, Qt::AlignTop);
    seiten->addWidget(hochZiel_, 1, 1, Qt::AlignTop);
    seiten->addWidget(querInhalt_, 2, 0, Qt::AlignTop);
    seiten->addWidget(hochInhalt_, 2, 1, Qt::AlignTop);
    seiten->setColumnStretch(0, 1);
    seiten->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(seiten);
    layout->addWidget(knoepfe);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TSelectDrucken3::showEvent(QShowEvent* ereignis) {
    // VorschauSichtbar is set after construction, so it can be applied only here. The orientation
    // is tested as well, because a dialog shown again keeps the one chosen last.
    querInhalt_->setEnabled(VorschauSichtbar && querformat_->isChecked());
    // Maps 3 to row 0 and 4 to row 1. A value of 5 or 6, left by an earlier portrait choice, has
    // no landscape row and keeps the selection as it is.
    if (Inhalt == 3 || Inhalt == 4) querInhalt_->SetItemIndex(Inhalt - 3);
    QDialog::showEvent(ereignis);
}

// Enables the groups of the chosen orientation and disables the others. The landscape contents
// also need VorschauSichtbar, the same condition as in showEvent, so the two must be changed
// together.
void TSelectDrucken3::FormatGewaehlt() {
    const bool quer = querformat_->isChecked();
    querZiel_->setEnabled(quer);
    querInhalt_->setEnabled(quer && VorschauSichtbar);
    hochZiel_->setEnabled(!quer);
    hochInhalt_->setEnabled(!quer);
}

// Runs the print dialog and returns false on cancel; the callers then skip accept(), which keeps
// this dialog open for another try.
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
        Inhalt = querInhalt_->ItemIndex() == 1 ? 4 : 3;
        if (Drucken()) accept();
        return;
    }
    Ausrichtung = u'H';
    // Indexed by the row in hochInhalt_, in the order in which the constructor adds the items:
    // "Nur Tabelle " is row 1 and gives 5. A new or moved item needs the same change here.
    constexpr int kHochInhalt[] = {6, 5, 3};
    // With nothing selected the index is below 0; it is raised to 0 and so counts as table and
    // statistics.
    Inhalt = kHochInhalt[std::max(hochInhalt_->ItemIndex(), 0)];
    if (hochZiel_->ItemIndex() == 0) {
        if (Drucken()) accept();
        return;
    }
    WaehleTextDatei();
}
