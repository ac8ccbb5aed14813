#pragma once
// The directory chooser: a tree of the file system's directories, starting at the directory
// set with `SetzePfad`; OK takes the directory selected in the tree.

#include <QDialog>
#include <QString>

class QLabel;
class Verzeichnisbaum;

class TSelectPfad : public QDialog {
    Q_OBJECT

public:
    explicit TSelectPfad(QWidget* eltern = nullptr);

    // The directory the tree starts at (the nearest existing one above it when it is missing).
    void SetzePfad(const QString& pfad);
    // The chosen directory after OK, else the one that was set.
    QString HolePfad() const;

    // The line above the tree, set by the caller.
    QString Titelzeile;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void OkButtonClick();

    QString pfad_;
    QLabel* titel_;
    Verzeichnisbaum* baum_;
};
