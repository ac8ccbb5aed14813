#pragma once
// The dialog "Saison Vereins bezogene Verwarnungen hinzufügen": the cards booked against the two
// clubs of one match of the open season, added to the file, or a record changed after
// SetzeVerwarnung. Every save is booked at once on the matchday statistics and the match
// referee. In add mode the dialog stays open after each record; a change closes it.

#include <QDialog>
#include <array>
#include <memory>

#include "core/TVerwarnungenVereinClass.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class SpielpaarungsFelder;

class TSaisonVerwarnungenVereinAdd : public QDialog {
    Q_OBJECT

public:
    explicit TSaisonVerwarnungenVereinAdd(QWidget* eltern = nullptr);
    ~TSaisonVerwarnungenVereinAdd() override;

    // Change mode: the record to change.
    void SetzeVerwarnung(const TVereinsVerwarnung& satz);

private:
    void Edit1Change();
    void ComboBox1Change();
    void SpeichernButtonClick();
    void SetzeEingabenZurueck();

    TVereinsVerwarnung aendern_{};  // matchday 0: add mode
    std::unique_ptr<TVerwarnungenVerein> store_;

    SpielpaarungsFelder* felder_;  // Edit1 and ComboBox1
    QGroupBox* gruppeA_;
    QGroupBox* gruppeB_;
    std::array<QLineEdit*, 6> karten_{};  // Edit2 to Edit7
    QPushButton* speichern_;
};
