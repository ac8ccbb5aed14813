#pragma once
// The match-detail editor "Spielpaarung Detail Eingabe": both line-ups on a drawn pitch, the
// bench, goals and cautions in two grids, date, kick-off, spectators, remarks and coaches of one
// match. The window only shows the working copy (TDetailpuffer) and forwards every input to
// the editor's rules (DetailAufstellung, DetailEreignisse, DetailTrainer) and dialogs.
//
// Callers hand the parameters over with SetzeAufruf (or the single setters of the working
// copy), show the window modally and read Antwort() once it has closed.

#include <QDialog>
#include <QPixmap>
#include <QPointer>
#include <array>
#include <map>
#include <vector>

#include "core/IoFehler.h"
#include "core/SpielDetailsPflege.h"
#include "core/TSpielDetails.h"
#include "matchdetails/DetailEreignisse.h"
#include "matchdetails/Detailpuffer.h"
#include "shell/dienste/SpielDetailDienste.h"

class QGroupBox;
class Positionsknopf;
class QLabel;
class QLineEdit;
class QMimeData;
class QPushButton;
class QRadioButton;
class QToolButton;
class TGrabberDatenInfo;
class TMyStringGrid;
class TSpielpaarungAufstellung;

class TSpielpaarungDetail : public QDialog {
    Q_OBJECT

public:
    explicit TSpielpaarungDetail(QWidget* eltern = nullptr);
    ~TSpielpaarungDetail() override;

    void SetzeAufruf(const SpielDetailAufruf& aufruf) { puffer_.SetzeAufruf(aufruf); }
    SpielDetailAntwort Antwort() const { return puffer_.HoleAntwort(); }

    // The working copy, for the editor's dialogs and for tests.
    TDetailpuffer& Puffer() { return puffer_; }
    const TDetailpuffer& Puffer() const { return puffer_; }

    // How long after the window is shown an import file of the match is offered.
    static constexpr int ImportVerzoegerungMs = 1000;
    // The import review window while it is open.
    TGrabberDatenInfo* ImportInfo() const;

    // The drag data of a placed player: the pitch tag he stands on.
    static QMimeData* PositionMimeDaten(int tag);

protected:
    void showEvent(QShowEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
    void reject() override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    class Spielfeld;

    void FormCreate();
    void FormActivate();
    // Offers the import file of a match without stored details: applies it and lists its
    // problems in the review window.
    void Timer1Timer();
    // Writes what the import gave the fixture extras and deletes the import file; after a
    // successful save.
    void SchliesseImportAb();
    void AbbrechenButtonClick();
    void RadioButtonClick(int tag);
    void RadioButtonTrainerClick(int tag);
    void RadioButtonDatumClick();
    void RadioButtonUhrzeitClick();
    void SpeedButtonClick(QToolButton* knopf);
    void BemerkungButtonClick();
    void TrainerNeuButtonClick();
    void HilfeButtonClick();
    void SpeichernButtonClick();
    void LoeschenButtonClick();
    void MyStringGridDblClick(TMyStringGrid* grid);
    void MyStringGridDrawCell(TMyStringGrid* grid, int spalte, int zeile, QPainter& maler, const QRect& rect);
    void MyStringGrid2CellBrushFont(int spalte, int zeile, QColor& farbe);
    bool RadioButtonDragOver(const QMimeData* daten) const;
    void RadioButtonDragDrop(int zielTag, const QMimeData* daten);
    void RadioButtonMouseDown(int tag);
    bool Edit1KeyPress(QChar taste) const;

    // The display emptied: captions, bench, counters, venue, spectators, date and kick-off,
    // both grids.
    void LeereAnzeige();
    void ZeigeAufstellungen();
    void ZeigeWechsel();
    void ZeigeTore();
    void ZeigeVerwarnungen();
    void ZeigeTrainer();
    void ZeigeVereinswappen();
    void OrdneAuswechselbank();

    void OeffneSpielerauswahl(int tag);
    void SpielerauswahlAbschliessen();
    void AufstellungUebernehmen(int seite);
    void BearbeiteWechsel(int tag);
    void NeuesEreignis(int tag);
    void zeigeMeldung(const std::optional<meldung::Meldung>& m) const;
    void setzeBeschriftung(int tag, const QString& text);
    void loeseEingabeKnoepfe();
    void fokusZuschauer();
    // The match for core's upkeep.
    TDetailSpiel detailSpiel() const;
    TRelegationsDetailSpiel relegationsSpiel() const;
    // The hint about other clubs' statistics, as often as due for the side's first cautioned
    // player of `gruppen` (else of the removed cautions).
    void PruefeVereinswechsel(int seite, const TSpielDetailGruppen& gruppen);
    // Shows a file error of saving or deleting, with the note that statistics may be incomplete.
    void zeigeIoFehler(const IoFehler& fehler) const;
    // The date of the date button as "JJJJMMTT"; empty while it reads "Datum".
    QString bezugsdatum() const;

    TDetailpuffer puffer_;
    bool geladen_ = false;
    int wartenderTag_ = 0;  // the pitch button the pick window fills
    int druckTag_ = 0;      // the pitch button pressed for a drag
    QPoint druckPunkt_;

    Spielfeld* spielfeld_;
    std::map<int, Positionsknopf*> knoepfe_;  // pitch, bench and coach buttons by tag
    std::array<QLabel*, 2> zaehler_{};
    std::array<QLabel*, 2> wappenGross_{};
    std::array<QLabel*, 2> wappenKlein_{};
    QLabel* flagge_;
    QLabel* ligaLabel_;
    QLabel* spieltagLabel_;
    QLabel* paarungLabel_;
    QLabel* spielortLabel_;
    QGroupBox* bank_;
    QLabel* toreTitel_;
    QLabel* verwarnungenTitel_;
    TMyStringGrid* tore_;
    TMyStringGrid* verwarnungen_;
    QLineEdit* edit1_;
    QRadioButton* datum_;
    QRadioButton* uhrzeit_;
    std::vector<QToolButton*> modusKnoepfe_;
    QToolButton* bemerkung_;
    QPushButton* speichern_;
    QPushButton* abbruch_;
    QPushButton* loeschen_;
    QPushButton* trainerNeu_;
    TSpielpaarungAufstellung* auswahl_ = nullptr;
    QPointer<TGrabberDatenInfo> grabberInfo_;  // null again once the review window is gone

    std::vector<TTorAnzeigeZeile> torZeilen_;
    std::vector<TVerwarnungAnzeigeZeile> verwarnungsZeilen_;
    std::map<QString, QPixmap> bilder_;  // crests and cards by file or bitmap name
};
