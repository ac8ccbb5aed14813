#pragma once
// The dialog that adds a national champion, cup winner or supercup winner to the champions
// store of the list that opens it, or changes one. In add mode it stays open after each save.

#include <QDialog>
#include <vector>

#include "core/TNationaleChampionClass.h"
#include "seasonextras/ChampionEingabe.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TLandesChampionAdd : public QDialog {
    Q_OBJECT

public:
    // `store`: the list's champions store; `modus`: "Meister", "Pokalsieger" or "Supercupsieger".
    TLandesChampionAdd(TNationaleChampion& store, const QString& modus, QWidget* eltern = nullptr);

    // Change mode: the title (its club name filled in) and its remark (empty when none).
    void SetzeEintrag(const TChampionEintrag& titel, const TChampionBemerkung& bemerkung);

private:
    void LadeVereinsliste();
    void ComboBox1Click();
    void SpeichernButtonClick();
    void AuswahlButton1Click();
    void AuswahlButton2Click();
    bool EingabePruefen(const TChampionEingabe& e);
    void fokus(ChampionFeld feld);

    TNationaleChampion& store_;
    QString modus_;
    char titelart_;
    bool aendern_ = false;
    TChampionEintrag alt_{};
    TChampionBemerkung altBemerkung_{};
    std::vector<TVereinsWahl> vereine_;

    QLineEdit* jahr_;
    QComboBox* verein_;
    QLineEdit* wappen_;
    QLineEdit* foto_;
    QCheckBox* double_;
    QPlainTextEdit* bemerkung_;
    QPushButton* wappenWahl_;
    QPushButton* hilfe_;
};
