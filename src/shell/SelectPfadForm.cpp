#include "shell/SelectPfadForm.h"

#include <QDir>
#include <QFileInfo>
#include <QEvent>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include "core/Pfade.h"
#include "platform/Hilfe.h"
#include "platform/Knopfleiste.h"
#include "platform/Schriftmass.h"

namespace {

// The directory itself, found in any letter case, or the nearest existing one above it.
QString vorhandenesVerzeichnis(const QString& pfad) {
    QString p = QDir::cleanPath(QDir(pfad::finde(pfad)).absolutePath());
    while (!QFileInfo(p).isDir()) {
        const QString oben = QFileInfo(p).absolutePath();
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

    modell_ = new QFileSystemModel(this);
    modell_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    modell_->setRootPath(QDir::rootPath());
    baum_ = new QTreeView(this);
    baum_->setObjectName(QStringLiteral("VerzeichnisBaum"));
    baum_->setModel(modell_);
    for (int spalte = 1; spalte < modell_->columnCount(); ++spalte) baum_->hideColumn(spalte);
    baum_->header()->hide();
    // The file system model reads and sorts directories in the background; every folder it adds
    // above the start folder moves it down, so the tree scrolls to it again once the model has
    // settled, until the user takes over the tree.
    zumStart_ = new QTimer(this);
    zumStart_->setSingleShot(true);
    connect(zumStart_, &QTimer::timeout, this, [this] {
        if (start_.isValid()) baum_->scrollTo(start_, QAbstractItemView::PositionAtCenter);
    });
    const auto spaeterZumStart = [this] {
        if (start_.isValid()) zumStart_->start(0);
    };
    connect(modell_, &QFileSystemModel::directoryLoaded, this, spaeterZumStart);
    connect(modell_, &QFileSystemModel::rowsInserted, this, spaeterZumStart);
    connect(modell_, &QFileSystemModel::layoutChanged, this, spaeterZumStart);
    connect(baum_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& neu) {
        if (neu != start_) start_ = QPersistentModelIndex();
    });
    baum_->installEventFilter(this);
    baum_->viewport()->installEventFilter(this);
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
    const QModelIndex start = modell_->index(vorhandenesVerzeichnis(pfad_));
    start_ = start;
    baum_->setCurrentIndex(start);
    baum_->expand(start);
    baum_->scrollTo(start, QAbstractItemView::PositionAtCenter);
    QDialog::showEvent(ereignis);
}

bool TSelectPfad::eventFilter(QObject* objekt, QEvent* ereignis) {
    switch (ereignis->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::Wheel:
            start_ = QPersistentModelIndex();
            break;
        default:
            break;
    }
    return QDialog::eventFilter(objekt, ereignis);
}

void TSelectPfad::OkButtonClick() {
    const QModelIndex gewaehlt = baum_->currentIndex();
    if (gewaehlt.isValid()) pfad_ = QDir::toNativeSeparators(modell_->filePath(gewaehlt));
    accept();
}
