#pragma once
// Damage in the person files that their readers pass over: a partial record at the end, a
// person's record that does not carry the number of its place, a link past the end of the file
// or to a record of another kind or person, a text whose length byte exceeds its field. The
// readers go on with what they can read; the check tells the user once which file is damaged
// (MeldeBeschaedigteDatei, BeschaedigteDatei.h).
//
//     personendatei::Schadenspruefung pruefung(personendatei::Dateiart::Trainer, datei);
//     for (...) pruefung.satz(nr, &roh);
//     pruefung.melde();

#include <QString>
#include <cstdint>
#include <vector>

class RecordDatei;
struct TSpieler;

namespace personendatei {

enum class Dateiart { Spieler, Trainer, Schiedsrichter };

class Schadenspruefung {
public:
    // For a reader of `datei`, a file of kind `art`; a partial record at its end is damage.
    Schadenspruefung(Dateiart art, const RecordDatei& datei);

    // Record `nr` (0-based) as read, its bytes (a whole record of the kind): its own fields are
    // checked now, its links by melde().
    void satz(qint64 nr, const void* bytes);
    // The same for a player record read whole, without copying it first.
    void satz(qint64 nr, const TSpieler& spieler);
    // Damage the reader found itself, such as a link it followed that leads nowhere.
    void schaden() { beschaedigt_ = true; }

    // Checks the links of the records passed to satz against the records passed (a link to a
    // record not passed counts only when it lies past the end of the file), then tells the user
    // when anything was found.
    void melde();

private:
    // What a link needs of the record it leads to.
    struct Ziel {
        bool gesehen = false;
        char art = 0;
        bool eigeneNummer = false;  // it carries the number of its place
        std::uint16_t person = 0;
    };
    // A link: the place it leads to, the kind expected there and the person both belong to.
    struct Verweis {
        qint64 platz;
        char art;
        std::uint16_t person;
    };

    void merke(qint64 nr, const Ziel& ziel);
    void verweis(qint64 platz, char art, std::uint16_t person);
    bool gilt(const Verweis& v) const;

    Dateiart art_;
    QString pfad_;
    qint64 saetze_;
    bool beschaedigt_ = false;
    std::vector<Ziel> ziele_;
    std::vector<Verweis> verweise_;
};

// Whether the coach record `roh` (its 1200 bytes) read at place `nr` is the record of kind
// `art` of coach `trainerNummer` that a link to `nr` names.
bool TrainerVerweisTrifft(const char* roh, qint64 nr, char art, std::uint16_t trainerNummer);

}  // namespace personendatei
