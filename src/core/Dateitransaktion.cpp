/*
 * Holds the intended contents of several files and writes them through the exchangeable
 * schreiber_, undoing finished saves when one fails. plane fills dateien_ with one entry a path;
 * Ausfuehren skips entries whose old and new bytes agree and remembers the files it has replaced.
 * A writer must report failure by throwing IoFehler, for that is what starts the roll-back.
 */
#include "core/Dateitransaktion.h"

#include <algorithm>
#include <utility>

#include "core/IoFehler.h"
#include "core/RecordDatei.h"

namespace {

void dauerhaftErsetzen(const QString& ziel, const QString& tmpName, const QByteArray& inhalt) {
    ersetzeDatei(ziel, tmpName, inhalt);
}

}  // namespace

Dateitransaktion::Dateitransaktion() : schreiber_(dauerhaftErsetzen) {}

Dateitransaktion::Dateitransaktion(Schreiber schreiber) : schreiber_(std::move(schreiber)) {
    // Calling an empty std::function throws bad_function_call, so the default writer takes its
    // place.
    if (!schreiber_) schreiber_ = dauerhaftErsetzen;
}

void Dateitransaktion::plane(const QString& pfad, const QString& tmpName, const QByteArray& alt,
                             const QByteArray& neu) {
    const auto it = std::find_if(dateien_.begin(), dateien_.end(), [&](const Datei& d) { return d.pfad == pfad; });
    if (it != dateien_.end()) {
        // `alt` has to stay the state before the transaction, since the roll-back writes it:
        // planned from A to B and then from B to C, the entry holds A and C.
        it->neu = neu;
        return;
    }
    dateien_.push_back({pfad, tmpName, alt, neu});
}

QByteArray Dateitransaktion::geplant(const QString& pfad) const {
    for (const Datei& d : dateien_) {
        if (d.pfad == pfad) return d.neu;
    }
    return {};
}

QStringList Dateitransaktion::geaenderteDateien() const {
    QStringList liste;
    for (const Datei& d : dateien_) {
        if (d.neu != d.alt) liste << d.pfad;
    }
    return liste;
}

Dateitransaktion::Ergebnis Dateitransaktion::Ausfuehren() {
    Ergebnis ergebnis;
    std::vector<const Datei*> ersetzt;
    for (const Datei& d : dateien_) {
        if (d.neu == d.alt) continue;
        try {
            schreiber_(d.pfad, d.tmpName, d.neu);
            // Noted after the writer has returned, so the file whose save failed is not among
            // those put back.
            ersetzt.push_back(&d);
        } catch (const IoFehler& f) {
            ergebnis.ok = false;
            ergebnis.fehlerDatei = f.datei().isEmpty() ? d.pfad : f.datei();
            ergebnis.grund = f.grund();
            break;
        }
    }
    if (ergebnis.ok) return ergebnis;
    // Newest first, so that the file that makes the change visible goes back first.
    for (auto it = ersetzt.rbegin(); it != ersetzt.rend(); ++it) {
        try {
            schreiber_((*it)->pfad, (*it)->tmpName, (*it)->alt);
        } catch (const IoFehler&) {
            // One failed restore does not stop the others. Prepending during the backward walk
            // gives the list in planned order.
            ergebnis.nichtZurueckgesetzt.prepend((*it)->pfad);
        }
    }
    return ergebnis;
}

QString Dateitransaktion::fehlertext(const Ergebnis& ergebnis, const QString& aktion) {
    // arg with several texts fills all places in one pass, so a "%1" inside a file name or reason
    // stays as it is.
    QString text = QStringLiteral("Die Datei %1 konnte nicht geschrieben werden:\r%2\r\r%3")
                       .arg(ergebnis.fehlerDatei, ergebnis.grund, aktion);
    if (!ergebnis.nichtZurueckgesetzt.isEmpty()) {
        text += QStringLiteral("\r\rDiese Dateien konnten nicht wiederhergestellt werden und sind noch geändert:\r") +
                ergebnis.nichtZurueckgesetzt.join(QStringLiteral("\r"));
    }
    return text;
}
