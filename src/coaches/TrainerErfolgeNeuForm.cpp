/*
 * Shows one success entry of a coach in a modal dialog and changes it on OK. The constructor only
 * builds the widgets; the first show runs FormActivate, which fills them from the mode, name and
 * entry set before, so the setters have to be called before the dialog is shown. OkButtonClick
 * collects the input with Eingaben, has it checked and writes it into erfolg_, which the caller
 * then reads through Erfolg().
 */
#include "coaches/TrainerErfolgeNeuForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "coaches/TrainerListen.h"
#include "coaches/TrainerStationDetail.h"
#include "platform/Knopfleiste.h"
#include "platform/Schriftmass.h"
#include "players/PersonenFelder.h"
#include "shell/Ansichtskopf.h"

namespace {

constexpr int HilfeKontext = 7130;

}  // namespace

TTrainerErfolgeNeu::TTrainerErfolgeNeu(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("TrainerErfolgeNeu"));
    setWindowTitle(ErfolgsDialogTitel(QString()));

    auto* kopf = new Ansichtskopf(this, {.text = Ansichtskopf::Text::Liga,
                                         .schrift = Ansichtskopf::Schrift::Fett,
                                         .textName = QStringLiteral("LabelLiga"),
                                         .flaggenName = QStringLiteral("FlaggenPanel")});

    jahr_ = new QLineEdit(this);
    jahr_->setObjectName(QStringLiteral("Edit1"));
    jahr_->setMaxLength(4);
    jahr_->setFixedWidth(schriftmass::zeichen(jahr_, 7));
    verein_ = new QComboBox(this);
    verein_->setObjectName(QStringLiteral("ComboBox1"));
    verein_->setMaxVisibleItems(20);
    verein_->setMinimumWidth(schriftmass::zeichen(verein_, 30));
    ausland_ = new QCheckBox(QStringLiteral("Titel mit einem Verein im Ausland geholt."), this);
    ausland_->setObjectName(QStringLiteral("CheckBoxAusland"));
    // The position in boxen_ is the ErfolgsBox value and also the index into
    // TErfolgEingaben::titel. FormActivate, Eingaben and the layout loops below rely on this
    // order.
    for (int i = 0; i < AnzahlErfolgsBoxen; ++i) {
        const auto box = static_cast<ErfolgsBox>(i);
        boxen_[static_cast<std::size_t>(i)] = new QCheckBox(ErfolgsBoxText(box), this);
        boxen_[static_cast<std::size_t>(i)]->setObjectName(QString::fromLatin1(ErfolgsBoxName(box)));
    }

    auto* felder = new QGridLayout;
    auto* jahrLabel = new QLabel(QStringLiteral("&Jahr :"), this);
    jahrLabel->setBuddy(jahr_);
    auto* vereinLabel = new QLabel(QStringLiteral("&Verein :"), this);
    vereinLabel->setBuddy(verein_);
    felder->addWidget(jahrLabel, 0, 0);
    felder->addWidget(jahr_, 0, 1, Qt::AlignLeft);
    felder->addWidget(vereinLabel, 1, 0);
    felder->addWidget(verein_, 1, 1, Qt::AlignLeft);
    felder->addWidget(ausland_, 2, 0, 1, 2);
    felder->setColumnStretch(1, 1);

    auto* national = new QGroupBox(QStringLiteral("Nationale Erfolge "), this);
    national->setObjectName(QStringLiteral("GroupBoxNational"));
    auto* nationalLayout = new QVBoxLayout(national);
    for (int i = 0; i < AnzahlNationaleBoxen; ++i) nationalLayout->addWidget(boxen_[static_cast<std::size_t>(i)]);
    nationalLayout->addStretch(1);
    auto* international = new QGroupBox(QStringLiteral("Internationale Erfolge  "), this);
    international->setObjectName(QStringLiteral("GroupBoxInternational"));
    auto* internationalLayout = new QGridLayout(international);
    // The international boxes fill the grid column by column: box 9 has k = 5 and so lands in row
    // 0 of the second column.
    constexpr int ProSpalte = 5;
    for (int i = AnzahlNationaleBoxen; i < AnzahlErfolgsBoxen; ++i) {
        const int k = i - AnzahlNationaleBoxen;
        internationalLayout->addWidget(boxen_[static_cast<std::size_t>(i)], k % ProSpalte, k / ProSpalte);
    }
    auto* gruppen = new QHBoxLayout;
    gruppen->addWidget(national);
    gruppen->addWidget(international, 1);

    auto* knoepfe = new Knopfleiste(this);
    QPushButton* ok = knoepfe->ok(QStringLiteral("OK"), QStringLiteral("OkButton"));
    knoepfe->hilfe(HilfeKontext);
    knoepfe->abbruch(QStringLiteral("&Zurück"), QStringLiteral("ZurueckButton"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf);
    layout->addLayout(felder);
    layout->addLayout(gruppen);
    layout->addWidget(knoepfe);

    connect(ausland_, &QCheckBox::toggled, this, &TTrainerErfolgeNeu::CheckBoxAuslandClick);
    connect(ok, &QPushButton::clicked, this, &TTrainerErfolgeNeu::OkButtonClick);
}

void TTrainerErfolgeNeu::showEvent(QShowEvent* ereignis) {
    // Qt can send further show events, for instance when a minimized window is restored. Filling
    // the fields again then would overwrite what the user has typed.
    if (!aktiviert_) {
        aktiviert_ = true;
        FormActivate();
    }
    QDialog::showEvent(ereignis);
}

void TTrainerErfolgeNeu::FormActivate() {
    setWindowTitle(ErfolgsDialogTitel(trainerName_));
    verein_->clear();
    verein_->addItems(TrainerVereinsEintraege());
    // Adding items to an empty combo box selects the first one; -1 makes sure that a new entry
    // starts without a chosen club.
    verein_->setCurrentIndex(-1);
    const std::array<QString, AnzahlNationaleBoxen> texte = NationaleBoxTexte(LandesAdjektiv());
    for (int i = 0; i < AnzahlNationaleBoxen; ++i)
        boxen_[static_cast<std::size_t>(i)]->setText(texte[static_cast<std::size_t>(i)]);
    // In another mode the fields keep their empty start state, and erfolg_ is not displayed.
    if (modus_ == QStringLiteral("Aendern")) {
        const TErfolgEingaben e = ErfolgsEingaben(erfolg_);
        jahr_->setText(e.jahr);
        // Without a club the selection stays empty, so the user must pick one before OK unless the
        // entry is abroad or has a title won without a club.
        verein_->setCurrentIndex(e.verein.isEmpty() ? -1 : verein_->findText(e.verein));
        for (std::size_t i = 0; i < boxen_.size(); ++i) boxen_[i]->setChecked(e.titel[i]);
        ausland_->setChecked(e.ausland);
    }
    // Called directly because setChecked emits toggled only when the state changes; the locks are
    // thus set for an unchanged abroad box too.
    CheckBoxAuslandClick();
    jahr_->setFocus();
}

// The national titles are not won abroad: their boxes are locked while the abroad box is
// checked, and keep their states.
void TTrainerErfolgeNeu::CheckBoxAuslandClick() {
    // Relies on the national boxes being the first ones in ErfolgsBox.
    for (int i = 0; i < AnzahlNationaleBoxen; ++i) boxen_[static_cast<std::size_t>(i)]->setEnabled(!ausland_->isChecked());
}

TErfolgEingaben TTrainerErfolgeNeu::Eingaben() {
    // The trimmed year goes back into the field, so the user sees exactly the text that is
    // checked.
    jahr_->setText(jahr_->text().trimmed());
    TErfolgEingaben e;
    e.jahr = jahr_->text();
    e.verein = GewaehlterText(verein_);
    e.ausland = ausland_->isChecked();
    for (std::size_t i = 0; i < boxen_.size(); ++i) e.titel[i] = boxen_[i]->isChecked();
    return e;
}

void TTrainerErfolgeNeu::OkButtonClick() {
    const TErfolgEingaben e = Eingaben();
    // The widgets stand in the order of ErfolgFeld. After a rejection the dialog stays open and
    // erfolg_ is untouched; it changes only once the checks have passed.
    if (ZeigeAblehnung(PruefeErfolg(e), {jahr_, verein_})) return;
    UebernimmErfolg(e, erfolg_);
    accept();
}
