#pragma once
// One window service of the command registry: a window of one subsystem that windows of other
// subsystems open with parameters (`Aufruf`, a plain struct) and whose answer (`Antwort`, a
// plain struct, or void for a window the caller reads nothing back from) they take over once it
// has closed. The window registers a factory; a caller asks `hat()` to enable its button and
// `oeffne()` to run the window. See BefehlsRegister.h for the services and how to add one.

#include <QDialog>
#include <QWidget>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include "core/OeffnerStand.h"

// The parameters of a service whose window is opened without any.
struct OhneParameter {};

template <typename Aufruf, typename Antwort = void>
class Fensterdienst {
public:
    // Creates the window with `besitzer` as owner, hands it the parameters, shows it modally,
    // destroys it and answers what the caller reads back.
    using Fabrik = std::function<Antwort(QWidget* besitzer, const Aufruf& aufruf)>;
    // What oeffne answers: nothing when no window is registered; for a window without an answer,
    // whether it was shown.
    using Ergebnis = std::conditional_t<std::is_void_v<Antwort>, bool, std::optional<Antwort>>;

    // Registers (or, with an empty factory, removes) the window.
    void registriere(Fabrik fabrik) { fabrik_ = std::move(fabrik); }

    // A dialog class constructed from its owner: `vorbereiten(fenster, aufruf)` sets its inputs
    // before it is shown, `auslesen(fenster, execErgebnis)` builds the answer after it has
    // closed, while it still exists.
    template <typename Fenster, typename Vorbereitung, typename Auslesen>
    void fenster(Vorbereitung vorbereiten, Auslesen auslesen) {
        fabrik_ = [vorbereiten, auslesen](QWidget* besitzer, const Aufruf& aufruf) -> Antwort {
            Fenster f(besitzer);
            vorbereiten(f, aufruf);
            const int ergebnis = f.exec();
            return auslesen(f, ergebnis);
        };
    }
    // The same for a window without an answer.
    template <typename Fenster, typename Vorbereitung>
    void fenster(Vorbereitung vorbereiten) {
        static_assert(std::is_void_v<Antwort>, "a service with an answer reads it back from its window");
        fabrik_ = [vorbereiten](QWidget* besitzer, const Aufruf& aufruf) {
            Fenster f(besitzer);
            vorbereiten(f, aufruf);
            f.exec();
        };
    }

    bool hat() const { return static_cast<bool>(fabrik_); }
    // The registered factory, so that a test can put back what it replaced.
    const Fabrik& fabrik() const { return fabrik_; }

    // Runs the window. What its owner holds in the shared memory (OeffnerStand) is as before once
    // it has closed, but for what it saved. Exceptions of the window pass through; the window is
    // destroyed on the way.
    Ergebnis oeffne(QWidget* besitzer, const Aufruf& aufruf) const {
        if constexpr (std::is_void_v<Antwort>) {
            if (!fabrik_) return false;
            OeffnerStand stand;
            fabrik_(besitzer, aufruf);
            stand.gibZurueck();
            return true;
        } else {
            if (!fabrik_) return std::nullopt;
            OeffnerStand stand;
            Antwort antwort = fabrik_(besitzer, aufruf);
            stand.gibZurueck();
            return antwort;
        }
    }

private:
    Fabrik fabrik_;
};
