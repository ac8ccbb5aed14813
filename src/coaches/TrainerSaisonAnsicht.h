#pragma once
// The frame both coach windows of the open season share (on TrainerListenFenster): the league
// and season at the top with the flag, the grid of the found terms with its notes (waiting,
// nothing found, promotion and relegation round), and the buttons "Trainer &Informat." (also a
// double click on a row), "His&torie" and "&Vereins Chronik" of the selected row. The scan runs
// once, right after the window is first shown, under the wait cursor.

#include <QStringList>
#include <cstdint>

#include "coaches/TrainerListenFenster.h"

class QVBoxLayout;

class TrainerSaisonAnsicht : public TrainerListenFenster {
    Q_OBJECT

public:
    // Whether the scan has run (it runs once, right after the window is first shown).
    bool Ermittelt() const { return ermittelt_; }

protected:
    struct Aufbau {
        TrainerListenFenster::Aufbau fenster;  // object name, caption and help context
        QStringList spalten;               // the grid's headings
        QList<double> spaltenZeichen;      // their widths in characters
        QString keineEintraege;            // the note when nothing is found
        QString warten;                    // the note while the scan runs; empty: none
        QString keineName = QStringLiteral("LabelInfoMsg2");  // object names of the two notes
        QString rundeName = QStringLiteral("LabelInfoMsg3");
    };
    TrainerSaisonAnsicht(QWidget* eltern, const Aufbau& aufbau);

    // The scan (may throw IoFehler) and what a row shows.
    virtual void Ermittle() = 0;
    virtual QStringList Zellen(int r) const = 0;
    virtual std::uint16_t TrainerNummer(int r) const = 0;
    virtual std::uint16_t VereinsNummer(int r) const = 0;
    virtual const TTrainer* TrainerMitNummer(std::uint16_t nummer) const = 0;
    virtual bool MitRunde() const = 0;
    virtual QString RundenHinweis() const = 0;

    // Fills the grid from the entries (after the scan and after a new order).
    void FuelleTabelle();
    // Where a window puts controls of its own above the grid.
    QVBoxLayout* obenSpalte() const { return obenSpalte_; }
    // Row k of the grid as it shows (the report reads it).
    QStringList GridZeile(int k) const;

    void OeffneInformation(int r) override;
    std::optional<TTrainer> HistorienTrainer(int r) const override;

private:
    // The frame of a season window: "&Vereins Chronik" for the club of row r, and a double click
    // opening the coach's information page.
    static TrainerListenFenster::Aufbau mitZeilenKnoepfen(TrainerListenFenster::Aufbau fenster,
                                                          std::function<std::uint16_t(int)> vereinsNummer);
    void FormActivate();

    bool ermittelt_ = false;
    QVBoxLayout* obenSpalte_;
    QLabel* warten_;
    QLabel* keine_;
    QLabel* runde_;
};

// A season window over its list `Liste` (TrainerSaison, TrainerSaisonEntlassungen): the rows, the
// coaches and the notes from the list; the window scans, orders and prints it.
template <typename Liste>
class TrainerSaisonFenster : public TrainerSaisonAnsicht {
public:
    // The list as the scan found it, in the order shown (for the tests).
    const Liste& Daten() const { return daten_; }

protected:
    using TrainerSaisonAnsicht::TrainerSaisonAnsicht;

    int Anzahl() const override { return daten_.Anzahl(); }
    QStringList Zellen(int r) const override { return daten_.Zellen(r); }
    std::uint16_t TrainerNummer(int r) const override { return daten_.Eintrag(r).TrainerNummer; }
    std::uint16_t VereinsNummer(int r) const override { return daten_.Eintrag(r).VereinsNummer; }
    QString Bild(int r) const override { return daten_.Eintrag(r).Bild; }
    const TTrainer* TrainerMitNummer(std::uint16_t nummer) const override { return daten_.TrainerMitNummer(nummer); }
    bool MitRunde() const override { return daten_.MitRunde(); }
    QString RundenHinweis() const override { return daten_.RundenHinweis(); }

    Liste daten_;
};
