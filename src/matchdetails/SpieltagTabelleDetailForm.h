#pragma once
// The read-only match view "Anzeigen Spielpaarung Information": header, pairing with crests and
// result, both line-ups on the pitch, substitutions, coaches, goals and cautions of one match.
// From it the user opens a player's history, the referee team and remarks, the output (printer
// or text file) and, for a match of the open season, the match-detail editor. While it exists
// DatenVerfuegbarkeit [19] is 1.

#include <QDialog>
#include <QPixmap>
#include <cstdint>
#include <map>

#include "core/Arr1.h"
#include "matchdetails/SpielAnsicht.h"

class QLabel;
class QGroupBox;
class QPushButton;
class QFrame;
class TMyStringGrid;
struct SpielAnsichtAufruf;
struct SpielDetailAntwort;

class TSpieltagTabelleDetail : public QDialog {
    Q_OBJECT

public:
    explicit TSpieltagTabelleDetail(QWidget* eltern = nullptr);
    ~TSpieltagTabelleDetail() override;

    // The caller's parameters, set before the view is shown.
    std::uint8_t Spielmodus = SpielmodusLiga;
    std::uint16_t Spieltag = 0;
    std::uint16_t SpielNummer = 0;
    // 1: the next activation loads and shows the match again; 0 once a printout was started.
    std::uint8_t NeuAufbauen = 1;

    void SetzeAufruf(const SpielAnsichtAufruf& aufruf);
    const TSpielAnsicht& Ansicht() const { return ansicht_; }

    // Loads and shows the match while NeuAufbauen is 1: on showing and whenever the view
    // becomes active again after one of its windows closed.
    void FormActivate();
    // The text export into the file; reports the result.

protected:
    void showEvent(QShowEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void ZeigeSpiel();
    void SpielerLabelClick(QLabel* label);
    void ImageFlaggeClick();
    void UebernimmEditorErgebnis(const SpielDetailAntwort& antwort);
    void BemerkungButtonClick();
    void DruckenButtonClick();

    TSpielAnsicht ansicht_;
    std::map<int, QLabel*> spielerLabels_;  // pitch labels by tag
    std::map<int, QLabel*> wechselLabels_;  // substitution labels by tag
    Arr1<QLabel*, 2> trainerLabels_{};
    QLabel* ligaLabel_ = nullptr;
    QLabel* spieltagLabel_ = nullptr;
    QLabel* datumLabel_ = nullptr;
    QLabel* uhrzeitLabel_ = nullptr;
    QLabel* paarungLabel_ = nullptr;
    QLabel* ergebnisLabel_ = nullptr;
    QLabel* sportgerichtLabel_ = nullptr;
    QLabel* spielortLabel_ = nullptr;
    QLabel* zuschauerLabel_ = nullptr;
    class SpielfeldBild;
    SpielfeldBild* feldBild_ = nullptr;
    Arr1<QLabel*, 2> wappenGross_{};
    Arr1<QLabel*, 2> wappenKlein_{};
    Arr1<QPixmap, 2> kleineWappen_{};
    QGroupBox* wechselBox_ = nullptr;
    TMyStringGrid* tore_ = nullptr;
    TMyStringGrid* karten_ = nullptr;
    QPushButton* bemerkung_ = nullptr;
    QPushButton* drucken_ = nullptr;
    QFrame* flaggenPanel_ = nullptr;
    QLabel* flagge_ = nullptr;
};

extern TSpieltagTabelleDetail* SpieltagTabelleDetail;
