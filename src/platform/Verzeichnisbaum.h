#pragma once
// The tree of the file system's directories that a folder is chosen in. It keeps a start folder
// in view: the file system model reads and sorts directories in the background, and every folder
// it adds above the start folder moves it down, so the tree scrolls to it again once the model
// has settled, until the user takes the tree over (a key, a click, the wheel).
//
//     baum_ = new Verzeichnisbaum(QDir::rootPath(), this);
//     baum_->setObjectName(QStringLiteral("VerzeichnisBaum"));
//     ...
//     baum_->setzeStart(baum_->modell()->index(pfad));
//     baum_->zeigeStart();

#include <QPersistentModelIndex>
#include <QTreeView>

class QFileSystemModel;
class QTimer;

class Verzeichnisbaum : public QTreeView {
public:
    // The directories and drives below `wurzel`, their names alone.
    Verzeichnisbaum(const QString& wurzel, QWidget* eltern);

    QFileSystemModel* modell() const { return modell_; }

    // The folder to keep in view, made the current one; an invalid index keeps none.
    void setzeStart(const QModelIndex& start);
    const QPersistentModelIndex& start() const { return start_; }
    // Scrolls the start folder to the middle of the tree.
    void zeigeStart();
    // Keeps no folder in view any more.
    void vergissStart() { start_ = QPersistentModelIndex(); }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QFileSystemModel* modell_;
    QPersistentModelIndex start_;
    QTimer* zumStart_;
};
