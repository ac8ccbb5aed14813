#pragma once
// A window that sets itself up when it is first shown (its FormActivate): it derives from
// `ErstesZeigen<Basis>` instead of `Basis` and names, in its constructor, what runs then and when:
//
//     class TMannschaftNeu : public ErstesZeigen<QDialog> { ... };
//
//     TMannschaftNeu::TMannschaftNeu(QWidget* eltern) : ErstesZeigen(eltern) {
//         ...
//         beimErstenZeigen(Zeitpunkt::Nachher, [this] { FormActivate(); });
//     }
//
// `Vorher` runs before the window's own show handling, `Nachher` right after it (the window is
// placed once both have given it its size, Fensterplatz.h), `Eingereiht` after it too but queued:
// once the event loop takes over again, so that the window is on screen while the step computes
// (the window is placed again at the size the step gave it). The show itself starts a queued step, whoever opened the window and however (exec or
// show, from another window's handler, while another dialog runs); a step that comes due while
// the window is hidden waits for the window's next show. Later shows run nothing. `Aktivierung`
// runs queued whenever the window becomes active after another window of the program (not when
// the program itself comes back from another program), and once after the window has first painted
// itself when the window system has not made it active by then (a window manager that keeps the
// focus where it was); the activation that comes late after that runs nothing. A window may name
// several steps; those of one time run in the order they were named. A window that must know
// whether it was shown sets its own flag in its step; one that handles every show as well calls
// `ErstesZeigen::showEvent` in its own, one that handles events `ErstesZeigen::event`.

#include <QEvent>
#include <QShowEvent>
#include <functional>
#include <vector>

class QWidget;

// The steps of a first show, which ErstesZeigen runs around the window's own show handling.
class ErsteAnzeige {
public:
    enum class Zeitpunkt { Vorher, Nachher, Eingereiht, Aktivierung };

    void fuegeHinzu(Zeitpunkt zeitpunkt, std::function<void()> schritt);

    // `vorher` runs the steps before the window's own show handling on the first show; `nachher`
    // those after it, and queues the queued ones on `fenster` (dropped when the window is gone
    // before they run), on the first show and on the show after they came due hidden.
    void vorher();
    void nachher(QWidget* fenster);
    // An event of `fenster`: its painting and its activation.
    void ereignis(QWidget* fenster, QEvent::Type typ);

private:
    void reiheEin(QWidget* fenster);
    void aktiviere(QWidget* fenster, bool gezeichnet);
    void fuehreAus(Zeitpunkt zeitpunkt) const;

    std::vector<std::pair<Zeitpunkt, std::function<void()>>> schritte_;
    bool begonnen_ = false;
    bool beendet_ = false;
    bool eingereiht_ = false;       // the queued steps wait in the event loop
    bool verschoben_ = false;       // they came due while the window was hidden
    bool bildErwartet_ = false;     // the first painting is awaited
    bool aktiviert_ = false;        // the window was active since it was shown
    bool ohneAktivierung_ = false;  // the activation steps ran after the painting alone
    bool anProgrammfenster_ = true; // the last deactivation went to another window of the program
};

template <class Basis>
class ErstesZeigen : public Basis {
public:
    using Basis::Basis;
    using Zeitpunkt = ErsteAnzeige::Zeitpunkt;

protected:
    void beimErstenZeigen(Zeitpunkt zeitpunkt, std::function<void()> schritt) {
        anzeige_.fuegeHinzu(zeitpunkt, std::move(schritt));
    }

    void showEvent(QShowEvent* ereignis) override {
        anzeige_.vorher();
        Basis::showEvent(ereignis);
        anzeige_.nachher(this);
    }

    bool event(QEvent* ereignis) override {
        anzeige_.ereignis(this, ereignis->type());
        return Basis::event(ereignis);
    }

private:
    ErsteAnzeige anzeige_;
};
