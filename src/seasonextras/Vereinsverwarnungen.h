#pragma once
// What the club-caution dialogs compute without a window: the record built from the editor's
// input, the test for a match that already has a record, the bookings of every add, change and
// delete on the matchday statistics and the match referee, and the cells of the two lists.

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/TVerwarnungenVereinClass.h"
#include "shell/Spielpaarungsliste.h"

// The six card fields in the editor's order: yellow, yellow-red and red of club A, then of club B.
using VerwarnungsTexte = std::array<QString, 6>;

inline const QString KeineVerwarnungText = QStringLiteral("Bitte geben Sie mindestens eine Verwarnung ein.");
inline const QString VerwarnungVorhandenText =
    QStringLiteral("Für die ausgewählte Spielpaarung sind bereits Verwarnungen vorhanden.");

// The record of the matchday, the chosen pairing and the six counts (an empty field counts 0,
// each count one byte); nothing when all six fields are blank.
std::optional<TVereinsVerwarnung> BaueVereinsVerwarnung(std::uint8_t spieltag, const TPaarungsEintrag& paarung,
                                                        const VerwarnungsTexte& texte);

// True when the store holds a record of the match other than `ausgenommen` (the record being
// changed; none in add mode): a match has at most one record.
bool HatVerwarnungFuerSpiel(const TVerwarnungenVerein& store, std::uint16_t spielNummer,
                            const std::optional<TVereinsVerwarnung>& ausgenommen);

// The record's cards of both clubs on the referee of its match ("PLUS" adds, any other word
// subtracts): the match's details are loaded into the detail groups when the detail index holds
// the match, and its referee's record is read and written back. A match without details or
// without a referee books nothing.
void BucheSchiedsrichterKarten(std::string_view wort, const TVereinsVerwarnung& satz);

// The bookings of one change of the file, made after the file was saved: the old record off
// its referee, the new record on its referee, then the season's matchday statistics built again
// from the details and the club cautions as they now stand (BaueSaisonStatistikNeu). Adding has
// no old record, deleting no new one. The loaded match details are kept around it.
void BucheVerwarnungsAenderung(const std::optional<TVereinsVerwarnung>& alt,
                               const std::optional<TVereinsVerwarnung>& neu);

// Adding, changing and deleting a record with its bookings. Each gives the text of the error
// box, or nothing when all went well; a failed booking after the record was stored says so.
// `gespeichert` tells whether the file was written; `Hinzufuegen` also gives nothing when the
// store refused the record (it showed its own box), with `gespeichert` false.
std::optional<QString> VerwarnungHinzufuegen(TVerwarnungenVerein& store, const TVereinsVerwarnung& neu,
                                             bool& gespeichert);
std::optional<QString> VerwarnungAendern(TVerwarnungenVerein& store, const TVereinsVerwarnung& alt,
                                         const TVereinsVerwarnung& neu, bool& gespeichert);
std::optional<QString> VerwarnungLoeschen(TVerwarnungenVerein& store, const TVereinsVerwarnung& alt);

// The matchday cell: " " when it equals the matchday of the row above (`vorher`), else 1 to 9
// after three blanks, other values after one, followed by ".".
QString VerwarnungSpieltagZelle(std::uint8_t spieltag, std::uint8_t vorher);
// Yellow cards: 0 " ", 1 to 9 after three blanks, 10 and more after one.
QString GelbZelle(std::uint8_t anzahl);
// Yellow-red and red cards: 1 to 9 after three blanks, any other count " ".
QString RotZelle(std::uint8_t anzahl);

// The nine cells of every record in store order: matchday, club A, its three counts, club B,
// its three counts.
std::vector<QStringList> Verwarnungsliste(const TVerwarnungenVerein& store);

// The five cells of every record of the club (FilterVerein): matchday, the opponent, the
// club's own three counts.
std::vector<QStringList> VereinsVerwarnungsliste(TVerwarnungenVerein& store, std::uint16_t verein);
