#pragma once
// The frame of every statistics view: a modal window with the league and season at the top
// (`Label1` or `LabelLiga`) and the league's flag at the right (`FlaggenPanel` with
// `FlaggenImage`, hidden for a league without one), an information label (`LabelInfoMsg1`),
// the grid of result rows (`MyStringGrid1`, captions in row 0, hidden until filled) and the
// buttons "&Grafik" (where the view has a chart), "&Drucken", "&Hilfe" (and F1) and "&Zurück";
// optionally the sort choice "Sortiert nach..." (`RadioGroup1`).
//
// A view derives from it, states its layout in an `Aufbau` and gives its parts: the grid
// set-up (InitTabelle), the computation (BerechneStatistik, in a logic class without widgets),
// the grid fill (FuelleTabelle, through ZeigeZeilen or ZeigeKeineDaten), the printout
// (ErstelleReport, built from a StatistikQuelle) and the text file (SchreibeTextExport):
//
//     TSaisonZuschauerUeberblick::TSaisonZuschauerUeberblick(QWidget* eltern)
//         : TStatistikAnsicht({.objektName = QStringLiteral("SaisonZuschauerUeberblick"),
//                              .titel = QStringLiteral("Saison Zuschauer Überblick pro Spieltag"),
//                              .ausgabeTitel = QStringLiteral("Saison Zuschauer Überblick ausgeben"),
//                              .hilfe = 6320, .kontext = true, .sichtbareZeilen = 19, .grafik = true},
//                             eltern) { ... }
//
// When it computes (`Zeitplan`):
//  - BeiAktivierung: once the window is on screen after it was shown, however it was opened, and
//    every time it becomes active again (after a modal window it opened has closed), except right
//    after a print run (`DruckLaeuft`, cleared by that activation); computed again, the view keeps
//    the row the user chose while its rows reach it;
//  - BeiErstellung: once, when the window is first shown;
//  - Verzoegert: the waiting text is shown first; `Timer1` (single shot, `timerIntervall`)
//    stops itself and then computes, once.
// A view with `kontext` pushes the league context before its first computation and pops it when
// it closes (which loads the open season again); after each computation the open season is
// back in memory while the view stays open. An input or output error while computing shows one
// error box, pops the context and leaves the view empty; it computes no more.
//
// Drucken opens the output dialog (TSelectDrucken1) with the view's output title and, where
// the view announces one, its page count; the printer prints the view's report at once, the
// text file is written from AusgabeZeilen and confirmed with "Die Datei wurde erstellt".

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ErstesZeigen.h"
#include "seasonstats/ListenSaisons.h"

class Knopfleiste;
class KontextWache;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLayout;
class QPushButton;
class QTimer;
class RadioGruppe;
class TMyStringGrid;
class QVBoxLayout;

namespace report {
class Report;
struct DruckAuftrag;
}  // namespace report

class TStatistikAnsicht : public ErstesZeigen<QDialog> {
    Q_OBJECT

public:
    enum class Zeitplan { BeiAktivierung, BeiErstellung, Verzoegert };
    // The header: the current league, " Saison " and its season; the league whose files the
    // league family uses; the current league alone.
    enum class Kopf { LigaUndSaison, Familie, Liga };

    struct Aufbau {
        QString objektName{};
        QString titel{};       // the window caption
        QString ausgabeTitel{};  // the caption of the output dialog, ending in " ausgeben"
        int hilfe = 0;         // the help context of "&Hilfe" and F1
        Zeitplan zeitplan = Zeitplan::BeiAktivierung;
        bool kontext = false;  // the view loads other seasons: it pushes the league context
        QString kopfName = QStringLiteral("Label1");
        Kopf kopf = Kopf::LigaUndSaison;
        int sichtbareZeilen = 20;  // grid lines shown (the caption row included) before it scrolls
        bool grafik = false;       // a "&Grafik" button
        QStringList sortierung{};  // the items of "Sortiert nach..."; empty: no sort choice
        QString warteText{};       // Verzoegert: shown in the information label until the timer fires
        QString warteBox{};        // a wait box with this text during the computation; empty: wait cursor
        int timerIntervall = 1000;  // Verzoegert: milliseconds
        // BeiAktivierung: after a print run on the printer the view computes no more while it
        // is open, so that it keeps the list as printed.
        bool nachDruckFest = false;
    };

    TStatistikAnsicht(Aufbau aufbau, QWidget* eltern);
    ~TStatistikAnsicht() override;

    // Set by a print run on the printer, cleared by the next activation (kept with nachDruckFest).
    bool DruckLaeuft() const { return druckLaeuft_; }

    // Zurück, Escape and the close box end here: the pushed context is popped (an error of
    // reloading the open season is shown).
    void done(int ergebnis) override;

protected:
    // The grid's captions and columns; runs before every computation.
    virtual void InitTabelle() = 0;
    // Computes the rows (through the view's logic class), telling the progress.
    virtual void BerechneStatistik(const Fortschritt& fortschritt) = 0;
    // Shows the computed rows: ZeigeZeilen, or ZeigeKeineDaten when nothing was found.
    virtual void FuelleTabelle() = 0;
    // The header: by default the one the view's frame names (Aufbau::kopf).
    virtual QString Kopfzeile() const;
    // The page count announced to the output dialog; none: the dialog offers one page.
    virtual std::optional<int> Seitenanzahl() const { return std::nullopt; }
    // The view's printout, built from its rows.
    virtual std::unique_ptr<report::Report> ErstelleReport() = 0;
    // Prints the report (on the program's printer).
    virtual void DruckeReport(report::Report& bericht, const report::DruckAuftrag& auftrag);
    // Fills AusgabeZeilen with the text file; the number of lines to write.
    virtual int SchreibeTextExport() = 0;
    // "&Grafik": opens the view's chart; whether it can be opened now.
    virtual void GrafikButtonClick() {}
    virtual bool GrafikVerfuegbar() const { return true; }
    // Another sort item was chosen: shows the kept rows in the new order (FuelleTabelle).
    virtual void RadioGroup1Click();

    // For the views.
    TMyStringGrid* Grid() const { return grid_; }
    QLabel* InfoLabel() const { return info_; }
    QLabel* KopfLabel() const { return kopf_; }
    RadioGruppe* Sortierung() const { return sortierung_; }
    // The row beside the grid: a view adds its own groups (totals, notes) to it.
    QHBoxLayout* Koerper() const { return koerper_; }
    // The column of the grid, in the grid's place in that row, with room to grow below: a view
    // puts its choices above the grid (in the order it puts them) and its notes below it.
    void UeberGrid(QWidget* teil);
    void UeberGrid(QLayout* teil);
    void UnterGrid(QWidget* teil);
    // The same column with nothing but the grid yet.
    void GridInSpalte() { GridSpalte(); }
    // A view whose output title, help page or waiting text depends on its mode sets them with
    // the mode, before it is shown.
    void SetzeAusgabeTitel(const QString& titel) { a_.ausgabeTitel = titel; }
    void SetzeHilfe(int kontext) { a_.hilfe = kontext; }
    void SetzeWarteText(const QString& text) { a_.warteText = text; }
    // A further button of the view in the button row, after Drucken; the view connects it and
    // enables it when it has something to act on.
    QPushButton* ZusatzKnopf(const QString& text, const QString& name);
    // A further button acting on the chosen row (ZusatzKnopf): `klick` runs on a click and on a
    // double click on a row while the button is enabled.
    QPushButton* ZeilenKnopf(const QString& text, const QString& name, std::function<void()> klick);
    // Captions in row 0 and the room of each column in average characters.
    void SetzeSpalten(const QStringList& titel, const QList<double>& zeichen);
    // The captions of columns `von` to `bis` take two lines.
    void ZweizeiligeKoepfe(int von, int bis);
    // The fill: `zellen` into grid rows 1 to n (n + 1 grid lines), a vertical scroll bar
    // exactly when they exceed the visible lines; the information label hidden; Drucken, the
    // sort choice and (when available) Grafik enabled; the grid takes the focus.
    void ZeigeZeilen(const std::vector<QStringList>& zellen);
    // The cells of the rows of a logic class that numbers its rows from 1 (Zeilenanzahl, Zellen).
    template <class Statistik>
    static std::vector<QStringList> ZellenVon(const Statistik& statistik) {
        std::vector<QStringList> zellen;
        zellen.reserve(static_cast<std::size_t>(std::max(statistik.Zeilenanzahl(), 0)));
        for (int k = 1; k <= statistik.Zeilenanzahl(); ++k) zellen.push_back(statistik.Zellen(k));
        return zellen;
    }
    // The fill from such a logic class.
    template <class Statistik>
    void ZeigeZeilenVon(const Statistik& statistik) {
        ZeigeZeilen(ZellenVon(statistik));
    }
    // The chosen result row (1 to `zeilen`); 0 while the grid is hidden or on no result row.
    int GewaehlteZeile(int zeilen) const;
    // Nothing found: the grid hidden, `text` in the information label, the buttons disabled.
    void ZeigeKeineDaten(const QString& text);
    // Shows `fehler` (the first error of a season that could not be read) once per computation;
    // nothing for an empty text.
    void MeldeFehlerEinmal(const QString& fehler);

    // Computes and fills again now, for a choice of the view's own that changes its rows.
    void NeuBerechnen() { Rechne(); }

    // The deferred computation (Verzoegert).
    void Timer1Timer();

    void showEvent(QShowEvent* ereignis) override;

private:
    void FormActivate();
    void Rechne();
    void SetzeKopf();
    void LeereAnsicht();
    void SchalteKnoepfe(bool zeilen);
    void DruckenButtonClick();
    void SchreibeDatei(const QString& datei);
    QVBoxLayout* GridSpalte();

    Aufbau a_;
    std::unique_ptr<KontextWache> wache_;
    bool druckLaeuft_ = false;
    bool rechnet_ = false;
    bool fehler_ = false;
    bool gezeigt_ = false;
    bool fehlerGemeldet_ = false;

    QLabel* kopf_;
    QFrame* flaggenPanel_;
    QLabel* flagge_;
    QLabel* info_;
    TMyStringGrid* grid_;
    QHBoxLayout* koerper_;
    QVBoxLayout* spalte_ = nullptr;
    RadioGruppe* sortierung_ = nullptr;
    QPushButton* grafik_ = nullptr;
    QPushButton* drucken_;
    Knopfleiste* knoepfe_;
    QTimer* timer_ = nullptr;
};

// A view on its logic class `Logik` (over the frame `Basis`): the view keeps the logic
// (`statistik_`, Statistik()), writes its text file through it and announces the logic's page
// count where it has one. A view states only what is its own.
//
//     class TLigaMeistenEigentore : public TStatistikAnsichtMit<LigaMeistenEigentore, TAllzeitAnsicht> { ... };
template <class Logik, class Basis = TStatistikAnsicht>
class TStatistikAnsichtMit : public Basis {
public:
    const Logik& Statistik() const { return statistik_; }

protected:
    using Basis::Basis;
    // The frame with a logic made by the view.
    TStatistikAnsichtMit(TStatistikAnsicht::Aufbau aufbau, QWidget* eltern, Logik statistik)
        : Basis(std::move(aufbau), eltern), statistik_(std::move(statistik)) {}

    std::optional<int> Seitenanzahl() const override {
        if constexpr (requires(const Logik& l) { l.Seitenanzahl(); }) return statistik_.Seitenanzahl();
        else return Basis::Seitenanzahl();
    }
    int SchreibeTextExport() override { return statistik_.SchreibeTextExport(); }

    Logik statistik_;
};
