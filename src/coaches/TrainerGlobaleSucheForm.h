#pragma once
// The window "Globale Trainer Suche": finds coaches by surname and first name (each a whole
// name or a beginning ending in "*") in the coach files of every league of the index and lists
// them sorted by league or by name, with the latest station, the picture and the status. From
// a hit the user opens the coach's information page, his history or the change of his record,
// each in the hit's league.

#include <QDialog>
#include <vector>

#include "coaches/TrainerGlobaleSuche.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RadioGruppe;
class TMyStringGrid;

class TTrainerGlobaleSuche : public QDialog {
    Q_OBJECT

public:
    static constexpr int HilfeKontext = 7050;

    explicit TTrainerGlobaleSuche(QWidget* eltern = nullptr);

    const std::vector<TTrainerSuchTreffer>& Treffer() const { return treffer_; }

private:
    void EditNachnameChange();
    void CheckBox1Click();
    void SuchenButtonClick();
    void RadioGroup1Click();
    void ZeigeTreffer();
    void FuelleGitter();
    void ZeigeTrainerbild();
    void InfoButtonClick();
    void HistorieButtonClick();
    void AendernButtonClick();
    void SchalteAktionen();
    // The hit of the selected row; none without results.
    TTrainerSuchTreffer* GewaehlterTreffer();
    // Makes the hit's league current and loads its clubs, runs `aktion` and gives the open
    // league back; an error of a file ends it with its box.
    template <typename Aktion>
    void InLigaDesTreffers(const TTrainerSuchTreffer& treffer, Aktion aktion);

    bool sucheErfolgt_ = false;
    QString gezeigtesBild_;
    std::vector<TTrainerSuchTreffer> treffer_;

    QLineEdit* nachname_;
    QLineEdit* vorname_;
    QCheckBox* ohneVorname_;
    TMyStringGrid* gitter_;
    QLabel* info_;
    QLabel* bild_;
    RadioGruppe* sortierung_;
    QPushButton* suchen_;
    QPushButton* aendern_;
    QPushButton* information_;
    QPushButton* historie_;
};
