#pragma once
// The frame of the windows that take persons (coaches, referees) over from another league that
// shares the person files of the current one: the league choice ("ComboBox1"), the search by
// the beginning of the name ("Edit1"), the found persons ("ListBox1", "Label5") and the
// take-over list ("ListBox2", "Label6"), and the button row "Löschen", "&Speichern", the
// person's information, "&Hilfe", "&Abbrechen". Persons are dragged from the found list onto
// the take-over list and from there onto "Löschen"; the information shows the person chosen in
// the list pressed last. The league context is saved when the window opens and given back
// however it closes. A window adds what differs, on `TAndereLigaUebernahmeMit` with its kind of
// person and take-over list: how the chosen league becomes current, its search, the texts of
// its notes, its information and how the list is written.
//
//     class TXxxAndereLiga : public TAndereLigaUebernahmeMit<TXxx, XxxUebernahmeListe> {
//         void Suche(const QString& text) override;
//         const TXxx* GefundenePerson(int zeile) const override;
//         ...
//     };
//     TXxxAndereLiga::TXxxAndereLiga(QWidget* eltern) : TAndereLigaUebernahmeMit(eltern, {...}) {
//         VerbindeZiehen(new KaderZiehListen(liste1_, liste2_, loeschen_, this));
//     }

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "shell/Ansichtskopf.h"

class KontextWache;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TAndereLigaUebernahme : public QDialog {
    Q_OBJECT

public:
    struct Aufbau {
        QString objektName;
        QString titel;
        Ansichtskopf::Art kopf;
        int suchLaenge = 30;       // characters of the search field
        int listenBreite = 45;     // of each list, in characters
        QString datenbankText;     // the found list's label, before the chosen league's name
        QString infoText;          // the information button's caption and object name
        QString infoName;
        int hilfeKontext = 0;
        // The context of the chosen league, in which the search and the information read; it
        // is made current (LigaControl) when the league is chosen.
        std::function<TLigaControl(const TLiga& liga)> quellKontext;
        // The notes on a found person chosen a second time and on a person removed from the
        // take-over list, of the row's text.
        std::function<QString(const QString& zeile)> zweimalText;
        std::function<QString(const QString& zeile)> entferntText;
    };

    ~TAndereLigaUebernahme() override;

public slots:
    void done(int ergebnis) override;

protected:
    TAndereLigaUebernahme(QWidget* eltern, const Aufbau& aufbau);

    // Finds the persons of the chosen league whose names begin with `text`, lists them in
    // ListBox1 and enables the information as they allow.
    virtual void Suche(const QString& text) = 0;
    // Forgets the found persons and the take-over list.
    virtual void LeereAuswahl() = 0;
    // The take-over list: its rows on screen, removing row `zeile` (0-based).
    virtual QStringList Uebernahmezeilen() const = 0;
    virtual void EntferneUebernahme(int zeile) = 0;
    // The person of row `zeile` of the found list was dropped onto the take-over list.
    virtual void Hinzufuegen() = 0;
    // The information on the person of row `zeile` of the found list (`ausSuche`) or of the
    // take-over list.
    virtual void Information(bool ausSuche, int zeile) = 0;
    // Writes the take-over list into the current league's file; IoFehler when that fails.
    virtual void SchreibeUebernahme() = 0;

    // The league the window was opened in, and the chosen one.
    const TLigaControl& Ziel() const { return ziel_; }
    const TLigaControl& Quelle() const { return quelle_; }

    // Shows the take-over list; "&Speichern" only with a row, the league choice only without.
    void ZeigeUebernahmeliste();
    // A take-over row dropped onto "Löschen": the row chosen in ListBox2 leaves the list.
    void LoeschButtonDragDrop();
    // The row chosen in the found list; -1 for none.
    int GewaehlteSuchzeile() const;
    // The note that the person of row `zeile` of the found list is chosen already.
    void MeldeZweimal(int zeile) const;
    // Runs `zeige` (the information on a person of the chosen league) with the clubs of the
    // chosen league in memory, which it names; the clubs held before come back afterwards.
    static void MitVereinenDerLiga(const std::function<void()>& zeige);

    // Takes the drags and presses of the drag pair (KaderZiehListen) on the lists and "Löschen".
    template <typename Ziehen>
    void VerbindeZiehen(Ziehen* ziehen) {
        connect(ziehen, &Ziehen::gedrueckt, this, [this](QListWidget* liste) { zuletzt_ = liste; });
        connect(ziehen, &Ziehen::hinzufuegen, this, &TAndereLigaUebernahme::Hinzufuegen);
        connect(ziehen, &Ziehen::entfernen, this, &TAndereLigaUebernahme::LoeschButtonDragDrop);
    }

    QComboBox* ligaBox_;
    QLineEdit* suchFeld_;
    QLabel* label5_;
    QLabel* label6_;
    QListWidget* liste1_;
    QListWidget* liste2_;
    QPushButton* loeschen_;
    QPushButton* speichern_;
    QPushButton* info_;

private:
    void ComboBox1Click();
    void SpeichernButtonClick();
    // Nothing chosen: the league choice open, the search closed, the lists hidden.
    void Grundzustand();
    void ZeigeListen(bool sichtbar);

    std::unique_ptr<KontextWache> wache_;
    TLigaControl ziel_;
    TLigaControl quelle_;
    std::vector<TLiga> ligen_;
    QString datenbankText_;
    std::function<TLigaControl(const TLiga&)> quellKontext_;
    std::function<QString(const QString&)> zweimalText_;
    std::function<QString(const QString&)> entferntText_;
    QListWidget* zuletzt_;  // the list pressed last
};

// The frame with the persons of one kind and their take-over list (`Fuege`, `Entferne`,
// `Eintrag`, `Zeilen`, `Leere`).
template <typename Person, typename Liste>
class TAndereLigaUebernahmeMit : public TAndereLigaUebernahme {
public:
    const Liste& Uebernahmeliste() const { return uebernahme_; }

protected:
    using TAndereLigaUebernahme::TAndereLigaUebernahme;

    // The person of row `zeile` of the found list; none for no such row.
    virtual const Person* GefundenePerson(int zeile) const = 0;
    // Forgets the found persons.
    virtual void LeereSuche() = 0;
    // Opens the information on the person.
    virtual void ZeigeInfo(const Person& person) = 0;

private:
    void LeereAuswahl() override {
        uebernahme_.Leere();
        LeereSuche();
    }
    QStringList Uebernahmezeilen() const override { return uebernahme_.Zeilen(); }
    void EntferneUebernahme(int zeile) override { uebernahme_.Entferne(zeile); }
    void Hinzufuegen() override {
        const int zeile = GewaehlteSuchzeile();
        const Person* person = GefundenePerson(zeile);
        if (!person) return;
        if (uebernahme_.Fuege(*person)) {
            ZeigeUebernahmeliste();
        } else {
            MeldeZweimal(zeile);
        }
    }
    void Information(bool ausSuche, int zeile) override {
        if (const Person* person = ausSuche ? GefundenePerson(zeile) : uebernahme_.Eintrag(zeile)) ZeigeInfo(*person);
    }

    Liste uebernahme_;
};
