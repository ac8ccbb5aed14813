#pragma once
// The dialog "Saison Vereins bezogene Verwarnungen Detail": the cards booked against one club of
// the open season, match by match, with its opponent and crest.

#include <QDialog>

class QComboBox;
class QLabel;
class TMyStringGrid;

class TSaisonVerwarnungenVereinDetail : public QDialog {
    Q_OBJECT

public:
    explicit TSaisonVerwarnungenVereinDetail(QWidget* eltern = nullptr);

private:
    void RichteVereinslisteEin();
    void ComboBox1Click();
    void FuelleVereinsverwarnungen(std::uint16_t verein);

    QComboBox* comboBox1_;
    QLabel* wappen_;
    TMyStringGrid* grid_;
};
