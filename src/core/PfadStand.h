#pragma once
// The state of a directory's names as the file layer (Pfade.h) keeps them, for an answer worked
// out from a directory's names that is kept until they change.

#include <QString>
#include <cstdint>
#include <optional>

namespace pfad {

// The state of the names of the directory that matches `verzeichnis`, taken from its listing
// as dateienIn takes it (read now when no current one is kept): a number that is never given
// again once a name of the directory is created, removed or renamed, or the listing is read
// anew. While it stays the same, whatever dateienIn gave for the directory still holds. None
// when there is no such directory, when its listing cannot be kept, or when it names a link
// (what a link names can change while the names stay).
std::optional<std::uint64_t> listenStand(const QString& verzeichnis);

}  // namespace pfad
