#pragma once
// The dialog "Saison Bonuspunkte hinzufügen": bonus points for the two clubs of one match of the
// open season, added to the store the list opened, or a record changed after SetzeBonuspunkte.
// In add mode the dialog stays open after each record; a change closes it.

#include <QDialog>

#include "core/TBonuspunkteClass.h"

class QLabel;
class QLineEdit;
class QPushButton;
class SpielpaarungsFelder;

class TSaisonBonuspunkteAdd : public QDialog {
    Q_OBJECT

public:
    explicit TSaisonBonuspunkteAdd(QWidget* eltern = nullptr);

    // Change mode: the record to change.
    void SetzeBonuspunkte(const TBonuspunkteEintrag& satz);

private:
    void Edit1Change();
    void ComboBox1Change();
    void SpeichernButtonClick();
    void SetzeEingabenZurueck();
    void ZeigePunktefelder(bool sichtbar);

    TBonuspunkteEintrag aendern_{};  // matchday 0: add mode

    SpielpaarungsFelder* felder_;  // Edit1 and ComboBox1
    QLabel* labelMannschaft1_;
    QLabel* labelMannschaft2_;
    QLabel* labelPunkte1_;
    QLabel* labelPunkte2_;
    QLineEdit* edit2_;
    QLineEdit* edit3_;
    QPushButton* speichern_;
};
