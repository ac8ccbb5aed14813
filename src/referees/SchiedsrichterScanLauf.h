#pragma once
// The scan of a referee view run from the window's event loop: one step of the view's logic per
// turn, so that the window stays painted and closable; the wait cursor (and, with a text, the
// wait box with the scan's progress) while it runs. A failing start or step ends the run and
// shows the error; closing the window stops it (Stoppe, from done(), and when it goes). Declare
// it after the logic it runs:
//
//     SchiedsrichterVereinEinsatz einsaetze_;   // StarteScan, ScanFertig, ScanSchritt, BrecheScanAb
//     schiri::ScanLauf lauf_{this, einsaetze_, {.beendet = [this] { BeendeScan(); }}};
//     ...
//     lauf_.Starte();

#include <QString>
#include <functional>
#include <memory>
#include <utility>

class QWidget;
class WarteAnzeige;

namespace schiri {

class ScanLauf {
public:
    struct Schritte {
        std::function<void()> starte;  // the logic's start; an IoFehler ends the run
        std::function<bool()> fertig;
        std::function<void()> schritt;  // one step, with what the window shows of it; an IoFehler ends the run
        std::function<void()> brecheAb;
        // After the last step, and after a failed start (once the error is shown).
        std::function<void()> beendet;
        // After a failed step, before the error shows; `beendet` when not given.
        std::function<void()> nachFehler = {};
        // Entry and count of the step about to run, shown in the wait box; none when not given.
        std::function<std::pair<int, int>()> fortschritt = {};
        QString warteText = {};  // the wait box's text; the wait cursor alone when empty
    };

    ScanLauf(QWidget* fenster, Schritte schritte);

    // The run of a logic with the scan members StarteScan, ScanFertig, ScanSchritt, BrecheScanAb
    // (and, for the wait box, ScanErledigt and ScanAnzahl).
    struct Art {
        std::function<void()> beendet;
        // In place of the logic's ScanSchritt: the step with what the window shows of it.
        std::function<void()> schritt = {};
        std::function<void()> nachFehler = {};
        QString warteText = {};
    };
    template <class Logik>
    ScanLauf(QWidget* fenster, Logik& logik, Art art)
        : ScanLauf(fenster, {.starte = [&logik] { logik.StarteScan(); },
                             .fertig = [&logik] { return logik.ScanFertig(); },
                             .schritt = art.schritt ? std::move(art.schritt) : [&logik] { logik.ScanSchritt(); },
                             .brecheAb = [&logik] { logik.BrecheScanAb(); },
                             .beendet = std::move(art.beendet),
                             .nachFehler = std::move(art.nachFehler),
                             .fortschritt = art.warteText.isEmpty()
                                                ? std::function<std::pair<int, int>()>()
                                                : [&logik] { return std::pair(logik.ScanErledigt() + 1, logik.ScanAnzahl()); },
                             .warteText = art.warteText}) {}
    ~ScanLauf();
    ScanLauf(const ScanLauf&) = delete;
    ScanLauf& operator=(const ScanLauf&) = delete;

    bool Laeuft() const { return laeuft_; }
    // Starts the logic's scan; its steps follow from the event loop, the first right away when the
    // scan has nothing to do.
    void Starte();
    // Breaks a running scan off: the logic gives the context back, the wait cursor goes.
    void Stoppe();

private:
    void schritt();
    // The run ends when the scan is done, else its next step follows from the event loop.
    void weiter();
    void ende();

    QWidget* fenster_;
    Schritte schritte_;
    std::unique_ptr<WarteAnzeige> warten_;
    bool laeuft_ = false;
};

}  // namespace schiri
