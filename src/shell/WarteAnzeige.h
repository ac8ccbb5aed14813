#pragma once
// Long work (reading or rewriting many seasons): while it lives, the wait cursor and, with a
// text, the wait box "Fedrano Nachricht" (TNachrichtenBox1). Both are painted before the
// constructor returns, that is before the work starts, and go away when the object does, on
// every way out of the scope, an exception included.
//
//     const WarteAnzeige warten(this, QStringLiteral("Die Saisons werden gelesen.\r"
//                                                    "Bitte haben Sie einen Moment Geduld!"));
//     LiesAlleSaisons();
//
// Work that walks a list tells its progress; the box shows it under its text ("3 von 60") and
// repaints at once, without taking user input:
//
//     LiesAlleSaisons([&warten](int k, int n) { warten.fortschritt(k, n); });

#include <QString>
#include <memory>

class QWidget;
class TNachrichtenBox1;

class WarteAnzeige {
public:
    // `text` empty: the wait cursor alone.
    explicit WarteAnzeige(QWidget* eltern, const QString& text = QString());
    ~WarteAnzeige();
    WarteAnzeige(const WarteAnzeige&) = delete;
    WarteAnzeige& operator=(const WarteAnzeige&) = delete;

    // Entry `eintrag` of `anzahl` is being worked on: shown under the text of the box (a wait
    // cursor alone shows nothing), painted before the call returns.
    void fortschritt(int eintrag, int anzahl);

private:
    QString text_;
    std::unique_ptr<TNachrichtenBox1> box_;
};
