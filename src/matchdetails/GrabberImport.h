#pragma once
// Import files of single matches in the match-detail editor: the list of problems the review
// window shows, and applying the file's records to the editor's working copy. No widgets here.
//
// The file is outside input. A record is applied only when its club is one of the two sides,
// its player is given, its tags, kinds and minutes are ones the editor itself could have set (no
// second player on a taken tag, no player placed twice or coming on while on the pitch or after
// he came on); any other record is left out and listed as a problem, as is a record for which
// the working copy has no row or slot left. Where both sides carry one club number (clubs of
// two leagues), a line-up record goes to the half of its tag and a substitution to the side of
// its player going off.

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/TGrabberDatenClass.h"
#include "core/TSpielplanZusatzClass.h"
#include "matchdetails/Detailpuffer.h"

// One row of the review window's list.
struct TGrabberMeldung {
    QString Funktion;
    std::uint16_t VereinsNummer = 0;  // 0: the club column stays empty
    QString Name;
    QString Nachricht;
};

inline const QString UngueltigeImportangaben = QStringLiteral("Ungültige Angaben in der Importdatei.");
inline const QString ZuVieleImporteintraege =
    QStringLiteral("Mehr Einträge in der Importdatei, als die Spielpaarung aufnehmen kann.");

// The problems the file's records carry, kind by kind (A, E, T, V, S, C, B, I, F), each kind in
// file order. A coach record is a problem when no coach candidate of the working copy has its
// name in the record's name form.
std::vector<TGrabberMeldung> GrabberProbleme(const TGrabberDaten& daten, const TDetailpuffer& puffer);

// What applying the match data gives the editor's controls; an empty text leaves a control as
// it is.
struct TImportSpieldaten {
    QString Zuschauer;  // with thousands dots
    QString Spielort;
    QString Datum;      // "TT.MM.JJJJ"
};

// Each applies the records of one kind to the working copy and appends to `abgewiesen` the
// records it leaves out for their content or for want of room.
void ImportiereAufstellungen(TDetailpuffer& puffer, const TGrabberDaten& daten, std::vector<TGrabberMeldung>& abgewiesen);
void ImportiereWechsel(TDetailpuffer& puffer, const TGrabberDaten& daten, std::vector<TGrabberMeldung>& abgewiesen);
void ImportiereTore(TDetailpuffer& puffer, const TGrabberDaten& daten, std::vector<TGrabberMeldung>& abgewiesen);
void ImportiereVerwarnungen(TDetailpuffer& puffer, const TGrabberDaten& daten, std::vector<TGrabberMeldung>& abgewiesen);
void ImportiereSchiedsrichter(TDetailpuffer& puffer, const TGrabberDaten& daten, std::vector<TGrabberMeldung>& abgewiesen);
// Only with exactly one "I" record. The fixture-extras entry of the match (from `zusatz`) with
// the record's venue and kick-off is kept in the working copy, to be written when the details
// are saved; an empty venue or kick-off keeps the stored one.
std::optional<TImportSpieldaten> ImportiereSpieldaten(TDetailpuffer& puffer, const TGrabberDaten& daten,
                                                      const TSpielplanZusatz& zusatz,
                                                      std::vector<TGrabberMeldung>& abgewiesen);

// All of the above in order; the working copy is marked changed.
std::optional<TImportSpieldaten> ImportiereAlles(TDetailpuffer& puffer, const TGrabberDaten& daten,
                                                 const TSpielplanZusatz& zusatz,
                                                 std::vector<TGrabberMeldung>& abgewiesen);
