/*
 * Keeps one factory per command, indexed by the command's number; an empty slot yields nullopt,
 * distinct from false for a window closed without OK. Running a command through oeffne gives the
 * shared state back afterwards, through fuehreAus it does not.
 */
#include "shell/BefehlsRegister.h"

#include <stdexcept>

#include "core/OeffnerStand.h"

void BefehlsRegister::registriere(Befehl befehl, Fabrik fabrik) {
    if (befehlsEintrag(befehl).art != BefehlsArt::Fenster)
        throw std::logic_error("a menu or a built-in command takes no window");
    fabriken_.at(static_cast<std::size_t>(nr(befehl))) = std::move(fabrik);
}

bool BefehlsRegister::hat(Befehl befehl) const {
    return static_cast<bool>(fabriken_.at(static_cast<std::size_t>(nr(befehl))));
}

std::optional<bool> BefehlsRegister::oeffne(Befehl befehl, QWidget* besitzer) const {
    const Fabrik& f = fabriken_.at(static_cast<std::size_t>(nr(befehl)));
    if (!f) return std::nullopt;
    // Must exist before the factory runs, since it holds the state that gibZurueck restores.
    OeffnerStand stand;
    const bool ok = f(besitzer);
    stand.gibZurueck();
    return ok;
}

std::optional<bool> BefehlsRegister::fuehreAus(Befehl befehl, QWidget* hauptfenster) const {
    const Fabrik& f = fabriken_.at(static_cast<std::size_t>(nr(befehl)));
    if (!f) return std::nullopt;
    return f(hauptfenster);
}

BefehlsRegister& Befehlsregister() {
    static BefehlsRegister r;
    return r;
}
