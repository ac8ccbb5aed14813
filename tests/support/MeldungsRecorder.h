#pragma once
// Records every message box shown while it lives. A box with only OK is answered OK; every
// question takes the next answer of the list (the last one again when the list runs out,
// No when it was empty).

#include <QString>
#include <deque>
#include <vector>

#include "platform/Meldungen.h"

class MeldungsRecorder {
public:
    explicit MeldungsRecorder(std::deque<meldung::Antwort> antworten = {});
    ~MeldungsRecorder();
    MeldungsRecorder(const MeldungsRecorder&) = delete;
    MeldungsRecorder& operator=(const MeldungsRecorder&) = delete;

    void antworte(meldung::Antwort antwort) { antworten_.push_back(antwort); }

    const std::vector<meldung::Meldung>& meldungen() const { return meldungen_; }
    std::size_t anzahl() const { return meldungen_.size(); }
    // The texts shown, in order.
    std::vector<QString> texte() const;
    QString letzterText() const { return meldungen_.empty() ? QString() : meldungen_.back().text; }

private:
    meldung::Handler vorher_;
    std::deque<meldung::Antwort> antworten_;
    std::vector<meldung::Meldung> meldungen_;
};
