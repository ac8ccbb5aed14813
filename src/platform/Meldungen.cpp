#include "platform/Meldungen.h"

#include <QtGlobal>
#include <utility>

namespace meldung {
namespace {

Handler& aktiverHandler() {
    static Handler handler;
    return handler;
}

}  // namespace

Handler setzeHandler(Handler handler) { return std::exchange(aktiverHandler(), std::move(handler)); }

Antwort zeige(const Meldung& m) {
    if (aktiverHandler()) return aktiverHandler()(m);
    // No window to show it in: say it on the console and give the cautious answer.
    qWarning("%s", qUtf8Printable(QString(m.text).replace(u'\r', u'\n')));
    return m.knoepfe == Knoepfe::Ok ? Antwort::Ok : Antwort::Nein;
}

void fehler(const QString& text) { zeige({Art::Fehler, text, Knoepfe::Ok, {}}); }
void information(const QString& text) { zeige({Art::Information, text, Knoepfe::Ok, {}}); }
void warnung(const QString& text) { zeige({Art::Warnung, text, Knoepfe::Ok, {}}); }

bool frageJaNein(const QString& text, Art art) { return zeige({art, text, Knoepfe::JaNein, {}}) == Antwort::Ja; }

}  // namespace meldung
