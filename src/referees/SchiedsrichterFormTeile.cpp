#include "referees/SchiedsrichterFormTeile.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "platform/MyDateForm.h"
#include "platform/Schriftmass.h"
#include "referees/SchiedsrichterEingabe.h"

namespace schiri {

bool EnterAlsTab::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() != QEvent::KeyPress) return QObject::eventFilter(objekt, ereignis);
    const auto* taste = static_cast<QKeyEvent*>(ereignis);
    if (taste->key() != Qt::Key_Return && taste->key() != Qt::Key_Enter) return QObject::eventFilter(objekt, ereignis);
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(objekt, &tab);
    return true;
}

QRadioButton* DatumsKnopf(QWidget* eltern, const QString& objektName) {
    auto* knopf = new QRadioButton(KeinDatum, eltern);
    knopf->setObjectName(objektName);
    knopf->setAutoExclusive(false);
    return knopf;
}

void WaehleDatum(QWidget* eltern, QRadioButton* knopf, const QString& titel, const QString& vorname,
                 const QString& name) {
    knopf->setChecked(false);
    TMyDate dialog(eltern);
    dialog.setWindowTitle(titel);
    dialog.SetzeDatum(knopf->text());
    dialog.SetzeUeberschrift(DatumsUeberschrift(vorname, name), QString());
    if (dialog.exec() == QDialog::Accepted) {
        const QString datum = dialog.DatumUebernommen ? dialog.HoleDatum() : QString();
        knopf->setText(datum.isEmpty() ? KeinDatum : datum);
    }
    knopf->setChecked(false);
}

QPlainTextEdit* BemerkungsFeld(QWidget* eltern) {
    auto* memo = new QPlainTextEdit(eltern);
    memo->setTabChangesFocus(true);
    QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [memo] {
        const QString text = memo->toPlainText();
        const QString gekuerzt = BemerkungAusSatz(BemerkungFuerSatz(text));
        if (gekuerzt == text) return;
        memo->setPlainText(gekuerzt);
        memo->moveCursor(QTextCursor::End);
    });
    return memo;
}

QLabel* BildFeld(QWidget* eltern) {
    auto* bild = new QLabel(eltern);
    bild->setFixedSize(schriftmass::zeichen(bild, 12), schriftmass::zeilen(bild, 7));
    bild->setScaledContents(true);
    bild->setFrameShape(QFrame::Box);
    QSizePolicy platz = bild->sizePolicy();
    platz.setRetainSizeWhenHidden(true);
    bild->setSizePolicy(platz);
    bild->hide();
    return bild;
}

void ZeigeBild(QLabel* bild, const QString& bildname) {
    bild->hide();
    const QString datei = BildDatei(bildname);
    if (datei.isEmpty()) return;
    const QPixmap pixmap(datei);
    if (pixmap.isNull()) return;
    bild->setPixmap(pixmap);
    bild->show();
}

}  // namespace schiri
