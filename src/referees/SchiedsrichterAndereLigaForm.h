#pragma once
// The window "Schiedsrichter aus einer anderen Liga übernehmen": the user chooses another
// league that keeps its own referee file, finds its referees by the beginning of their name,
// drags the wanted ones into the take-over list (and from there onto "Löschen" to remove
// them) and saves them into the referee file of the current league. The league context is
// saved when the window opens and given back when it closes.

#include <memory>

#include "referees/SchiedsrichterNamenssuche.h"
#include "referees/SchiedsrichterUebernahme.h"
#include "shell/AndereLigaUebernahme.h"

class QListWidget;
class QMimeData;

class TSchiedsrichterAndereLiga : public TAndereLigaUebernahme {
    Q_OBJECT

public:
    explicit TSchiedsrichterAndereLiga(QWidget* eltern = nullptr);
    ~TSchiedsrichterAndereLiga() override;

    // What a drag from the list `quelle` ("ListBox1" or "ListBox2") carries.
    static std::unique_ptr<QMimeData> ZiehDaten(const QString& quelle);

    const SchiedsrichterUebernahmeListe& Uebernahmeliste() const { return uebernahme_; }

protected:
    TLigaControl QuellKontext(const TLiga& liga) override;
    void LeereAuswahl() override;
    QStringList Uebernahmezeilen() const override;
    void EntferneUebernahme(int zeile) override;
    QString EntferntText(const QString& text) const override;
    void SchreibeUebernahme() override;

private:
    void Edit1Change(const QString& text);
    void ListBox2DragDrop();
    void SchiriInfoButtonClick();

    SchiedsrichterNamenssuche suche_{SchiedsrichterNamenssuche::Abfrage::Name};
    SchiedsrichterUebernahmeListe uebernahme_;
    QListWidget* zuletzt_;  // the list pressed last
};
