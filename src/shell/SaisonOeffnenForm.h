#pragma once
// The window "Saison Öffnen": a league and one of its seasons found on disk become the open
// season. The directory tree shows where the seasons are listed from; the season is always
// loaded from the league's own data directory.

#include <QDialog>
#include <QPersistentModelIndex>
#include <QString>

class QFileSystemModel;
class QListWidget;
class QPushButton;
class QTimer;
class QTreeView;

class TSaisonOeffnen : public QDialog {
    Q_OBJECT

public:
    explicit TSaisonOeffnen(QWidget* eltern = nullptr);

    // Shows `verzeichnis` in the tree and lists its seasons, as choosing it there does.
    void DirectoryListBox1Change(const QString& verzeichnis);

protected:
    void showEvent(QShowEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void FormActivate();
    void ListBox1Click();
    void SaisonListeFuellen();
    bool SaisonOeffnen();
    void OkButtonClick();
    void ListBox2DblClick();
    void zeigeVerzeichnis(const QString& verzeichnis);

    QFileSystemModel* modell_;
    QTreeView* baum_;
    QListWidget* ligen_;
    QListWidget* saisons_;
    QPushButton* ok_;
    QString verzeichnis_;
    QPersistentModelIndex start_;  // the folder the tree keeps in view until the user takes over
    QTimer* zumStart_;
    bool aktiviert_ = false;
};
