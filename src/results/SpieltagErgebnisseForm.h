#pragma once
// The results window of one matchday of the open season, in one of three modes: entering the
// current matchday's results, changing those of a chosen matchday, entering brought-forward
// matches of a chosen matchday. One row per match with date, kick-off, the two clubs, the two
// goal fields and a details button.

#include <QDialog>
#include <array>
#include <vector>

#include "platform/ErstesZeigen.h"
#include "results/SpieltagErgebnisse.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;
class TorFeld;
class VereinsPanel;

class TSpieltagErgebnisse : public ErstesZeigen<QDialog> {
    Q_OBJECT

public:
    static constexpr int AnzahlZeilen = 12;

    explicit TSpieltagErgebnisse(QWidget* eltern = nullptr);

    // Called after creating the window and before showing it.
    void SetzeModus(ErgebnisModus modus);

    ErgebnisModus Modus() const { return modus_; }
    int Spieltag() const { return spieltag_; }

private:
    struct Zeile {
        QRadioButton* datum;
        QRadioButton* uhrzeit;
        VereinsPanel* heim;
        VereinsPanel* gast;
        TorFeld* heimTore;
        QLabel* trenner;
        TorFeld* gastTore;
        QToolButton* details;
    };

    void FormShow();
    void ZeigeSpieltag();
    void ZeilenAufbauen();
    void UrteileAnzeigen();
    void FokusAufErsteZeile();
    bool PruefenUndSpeichern();
    void SpeichernClick();
    void NaechsterSpieltagClick();
    void DatumClick(int zeile);
    void UhrzeitClick(int zeile);
    void ZusatzClick();
    void DetailsClick(int zeile);
    void SportgerichtClick();
    void VerwarnungenClick();
    void Springe(int zeile, bool heim, int richtung);
    QString SpieltagsDatum() const;
    // Runs a step that writes files; an error of the file layer is shown and ends the step.
    template <typename Schritt>
    bool MitDateifehler(Schritt schritt);

    ErgebnisModus modus_ = ErgebnisModus::Keiner;
    int spieltag_ = 0;
    bool ohneZeilen_ = false;
    std::vector<TErgebnisZeile> zeilenDaten_;

    QLabel* ligaLabel_;
    QLabel* spieltagLabel_;
    QLabel* datumLabel_;
    QLabel* flagge_;
    std::array<Zeile, AnzahlZeilen> zeilen_{};
    QLabel* urteilSymbol_;
    QLabel* urteilText_;
    QPushButton* speichern_;
    QPushButton* naechster_;
    QPushButton* sportgericht_;
    QPushButton* zusatz_;
    QPushButton* verwarnungen_;
    QPushButton* hilfe_;
    QPushButton* abbrechen_;
};
