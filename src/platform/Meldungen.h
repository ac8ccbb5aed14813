#pragma once
// Every error, information, warning and question box of the program goes through here.
// The program installs the handler that shows real message boxes; tests install one that
// records each box and gives the answer. Texts are the program's own; "\r" is a line break.

#include <QString>
#include <functional>

namespace meldung {

enum class Art { Fehler, Information, Warnung, Frage };
enum class Knoepfe { Ok, JaNein, JaNeinAbbrechen, OkAbbrechen };
enum class Antwort { Ok, Ja, Nein, Abbrechen };

struct Meldung {
    Art art;
    QString text;
    Knoepfe knoepfe;
    QString titel;  // empty: the application title
};

using Handler = std::function<Antwort(const Meldung&)>;

// Installs `handler` and returns the one it replaces.
Handler setzeHandler(Handler handler);

Antwort zeige(const Meldung& meldung);

void fehler(const QString& text);
void information(const QString& text);
void warnung(const QString& text);
// A Yes/No question; true for Yes.
bool frageJaNein(const QString& text, Art art = Art::Frage);

}  // namespace meldung
