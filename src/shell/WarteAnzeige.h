#pragma once
// Long work (reading or rewriting many seasons): while it lives, the wait cursor and, with a
// text, the wait box "Fedrano Nachricht" (TNachrichtenBox1). Both are painted before the
// constructor returns, that is before the work starts, and go away when the object does, on
// every way out of the scope, an exception included.
//
//     const WarteAnzeige warten(this, QStringLiteral("Die Saisons werden gelesen.\r"
//                                                    "Bitte haben Sie einen Moment Geduld!"));
//     LiesAlleSaisons();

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

private:
    std::unique_ptr<TNachrichtenBox1> box_;
};
