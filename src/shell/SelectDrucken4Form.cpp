/*
 * Lets the user pick a first and a last season for a chart print and keeps the pair in line with
 * the sort order. A change in either box goes to BereichGeaendert, which has TSelectDrucken4Logik
 * check it and writes the corrected positions, sort text and page count back. The caller fills the
 * boxes and sets `SortModus` and `SaisonsProSeite` before showing, since showEvent derives the
 * starting range from them. Signals are blocked wherever code moves the boxes itself, so that only
 * the user's changes start a check.
 */
#include "shell/SelectDrucken4Form.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "platform/Hilfe.h"
#include "platform/AusgabeDialoge.h"
#include "platform/Knopfleiste.h"
#include "platform/Schriftmass.h"
#include "shell/SelectDrucken4Logik.h"

TSelectDrucken4::TSelectDrucken4(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("SelectDrucken4"));

    auto* grafik = new QGroupBox(QStringLiteral("Grafik drucken.."), this);
    ab_ = new QComboBox(grafik);
    ab_->setObjectName(QStringLiteral("AbSaisonComboBox"));
    bis_ = new QComboBox(grafik);
    bis_->setObjectName(QStringLiteral("BisSaisonComboBox"));
    auto* grafikLayout = new QFormLayout(grafik);
    grafikLayout->addRow(QStringLiteral("ab Saison :"), ab_);
    grafikLayout->addRow(QStringLiteral("bis Saison :"), bis_);

    auto* ausgabe = new QGroupBox(this);
    sortierung_ = new QLabel(ausgabe);
    sortierung_->setObjectName(QStringLiteral("SortierLabel"));
    seiten_ = new QLabel(ausgabe);
    seiten_->setObjectName(QStringLiteral("SeitenLabel"));
    auto* ausgabeLayout = new QFormLayout(ausgabe);
    ausgabeLayout->addRow(QStringLiteral("Druckausgabe : "), sortierung_);
    ausgabeLayout->addRow(QStringLiteral("Anzahl Seiten :"), seiten_);

    auto* hinweis = new QGroupBox(QStringLiteral("Hinweis"), this);
    auto* hinweisText = new QLabel(
        QStringLiteral("Möchten Sie die Grafik in eine Datei speichern, dann lesen Sie bitte die Hilfe durch."),
        hinweis);
    hinweisText->setWordWrap(true);
    auto* hinweisLayout = new QVBoxLayout(hinweis);
    hinweisLayout->addWidget(hinweisText);

    auto* knoepfe = new Knopfleiste(this);
    connect(knoepfe->ok(), &QPushButton::clicked, this, &TSelectDrucken4::OkButtonClick);
    knoepfe->abbruch();
    knoepfe->hilfe(hilfe::AusgabeGrafik);
    // The flag says which box the user moved, because that is the one set back when the range is
    // refused.
    connect(ab_, &QComboBox::currentIndexChanged, this, [this] { BereichGeaendert(true); });
    connect(bis_, &QComboBox::currentIndexChanged, this, [this] { BereichGeaendert(false); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grafik);
    layout->addWidget(ausgabe);
    layout->addWidget(hinweis);
    layout->addWidget(knoepfe);
    hinweis->setMaximumWidth(schriftmass::zeichen(hinweis, 50));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TSelectDrucken4::SetzeSaisons(const QStringList& saisons) {
    // Filling an empty combo box selects its first item and signals it. Unblocked, that would run
    // the check while the second box is still empty.
    const QSignalBlocker sperreAb(ab_);
    const QSignalBlocker sperreBis(bis_);
    ab_->clear();
    bis_->clear();
    ab_->addItems(saisons);
    bis_->addItems(saisons);
}

void TSelectDrucken4::showEvent(QShowEvent* ereignis) {
    // -1 for an empty list, which setCurrentIndex takes as no selection.
    const int letzte = ab_->count() - 1;
    {
        const QSignalBlocker sperreAb(ab_);
        const QSignalBlocker sperreBis(bis_);
        // Presets the whole list in the direction the sort order allows: with five seasons,
        // descending starts at 4 and 0, ascending at 0 and 4. Another mode leaves the boxes where
        // they are.
        if (SortModus == TSelectDrucken4Logik::Absteigend) {
            ab_->setCurrentIndex(letzte);
            bis_->setCurrentIndex(0);
        } else if (SortModus == TSelectDrucken4Logik::Aufsteigend) {
            ab_->setCurrentIndex(0);
            bis_->setCurrentIndex(letzte);
        }
    }
    // The blocked signals did not start the check, so it is called here to fill the labels.
    BereichGeaendert(true);
    QDialog::showEvent(ereignis);
}

void TSelectDrucken4::BereichGeaendert(bool abGeaendert) {
    // The shown sort text goes in because it comes back unchanged when both positions are equal or
    // the range is refused.
    const auto b = TSelectDrucken4Logik::Pruefe(SortModus, ab_->currentIndex(), bis_->currentIndex(), abGeaendert,
                                                sortierung_->text(), SaisonsProSeite);
    {
        // Setting a box back would otherwise signal a change and enter this method again from
        // within itself.
        const QSignalBlocker sperreAb(ab_);
        const QSignalBlocker sperreBis(bis_);
        ab_->setCurrentIndex(b.ab);
        bis_->setCurrentIndex(b.bis);
    }
    if (b.piep) QApplication::beep();
    sortierung_->setText(b.sortText);
    seiten_->setText(QString::number(b.seiten));
}

void TSelectDrucken4::OkButtonClick() {
    const ausgabe::DruckWahl wahl = ausgabe::waehleDrucker(this, {});
    // On cancel the dialog stays open and its result members keep their values.
    if (!wahl.bestaetigt) return;
    ErsteSaison = ab_->currentText();
    LetzteSaison = bis_->currentText();
    Kopien = wahl.kopien;
    accept();
}
