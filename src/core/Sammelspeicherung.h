#pragma once
// A batch of whole-file saves as ersetzeDateien (RecordDatei.h) makes one, put together file by
// file, so that the bytes of a file need not be kept until the batch ends: lege writes the file's
// temporary file at once (flushing the open ones side by side whenever many are open), vollende
// flushes the rest and renames them all in the order laid, as ersetzeDateien does. A batch not
// completed (a failure, or its end before vollende) removes its temporary files and leaves every
// file as it was.

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

#include "core/RecordDatei.h"

class Sammelspeicherung {
public:
    Sammelspeicherung();
    ~Sammelspeicherung();
    Sammelspeicherung(const Sammelspeicherung&) = delete;
    Sammelspeicherung& operator=(const Sammelspeicherung&) = delete;

    // Writes the temporary file of `datei`. Throws IoFehler; the batch then removes its
    // temporary files and is empty.
    void lege(const Ersetzung& datei);

    // The bytes laid for `ziel` (as lege took it), read back from its temporary file, which goes;
    // nothing when none are laid. Throws IoFehler (the batch then ends, as above).
    std::optional<QByteArray> nimmZurueck(const QString& ziel);

    // Flushes and renames (see ersetzeDateien); the batch is empty afterwards, also when this
    // throws IoFehler.
    void vollende();

    // How many files the last vollende renamed over their files, also when it threw: those hold
    // their new bytes, the others their old ones.
    std::size_t ersetzt() const;

private:
    struct Stand;
    std::unique_ptr<Stand> stand_;
};
