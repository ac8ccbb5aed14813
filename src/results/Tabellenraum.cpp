#include "results/TSpieltagTabelleNeu.h"

#include <span>
#include <vector>

namespace {

// The room of the calling thread's tables gone (see Tabellenraum in the header).
class Raum {
public:
    Raum() = default;
    Raum(const Raum&) = delete;
    Raum& operator=(const Raum&) = delete;
    // Tables kept until the program ends (the histories of the open season) end after the room.
    ~Raum() { vorbei() = true; }

    // The room of the calling thread; none once it has ended.
    static Raum* desFadens() {
        if (vorbei()) return nullptr;
        thread_local Raum raum;
        return &raum;
    }

    std::vector<TTabellenZeile> nimm() {
        if (frei_.empty()) return {};
        std::vector<TTabellenZeile> v = std::move(frei_.back());
        frei_.pop_back();
        return v;
    }
    void gib(std::vector<TTabellenZeile>&& v) {
        if (v.capacity() == 0 || frei_.size() >= Hoechstens) return;
        v.clear();
        frei_.push_back(std::move(v));
    }

private:
    static bool& vorbei() {
        thread_local bool ende = false;
        return ende;
    }

    static constexpr std::size_t Hoechstens = 512;
    std::vector<std::vector<TTabellenZeile>> frei_;
};

}  // namespace

std::vector<TTabellenZeile> Tabellenraum::Nimm() {
    Raum* raum = Raum::desFadens();
    return raum ? raum->nimm() : std::vector<TTabellenZeile>();
}

std::vector<TTabellenZeile> Tabellenraum::Kopie(std::span<const TTabellenZeile> zeilen) {
    std::vector<TTabellenZeile> v = Nimm();
    v.assign(zeilen.begin(), zeilen.end());
    return v;
}

void Tabellenraum::Gib(std::vector<TTabellenZeile>&& zeilen) {
    if (Raum* raum = Raum::desFadens()) raum->gib(std::move(zeilen));
}

TTabellenStand::~TTabellenStand() {
    Tabellenraum::Gib(std::move(Tabelle));
    Tabellenraum::Gib(std::move(Vortabelle));
}
