#pragma once
// The dialog "Internationale Wettbewerbe hinzufügen": one participation of a club of the open
// season (or, through "Andere Vereine", of the league "002") in a European competition, added to
// the store UEFA_Wettbewerb, or a participation changed after SetzeEintrag.

#include <QDialog>
#include <string>

#include "core/TUEFA_WettbewerbClass.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

class TInternationaleWettbewerbeAdd : public QDialog {
    Q_OBJECT

public:
    explicit TInternationaleWettbewerbeAdd(QWidget* eltern = nullptr);

    // Change mode: the participation to change.
    void SetzeEintrag(const TWettbewerbsAnzeige& teilnahme);

private:
    void ComboBox1Click();
    void ComboBox2Click();
    void CheckBox1Click();
    void SpeichernButtonClick();
    void AndereVereineButtonClick();
    // Makes `liga` the chosen league and lists its present clubs; throws IoFehler.
    void ZeigeVereineDerLiga(const std::string& liga);

    TWettbewerbsAnzeige Aenderungssatz;  // club 0: add mode
    std::string GewaehlteLiga;           // the league whose clubs the club list shows

    QComboBox* comboBox1_;
    QLabel* wappen_;
    QComboBox* comboBox2_;
    QComboBox* comboBox3_;
    QCheckBox* checkBox1_;
};
