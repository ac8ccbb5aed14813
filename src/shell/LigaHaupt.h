#pragma once
// The main window: menu bar, tool bar, status bar and background picture. Every command opens
// its window through the command registry; after a window closes the menus are brought up to
// date from the open season and the availability flags. The flags are computed again whenever a
// dialog of the program opens or closes, and the menus whenever the last open dialog closes,
// whether or not the window system reports a change of the active window.

#include <QMainWindow>
#include <array>

#include "shell/BefehlsRegister.h"
#include "shell/MenueStatus.h"

class QAction;
class QCloseEvent;
class QLabel;
class QToolButton;

class TLigaHaupt : public QMainWindow {
    Q_OBJECT

public:
    // Runs FormCreate: program directory (FEDRANO_HOME or the executable's directory), picture
    // directories, country table.
    explicit TLigaHaupt(BefehlsRegister& befehle = Befehlsregister(), QWidget* parent = nullptr);
    ~TLigaHaupt() override;

    // First activation: the league index; every later one: the menu update with an empty reason.
    void FormActivate();
    void MenueAktualisieren(const QString& grund);
    // Recomputes DatenVerfuegbarkeit and LandesAdjektiv.
    void PruefeDatenVerfuegbarkeit();

    void SaisonSchliessen1Click();
    void LigaBeenden1Click();
    void Hilfethemen1Click();

    // Runs a command as its menu entry or tool button does.
    void fuehreAus(Befehl befehl);

    // Panel 0: league name, " Saison ", season; panel 1: the data directory.
    void FuelleStatusZeile();

    QAction* aktion(Befehl befehl) const { return aktionen_[static_cast<std::size_t>(nr(befehl))]; }
    QToolButton* knopf(Knopf k) const { return knoepfe_[static_cast<std::size_t>(nr(k))]; }
    const MenueZustand& menueZustand() const { return zustand_; }
    const QString& LandesAdjektiv() const { return landesAdjektiv_; }

protected:
    bool event(QEvent* e) override;
    // Watches every dialog of the program showing and hiding.
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void FormCreate();
    void baueMenues();
    void baueWerkzeugLeiste();
    void baueClientBereich();
    void baueStatusZeile();
    void wendeZustandAn();
    void nachDemFenster(const Danach& danach, bool ok);
    void ladeLigaIndex();
    void AktivesFormularGeaendert();

    BefehlsRegister& befehle_;
    MenueZustand zustand_;
    std::array<QAction*, AnzahlBefehle> aktionen_{};
    std::array<QAction*, AnzahlKnoepfe> knopfAktionen_{};
    std::array<QToolButton*, AnzahlKnoepfe> knoepfe_{};
    QLabel* statusPanel0_ = nullptr;
    QLabel* statusPanel1_ = nullptr;
    QString landesAdjektiv_;
    bool aktiviert_ = false;  // the first activation has run
};

// The main window while it exists.
extern TLigaHaupt* LigaHaupt;
