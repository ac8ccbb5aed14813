#pragma once
// The penalties one goalkeeper saved in the whole open season, in match order: the matches of
// his club (whatever their state) and the played matches of his second club with stored
// details; of a match the first missed-penalty entry that names him gives its row. The logic of
// the window TSaisonGehalteneElfmeterUeberblick.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

// The goalkeeper the list is about, as the ranking hands him over.
struct TTorhueterSatz {
    std::uint16_t SpielerNummer = 0;
    QString Nachname;
    QString Vorname;
    std::uint16_t Verein = 0;
    std::uint16_t ZweiterVerein = 0;
};

struct TGehaltenerElfmeter {
    std::uint16_t Spieltag = 0;
    std::uint16_t SpielNummer = 0;
    std::uint16_t Heim = 0;
    std::uint16_t Gast = 0;
    std::uint8_t Minute = 0;
    std::uint16_t Schuetze = 0;
    QString Nachname;
    QString Vorname;
};

class SaisonGehalteneElfmeter {
public:
    static QString Fenstertitel() { return QStringLiteral("Gehaltene Elfmeter Überblick"); }

    void SetzeTorhueter(const TTorhueterSatz& torhueter) { torhueter_ = torhueter; }
    const TTorhueterSatz& Torhueter() const { return torhueter_; }
    // "Gehaltene Elfmeter von <first name> <surname>".
    QString Gruppentitel() const;

    // Lists the saves afresh from the open season; takers' names fetched by number. IoFehler of
    // an unreadable file reaches the caller.
    void Berechne();

    int Zeilenanzahl() const { return static_cast<int>(zeilen_.size()); }
    const TGehaltenerElfmeter& HoleZeile(int k) const;
    // The grid cells of row k: matchday, pairing, minute, taker.
    QStringList Zellen(int k) const;

private:
    TTorhueterSatz torhueter_;
    std::vector<TGehaltenerElfmeter> zeilen_;
};
