#pragma once
// The window "Spieler aus einer anderen Liga übernehmen": takes single players of the player
// database of another league that keeps its own files into a club's squad of the open season.
// The user chooses the club and the league, types the beginning of a name, drags found players
// onto the squad list and squad entries onto "Löschen", and saves: the players are taken into
// the open league's player database and the squad file is written. The open season's context
// stays pushed from creation to closing.
//
// Openers set, before showing it: nothing (the main menu), the club (the squad tool window,
// which is then the owner), or the club, the league and a name (the global player search).

#include <memory>

#include "players/KaderUebernahmeFenster.h"
#include "players/SpielerkaderAndereLiga.h"

class TSpielerkaderAndereLiga : public TKaderUebernahmeLogikFenster {
    Q_OBJECT

public:
    explicit TSpielerkaderAndereLiga(QWidget* eltern = nullptr);
    ~TSpielerkaderAndereLiga() override;

    void SetzeVorgabeLiga(const QString& liga) { vorgabeLiga_ = liga; }
    void SetzeVorgabeName(const QString& name) { vorgabeName_ = name; }
    const SpielerkaderAndereLigaLogik& Logik() const { return *logik_; }

private:
    KaderUebernahmeLogik& Uebernahme() const override { return *logik_; }
    void FormActivate() override;
    bool VorDemSchliessen() override;

    void ComboBox1Click();
    void ComboBox2Click();
    void Edit1Change(const QString& text);
    void SpeichernButtonClick();
    void SpielerHistorieButtonClick();

    std::unique_ptr<SpielerkaderAndereLigaLogik> logik_;
    QString vorgabeLiga_;
    QString vorgabeName_;
    bool vorgegeben_ = false;
};
