#pragma once
// The frame of the windows that build a club's squad of the open season from a source of
// players (the player database, the squad of an earlier season, another league's player
// database): the view head, the club choice ("ComboBox1") with its crest, the league choice
// ("ComboBox2") where the source has leagues, the search field ("Edit1") where it has a name
// search, the source list ("ListBox1") and the squad list ("ListBox2") with their titles, the
// "Löschen" button that squad lines are dragged onto, the button row "&Speichern",
// "S. His&torie", "&Hilfe", "&Abbrechen", and the steps they share: adding, removing, the save
// with the duplicate dialog and the question on unsaved changes. A window adds its source's
// rules:
//
//     class TSpielerkaderXxx : public TKaderUebernahmeFenster {
//         void FormActivate() override;
//         std::optional<QString> FuegeHinzu(int zeile) override;
//         ...
//     };

#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Auswahlliste.h"
#include "players/SpielerNamenSuche.h"
#include "players/SpielerUebernahme.h"

class Ansichtskopf;
class KaderZiehListen;
class KontextWache;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RadioGruppe;

class TKaderUebernahmeFenster : public QDialog {
    Q_OBJECT

public:
    ~TKaderUebernahmeFenster() override;

    void SetzeVereinsNummer(std::uint16_t verein) { vereinsNummer_ = verein; }

    void done(int ergebnis) override;

protected:
    // Where the search field stands: none, in the choice below the league, or above the source
    // list (in place of its title, which then is the field's caption).
    enum class Suchfeld { Keins, InDerWahl, UeberDerQuelle };

    struct Aufbau {
        QString objektName;
        QString titel;
        int hilfeKontext = 0;
        // The open season's context stays pushed from creation to closing.
        bool kontextWache = false;
        const char* wappenName = "WappenImage";
        const char* quellTitelName = nullptr;
        const char* kaderTitelName = nullptr;
        int listenBreite = 40;  // characters of each list
        bool mitLiga = false;
        Suchfeld suchfeld = Suchfeld::Keins;
        QString suchText{};  // the search field's caption
        // The choice of the order "Sortieren" by name or position ("SortRadioGroup1").
        bool mitSortierung = false;
        // A beep when a player was added.
        bool piepBeimHinzufuegen = true;
    };

    TKaderUebernahmeFenster(QWidget* eltern, const Aufbau& aufbau);

    void showEvent(QShowEvent* ereignis) override;

    // Runs once, when the window is first shown.
    virtual void FormActivate() = 0;
    // The source list's line `zeile` added to the squad list; the refusal text when he is not.
    virtual std::optional<QString> FuegeHinzu(int zeile) = 0;
    // The squad list's line `zeile` removed; the refusal text when he is not.
    virtual std::optional<QString> Entferne(int zeile) = 0;
    // The squad list shown anew after its line `zeile` was removed.
    virtual void ZeigeNachEntfernen(int zeile);
    virtual QString KaderTitel() const = 0;
    virtual std::vector<QString> KaderZeilen() const = 0;
    // Whether the squad list changed since it was read or saved.
    virtual bool Geaendert() const = 0;
    // Writes the squad list; `entscheide` answers for a collected player whom the open league's
    // database may hold already.
    virtual UebernahmeErgebnis SpeichereListe(const UebernahmeEntscheidung& entscheide) = 0;
    // Before the window closes: false keeps it open.
    virtual bool VorDemSchliessen() = 0;

    // The chosen club's name; empty while none is chosen.
    QString VereinsText() const;
    // The club `vereinsNummer_` chosen in the club box, which is locked when `sperren`.
    void ZeigeVerein(bool sperren);
    // The crest of `vereinsNummer_` beside the club box, or none.
    void ZeigeWappen();
    // The lists with their titles (and a search field above the source list) shown or hidden.
    void ZeigeListen(bool sichtbar);
    // The leagues offered, sorted.
    void FuelleLigen(const std::vector<TLiga>& ligen);
    void ZeigeKaderliste();
    // One change of the search text: `suche` takes the step (`leere` forgets the search after a
    // file error), the source list shows the hits' `zeilen` when they were read again.
    SpielerNamenSuche::Schritt ZeigeSuche(const std::function<SpielerNamenSuche::Schritt()>& suche,
                                          const std::function<void()>& leere,
                                          const std::function<std::vector<QString>()>& zeilen);

    enum class Ausgang { Gespeichert, Abgelehnt, Fehler };
    // Saves the squad list (with the wait box while it runs, `warten`) and shows the outcome.
    Ausgang Speichere(bool warten);
    // With unsaved changes: the question; Yes saves. True when Yes saved nothing.
    bool FrageSpeichern(const QString& frage, bool warten);

    std::uint16_t vereinsNummer_ = 0;

    Ansichtskopf* kopf_;
    QComboBox* verein_;
    QComboBox* liga_ = nullptr;
    QLabel* wappen_;
    QLabel* quellTitel_;
    QLabel* kaderTitel_;
    QLineEdit* suchfeld_ = nullptr;
    Auswahlliste* quelle_;
    Auswahlliste* kader_;
    QPushButton* loeschen_;
    RadioGruppe* sortierung_ = nullptr;
    QPushButton* speichern_;
    QPushButton* historie_;
    KaderZiehListen* ziehen_;

private:
    void Hinzufuegen();
    void Entfernen();

    std::unique_ptr<KontextWache> wache_;
    bool suchfeldUeberQuelle_;
    bool piepBeimHinzufuegen_;
    bool aktiviert_ = false;
};

// The frame over a take-over list that a KaderUebernahmeLogik keeps (the player database of
// another league, the squad of an earlier season): its steps are the logic's, the club may come
// from the squad tool window that opened the window, and the history shows a player of the
// chosen league.
class TKaderUebernahmeLogikFenster : public TKaderUebernahmeFenster {
    Q_OBJECT

protected:
    // With the league choice; the open season's context stays pushed while the window is open;
    // the squad list's title is "Label6".
    TKaderUebernahmeLogikFenster(QWidget* eltern, Aufbau aufbau);

    virtual KaderUebernahmeLogik& Uebernahme() const = 0;

    std::optional<QString> FuegeHinzu(int zeile) override { return Uebernahme().FuegeHinzu(zeile); }
    std::optional<QString> Entferne(int zeile) override { return Uebernahme().Entferne(zeile); }
    QString KaderTitel() const override { return Uebernahme().KaderTitel(); }
    std::vector<QString> KaderZeilen() const override { return Uebernahme().KaderZeilen(); }
    bool Geaendert() const override { return Uebernahme().Geaendert(); }
    UebernahmeErgebnis SpeichereListe(const UebernahmeEntscheidung& entscheide) override {
        return Uebernahme().Speichere(entscheide);
    }

    // The head read again; the club of the squad tool window that opened the window, else the
    // one set, chosen and locked. False when there is none.
    bool ZeigeVorgegebenenVerein();
    // The history of a player of the chosen league's database, read in that league at the open
    // season; without one, the information that only such players have one.
    void ZeigeHistorie(const std::optional<TSpieler>& spieler);

private:
    static Aufbau MitLigawahl(Aufbau aufbau);
};
