#pragma once
// Import files of single matches: an outside tool leaves the details it found for a match as
// a file of 88-byte records in the directory "GrabberDaten" below the program directory. The
// reader loads a whole file when it is created and hands out its records by kind. The file is
// outside input: every field is read through the views below, texts never past their field.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "core/PString.h"

#pragma pack(push, 1)
// One record of the import file; the kind is told by its first byte.
struct TGrabberSatz {
    char Satzart;
    std::uint8_t Problemcode;  // for kind "S" this byte is the function; its code is at 2
    std::uint8_t daten[86];

    // The problem code of any kind ("S" keeps it one byte further on).
    std::uint8_t code() const { return Satzart == 'S' ? daten[0] : Problemcode; }
    // The record read through the view of its kind.
    template <typename T>
    T als() const;
};
static_assert(sizeof(TGrabberSatz) == 88);

// "A": one player of a starting line-up.
struct TGrabberAufstellung {
    char Satzart;
    std::uint8_t Problemcode;
    std::uint16_t VereinsNummer;
    std::uint16_t SpielerNummer;
    std::uint8_t Position;
    std::uint8_t frei;
    PString<79> Name;
};
static_assert(sizeof(TGrabberAufstellung) == 88);

// "E": one substitution.
struct TGrabberEinwechslung {
    char Satzart;
    std::uint8_t Problemcode;
    std::uint16_t VereinsNummer;
    std::uint8_t Minute;
    std::uint8_t frei;
    std::uint16_t SpielerEin;
    PString<35> NameEin;
    std::uint16_t SpielerAus;
    PString<41> NameAus;
};
static_assert(sizeof(TGrabberEinwechslung) == 88);

// "T": one goal.
struct TGrabberTor {
    char Satzart;
    std::uint8_t Problemcode;
    std::uint16_t VereinsNummer;
    std::uint16_t SpielerNummer;
    std::uint8_t Minute;
    std::uint8_t frei;
    std::uint8_t Torart;
    std::uint8_t frei2[6];
    PString<72> Name;
};
static_assert(sizeof(TGrabberTor) == 88);

// "V": one caution.
struct TGrabberVerwarnung {
    char Satzart;
    std::uint8_t Problemcode;
    std::uint16_t VereinsNummer;
    std::uint16_t SpielerNummer;
    std::uint8_t Minute;
    std::uint8_t frei;
    std::uint8_t Kartenart;
    std::uint8_t Kartenzaehler;  // this kind of card for the player in the season, this one included
    PString<77> Name;
};
static_assert(sizeof(TGrabberVerwarnung) == 88);

// "S": one member of the referee team; Funktion "S" referee, "L" assistant, "A" assistant
// unknown to the tool.
struct TGrabberSchiedsrichter {
    char Satzart;
    char Funktion;
    std::uint8_t Problemcode;
    std::uint8_t frei;
    std::uint16_t SchiedsrichterNummer;
    PString<81> Name;
};
static_assert(sizeof(TGrabberSchiedsrichter) == 88);

// "C": the coach of one club; Namensform "K" surname alone, "W" first name, blank, surname.
struct TGrabberTrainer {
    char Satzart;
    std::uint8_t frei;
    std::uint16_t VereinsNummer;
    PString<50> Name;
    char Namensform;
    std::uint8_t frei2[32];
};
static_assert(sizeof(TGrabberTrainer) == 88);

// "I": the match data.
struct TGrabberSpieldaten {
    char Satzart;
    std::uint8_t Problemcode;
    std::uint8_t frei[2];
    std::uint32_t Zuschauer;
    PString<50> Spielort;
    PString<10> Datum;    // "TT.MM.JJJJ"
    PString<5> Anstoss;   // hours in characters 1-2, a separator, minutes in 4-5
    std::uint8_t frei2[12];
};
static_assert(sizeof(TGrabberSpieldaten) == 88);

// "B": a remark.
struct TGrabberBemerkung {
    char Satzart;
    std::uint8_t Problemcode;
    PString<85> Text;
};
static_assert(sizeof(TGrabberBemerkung) == 88);
#pragma pack(pop)

template <typename T>
T TGrabberSatz::als() const {
    static_assert(sizeof(T) == sizeof(TGrabberSatz));
    T t;
    std::memcpy(static_cast<void*>(&t), this, sizeof(T));
    return t;
}

// The message of a problem code as the review lists it; empty for an unknown code. Code 22
// carries its message in the record's own name text, which the caller takes.
QString GrabberMeldungstext(std::uint8_t code);

// An import file whose length is not a whole number of records.
class ImportDateiBeschaedigt : public std::runtime_error {
public:
    explicit ImportDateiBeschaedigt(const QString& datei);
    const QString& datei() const { return datei_; }
    // The text of the error box.
    QString meldung() const;

private:
    QString datei_;
};

class TGrabberDaten {
public:
    // Reads the import file of match `spielNummer` of the open league and season. A missing
    // directory or file leaves every count at 0. Throws IoFehler on a read error and
    // ImportDateiBeschaedigt on a damaged file; then nothing is kept.
    explicit TGrabberDaten(std::uint16_t spielNummer);
    // The records of a file's whole bytes, read as from the file (for callers that hold the
    // bytes already). Throws ImportDateiBeschaedigt as above.
    TGrabberDaten(std::uint16_t spielNummer, const QByteArray& inhalt);

    // The bare name of a match's import file: "Spiel_", the first four characters of the open
    // season, "_", the match number, ".", the league extension.
    static QString DateiName(std::uint16_t spielNummer);
    // The import directory as it lies on disk (found without regard to case); the expected
    // spelling when it does not exist.
    static QString Verzeichnis();
    // The full path of a match's import file, found without regard to case.
    static QString ImportDatei(std::uint16_t spielNummer);

    // Record i (from 1) of a kind; an index below 1 or above the count gives a zero record.
    TGrabberSatz HoleAufstellung(int i) const { return hole(A_, i); }
    TGrabberSatz HoleEinwechslung(int i) const { return hole(E_, i); }
    TGrabberSatz HoleTor(int i) const { return hole(T_, i); }
    TGrabberSatz HoleVerwarnung(int i) const { return hole(V_, i); }
    TGrabberSatz HoleTrainer(int i) const { return hole(C_, i); }
    TGrabberSatz HoleSchiedsrichter(int i) const { return hole(S_, i); }
    TGrabberSatz HoleZusatzsatz(int i) const { return hole(F_, i); }
    // The last "I" and "B" record read.
    TGrabberSatz HoleSpieldaten() const { return I_; }
    TGrabberSatz HoleBemerkung() const { return B_; }

    // Records read per kind, at most 255 each.
    std::uint8_t AnzahlA = 0, AnzahlE = 0, AnzahlV = 0, AnzahlT = 0, AnzahlS = 0, AnzahlC = 0,
                 AnzahlI = 0, AnzahlB = 0, AnzahlF = 0;

    std::uint16_t SpielNummer() const { return spielNummer_; }
    const QString& Datei() const { return datei_; }

private:
    void leseBytes(const QByteArray& inhalt);

    static TGrabberSatz hole(const std::vector<TGrabberSatz>& liste, int i);

    std::uint16_t spielNummer_;
    QString datei_;
    TGrabberSatz I_{};
    TGrabberSatz B_{};
    // Element 0 of each list stays zero-filled; records are numbered from 1.
    std::vector<TGrabberSatz> F_, V_, C_, A_, E_, T_, S_;
};
