#pragma once
// The line-up handling of the match-detail editor: the captions of the pitch and bench buttons
// and the counters of both sides from the working copy, the pick window of a club's squad for a
// pitch position, players dropped on the pitch from it or dragged from one position to another,
// a line-up taken over from another match, and the substitutions.

#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <array>
#include <functional>
#include <map>

#include "matchdetails/Detailpuffer.h"

class QDialog;
class QLabel;
class QMimeData;
class QMouseEvent;
class QRadioButton;
class Positionsknopf;
class TSpielpaarungAufstellung;

// A QObject for the connection to the pick window, which ends with it.
class DetailAufstellungsEingabe : public QObject {
public:
    // The widgets are the editor's: `knoepfe` its pitch, bench and coach buttons by tag,
    // `zaehler` and `wappenKlein` the counters and the bench's crests of both sides, `bilder`
    // the crests by file name; `editor` is the parent of the pick window and the dialogs, and
    // `fokus` gives the focus back to the editor's input. All of them outlive the handling.
    DetailAufstellungsEingabe(QDialog* editor, TDetailpuffer& puffer, const std::map<int, Positionsknopf*>& knoepfe,
                              const std::array<QLabel*, 2>& zaehler, const std::array<QLabel*, 2>& wappenKlein,
                              const std::map<QString, QPixmap>& bilder, std::function<void()> fokus);

    // The drag data of a placed player: the pitch tag he stands on.
    static QMimeData* PositionMimeDaten(int tag);

    // The captions of the pitch buttons and both counters from the working copy.
    void ZeigeAufstellungen();
    // The bench buttons from the working copy, shown where a substitute sits (the fourth places
    // not while they are closed), and a side's small crest while it has substitutes.
    void ZeigeWechsel();

    // The pick window of the side's squad for the pitch position `tag`, its button checked
    // until the window is left; a message instead where the position cannot take a player.
    void OeffneSpielerauswahl(int tag);
    // Whether a drop of `daten` is taken: a placed player, or a player of the pick window.
    bool NimmtAn(const QMimeData* daten) const;
    // `daten` dropped on the pitch position `zielTag`.
    void LegeAb(int zielTag, const QMimeData* daten);
    // The left mouse button pressed on the pitch button `tag` at `punkt`: a drag of the player
    // placed there may start while the line-up is being entered (`aufstellung`).
    void Druecke(int tag, QPoint punkt, bool aufstellung);
    // The mouse moved over the pitch button `knopf` of `tag`: true when that started the drag of
    // the player pressed there.
    bool Ziehe(QRadioButton* knopf, int tag, const QMouseEvent& maus);
    // The line-up of side `seite` taken over from another match of its club, after the question
    // where it has one already.
    void AufstellungUebernehmen(int seite);
    // The substitution dialog for the pitch or bench button `tag`.
    void BearbeiteWechsel(int tag);
    // The pick window hidden, if there is one.
    void VerbergeAuswahl();

private:
    void auswahlVerlassen();

    QDialog* editor_;
    TDetailpuffer& puffer_;
    const std::map<int, Positionsknopf*>& knoepfe_;
    const std::array<QLabel*, 2>& zaehler_;
    const std::array<QLabel*, 2>& wappenKlein_;
    const std::map<QString, QPixmap>& bilder_;
    std::function<void()> fokus_;
    TSpielpaarungAufstellung* auswahl_ = nullptr;
    int wartenderTag_ = 0;  // the pitch button the pick window fills
    int druckTag_ = 0;      // the pitch button pressed for a drag
    QPoint druckPunkt_;
};
