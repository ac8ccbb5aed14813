#pragma once
// The window "Schiedsrichter Zusatzinformation": for the referee whose information view is open,
// his record in the other leagues with person files of their own, the matches he refereed per
// club, his debut as referee and as assistant, his first and last red and yellow-red cards and
// the pairings he refereed most often. Opened by the information view's "Zusatz &Info." with
// that view's season rows and match list, computed once when it first shows. From here the
// matches of a club under him, the printout and the text file.

#include <QDialog>
#include <cstdint>
#include <vector>

#include "referees/SchiedsrichterZusatzInfo.h"

class QGridLayout;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class TMyStringGrid;

class TSchiedsrichterZusatzInfo : public QDialog {
    Q_OBJECT

public:
    // The referee's head record, the first season row with referee or assistant games and the
    // information view's lists, which must outlive the window.
    TSchiedsrichterZusatzInfo(QWidget* eltern, const TSchiedsrichter& schiedsrichter,
                              const TSchiedsrichterSaisonZeile& saisonzeile,
                              const std::vector<TSchiedsrichterSaisonZeile>& saisonzeilen,
                              const std::vector<TSchiedsrichterEinsatz>& einsatzliste);
    ~TSchiedsrichterZusatzInfo() override;

    const SchiedsrichterZusatzInfo& Info() const { return info_; }
    // The club number of the selected club-list line; 0 without one.
    std::uint16_t GewaehlterVerein() const { return gewaehlterVerein_; }

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void FormActivate();
    void FuelleKopf();
    void InitTabelle();
    void FuelleTabelle();
    void FuelleVereine();
    void FuelleDebuet();
    void FuelleKarten();
    void FuelleBegegnungen();
    // The card rows on one line each or, where the window has no room for them, on two.
    void OrdneKarten(bool zweizeilig);
    void ListBox1Click();
    void SpieleDetailButtonClick();
    void DruckenButtonClick();

    SchiedsrichterZusatzInfo info_;
    bool aktiviert_ = false;
    std::uint16_t gewaehlterVerein_ = 0;
    std::vector<std::uint16_t> zeilenVereine_;
    QStringList zeilenNamen_;  // the club name of each line
    QString gewaehlterName_;

    QLabel* label1_;
    QLabel* flagge_;
    QGroupBox* box1_;
    QLabel* bild_;
    TMyStringGrid* grid_;
    QListWidget* liste1_;
    QGroupBox* box3_;
    QLabel* debuet_[2][8];
    QGroupBox* box4_;
    QGridLayout* karten_;
    QLabel* kartenSymbole_[2];  // red, yellow-red
    QLabel* kartenTitel_[4];
    QLabel* kartenWerte_[4][4];
    QGroupBox* box6_;
    QListWidget* liste2_;
    QPushButton* spieleDetail_;
    QPushButton* drucken_;
};
