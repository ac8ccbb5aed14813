#pragma once
// The windows of the all-time player lists, on the frame of the statistics views: beside the
// grid the picture of the selected player (`SpielerPanel` with `SpielerImageFeld`, from the
// league's player picture directory, ".jpg" before ".bmp") and the note on players who still
// play (`InfoImage` with the ball, `InfoLabel` "Spieler ist noch aktiv."), shown while such a
// player is listed; in the grid the ball in the cell of an active player's mark. The player
// history button hands the selected row's player to the history window (the window service
// SpielerHistorie; the button stays disabled while it is not registered, and while the list is
// empty); a double click on a row does the view's player action, the history unless the view
// says otherwise.
//
// A view names its rows' players (Spieler) and shows its cells through ZeigeListe.

#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

#include "history/AllzeitSpieler.h"
#include "seasonstats/TStatistikAnsicht.h"
#include "shell/BefehlsRegister.h"

class QFrame;
class QLabel;
class QPainter;
class QPushButton;

class TAllzeitAnsicht : public TStatistikAnsicht {
    Q_OBJECT

public:
    // The deferred computation of a view that computes from its timer, for a caller that does
    // not wait for the timer (the timer then does nothing more).
    using TStatistikAnsicht::Timer1Timer;

    // The row chosen in the grid (1 to the rows); 0 when none is.
    int GewaehlteZeile() const;

protected:
    // Where the picture and the note stand: beside the grid, or below it (for a wide grid).
    enum class Bildplatz { Neben, Unter };

    // `historie`: the caption of the player history button; `aktivHinweis`: the view shows the
    // note on active players.
    TAllzeitAnsicht(Aufbau aufbau, QWidget* eltern, const QString& historie, bool aktivHinweis,
                    Bildplatz platz = Bildplatz::Neben);

    // The player of row k (1 to the rows shown); none for no row.
    virtual std::optional<TListenSpieler> Spieler(int k) const = 0;
    // What the player history gets of row k's player.
    virtual TSpieler HistorienSatz(int k) const;
    // Draws over grid cell (spalte, zeile) after the grid has drawn its text (the ball is drawn
    // before); `gewaehlt` for a cell of the chosen row.
    virtual void ZeichneZelle(QPainter& maler, int spalte, int zeile, const QRect& zelle, bool gewaehlt);
    // Draws over caption cell `spalte` of row 0 (a picture in place of a caption).
    virtual void ZeichneKopfZelle(QPainter& maler, int spalte, const QRect& zelle);

    // Shows the rows: `zellen` in the grid, the ball in column `ballSpalte` of the rows marked
    // in `aktiv` (-1: no ball column), the note on active players when one is marked; the
    // player buttons enabled, the first row chosen and its player's picture shown.
    void ZeigeListe(const std::vector<QStringList>& zellen, const std::vector<bool>& aktiv, int ballSpalte,
                    QPoint ballVersatz = {});
    // The same from a logic class that numbers its rows from 1: the cells of Zellen(k), the ball
    // where the row's Aktiv is 1.
    template <class Statistik>
    void ZeigeListeVon(const Statistik& statistik, int ballSpalte, QPoint ballVersatz = {}) {
        const int n = statistik.Zeilenanzahl();
        std::vector<QStringList> zellen;
        std::vector<bool> aktiv;
        zellen.reserve(static_cast<std::size_t>(std::max(n, 0)));
        aktiv.reserve(static_cast<std::size_t>(std::max(n, 0)));
        for (int k = 1; k <= n; ++k) {
            zellen.push_back(statistik.Zellen(k));
            aktiv.push_back(statistik.HoleZeile(k).Aktiv == 1);
        }
        ZeigeListe(zellen, aktiv, ballSpalte, ballVersatz);
    }
    // Nothing listed: `text` in the information label (none: the grid stays with its captions),
    // the player buttons disabled, no picture, no note.
    void ZeigeLeer(const QString& text);

    // The view's own button on the chosen row (also a double click on a row, in place of the
    // player history): enabled with the list while `verfuegbar` says its window can be opened;
    // a click hands the chosen row to `oeffne`.
    QPushButton* SpielerZeilenKnopf(const QString& text, const QString& name, std::function<bool()> verfuegbar,
                                    std::function<void(int zeile)> oeffne);
    // The same for the window service `dienst` of the command registry, opened on what `aufruf`
    // makes of the chosen row.
    template <class Aufruf>
    QPushButton* SpielerZeilenKnopf(const QString& text, const QString& name,
                                    Fensterdienst<Aufruf> BefehlsRegister::*dienst,
                                    std::type_identity_t<std::function<Aufruf(int zeile)>> aufruf) {
        return SpielerZeilenKnopf(
            text, name, [dienst] { return (Befehlsregister().*dienst).hat(); },
            [this, dienst, aufruf](int zeile) { (Befehlsregister().*dienst).oeffne(this, aufruf(zeile)); });
    }
    // "&Zurück" stays disabled until a list shows; until then the window closes with Escape or its
    // close box.
    void ZurueckErstMitListe();
    // The progress of a computation over the seasons: `warten` and "Saison k von n" under it in the
    // information label, and `fortschritt`.
    Fortschritt SaisonFortschritt(const QString& warten, const Fortschritt& fortschritt);

    void SpielerHistoryButtonClick();
    // Draws `bild` into the grid cell `zelle`, `versatz` from its top left corner.
    static void ZeichneBild(QPainter& maler, const QRect& zelle, const QPixmap& bild, QPoint versatz);

private:
    // A button that acts on the chosen row's player: enabled with the list (and, where
    // `verfuegbar` says so, only while its window can be opened).
    QPushButton* SpielerKnopf(const QString& text, const QString& name, std::function<bool()> verfuegbar = {});
    void ZeilenDoppelklick();
    void ZeigeSpielerBild();
    void SchalteSpielerKnoepfe(bool an);

    struct Knopf {
        QPushButton* knopf;
        std::function<bool()> verfuegbar;
    };
    std::vector<Knopf> knoepfe_;
    QPushButton* historie_;
    std::function<void()> zeilenAktion_;
    QPushButton* zurueck_ = nullptr;
    QFrame* bildPanel_;
    QLabel* bild_;
    QLabel* hinweisBild_ = nullptr;
    QLabel* hinweis_ = nullptr;
    QPixmap ball_;
    std::vector<bool> aktiv_;
    int ballSpalte_ = -1;
    QPoint ballVersatz_;
};

// An all-time list's window on its logic class (TStatistikAnsichtMit): a row's player is the
// row's (Spieler).
template <class Logik>
class TAllzeitAnsichtMit : public TStatistikAnsichtMit<Logik, TAllzeitAnsicht> {
protected:
    using TStatistikAnsichtMit<Logik, TAllzeitAnsicht>::TStatistikAnsichtMit;

    std::optional<TListenSpieler> Spieler(int k) const override {
        if (k < 1 || k > this->statistik_.Zeilenanzahl()) return std::nullopt;
        const auto& z = this->statistik_.HoleZeile(k);
        if constexpr (requires { z.Spieler(); }) return z.Spieler();
        else return z.Spieler;
    }
    // Shows the logic's rows with the ball in column `ballSpalte`, or `leer` when it has none.
    void ZeigeListeOderLeer(const QString& leer, int ballSpalte, QPoint ballVersatz = {}) {
        if (this->statistik_.Zeilenanzahl() == 0) this->ZeigeLeer(leer);
        else this->ZeigeListeVon(this->statistik_, ballSpalte, ballVersatz);
    }
};
