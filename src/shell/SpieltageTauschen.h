#pragma once
// Swapping the matches of two matchdays of the open season: the check of the two typed
// matchdays and the swap itself, which also moves what other files of the season keep about
// the moved matches to their new matchdays.

#include <QString>
#include <QStringList>
#include <optional>

// A refused input: the error text and the field (1 or 2) that gets the focus.
struct SpieltagEingabeFehler {
    QString text;
    int feld = 1;
};

// Checks the two typed matchdays (first, then second field, then that they differ as numbers).
std::optional<SpieltagEingabeFehler> SpieltagePruefen(const QString& feld1, const QString& feld2);

// Exchanges the twelve match entries of matchdays a and b in Spieltage; a match without match
// details takes the date of its new matchday, a matchday without fixtures that receives
// matches takes its own number. Rulings, bonus points and club cautions of a moved match get
// the new matchday, and the season's matchday statistics and scorer records are built again for
// the matches on their new matchdays; the matchday file is written last. Each file written is
// added to `geschrieben`, so that an IoFehler thrown halfway can say what was already written.
void TauscheSpieltage(int a, int b, QStringList& geschrieben);
