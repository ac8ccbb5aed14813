#pragma once
// Taking players of another league (one that keeps its own club and player files) into a club's
// squad of the open season, without a window: the save that the squad from an earlier season
// and the take-over from another league share. Every collected player is looked for in the open
// league's player database and matched there or created, his record follows the open season
// and he gets a squad entry; players removed from the club's squad lose theirs; then the squad
// file is written. The two editors differ in a few steps (`UebernahmeVariante`).

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TSpieler.h"
#include "players/KaderEintraege.h"

// One entry of a take-over list.
struct TUebernahmeEintrag {
    bool Neu = false;       // to be added to the squad (collected from the other league)
    bool Entfernt = false;  // removed from the squad list by the user
    bool Zwilling = false;  // another entry has the same surname, first initial and birth date
    std::uint16_t Spielernummer = 0;  // the number in the player file he was collected from
    std::uint8_t Rueckennummer = 0;   // his shirt number there (0: none)
    char KaderKennung = ' ';          // the flag of his new squad entry
    QString ImVereinAb;               // the in-club-since of his new squad entry
    // A collected player: the other league's record with number 0; a present squad player: the
    // open league's record.
    TSpieler Spieler{};
};

enum class UebernahmeVariante {
    LetzteSaison,  // the squad of an earlier season of another league (duplicate dialog mode 4)
    AndereLiga,    // single players of another league's player database (mode 3)
};

// What the save reads of its editor besides the list.
struct UebernahmeEingaben {
    UebernahmeVariante variante = UebernahmeVariante::LetzteSaison;
    std::uint16_t verein = 0;  // the club in the open league
    QString vereinsText;       // the club box's text
    QString ligaText;          // the league box's text: the chosen league's name
    TLigaControl quellKontext;
    TLigaControl offenerKontext;
};

// The duplicate dialog for one collected player: he is in SpielerPuffer; the candidates are the
// hits of the search in the open league's database (from the first, up to a player number 0).
// Answers 2 (the chosen candidate put into SpielerPuffer), 3 (take the other league's player) or
// 4 (cancel).
struct UebernahmeDuplikat {
    std::uint8_t modus = 0;  // 4 earlier season, 3 other league
    QString namenText;
    QString ligaName;
    QString andereLigaName;
    std::span<const TSpieler> kandidaten;
};
using UebernahmeEntscheidung = std::function<std::uint8_t(const UebernahmeDuplikat&)>;

// Sets Zwilling on every pair of entries with the same surname, the same first character of the
// first name and the same birth date (exact comparisons); present and removed entries take part.
// The flag is never cleared.
void MarkiereZwillinge(std::vector<TUebernahmeEintrag>& liste);

struct UebernahmeErgebnis {
    bool gespeichert = false;
    QString text;  // the information to show at the end
};

// The save. Informations met on the way (a player not taken over, a player active in another
// club's squad) are shown through meldung::information. Nothing is written when the squad's free
// entries do not suffice for the players to add (the result says so). The player records are
// written one by one before the squad file; a file error throws IoFehler whose text ends with
// UebernahmeAbgebrochenText: the records written stay complete, the squad in memory is as
// before, and the list is left as it was, so that saving again matches the records written
// (GleicherSpieler) instead of creating them twice. LigaControl is the open league's context
// afterwards.
UebernahmeErgebnis SpeichereUebernahme(std::vector<TUebernahmeEintrag>& liste, const UebernahmeEingaben& eingaben,
                                       const UebernahmeEntscheidung& entscheide);

// What a take-over of persons stopped by a file error wrote: "Es wurde nichts gespeichert." when
// no person was written; else `wer` + ": " + the persons written (by "; ") + ".", the one whose
// picture reference is missing, and on a line of its own `weiter`, what to do. The players'
// take-over names them "Nachname, Vorname" and says that the squad was not saved and saving
// again completes it.
QString UebernahmeAbgebrochenText(const QStringList& geschrieben, const QString& ohneBild, const QString& wer,
                                  const QString& weiter);

QString NichtUebernommenText(const QString& nachname);

// The list rules both editors share.

// The entry shown on line `zeile` (from 0) of a squad list that leaves removed entries out; -1
// when there is none.
int EintragAufZeile(const std::vector<TUebernahmeEintrag>& liste, int zeile);

// Whether an entry not removed has the same surname, first name and birth date (exact).
bool SchonImKader(const std::vector<TUebernahmeEintrag>& liste, const TSpieler& spieler);

// The name part of a list line (at most 70 characters, up to its first "(").
QString NamensTeil(const QString& zeile);

// Marks the entry on line `zeile` removed; a present squad player who has played league or
// relegation matches for the club is not removed (the text says why).
std::optional<QString> EntferneEintrag(std::vector<TUebernahmeEintrag>& liste, int zeile, std::uint16_t verein);

// Both lists' order by position groups (T, A, M, S, then the rest), then surname and first name,
// compared as the platform compares texts without regard to case (`lokal`) or by character codes.
void SortiereNachPositionsgruppe(std::vector<TUebernahmeEintrag>& liste, bool lokal);
// By surname, then first name, compared as the platform compares texts without regard to case.
void SortiereNachNamen(std::vector<TUebernahmeEintrag>& liste);

QString UnGespeichertFrage();
QString KeinVereinText();
QString KeineLigaText();
QString HistorieNurDatenbankText();

// What both take-over editors keep around their lists: the open league's context, the leagues
// offered, the club (as numbered in the open league) with its box text, the chosen league and
// its context, the club's squad list with the players collected and whether it changed since
// the last save. Each editor adds where its players come from and how its list is ordered.
class KaderUebernahmeLogik {
public:
    KaderUebernahmeLogik(const KaderUebernahmeLogik&) = delete;
    KaderUebernahmeLogik& operator=(const KaderUebernahmeLogik&) = delete;

    const std::vector<TLiga>& Ligen() const { return ligen_; }
    const TLigaControl& OffenerKontext() const { return offen_; }
    std::uint16_t Verein() const { return verein_; }
    const QString& LigaText() const { return ligaText_; }
    const TLigaControl& QuellKontext() const { return quelle_; }

    const std::vector<TUebernahmeEintrag>& Kaderliste() const { return kaderliste_; }
    std::vector<TUebernahmeEintrag>& Kaderliste() { return kaderliste_; }
    // The squad list's lines (`zeile` of each entry), removed entries left out.
    std::vector<QString> KaderZeilen() const;
    QString KaderTitel() const;

    // Adds the source's entry `index` (from 0); the refusal text when he is in the list.
    virtual std::optional<QString> FuegeHinzu(int index) = 0;
    // Removes the squad list's line `zeile`; the refusal text when he has played for the club.
    std::optional<QString> Entferne(int zeile);

    bool Geaendert() const { return geaendert_; }

    // Saves the squad list. Throws IoFehler; the open league's context is current afterwards.
    virtual UebernahmeErgebnis Speichere(const UebernahmeEntscheidung& entscheide) = 0;

protected:
    // Created while the open season's context is current.
    explicit KaderUebernahmeLogik(std::vector<TLiga> ligen);
    virtual ~KaderUebernahmeLogik() = default;

    // The list line of a player.
    virtual QString Zeile(const TSpieler& spieler) const = 0;
    // Puts the squad list in the editor's order.
    virtual void SortiereKaderliste() = 0;
    // After a line was removed.
    virtual void NachEntfernen() {}

    // The league offered of that name becomes the chosen one, its context (without a season) the
    // source context; false for a name not offered.
    bool WaehleQuellLiga(const QString& ligaName);
    // Collects the player of entry `eintrag` (his line `zeile` names him in the refusal when he
    // is in the list already) as a new member with the number he had in his file.
    std::optional<QString> NimmAuf(TUebernahmeEintrag eintrag, const QString& zeile);
    // The save through the take-over.
    UebernahmeErgebnis SpeichereUebernahmeListe(UebernahmeVariante variante, const UebernahmeEntscheidung& entscheide);

    TLigaControl offen_;
    std::vector<TLiga> ligen_;
    std::uint16_t verein_ = 0;
    QString vereinsText_;
    QString ligaText_;
    TLigaControl quelle_{};
    std::vector<TUebernahmeEintrag> kaderliste_;
    bool geaendert_ = false;
};
