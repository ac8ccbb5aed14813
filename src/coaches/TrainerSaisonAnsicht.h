#pragma once
// The frame both coach windows of the open season share: the league and season at the top with
// the flag, the coach's picture, the grid of the found terms with its notes (waiting, nothing
// found, promotion and relegation round), and the buttons "Trainer &Informat." (also a double
// click on a row), "His&torie", "&Vereins Chronik", "&Drucken", "&Hilfe" and "&Zurück". The
// scan runs once, right after the window is first shown, under the wait cursor.

#include <QDialog>
#include <QStringList>
#include <cstdint>

#include "core/TTrainer.h"

class Ansichtskopf;
class QGroupBox;
class QLabel;
class QPushButton;
class QVBoxLayout;
class TMyStringGrid;

class TrainerSaisonAnsicht : public QDialog {
    Q_OBJECT

public:
    // The grid (for the report and the tests).
    TMyStringGrid* Grid() const { return grid_; }
    // The selected entry, 1-based; 0 without entries.
    int GewaehlteZeile() const { return zeile_; }
    // Whether the scan has run (it runs once, right after the window is first shown).
    bool Ermittelt() const { return ermittelt_; }

protected:
    struct Aufbau {
        QString objektName;
        QString titel;
        int hilfeKontext = 0;
        QStringList spalten;               // the grid's headings
        QList<double> spaltenZeichen;      // their widths in characters
        QString keineEintraege;            // the note when nothing is found
        QString warten;                    // the note while the scan runs; empty: none
        QString keineName = QStringLiteral("LabelInfoMsg2");  // object names of the two notes
        QString rundeName = QStringLiteral("LabelInfoMsg3");
    };
    TrainerSaisonAnsicht(QWidget* eltern, const Aufbau& aufbau);
    ~TrainerSaisonAnsicht() override;

    // The scan (may throw IoFehler), the number of entries and what a row shows.
    virtual void Ermittle() = 0;
    virtual int Anzahl() const = 0;
    virtual QStringList Zellen(int r) const = 0;
    virtual std::uint16_t TrainerNummer(int r) const = 0;
    virtual std::uint16_t VereinsNummer(int r) const = 0;
    virtual QString Bild(int r) const = 0;
    virtual const TTrainer* TrainerMitNummer(std::uint16_t nummer) const = 0;
    virtual bool MitRunde() const = 0;
    virtual QString RundenHinweis() const = 0;
    virtual void DruckenButtonClick() = 0;

    // The league the head names.
    virtual QString LigaName() const = 0;

    // Fills the grid from the entries (after the scan and after a new order).
    void FuelleTabelle();
    // Where a window puts controls of its own above the grid.
    QVBoxLayout* oben() const { return oben_; }
    Ansichtskopf* kopf() const { return kopf_; }
    // Row k of the grid as it shows (the report reads it).
    QStringList GridZeile(int k) const;

    void showEvent(QShowEvent* ereignis) override;

private:
    void FormActivate();
    void WaehleZeile(int zeile);
    void ZeigeTrainerbild();
    void TrainerInfoButtonClick();
    void TrainerHistorieButtonClick();
    void VereinsChronikButtonClick();

    bool aktiviert_ = false;
    bool ermittelt_ = false;
    int zeile_ = 0;
    Ansichtskopf* kopf_;
    QVBoxLayout* oben_;
    QLabel* bild_;
    QGroupBox* gruppe_;
    TMyStringGrid* grid_;
    QLabel* warten_;
    QLabel* keine_;
    QLabel* runde_;
    QPushButton* info_;
    QPushButton* historie_;
    QPushButton* chronik_;

protected:
    QPushButton* drucken_;
};
