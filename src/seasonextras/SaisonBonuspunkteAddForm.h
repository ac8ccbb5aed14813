#pragma once
// The dialog "Saison Bonuspunkte hinzufügen": bonus points for the two clubs of one match of the
// open season, added to the store the list opened, or a record changed after SetzeBonuspunkte.
// In add mode the dialog stays open after each record; a change closes it.

#include <QDialog>
#include <vector>

#include "core/TBonuspunkteClass.h"
#include "shell/Spielpaarungsliste.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TSaisonBonuspunkteAdd : public QDialog {
    Q_OBJECT

public:
    explicit TSaisonBonuspunkteAdd(QWidget* eltern = nullptr);

    // Change mode: the record to change.
    void SetzeBonuspunkte(const TBonuspunkteEintrag& satz);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Edit1Change();
    void ComboBox1Change(int index);
    void SpeichernButtonClick();
    void FuelleSpielpaarungen();
    void SetzeEingabenZurueck();
    void ZeigePunktefelder(bool sichtbar);

    TBonuspunkteEintrag aendern_{};  // matchday 0: add mode
    std::vector<TPaarungsEintrag> paarungen_;

    QLineEdit* edit1_;
    QComboBox* comboBox1_;
    QLabel* labelMannschaft1_;
    QLabel* labelMannschaft2_;
    QLabel* labelPunkte1_;
    QLabel* labelPunkte2_;
    QLineEdit* edit2_;
    QLineEdit* edit3_;
    QPushButton* speichern_;
};
