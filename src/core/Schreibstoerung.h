#pragma once
// Failing writes on purpose, for tests of what a save leaves behind when the disk refuses it.
// While a Schreibstoerung lives, the file layer (RecordDatei.cpp) counts every step that changes
// a file on disk: a record written in place, a file cut, a temporary file of a whole-file save
// written, flushed to disk or renamed over its file, a file deleted or renamed. The step with the
// number given fails as the system fails it, with the error given (a full disk by default); a
// record written in place then has half its bytes on disk, as a full disk leaves it. Files a
// Dateipuffer holds in memory have no steps.
//
// A test runs a save with the steps 1, 2, 3, ... each on a fresh copy of its files, until a run
// passes every step (Ausgeloest() false), and checks after each failure what the files hold and
// what the save said. One Schreibstoerung at a time. In the program there is none: the file
// layer then checks one pointer per step.
//
// With Dauer::Fortan every step from the one given on fails and changes nothing on disk: a disk
// that keeps failing, so that putting back what was written fails as well, or a process killed
// after the steps before it. What the files hold afterwards is what a kill at that point leaves.

#include <cerrno>

class Schreibstoerung {
public:
    enum class Dauer { Einmal, Fortan };

    explicit Schreibstoerung(int schritt, int fehler = ENOSPC, Dauer dauer = Dauer::Einmal);
    ~Schreibstoerung();
    Schreibstoerung(const Schreibstoerung&) = delete;
    Schreibstoerung& operator=(const Schreibstoerung&) = delete;

    // The steps counted so far.
    int Schritte() const { return gezaehlt_; }
    // Whether the chosen step came and failed.
    bool Ausgeloest() const { return gezaehlt_ >= schritt_; }

    // For the file layer, before each step: the error the step is to fail with, 0 to go on.
    static int Pruefe();
    // For the file layer, after Pruefe gave an error: whether the failing record write leaves
    // half its bytes on disk (a step that fails once) or none (a disk that keeps failing).
    static bool SchreibtHalb();

private:
    int schritt_;
    int fehler_;
    Dauer dauer_;
    int gezaehlt_ = 0;
};
