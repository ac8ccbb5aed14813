#pragma once
// The outcome of an editor's input checks, without a window: the input passes, or it is refused
// with the text of the error box and the control (of the editor's enum `Feld`) that gets the
// focus. The checks return `{}` for a pass and `{false, text, Feld::...}` for a refusal.

#include <QString>

template <typename Feld>
struct TFeldPruefung {
    bool ok = true;
    QString text;
    Feld feld{};
};
