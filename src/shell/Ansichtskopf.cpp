/*
 * Builds the text label and the flag from LigaControl's current values and refreshes them only on
 * request: the constructor and setzeZusatz both go through aktualisiere, and a view must call it
 * itself after the league or season changes. The flag functions are static and read the same
 * global, so views without this widget share the hiding rule.
 */
#include "shell/Ansichtskopf.h"

#include <QHBoxLayout>
#include <QLabel>

#include "core/Pfade.h"
#include "core/TLigaControl.h"

Ansichtskopf::Ansichtskopf(QWidget* eltern) : Ansichtskopf(eltern, Art{}) {}

Ansichtskopf::Ansichtskopf(QWidget* eltern, const Art& art) : QWidget(eltern), art_(art) {
    text_ = new QLabel(this);
    text_->setObjectName(art.textName);
    // Normal keeps the label's own font; both other values are bold, and GrossFett also enlarges
    // it, so 10 points become 14.
    if (art.schrift != Schrift::Normal) {
        QFont schrift = text_->font();
        schrift.setBold(true);
        if (art.schrift == Schrift::GrossFett) schrift.setPointSizeF(schrift.pointSizeF() * 1.4);
        text_->setFont(schrift);
    }
    flagge_ = new QLabel(this);
    flagge_->setObjectName(art.flaggenName);
    auto* zeile = new QHBoxLayout(this);
    zeile->setContentsMargins(0, 0, 0, 0);
    zeile->addWidget(text_, 1);
    zeile->addWidget(flagge_);
    aktualisiere();
}

void Ansichtskopf::aktualisiere() {
    const QString liga = art_.text == Text::Liga ? LigaControl.LigaName.q() : LigaUndSaison();
    text_->setText(liga + zusatz_);
    ZeigeLigaFlagge(flagge_);
}

void Ansichtskopf::setzeZusatz(const QString& zusatz) {
    zusatz_ = zusatz;
    aktualisiere();
}

QPixmap Ansichtskopf::LigaFlagge() {
    const QString& name = LigaControl.FlaggenBitmap;
    // Tested before the file lookup, so a league without a flag gives a null picture, which
    // ZeigeLigaFlagge turns into a hidden label.
    if (name.isEmpty() || name == QStringLiteral("NONE")) return {};
    return QPixmap(pfad::finde(name));
}

void Ansichtskopf::ZeigeLigaFlagge(QLabel* bild) {
    const QPixmap flagge = LigaFlagge();
    bild->setPixmap(flagge);
    bild->setVisible(!flagge.isNull());
}

QString Ansichtskopf::LigaUndSaison() { return LigaMitSaison(); }

Ansichtskopf::Einzelteile Ansichtskopf::EinzelneTeile(QWidget* eltern) {
    const QString saison = LigaControl.Saison.q();
    Einzelteile teile{new QLabel(LigaControl.LigaName.q(), eltern),
                      new QLabel(saison.trimmed().isEmpty() ? QString() : QStringLiteral("Saison ") + saison, eltern),
                      new QLabel(eltern)};
    teile.liga->setObjectName(QStringLiteral("LabelLiga"));
    teile.saison->setObjectName(QStringLiteral("LabelSaison"));
    teile.flagge->setObjectName(QStringLiteral("FlaggenImage"));
    ZeigeLigaFlagge(teile.flagge);
    return teile;
}
