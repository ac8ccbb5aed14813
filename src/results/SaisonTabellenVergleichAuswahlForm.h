#pragma once
// The window "Auswahl einer Tabellengrafik im Vergleich": one club over up to four seasons of
// the league family (page "SaisonVergleich") or up to four clubs of the open season (page
// "MannschaftVergleich"); "&Grafik" checks the choice and shows the comparison chart. The season
// comparison runs between a push and a pop of the league context, so the open season is the
// same afterwards.

#include <QDialog>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/TLigaSaisonListClass.h"
#include "results/TabellenVergleich.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class TSaisonTabellenVergleichGrafik;

class TSaisonTabellenVergleichAuswahl : public QDialog {
    Q_OBJECT

public:
    explicit TSaisonTabellenVergleichAuswahl(QWidget* eltern = nullptr);
    ~TSaisonTabellenVergleichAuswahl() override;

    // Runs the chart window (replaced by tests to look at what it is given).
    std::function<void(TSaisonTabellenVergleichGrafik&)> ZeigeGrafik;

private:
    void MaComboBoxSChange();
    void MaComboBoxMChange(int tag);
    void GrafikButtonClick();
    void StarteSaisonvergleich();
    void StarteMannschaftsvergleich();

    std::unique_ptr<TLigaSaisonList> saisonListe_;
    std::vector<int> markiert_;  // the list entries in which the chosen club played
    std::uint16_t verein_ = 0;

    QTabWidget* seiten_;
    QComboBox* maComboBoxS_;
    QLabel* wappenS_;
    std::array<QComboBox*, MaxVergleichsKurven> saisonBoxen_{};
    std::array<QComboBox*, MaxVergleichsKurven> maBoxen_{};
    std::array<QLabel*, MaxVergleichsKurven> wappenM_{};
    QPushButton* grafik_;
};
