#pragma once
// A save run once for every step of the file layer, that step failing (core/Schreibstoerung.h).

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

struct Schreiblauf {
    int schritt = 0;          // the step that failed; 0 in the last run, in which none failed
    bool gescheitert = false;  // the save threw IoFehler
    QString fehler;            // its text (IoFehler::meldung)
};

// For the steps 1, 2, 3, ...: `vorbereite` (fresh files), then `speichere` with that step
// failing, then `pruefe` with what happened. Ends after the first run in which no step failed
// (checked too, as step 0) and returns the number of steps the save takes; fails the test when
// a save takes more than `hoechstens` steps.
int JederSchrittScheitert(const std::function<void()>& vorbereite, const std::function<void()>& speichere,
                          const std::function<void(const Schreiblauf&)>& pruefe, int hoechstens = 200);

// A save ended after each of its steps: for k = 0, 1, 2, ...: `vorbereite` (fresh files), then
// `speichere` with the first k steps done and every later one failing without changing anything
// (Schreibstoerung::Dauer::Fortan: what a process killed after k steps leaves on disk, or a disk
// that keeps failing, so that putting back fails too), then `pruefe(k, lauf)`. The run in which no
// step failed comes last (lauf.schritt 0, k the number of steps). Returns that number; fails the
// test when a save takes more than `hoechstens` steps.
int NachJedemSchrittBeendet(const std::function<void()>& vorbereite, const std::function<void()>& speichere,
                            const std::function<void(int, const Schreiblauf&)>& pruefe, int hoechstens = 400);

// A state between before and after that a save may leave when it says so: which of the files
// hold their new bytes (the others their old ones), and a text its error must contain.
struct Zwischenstand {
    std::vector<bool> neu;
    QString text;
};

// Runs `speichere` once whole and then failing at each step (JederSchrittScheitert), each run on
// the files `dateien` as they were before the first run (their bytes put back; `vorbereite` then
// sets up what else the save needs, such as the season in memory). After a run that went
// through, every file holds its new bytes; after a failed one, every file its old bytes, and the
// error says none of the texts of the `zwischenstaende` but `unveraendert` (when given), or the
// files are in one of the `zwischenstaende` and the error says its text. Returns the steps.
int PruefeJedenSchreibfehler(const QStringList& dateien, const std::function<void()>& vorbereite,
                             const std::function<void()>& speichere,
                             const std::vector<Zwischenstand>& zwischenstaende = {},
                             const QString& unveraendert = {});
