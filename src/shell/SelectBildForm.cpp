/*
 * Lets the user pick one picture file from a directory and shows the selected one beside the list.
 * Directory, description and current name must be set before the dialog is shown, because
 * showEvent reads them to fill the list. A change of selection draws the picture, and OK puts the
 * choice into BildName, which cancelling leaves as it was.
 */
#include "shell/SelectBildForm.h"

#include <QBitmap>
#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Pfade.h"
#include "core/TLigaControl.h"
#include "platform/Auswahlliste.h"
#include "platform/Hilfe.h"
#include "platform/Knopfleiste.h"
#include "platform/Schriftmass.h"
#include "shell/SelectBildLogik.h"

TSelectBild::TSelectBild(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("SelectBild"));
    setWindowTitle(QStringLiteral("Auswahl eines Vereinswappen"));
    ligaLabel_ = new QLabel(this);
    ligaLabel_->setObjectName(QStringLiteral("Label1"));
    beschreibungLabel_ = new QLabel(this);
    beschreibungLabel_->setObjectName(QStringLiteral("Label2"));
    verzeichnisLabel_ = new QLabel(this);
    verzeichnisLabel_->setObjectName(QStringLiteral("Label3"));

    dateien_ = new Auswahlliste(this);
    dateien_->setObjectName(QStringLiteral("FileListBox1"));
    dateien_->setMinimumWidth(schriftmass::zeichen(dateien_, 26));
    connect(dateien_, &QListWidget::itemSelectionChanged, this, &TSelectBild::ZeigeBild);

    auto* rahmen = new QFrame(this);
    rahmen->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The border is added on both sides, so the picture area stays 318 by 210.
    rahmen->setFixedSize(318 + 2 * rahmen->frameWidth(), 210 + 2 * rahmen->frameWidth());
    bild_ = new QLabel(rahmen);
    bild_->setObjectName(QStringLiteral("BildImage"));
    bild_->setGeometry(rahmen->frameWidth(), rahmen->frameWidth(), 318, 210);
    bild_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* knoepfe = new Knopfleiste(this);
    connect(knoepfe->ok(), &QPushButton::clicked, this, &TSelectBild::OkButtonClick);
    knoepfe->abbruch(QStringLiteral("&Abbrechen"), QStringLiteral("AbbrechenButton"));
    Knopfleiste::hilfeTaste(this, hilfe::BildAuswahl);

    auto* mitte = new QHBoxLayout;
    mitte->addWidget(dateien_);
    mitte->addWidget(rahmen, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ligaLabel_);
    layout->addWidget(beschreibungLabel_);
    layout->addWidget(verzeichnisLabel_);
    layout->addLayout(mitte);
    layout->addWidget(knoepfe);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TSelectBild::showEvent(QShowEvent* ereignis) {
    ligaLabel_->setText(LigaMitSaison());
    beschreibungLabel_->setText(Beschreibung);
    verzeichnisLabel_->setText(Verzeichnis);
    const QStringList dateien = TSelectBildLogik::Bilddateien(Verzeichnis);
    {
        // Without the blocker, emptying a list that has a selection would call ZeigeBild halfway
        // through the refill.
        const QSignalBlocker sperre(dateien_);
        dateien_->clear();
        dateien_->addItems(dateien);
        dateien_->setCurrentRow(-1);
    }
    bild_->hide();
    const int vorauswahl = TSelectBildLogik::Vorauswahl(dateien, BildName);
    // Comes after the blocker has ended, so that selecting the row draws its picture; with a
    // negative index the picture stays hidden.
    if (vorauswahl >= 0) dateien_->setCurrentRow(vorauswahl);
    QDialog::showEvent(ereignis);
}

void TSelectBild::ZeigeBild() {
    const QListWidgetItem* eintrag = dateien_->gewaehlt();
    if (!eintrag) {
        bild_->hide();
        return;
    }
    QImage bild(pfad::datei(pfad::finde(Verzeichnis), eintrag->text()));
    // An unreadable file leaves the area blank but its entry selected, so OK still takes its name.
    if (bild.isNull()) {
        bild_->hide();
        return;
    }
    QPixmap pixmap = QPixmap::fromImage(bild);
    // A crest is drawn without its background: the colour of its bottom left pixel.
    if (windowTitle().contains(QStringLiteral("Vereinswappen")) &&
        eintrag->text().endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive))
        pixmap.setMask(pixmap.createMaskFromColor(bild.pixelColor(0, bild.height() - 1)));
    // Under the photo title the picture is stretched to fill the area, ignoring its proportions;
    // otherwise it keeps its size, and what exceeds 318 by 210 is cut off.
    bild_->setScaledContents(windowTitle().contains(QStringLiteral("Mannschaftsfoto")));
    bild_->setPixmap(pixmap);
    bild_->show();
}

void TSelectBild::OkButtonClick() {
    const QListWidgetItem* eintrag = dateien_->gewaehlt();
    // Must come before accept, which ends in done and so empties the list. With no entry selected
    // the name becomes empty.
    BildName = eintrag ? TSelectBildLogik::BildName(eintrag->text()) : QString();
    accept();
}

// Accepting and rejecting both pass through here, so the next showEvent starts from an empty list.
void TSelectBild::done(int ergebnis) {
    bild_->clear();
    bild_->hide();
    dateien_->clear();
    QDialog::done(ergebnis);
}
