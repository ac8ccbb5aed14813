#pragma once
// The parts the three player dialogs of the match-detail editor share: the group "Sortieren
// nach ...", filling the list box with the squad list's lines, the drag data of a player, and
// "&Neuer Spieler" through the squad tool window of the players' subsystem.

#include <QString>
#include <cstdint>
#include <optional>

#include "matchdetails/SpielerListe.h"

class QHBoxLayout;
class QListWidget;
class QMimeData;
class QPushButton;
class QWidget;
class RadioGruppe;

// "Sortieren nach ..." with "Name", "Rückennr." and "Position" (RadioGroupSort1).
RadioGruppe* ErzeugeSortierGruppe(QWidget* eltern);

// The lines of the entries into the list box.
void ZeigeSpielerListe(QListWidget* liste, const TSpielerListe& eintraege, const QString& datum, Listenart art);

// The player list, and at its right the order group above and "&Neuer Spieler" at the bottom.
QHBoxLayout* SpielerlisteMitSortierung(QListWidget* liste, RadioGruppe* sortierung, QPushButton* neuerSpieler);

// "&Neuer Spieler" (NeuerSpielerButton): enabled only while the squad tool window is registered.
QPushButton* ErzeugeNeuerSpielerKnopf(QWidget* eltern);
void AktiviereNeuerSpielerKnopf(QPushButton* knopf, bool relegation);
// Opens the squad tool window for the club; true when it added players.
bool ErweitereKader(QWidget* besitzer, std::uint16_t verein);

// The drag of a player from the pick list to a pitch position.
inline const QString SpielerMimeTyp = QStringLiteral("application/x-fedrano-spieler");
QMimeData* SpielerMimeDaten(std::uint16_t spieler);
// The player a drop carries; none for other data.
std::optional<std::uint16_t> SpielerAusMimeDaten(const QMimeData* daten);
