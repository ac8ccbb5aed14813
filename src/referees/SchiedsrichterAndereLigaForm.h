#pragma once
// The window "Schiedsrichter aus einer anderen Liga übernehmen": the user chooses another
// league that keeps its own referee file, finds its referees by the beginning of their name,
// drags the wanted ones into the take-over list (and from there onto "Löschen" to remove
// them) and saves them into the referee file of the current league. The league context is
// saved when the window opens and given back when it closes.

#include <memory>

#include "core/TSchiedsrichter.h"
#include "referees/SchiedsrichterNamenssuche.h"
#include "referees/SchiedsrichterUebernahme.h"
#include "shell/AndereLigaUebernahme.h"

class QMimeData;

class TSchiedsrichterAndereLiga : public TAndereLigaUebernahmeMit<TSchiedsrichter, SchiedsrichterUebernahmeListe> {
    Q_OBJECT

public:
    explicit TSchiedsrichterAndereLiga(QWidget* eltern = nullptr);
    ~TSchiedsrichterAndereLiga() override;

    // What a drag from the list `quelle` ("ListBox1" or "ListBox2") carries.
    static std::unique_ptr<QMimeData> ZiehDaten(const QString& quelle);

private:
    void Suche(const QString& text) override;
    const TSchiedsrichter* GefundenePerson(int zeile) const override;
    void LeereSuche() override;
    void ZeigeInfo(const TSchiedsrichter& schiedsrichter) override;
    void SchreibeUebernahme() override;

    SchiedsrichterNamenssuche suche_{SchiedsrichterNamenssuche::Abfrage::Name};
};
