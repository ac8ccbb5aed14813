#pragma once
// Print of a chart over several seasons: the caller sets the caption, `SortModus`
// (1 descending, 2 ascending), `SaisonsProSeite` and the season list, and shows the dialog.
// The two boxes choose the first and the last season; the dialog shows the sort order and
// the number of pages. After OK: `ErsteSaison`, `LetzteSaison` and `Kopien`.

#include <QDialog>
#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;

class TSelectDrucken4 : public QDialog {
    Q_OBJECT

public:
    explicit TSelectDrucken4(QWidget* eltern = nullptr);

    // Fills both season boxes with the same list.
    void SetzeSaisons(const QStringList& saisons);

    int SortModus = 1;
    int SaisonsProSeite = 1;
    int Kopien = 0;
    QString ErsteSaison;
    QString LetzteSaison;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void BereichGeaendert(bool abGeaendert);
    void OkButtonClick();

    QComboBox* ab_;
    QComboBox* bis_;
    QLabel* sortierung_;
    QLabel* seiten_;
};
