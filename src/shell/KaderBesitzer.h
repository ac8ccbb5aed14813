#pragma once
// A window that shows a club's squad of the open season and opens the squad tool window of the
// players over it (the squad view, and the player dialogs of the match-detail editor). After
// every editor the tool window runs, whether the editor saved anything or was cancelled, the
// tool window has its owner read the squad again; `geaendert` tells whether that editor changed
// the squad in memory. The tool window finds the interface on its owner.

class KaderBesitzer {
public:
    virtual void LadeKaderNeu(bool geaendert) = 0;

protected:
    ~KaderBesitzer() = default;
};
