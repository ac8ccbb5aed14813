/*
 * Takes two matchday numbers and has their pairings swapped. OkButtonClick first lets
 * SpieltagePruefen judge the raw texts, then converts them and calls TauscheSpieltage, which
 * reports the files it has written through a list. A refusal or an error leaves both entries in
 * place for another try; success empties them for the next swap.
 */
#include "shell/SaisonSpieltageTauschenForm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "core/IoFehler.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/Schriftmass.h"
#include "shell/Ansichtskopf.h"
#include "shell/SpieltageTauschen.h"

namespace {

QLineEdit* SpieltagFeld(const QString& name, QWidget* eltern) {
    auto* feld = new QLineEdit(eltern);
    feld->setObjectName(name);
    feld->setMaxLength(2);
    // Lets through at most two digits, but also an empty field, so a missing number has to be
    // caught by SpieltagePruefen. The validator belongs to the field and is deleted with it.
    feld->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), feld));
    feld->setFixedWidth(schriftmass::zeichen(feld, 4));
    return feld;
}

}  // namespace

TSaisonSpieltageTauschen::TSaisonSpieltageTauschen(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("SaisonSpieltageTauschen"));
    setWindowTitle(QStringLiteral("Spieltage tauschen"));

    const auto [liga, saison, flagge] = Ansichtskopf::EinzelneTeile(this);

    auto* gruppe = new QGroupBox(this);
    edit1_ = SpieltagFeld(QStringLiteral("Edit1"), gruppe);
    edit2_ = SpieltagFeld(QStringLiteral("Edit2"), gruppe);
    auto* raster = new QGridLayout(gruppe);
    raster->addWidget(new QLabel(QStringLiteral("Tausche Spielpaarung von Spieltag "), gruppe), 0, 0);
    raster->addWidget(edit1_, 0, 1);
    raster->addWidget(new QLabel(QStringLiteral("Mit den Spielpaarung vom Spieltag "), gruppe), 1, 0);
    raster->addWidget(edit2_, 1, 1);

    auto* knoepfe = new Knopfleiste(this);
    connect(knoepfe->ok(), &QPushButton::clicked, this, &TSaisonSpieltageTauschen::OkButtonClick);
    knoepfe->hilfe(2130);
    knoepfe->abbruch(QStringLiteral("&Abbrechen"), QStringLiteral("AbbrechenButton"));

    auto* kopfLinks = new QVBoxLayout;
    kopfLinks->addWidget(liga);
    kopfLinks->addWidget(saison);
    auto* kopf = new QHBoxLayout;
    kopf->addLayout(kopfLinks, 1);
    kopf->addWidget(flagge);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kopf);
    layout->addWidget(gruppe);
    layout->addWidget(knoepfe);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TSaisonSpieltageTauschen::OkButtonClick() {
    // A refusal also says which field it concerns, and the focus goes there.
    if (const auto fehler = SpieltagePruefen(edit1_->text(), edit2_->text())) {
        meldung::fehler(fehler->text);
        (fehler->feld == 1 ? edit1_ : edit2_)->setFocus();
        return;
    }
    const int a = edit1_->text().trimmed().toInt();
    const int b = edit2_->text().trimmed().toInt();
    // Declared outside the try block so that the handler can still read it: if an error comes
    // after some files were written, the message names them, because the swap is then only partly
    // on disk.
    QStringList geschrieben;
    try {
        TauscheSpieltage(a, b, geschrieben);
    } catch (const IoFehler& fehler) {
        QString text = fehler.meldung();
        if (!geschrieben.isEmpty()) {
            text += QStringLiteral("\rBereits geschrieben wurden: ") + geschrieben.join(QStringLiteral(", "));
        }
        meldung::fehler(text);
        return;
    }
    meldung::information(QStringLiteral("Die Spielpaarungen der Spieltage %1 und %2 wurden getauscht.").arg(a).arg(b));
    // The window stays open, and empty fields keep a second OK from swapping the same two
    // matchdays back.
    edit1_->clear();
    edit2_->clear();
    edit1_->setFocus();
}
