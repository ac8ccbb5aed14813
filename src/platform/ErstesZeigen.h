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
// `Vorher` runs before the window's own show handling (a dialog centres itself over its parent
// there, with the size the step gave it), `Nachher` right after it, `Eingereiht` after it too but
// queued: once the event loop takes over again, so that the window is on screen while the step
// computes. Later shows run nothing. A window may name several steps; those of one time run in
// the order they were named. A window that must know whether it was shown sets its own flag in
// its step; one that handles every show as well calls `ErstesZeigen::showEvent` in its own.

#include <QShowEvent>
#include <functional>
#include <vector>

class QObject;

// The steps of a first show, which ErstesZeigen runs around the window's own show handling.
class ErsteAnzeige {
public:
    enum class Zeitpunkt { Vorher, Nachher, Eingereiht };

    void fuegeHinzu(Zeitpunkt zeitpunkt, std::function<void()> schritt);

    // On the first show only: `vorher` runs the steps before the window's own show handling;
    // `nachher` those after it, and queues the queued ones on `fenster` (dropped when the window
    // is gone before they run).
    void vorher();
    void nachher(QObject* fenster);

private:
    void fuehreAus(Zeitpunkt zeitpunkt) const;

    std::vector<std::pair<Zeitpunkt, std::function<void()>>> schritte_;
    bool begonnen_ = false;
    bool beendet_ = false;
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

private:
    ErsteAnzeige anzeige_;
};
