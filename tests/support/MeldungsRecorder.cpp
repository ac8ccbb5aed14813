/*
 * Swaps in a handler that copies each message and answers from a queue; the destructor hands the
 * earlier handler back.
 */
#include "support/MeldungsRecorder.h"

MeldungsRecorder::MeldungsRecorder(std::deque<meldung::Antwort> antworten) : antworten_(std::move(antworten)) {
    vorher_ = meldung::setzeHandler([this](const meldung::Meldung& m) {
        meldungen_.push_back(m);
        if (m.knoepfe == meldung::Knoepfe::Ok) return meldung::Antwort::Ok;
        if (antworten_.empty()) return meldung::Antwort::Nein;
        const meldung::Antwort a = antworten_.front();
        // An answer stays while it is the last, so one added afterwards comes only after it has
        // answered once more.
        if (antworten_.size() > 1) antworten_.pop_front();
        return a;
    });
}

MeldungsRecorder::~MeldungsRecorder() { meldung::setzeHandler(std::move(vorher_)); }

std::vector<QString> MeldungsRecorder::texte() const {
    std::vector<QString> t;
    for (const auto& m : meldungen_) t.push_back(m.text);
    return t;
}
