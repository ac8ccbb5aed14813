/*
 * Stands in front of the C library's open calls for the whole process and counts them in one
 * shared counter. Each wrapper recovers the optional mode, looks up the next definition of its own
 * name, counts, then forwards the call.
 */
#include "Oeffnungen.h"

#include <atomic>
#include <cstdarg>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/types.h>

// The benchmark program defines the C library's open functions itself: each counts the call
// and passes it on to the C library's own.

namespace {

// Atomic because several threads may open files at once.
std::atomic<long> oeffnungen{0};

// Runs before the call is forwarded, so an open that fails counts too.
void zaehle(int flags) {
    if ((flags & O_DIRECTORY) == 0) ++oeffnungen;
}

// Callers pass a mode only when a file may be created; fetching an absent one is undefined, hence
// the 0. O_TMPFILE includes the O_DIRECTORY bit, so only the full mask tells it from a plain
// directory open.
mode_t modus(int flags, va_list& argumente) {
    return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(argumente, mode_t) : 0;
}

// RTLD_NEXT skips the program's own definition, which would otherwise call itself endlessly.
template <typename F>
F echt(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

using Open = int (*)(const char*, int, ...);
using OpenAt = int (*)(int, const char*, int, ...);

}  // namespace

long DateiOeffnungen() { return oeffnungen.load(); }

extern "C" {

int open(const char* pfad, int flags, ...) {
    va_list argumente;
    va_start(argumente, flags);
    const mode_t m = modus(flags, argumente);
    va_end(argumente);
    static const Open weiter = echt<Open>("open");
    zaehle(flags);
    return weiter(pfad, flags, m);
}

int open64(const char* pfad, int flags, ...) {
    va_list argumente;
    va_start(argumente, flags);
    const mode_t m = modus(flags, argumente);
    va_end(argumente);
    static const Open weiter = echt<Open>("open64");
    zaehle(flags);
    return weiter(pfad, flags, m);
}

int openat(int verzeichnis, const char* pfad, int flags, ...) {
    va_list argumente;
    va_start(argumente, flags);
    const mode_t m = modus(flags, argumente);
    va_end(argumente);
    static const OpenAt weiter = echt<OpenAt>("openat");
    zaehle(flags);
    return weiter(verzeichnis, pfad, flags, m);
}

int openat64(int verzeichnis, const char* pfad, int flags, ...) {
    va_list argumente;
    va_start(argumente, flags);
    const mode_t m = modus(flags, argumente);
    va_end(argumente);
    // Resolved once, on the first call.
    static const OpenAt weiter = echt<OpenAt>("openat64");
    zaehle(flags);
    return weiter(verzeichnis, pfad, flags, m);
}

}  // extern "C"
