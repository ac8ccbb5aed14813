#pragma once
// The window "Trainer Datenbank": every coach of the current league's coach file (or those of
// one nationality) with flag, birth date and latest station, filtered by activity and sorted
// four ways. It opens the selected coach's information page, history and change dialog, the
// tool window for new coaches, and prints or writes the list.

#include <QDialog>
#include <QString>

#include "coaches/TrainerDatenbank.h"

class Ansichtskopf;
class QLabel;
class QPushButton;
class RadioGruppe;
class TMyStringGrid;

class TTrainerDatenbank : public QDialog {
    Q_OBJECT

public:
    explicit TTrainerDatenbank(QWidget* eltern = nullptr);
    ~TTrainerDatenbank() override;

    // Only coaches of this nationality code; read when the window is first shown.
    // The coaches of one nationality code, or with `ohne` those without a nationality.
    void FilterNationalitaet(const QString& kuerzel, bool ohne = false) {
        nationalitaet_ = kuerzel;
        ohneNationalitaet_ = ohne;
    }
    const TrainerDatenbank& Datenbank() const { return daten_; }

    static constexpr int HilfeKontext = 7020;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void FormActivate();
    void Lade(const QString& nationalitaet, bool ohneNationalitaet = false);
    // After an editor the window opened: the coaches read again under the window's nationality,
    // in the chosen filter and order, the chosen row kept while the list reaches it.
    void LadeNachEditor();
    void BaueListe();
    void ZeigeListe();
    void WaehleZeile(int zeile);
    void ZeigeTrainerbild();
    TrainerFilter filter() const;
    TrainerSortierung sortierung() const;
    const TTrainer* ausgewaehlt() const;

    void TrainerInfoButtonClick();
    void TrainerHistorieButtonClick();
    void AendernButtonClick();
    void TrainerNeuButtonClick();
    void DruckenButtonClick();

    TrainerDatenbank daten_;
    QString nationalitaet_;
    bool ohneNationalitaet_ = false;
    int zeile_ = 0;
    bool aktiviert_ = false;

    Ansichtskopf* kopf_;
    RadioGruppe* filter_;
    RadioGruppe* sortierung_;
    TMyStringGrid* grid_;
    QLabel* bild_;
    QPushButton* info_;
    QPushButton* historie_;
    QPushButton* aendern_;
    QPushButton* neu_;
    QPushButton* drucken_;
};
