#pragma once
// A window of the window check (FensterPruefung.h) opened as the user meets it, for the checks
// that drive it (WahlwechselTest.cpp, NeinUndAbbruchTest.cpp): its data open in a copy of their
// own, the country table there as the main window keeps it, the window shown and active, what it
// computes in. While a `Verneiner` lives, every
// question is answered No (Abbrechen where it offers that), every other box OK, every modal window
// another window opens is cancelled, and the print and file dialogs are cancelled too.

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "FensterDaten.h"
#include "FensterPruefung.h"
#include "core/Programmpfade.h"
#include "core/TLaenderClass.h"
#include "platform/AusgabeDialoge.h"
#include "platform/Meldungen.h"

namespace fensterlauf {

// Lets the window compute what a choice or a click asks for, as the window system lets it: the
// window active again, its events and single-shot timers run.
inline void Warte(QWidget& w) {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    if (w.isVisible() && !QApplication::activeModalWidget()) QApplication::setActiveWindow(&w);
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    fensterdaten::WarteAufDasErgebnis(w);
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// The window and its data; the window closes before its data go.
struct Offen {
    Offen() = default;
    Offen(Offen&&) = default;
    Offen& operator=(Offen&& anderes) {
        fenster.reset();
        liga = std::move(anderes.liga);
        fenster = std::move(anderes.fenster);
        return *this;
    }
    ~Offen() { fenster.reset(); }

    std::unique_ptr<fensterdaten::OffeneLiga> liga;
    std::unique_ptr<QWidget> fenster;
};

inline Offen Oeffne(const fensterpruefung::Fenster& zeile) {
    Offen o;
    if (zeile.liga) o.liga = std::make_unique<fensterdaten::OffeneLiga>();
    // The country table the main window keeps while the program runs.
    if (!Laender) Laender = std::make_unique<TLaender>();
    Laender->SetzeFlaggenPfad(FlaggenPfad);
    o.fenster = zeile.erzeuge();
    o.fenster->show();
    QApplication::setActiveWindow(o.fenster.get());
    Warte(*o.fenster);
    return o;
}

// Answers No and Abbrechen and cancels every modal window but `fenster`.
class Verneiner {
public:
    explicit Verneiner(const QWidget* fenster) : fenster_(fenster) {
        vorher_ = meldung::setzeHandler([this](const meldung::Meldung& m) {
            switch (m.knoepfe) {
                case meldung::Knoepfe::Ok: return meldung::Antwort::Ok;
                case meldung::Knoepfe::JaNein: vorDemNein(); return meldung::Antwort::Nein;
                case meldung::Knoepfe::JaNeinAbbrechen:
                case meldung::Knoepfe::OkAbbrechen: vorDemNein(); return meldung::Antwort::Abbrechen;
            }
            return meldung::Antwort::Abbrechen;
        });
        druck_ = ausgabe::setzeDruckDialog([this](QWidget*, const ausgabe::DruckVorgabe&) {
            vorDemNein();
            return ausgabe::DruckWahl{};
        });
        datei_ = ausgabe::setzeTextDateiDialog([this](QWidget*) {
            vorDemNein();
            return QString();
        });
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { brichAb(); });
        timer_.start();
    }
    ~Verneiner() {
        meldung::setzeHandler(vorher_);
        ausgabe::setzeDruckDialog(druck_);
        ausgabe::setzeTextDateiDialog(datei_);
    }
    Verneiner(const Verneiner&) = delete;
    Verneiner& operator=(const Verneiner&) = delete;

    void SetzeFenster(const QWidget* fenster) { fenster_ = fenster; }

    // Runs before each No, Abbrechen or cancel, while the question or window is up.
    std::function<void()> vorDerAntwort;

private:
    void vorDemNein() {
        if (vorDerAntwort) vorDerAntwort();
    }
    void brichAb() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == fenster_ || !modal->isVisible()) return;
        // While the program works (the wait cursor), the user's keys and clicks wait too.
        if (QApplication::overrideCursor()) return;
        vorDemNein();
        if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
        else modal->close();
    }

    const QWidget* fenster_;
    meldung::Handler vorher_;
    ausgabe::DruckDialog druck_;
    ausgabe::TextDateiDialog datei_;
    QTimer timer_;
};

}  // namespace fensterlauf
