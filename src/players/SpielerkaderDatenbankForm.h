#pragma once
// The window "Spieler aus Spielerdatenbank": builds a club's squad of the open season from the
// league's player database. The user chooses the club (or gets it preset), types the beginning
// of a name, drags players from the database list onto the squad list and squad players onto
// "Löschen", and saves. Nothing is written before "Speichern" or a Yes to the question that
// comes when the club changes or the window closes with unsaved changes.
//
// Openers set, before showing it: nothing (the main menu and its tool button), the club (the
// squad tool window), or the club and a search text (the global player search).

#include "players/KaderUebernahmeFenster.h"
#include "players/SpielerNamenSuche.h"
#include "players/SpielerkaderDatenbank.h"

class TSpielerkaderDatenbank : public TKaderUebernahmeFenster {
    Q_OBJECT

public:
    explicit TSpielerkaderDatenbank(QWidget* eltern = nullptr);

    void SetzeSuchtext(const QString& text) { suchtext_ = text; }

    const SpielerkaderDatenbankLogik& Logik() const { return logik_; }

private:
    void FormActivate() override;
    std::optional<QString> FuegeHinzu(int zeile) override;
    std::optional<QString> Entferne(int zeile) override { return logik_.Entferne(zeile); }
    QString KaderTitel() const override;
    std::vector<QString> KaderZeilen() const override { return logik_.KaderZeilen(); }
    bool Geaendert() const override { return logik_.Geaendert(); }
    UebernahmeErgebnis SpeichereListe(const UebernahmeEntscheidung&) override { return logik_.SpeichereKaderListe(); }
    // A save that wrote nothing keeps the window open with the changed squad.
    bool VorDemSchliessen() override;

    void ComboBox1Click();
    void ZeigeKader();
    void Edit1Change(const QString& text);
    void SpeichernButtonClick();
    void SpielerHistorieButtonClick();

    QString suchtext_;
    bool vorgegeben_ = false;
    SpielerkaderDatenbankLogik logik_;
    SpielerNamenSuche suche_;
    QListWidget* letzteListe_ = nullptr;
};
