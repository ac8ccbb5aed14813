#pragma once
// The window "Saison Öffnen": a league and one of its seasons found on disk become the open
// season. The directory tree shows where the seasons are listed from; the season is always
// loaded from the league's own data directory.

#include <QDialog>
#include <QString>

#include "platform/ErstesZeigen.h"

class Auswahlliste;
class QPushButton;
class Verzeichnisbaum;

class TSaisonOeffnen : public ErstesZeigen<QDialog> {
    Q_OBJECT

public:
    explicit TSaisonOeffnen(QWidget* eltern = nullptr);

    // Shows `verzeichnis` in the tree and lists its seasons, as choosing it there does.
    void DirectoryListBox1Change(const QString& verzeichnis);

private:
    void FormActivate();
    void ListBox1Click();
    void SaisonListeFuellen();
    bool SaisonOeffnen();
    void OkButtonClick();
    void ListBox2DblClick();
    void zeigeVerzeichnis(const QString& verzeichnis);

    Verzeichnisbaum* baum_;
    Auswahlliste* ligen_;
    Auswahlliste* saisons_;
    QPushButton* ok_;
    QString verzeichnis_;
};
