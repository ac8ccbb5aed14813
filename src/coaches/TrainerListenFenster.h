#pragma once
// The frame of the coach windows that list terms (the coaches of the season, the dismissals,
// the longest terms, a club's coach chronicle): the league at the top with its flag, a row for
// the view's own controls with the coach's picture at its right end, the grid in a group with the
// view's notes below it, and the buttons "Trainer &Informat.", the history, the club's chronicle
// (where the view has it), "&Drucken", "&Hilfe" and "&Zurück". Selecting a row shows the coach's
// picture; the buttons open the coach's information page, his history and his club's chronicle
// for the selected row. The view fills the grid and says whether it has rows.

#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>

#include "coaches/TrainerFensterTeile.h"
#include "core/TTrainer.h"
#include "platform/ErstesZeigen.h"

class Ansichtskopf;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class TMyStringGrid;

class TrainerListenFenster : public ErstesZeigen<QDialog> {
    Q_OBJECT

public:
    // The grid (for the report and the tests).
    TMyStringGrid* Grid() const { return grid_; }
    // The selected entry, 1-based; 0 without entries.
    int GewaehlteZeile() const { return zeile_; }

protected:
    struct Aufbau {
        QString objektName;
        QString titel;
        int hilfeKontext = 0;
        QString bildName = QStringLiteral("TrainerbildImage");
        QString historieText = QStringLiteral("His&torie");
        // With it, "&Vereins Chronik" opens the chronicle of the club of row r.
        std::function<std::uint16_t(int r)> vereinsNummer = {};
        // Whether a double click on a row opens the coach's information page.
        bool doppelklickInformation = false;
        // Whether the grid draws flags (their cache is freed when the window closes).
        bool mitFlaggen = false;
    };
    TrainerListenFenster(QWidget* eltern, const Aufbau& aufbau);
    ~TrainerListenFenster() override;

    // The number of rows, the picture name of row r, the doors from row r and the printout.
    virtual int Anzahl() const = 0;
    virtual QString Bild(int r) const = 0;
    virtual void OeffneInformation(int r) = 0;
    // The coach whose history row r opens; none: nothing opens.
    virtual std::optional<TTrainer> HistorienTrainer(int r) const = 0;
    virtual void DruckenButtonClick() = 0;

    Ansichtskopf* kopf() const { return kopf_; }
    // The row above the group, the picture at its right end: the view inserts its controls.
    QHBoxLayout* oben() const { return oben_; }
    // Puts the view's controls of the top row, in this order, before the grid in the Tab order.
    void VorDemGrid(std::initializer_list<QWidget*> steuerungen);
    // A note below the grid (and the notes before it), hidden: centred, or across the group
    // with its lines wrapped.
    QLabel* Hinweis(const QString& name, const QString& text, bool umbrechen = false);

    // No rows: no selection, grid and picture hidden, the row buttons and "&Drucken" disabled.
    void ZeigeKeineZeilen();
    // The rows are filled: the row buttons enabled where their windows are there, "&Drucken"
    // enabled, the first row selected and the grid focused.
    void ZeigeZeilen();
    // The window grows to its size hint, within the screen; it never shrinks.
    void WachseMitZeilen();

    void done(int ergebnis) override;

private:
    void WaehleZeile(int zeile);
    void TrainerInfoButtonClick();
    void TrainerHistorieButtonClick();

    bool mitFlaggen_;
    int zeile_ = 0;
    Ansichtskopf* kopf_;
    QHBoxLayout* oben_;
    QLabel* bild_;
    QVBoxLayout* gruppenLayout_;
    TMyStringGrid* grid_;
    QPushButton* info_;
    QPushButton* historie_;
    QPushButton* chronik_ = nullptr;
    QPushButton* drucken_;
};

// A list window whose rows come from the coach files of several leagues (`Zeile`: the coach's
// number, names, birth date, nationality and picture, and the league's name): the rows show
// the coaches' flags, a row's information page opens in its league, its history from the row's
// coach.
template <typename Zeile>
class TrainerLigenFenster : public TrainerListenFenster {
protected:
    TrainerLigenFenster(QWidget* eltern, const Aufbau& aufbau) : TrainerListenFenster(eltern, flaggenAn(aufbau)) {}

    // Row r, 1-based.
    virtual Zeile HoleZeile(int r) const = 0;

    QString Bild(int r) const override { return HoleZeile(r).Bild; }
    void OeffneInformation(int r) override {
        const Zeile z = HoleZeile(r);
        OeffneTrainerInformationInLiga(this, z.LigaName, z.TrainerNummer);
    }
    std::optional<TTrainer> HistorienTrainer(int r) const override { return TrainerDerZeile(HoleZeile(r)); }

private:
    static Aufbau flaggenAn(Aufbau aufbau) {
        aufbau.mitFlaggen = true;
        return aufbau;
    }
};
