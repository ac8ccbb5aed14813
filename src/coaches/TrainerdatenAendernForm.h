#pragma once
// The window "Trainerdaten ändern": on the left the user finds a coach by the beginning of his
// surname, on the right he edits him: personal data, stations and successes. Saving rewrites
// the coach's records and goes back to choosing the next coach.
//
// Opened from the main menu it starts empty. Opened on one coach (SetzeVorgabe, the window
// service of the coach database list and the global search), it starts editing him and closes
// after "&Speichern" or "&Abbrechen"; `Gespeichert()` then tells whether he was saved.

#include <QDialog>
#include <optional>
#include <vector>

#include "coaches/TrainerNamensuche.h"
#include "coaches/TrainerdatenAendern.h"
#include "core/TTrainer.h"

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class TrainerListenGruppe;
class TrainerPersonFelder;

class TTrainerdatenAendern : public QDialog {
    Q_OBJECT

public:
    explicit TTrainerdatenAendern(QWidget* eltern = nullptr);

    // Opens the window on this coach only.
    void SetzeVorgabe(const TTrainer& trainer) { vorgabe_ = trainer; }
    bool Gespeichert() const { return gespeichert_; }

    // Escape while a coach is edited cancels the editing (as "&Abbrechen").
    void reject() override;

protected:
    void showEvent(QShowEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void FormActivate();
    void Edit1Change();
    void ZeigeListe();
    void AendernButtonClick();
    void SetzeBearbeitung(bool an);
    void ZeigeErfolge();
    void ErfolgHinzufuegen();
    void ErfolgAendern(int zeile);
    void ErfolgLoeschen(int zeile);
    void SpeichernButtonClick();
    void AbbrechenButtonClick();

    std::optional<TTrainer> vorgabe_;
    bool gespeichert_ = false;
    bool aktiviert_ = false;
    TrainerNamensuche<TTrainerKurz> suche_;
    // The coach being edited and the list entry he was chosen from.
    std::optional<TGeladenerTrainer> geladen_;
    int geladenerEintrag_ = -1;
    std::vector<TTrainerStation> stationen_;
    std::vector<TTrainerErfolg> erfolge_;

    QLineEdit* suchtext_;
    QListWidget* liste_;
    QPushButton* aendern_;
    QPushButton* zurueck_;
    QGroupBox* bearbeitung_;
    TrainerPersonFelder* person_;
    TrainerListenGruppe* stationenGruppe_;
    TrainerListenGruppe* erfolgeGruppe_;
    QPushButton* speichern_;
    QPushButton* abbrechen_;
};
