#pragma once
// The player pick window of the match-detail editor ("Spielerkader " and the club): a tool
// window beside the editor, not modal, hidden instead of destroyed. It lists the club's players
// who are not in the side's line-up; the user drags one onto a pitch position or chooses one
// with "&OK" or a double click. Every way of leaving hides it and emits `Verborgen`, upon which
// the editor reads `Ergebnis` and the chosen player.

#include <QDialog>
#include <cstdint>

#include "matchdetails/DetailAufstellung.h"
#include "matchdetails/SpielerListe.h"
#include "shell/KaderBesitzer.h"

class QLabel;
class QListWidget;
class QPushButton;
class RadioGruppe;

class TSpielpaarungAufstellung : public QDialog, public KaderBesitzer {
    Q_OBJECT

public:
    explicit TSpielpaarungAufstellung(TDetailpuffer& puffer, QWidget* eltern = nullptr);

    QString SpielDatum;  // "JJJJMMTT"
    std::uint16_t VereinsNummer = 0;
    std::uint8_t Seite = 1;
    std::uint8_t Sortierung = 0;
    std::uint16_t SpielerNummer = 0;
    std::uint8_t RueckenNummer = 0;
    QString AnzeigeName;
    QString Vorname;
    QString StatusText;
    QString Ergebnis;
    bool KaderGeaendert = false;

    // The values for the editor's placing of a player.
    TSpielerauswahl Auswahl() const;

    // Rebuilds and shows the list (after the editor placed a player).
    void AktualisiereListe();
    // Reloads the club's squad and the list (also after the squad tool window, whatever its
    // editors did).
    void LadeSpielerkader();
    // After an editor of the squad tool window, saved or cancelled: the squad read again.
    void LadeKaderNeu(bool geaendert) override;

signals:
    // The window was hidden (by any of its buttons, a double click, Escape or the close box).
    void Verborgen();

public:
    void done(int ergebnis) override;

protected:
    void showEvent(QShowEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void FormActivate();
    void ListBox1Click();
    void OkButtonClick();
    void LoeschenButtonClick();
    void AbbruchButtonClick();
    void NeuerSpielerButtonClick();
    void RadioGroupSort1Click();
    void ListBox1MouseDown(const QPoint& punkt);
    void starteZiehen();
    void uebernimmEintrag(const TSpielerListenEintrag& e);

    TDetailpuffer& puffer_;
    TSpielerListe liste_;
    QPoint druckPunkt_;
    int gedrueckteZeile_ = -1;

    QListWidget* liste1_;
    RadioGruppe* sortierung_;
    QPushButton* ok_;
    QPushButton* loeschen_;
    QPushButton* neuerSpieler_;
};
