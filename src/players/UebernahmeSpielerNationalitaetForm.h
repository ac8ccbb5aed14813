#pragma once
// The dialog "Übernahme der Spieler Nationalität in andere Ligen": the leagues with files of
// their own and a player file, marked for the takeover by a double click; "&Start" copies the
// open league's nationalities into their player files (SpielerNationalitaetUebernahme) and shows
// per league the records, the records filled and the players still without nationality.

#include <QDialog>
#include <QPixmap>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class TMyStringGrid;

class TUebernahmeSpielerNationalitaet : public QDialog {
    Q_OBJECT

public:
    enum class Marke { Keine, Gewaehlt, Fertig };

    explicit TUebernahmeSpielerNationalitaet(QWidget* eltern = nullptr);

    int Zeilenanzahl() const { return static_cast<int>(ligen_.size()); }
    Marke ZeilenMarke(int zeile) const;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void FormActivate();
    void ZeigeLigen();
    void StringGrid1DblClick();
    void StartButtonClick();

    std::vector<std::string> ligen_;
    std::vector<Marke> marken_;
    int gewaehlteZeile_ = 1;
    QPixmap fertig_;
    QPixmap pfeil_;

    TMyStringGrid* grid_;
    QLabel* info_;
    QPushButton* start_;
    QPushButton* hilfe_;
    QPushButton* zurueck_;
};
