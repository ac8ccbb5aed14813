#pragma once
// The dialog "Saison Vereins bezogene Verwarnungen hinzufügen": the cards booked against the two
// clubs of one match of the open season, added to the file, or a record changed after
// SetzeVerwarnung. Every save is booked at once on the matchday statistics and the match
// referee. In add mode the dialog stays open after each record; a change closes it.

#include <QDialog>
#include <array>
#include <memory>
#include <vector>

#include "core/TVerwarnungenVereinClass.h"
#include "shell/Spielpaarungsliste.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

class TSaisonVerwarnungenVereinAdd : public QDialog {
    Q_OBJECT

public:
    explicit TSaisonVerwarnungenVereinAdd(QWidget* eltern = nullptr);
    ~TSaisonVerwarnungenVereinAdd() override;

    // Change mode: the record to change.
    void SetzeVerwarnung(const TVereinsVerwarnung& satz);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Edit1Change();
    void ComboBox1Change(int index);
    void SpeichernButtonClick();
    void FuelleSpielpaarungen();
    void SetzeEingabenZurueck();

    TVereinsVerwarnung aendern_{};  // matchday 0: add mode
    std::vector<TPaarungsEintrag> paarungen_;
    std::unique_ptr<TVerwarnungenVerein> store_;

    QLineEdit* edit1_;
    QComboBox* comboBox1_;
    QGroupBox* gruppeA_;
    QGroupBox* gruppeB_;
    std::array<QLineEdit*, 6> karten_{};  // Edit2 to Edit7
    QPushButton* speichern_;
};
