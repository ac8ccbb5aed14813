#pragma once
// The window "Sieges- und Niederlagenserien eines Vereins" (Statistiken > Ligastatistik): the
// longest runs of wins (or defeats) of the club chosen in its list over all seasons of the
// league family (LigaSiegesserieVerein), across seasons or within a season, one grid line per
// match. "Spiel &Info" (also a double click) opens the selected match in its own season and
// league (the window service SpielAnsicht); the printout and the text file. It computes on each
// choice of a club and each click of a choice once a club is chosen, with the league context
// pushed from its first showing until it closes.

#include "history/LigaSiegesserien.h"
#include "history/SerienAnsicht.h"

class TLigaSiegesserieVerein : public TSerienAnsicht<LigaSiegesserieVerein, 22> {
    Q_OBJECT

public:
    explicit TLigaSiegesserieVerein(QWidget* eltern = nullptr);

protected:
    void InitTabelle() override;
    void BerechneStatistik(const Fortschritt& fortschritt) override;
};
