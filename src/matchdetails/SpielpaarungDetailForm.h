#pragma once
// The match-detail editor "Spielpaarung Detail Eingabe": both line-ups on a drawn pitch, the
// bench, goals and cautions in two grids, date, kick-off, spectators, remarks and coaches of one
// match. The window only shows the working copy (TDetailpuffer) and forwards every input to
// the editor's rules (DetailAufstellung, DetailEreignisse, DetailTrainer) and dialogs. Its parts:
// the pitch (DetailSpielfeld), the goals and cautions grids (DetailEreignisRaster), the line-up
// handling (DetailAufstellungsEingabe) and the save path (DetailSpeichern).
//
// Callers hand the parameters over with SetzeAufruf (or the single setters of the working
// copy), show the window modally and read Antwort() once it has closed.

#include <QDialog>
#include <QPixmap>
#include <QPointer>
#include <array>
#include <map>
#include <memory>

#include "matchdetails/Detailpuffer.h"
#include "shell/dienste/SpielDetailDienste.h"

class DetailAufstellungsEingabe;
class DetailEreignisRaster;
class DetailSpielfeld;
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
    void FormCreate();
    void FormActivate();
    // Offers the import file of a match without stored details: applies it and lists its
    // problems in the review window.
    void Timer1Timer();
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
    bool Edit1KeyPress(QChar taste) const;

    // The display emptied: captions, bench, counters, venue, spectators, date and kick-off,
    // both grids.
    void LeereAnzeige();
    void ZeigeTore();
    void ZeigeVerwarnungen();
    void ZeigeTrainer();
    void ZeigeVereinswappen();
    void OrdneAuswechselbank();

    void NeuesEreignis(int tag);
    void loeseEingabeKnoepfe();
    void fokusZuschauer();
    // The date of the date button as "JJJJMMTT"; empty while it reads "Datum".
    QString bezugsdatum() const;

    TDetailpuffer puffer_;
    bool geladen_ = false;

    DetailSpielfeld* spielfeld_;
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
    QLineEdit* edit1_;
    QRadioButton* datum_;
    QRadioButton* uhrzeit_;
    std::vector<QToolButton*> modusKnoepfe_;
    QToolButton* bemerkung_;
    QPushButton* speichern_;
    QPushButton* abbruch_;
    QPushButton* loeschen_;
    QPushButton* trainerNeu_;
    QPointer<TGrabberDatenInfo> grabberInfo_;  // null again once the review window is gone

    std::map<QString, QPixmap> bilder_;  // crests and cards by file or bitmap name
    std::unique_ptr<DetailAufstellungsEingabe> aufstellung_;  // the line-up handling
    std::unique_ptr<DetailEreignisRaster> ereignisse_;         // the goals and cautions grids
};
