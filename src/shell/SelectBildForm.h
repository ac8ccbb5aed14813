#pragma once
// The picture chooser: the ".bmp" and ".jpg" files of a directory with a preview of the one
// selected. The caller sets the caption ("Auswahl eines Vereinswappen" unless set),
// `Verzeichnis`, `BildName` (the current picture name, without extension) and
// `Beschreibung`; after OK `BildName` is the chosen file's name without extension (empty
// when none is selected).

#include <QDialog>
#include <QString>
#include <QStringList>

class Auswahlliste;
class QLabel;

class TSelectBild : public QDialog {
    Q_OBJECT

public:
    explicit TSelectBild(QWidget* eltern = nullptr);

    QString Verzeichnis;
    QString BildName;
    QString Beschreibung;

    void done(int ergebnis) override;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void ZeigeBild();
    void OkButtonClick();

    QLabel* ligaLabel_;
    QLabel* beschreibungLabel_;
    QLabel* verzeichnisLabel_;
    Auswahlliste* dateien_;
    QLabel* bild_;
};
