/*
 * Shows directories from a QFileSystemModel and scrolls back to start_ while the model is still
 * changing. The model's signals start a timer, its timeout scrolls, and user input caught by
 * eventFilter clears start_, which ends the scrolling.
 */
#include "platform/Verzeichnisbaum.h"

#include <QEvent>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTimer>

Verzeichnisbaum::Verzeichnisbaum(const QString& wurzel, QWidget* eltern) : QTreeView(eltern) {
    modell_ = new QFileSystemModel(this);
    modell_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    modell_->setRootPath(wurzel);
    setModel(modell_);
    for (int spalte = 1; spalte < modell_->columnCount(); ++spalte) hideColumn(spalte);
    header()->hide();
    zumStart_ = new QTimer(this);
    zumStart_->setSingleShot(true);
    // Checked again because the user may have taken over between the start of the timer and its
    // timeout.
    connect(zumStart_, &QTimer::timeout, this, [this] {
        if (start_.isValid()) zeigeStart();
    });
    const auto spaeterZumStart = [this] {
        // Restarting the one timer folds a burst of model signals into a single scroll, run once
        // control is back in the event loop.
        if (start_.isValid()) zumStart_->start(0);
    };
    connect(modell_, &QFileSystemModel::directoryLoaded, this, spaeterZumStart);
    connect(modell_, &QFileSystemModel::rowsInserted, this, spaeterZumStart);
    connect(modell_, &QFileSystemModel::layoutChanged, this, spaeterZumStart);
    installEventFilter(this);
    // Mouse and wheel events arrive at the viewport, keys at the tree itself, so both are watched.
    viewport()->installEventFilter(this);
}

void Verzeichnisbaum::setzeStart(const QModelIndex& start) {
    start_ = start;
    setCurrentIndex(start);
}

void Verzeichnisbaum::zeigeStart() { scrollTo(start_, QAbstractItemView::PositionAtCenter); }

bool Verzeichnisbaum::eventFilter(QObject* objekt, QEvent* ereignis) {
    switch (ereignis->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::Wheel:
            vergissStart();
            break;
        default:
            break;
    }
    return QTreeView::eventFilter(objekt, ereignis);
}
