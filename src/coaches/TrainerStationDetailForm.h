#pragma once
// The dialog "Trainerstation": one station of a coach, its club, function, start, end and the
// reason it ended. The coach editors create it, set the mode ("Neu" for a new station, any
// other text for a change), the coach's name and the station (a copy to change, or all zero),
// show it modally and take `Station()` back after OK. It writes no file.

#include <QDialog>
#include <QString>
#include <functional>
#include <vector>

#include "coaches/TrainerStationDetail.h"
#include "core/TTrainer.h"

class QComboBox;
class QLineEdit;
class QRadioButton;
class QPushButton;
class TrainerListenGruppe;

class TTrainerStationDetail : public QDialog {
    Q_OBJECT

public:
    explicit TTrainerStationDetail(QWidget* eltern = nullptr);

    void SetzeModus(const QString& modus) { modus_ = modus; }
    // The coach's name, at most 45 characters.
    void SetzeTrainerName(const QString& name) { trainerName_ = name.left(45); }
    void SetzeStation(const TTrainerStation& station) { station_ = station; }
    // After OK: the station with the start, end, club, function and reason entered; its
    // counters and reserved bytes as they were set.
    const TTrainerStation& Station() const { return station_; }

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void FormActivate();
    void Zeige(const TStationEingaben& e);
    TStationEingaben Eingaben() const;
    void RadioButtonClick(QRadioButton* knopf);
    void OkButtonClick();

    QString modus_;
    QString trainerName_;
    TTrainerStation station_{};
    bool aktiviert_ = false;

    QComboBox* verein_;
    QComboBox* funktion_;
    QRadioButton* beginn_;
    QLineEdit* beginnMonat_;
    QLineEdit* beginnJahr_;
    QRadioButton* ende_;
    QLineEdit* endeMonat_;
    QLineEdit* endeJahr_;
    QLineEdit* saison_;
    QComboBox* abgang_;
    QPushButton* ok_;
};

// The station steps both coach editors share, on the editor's list of stations (kept sorted).
// Each returns whether the list changed.
// A new station through the dialog; a full list (MaxStationen) is refused with its message.
bool FuegeStationHinzu(QWidget* eltern, const QString& trainerName, std::vector<TTrainerStation>& stationen);
// The station at `index` changed through the dialog.
bool AendereStation(QWidget* eltern, const QString& trainerName, std::vector<TTrainerStation>& stationen,
                    std::size_t index);
// The station at `index` deleted once the user agrees.
bool LoescheStationNachFrage(std::vector<TTrainerStation>& stationen, std::size_t index);

// Ties the stations group of a coach editor to the editor's list: adding, changing and deleting
// run through the steps above (the dialogs headed with `trainerName()`), and after each change
// `geaendert` runs (the editor shows the list again); a changed station stays selected.
void VerbindeStationen(TrainerListenGruppe* gruppe, std::vector<TTrainerStation>& stationen,
                       std::function<QString()> trainerName, std::function<void()> geaendert);
// The stations' lines in the group.
void FuelleStationen(TrainerListenGruppe* gruppe, const std::vector<TTrainerStation>& stationen);
