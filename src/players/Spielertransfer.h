#pragma once
// Recording that an active player leaves his club in the open season, without a window: by
// transfer, on loan or because his contract ended, optionally joining a club of the same
// league, of another league (found in or added to that league's player database) or of a
// league not kept in the program. Both sides are seasons with the open season's name. The old
// club's squad entry gets the leaving status; a new club's squad gets an entry "A" and the
// player's record in the new league's database follows.
//
// The object is created while the open season's context is current; the caller keeps that
// context pushed while the object lives (the choices make other leagues current for a moment
// and give the context back).

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/TLigaControl.h"
#include "core/TSpieler.h"

class SpielertransferLogik {
public:
    SpielertransferLogik();

    // The first entry of the new league list.
    static const QString UnbekannteLiga;

    // The leagues offered: named, not hidden on opening a season, of the open league's women's
    // flag and junior rule, with a player file; in index order.
    const std::vector<std::string>& Ligen() const { return ligen_; }

    // A league of a side was chosen. `name` empty: nothing chosen (`fehler`). For the unknown
    // league nothing is read. Otherwise `vereine` are the club names of the open season's club
    // slots in that league; a league without that season gives the `information` and no
    // clubs.
    struct LigaWahl {
        QString fehler;
        QString information;
        QStringList vereine;
    };
    LigaWahl WaehleAlteLiga(const QString& name);
    LigaWahl WaehleNeueLiga(const QString& name);

    // The old club was chosen: the lines of its active players in the old league's squad file
    // (the open season's squad in memory is not touched), or the information that it has none.
    struct SpielerWahl {
        QString information;
        std::vector<QString> zeilen;
    };
    SpielerWahl WaehleAlterVerein(const QString& name);
    void WaehleNeuerVerein(const QString& name);
    // The player of line `zeile` of the player list (from 0); -1: none.
    void WaehleSpieler(int zeile);

    std::uint16_t AlterVerein() const { return alterVerein_; }
    // Whether the old and the new league use one club file.
    bool EineVereinsdatei() const { return alteLiga_.StammExt == neueLiga_.StammExt; }
    std::uint16_t NeuerVerein() const { return neuerVerein_; }
    const TSpieler& AlterSpieler() const { return alterSpieler_; }
    // The crest files of the chosen clubs (empty: none to show).
    QString AltesWappen() const;
    QString NeuesWappen() const;

    // The date the player names are shown at: the open season's current matchday ("JJJJMMTT"),
    // today while no matchday is played.
    static QString Referenzdatum();
    // The year a player joins in the season loaded: that of the next matchday's date while the
    // season is running, else that of matchday 1.
    static QString Beitrittsjahr();

    // The input checks, in their order.
    enum class Feld { AlteLiga, AlterVerein, Spieler, NeueLiga, NeuerVerein, Art };
    struct Eingaben {
        QString alterVerein;  // the old club's name; empty: none
        int spieler = -1;     // the player's line; -1: none
        int neueLiga = -1;    // -1 none chosen, 0 the unknown league, above 0 a league
        QString neuerVerein;  // empty: none
        int art = -1;         // 0 transfer, 1 on loan, 2 contract ended; -1 none
        // Both clubs come from one club file; clubs of two files are two clubs whatever
        // their names (two leagues may both have a "VfL Grünwald").
        bool eineVereinsdatei = true;
    };
    struct Pruefung {
        bool ok = true;
        QString text;
        Feld feld = Feld::AlteLiga;
    };
    static Pruefung PruefeEingabe(const Eingaben& e);

    // The duplicate check of a player moving into another player database: the player, the
    // new league's name and the similar players found there; answers 1 (a new record), 2 (the
    // record the dialog put into SpielerPuffer) or 4 (cancel).
    using DuplikatEntscheidung = std::function<std::uint8_t(const TSpieler& spieler, const QString& ligaName,
                                                            std::span<const TSpieler> treffer)>;

    struct Ergebnis {
        enum class Art { Gespeichert, Abgebrochen, KaderVoll };
        Art art = Art::Gespeichert;
        QString text;  // the information to show
    };
    // Saves the transfer of kind `art` (0, 1, 2) after the checks passed. Nothing is written
    // when the duplicate check is cancelled or the new club's squad has no free entry. A file
    // that cannot be written throws IoFehler, whose text says what was written before. The
    // context is the open season's again afterwards, with the season read from its files.
    Ergebnis Speichere(int art, const DuplikatEntscheidung& entscheide);

    // Forgets the choices.
    void Zuruecksetzen();

private:
    LigaWahl waehleLiga(const QString& name, TLigaControl& kontext, bool& gewaehlt);

    TLigaControl offeneLiga_;
    std::vector<std::string> ligen_;
    TLigaControl alteLiga_;
    TLigaControl neueLiga_;
    bool alteGewaehlt_ = false;
    bool neueGewaehlt_ = false;
    std::uint16_t alterVerein_ = 0;
    std::uint16_t neuerVerein_ = 0;
    std::vector<TSpieler> spieler_;
    TSpieler alterSpieler_{};
};
