/*
 * Shows a directory tree and hands back the directory picked in it as text. `SetzePfad` only
 * stores the wanted path; `showEvent` turns it into a tree position, so the path and `Titelzeile`
 * have to be set before the dialog is shown. `OkButtonClick` overwrites the same `pfad_`, which is
 * why a cancelled dialog still returns the path it was given.
 */
#include "shell/SelectPfadForm.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Pfade.h"
#include "platform/Hilfe.h"
#include "platform/Knopfleiste.h"
#include "platform/Schriftmass.h"
#include "platform/Verzeichnisbaum.h"

namespace {

// The directory itself, found in any letter case, or the nearest existing one above it.
QString vorhandenesVerzeichnis(const QString& pfad) {
    // Climbs one level per round: for /a/b/c with only /a present it tries /a/b/c, then /a/b, and
    // returns /a.
    QString p = QDir::cleanPath(QDir(pfad::finde(pfad)).absolutePath());
    while (!QFileInfo(p).isDir()) {
        const QString oben = QFileInfo(p).absolutePath();
        // The parent of a root is the root itself, so without this test a missing root would loop
        // forever.
        if (oben == p) return QDir::rootPath();
        p = oben;
    }
    return p;
}

}  // namespace

TSelectPfad::TSelectPfad(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("SelectPfad"));
    setWindowTitle(QStringLiteral("Auswahle Pfadname"));
    titel_ = new QLabel(this);
    titel_->setObjectName(QStringLiteral("TitelLabel"));

    baum_ = new Verzeichnisbaum(QDir::rootPath(), this);
    baum_->setObjectName(QStringLiteral("VerzeichnisBaum"));
    connect(baum_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& neu) {
        // A change to the start entry itself is passed over, so only moving to another entry makes
        // the tree drop its start.
        if (neu != baum_->start()) baum_->vergissStart();
    });
    baum_->setMinimumSize(schriftmass::zeichen(baum_, 50), schriftmass::zeilen(baum_, 18));

    auto* knoepfe = new Knopfleiste(this);
    connect(knoepfe->ok(QStringLiteral("OK")), &QPushButton::clicked, this, &TSelectPfad::OkButtonClick);
    knoepfe->abbruch(QStringLiteral("Abbruch"));
    Knopfleiste::hilfeTaste(this, hilfe::PfadAuswahl);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titel_);
    layout->addWidget(baum_);
    layout->addWidget(knoepfe);
}

void TSelectPfad::SetzePfad(const QString& pfad) { pfad_ = pfad; }

QString TSelectPfad::HolePfad() const { return pfad_; }

void TSelectPfad::showEvent(QShowEvent* ereignis) {
    titel_->setText(Titelzeile);
    const QModelIndex start = baum_->modell()->index(vorhandenesVerzeichnis(pfad_));
    baum_->setzeStart(start);
    baum_->expand(start);
    baum_->zeigeStart();
    QDialog::showEvent(ereignis);
}

void TSelectPfad::OkButtonClick() {
    const QModelIndex gewaehlt = baum_->currentIndex();
    // Without a current entry `pfad_` keeps the path that was set, and the dialog still closes
    // with OK.
    if (gewaehlt.isValid()) pfad_ = QDir::toNativeSeparators(baum_->modell()->filePath(gewaehlt));
    accept();
}
