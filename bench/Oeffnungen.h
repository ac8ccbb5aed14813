#pragma once
// How many files the process opened: every call of open and openat (and their 64-bit forms)
// that names no directory, counted as the C library is asked for it, whatever part of the
// program or of Qt asks. A count does not move with the machine's load, as a time does.

// The files opened since the program started.
long DateiOeffnungen();
