#pragma once
// What a statistics view with a player list shows of the chosen player: his picture in the
// sunken panel beside the list ("SpielerPanel" with "SpielerImageFeld"), and his season
// information ("Spieler &Info", the window service SpielerSaisonInfo).

#include <QFrame>
#include <QString>
#include <cstdint>

class QLabel;
class QWidget;
struct TSpieler;

class SpielerBildPanel : public QFrame {
public:
    explicit SpielerBildPanel(QWidget* eltern);

    // The picture named `bildName` (blanks trimmed, its first 20 characters) in the league's
    // player picture folder; the panel stays hidden when the league has no such folder or the
    // picture is missing or unreadable.
    void ZeigeBild(const QString& bildName);
    // The player's picture as his record and the league's picture stores name it; hidden for
    // a row without a player.
    void ZeigeSpieler(TSpieler satz);

private:
    QLabel* bild_;
};

// Opens the player's season information for his club `verein` (the registry gives the players
// held in memory back afterwards, also when the window ends with an error).
void OeffneSpielerSaisonInfo(QWidget* besitzer, const TSpieler& spieler, std::uint16_t verein);
