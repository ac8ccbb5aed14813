#pragma once
// The frame of the windows that take persons (coaches, referees) over from another league that
// shares the person files of the current one: the league choice ("ComboBox1"), the search by
// the beginning of the name ("Edit1"), the found persons ("ListBox1", "Label5") and the
// take-over list ("ListBox2", "Label6"), and the button row "Löschen", "&Speichern", the
// person's information, "&Hilfe", "&Abbrechen". The league context is saved when the window
// opens and given back however it closes. A window adds what differs: how the chosen league
// becomes current, its search and its take-over list, and how the list is written.
//
//     class TXxxAndereLiga : public TAndereLigaUebernahme {
//         TLigaControl QuellKontext(const TLiga& liga) override;
//         void LeereAuswahl() override;
//         ...
//     };

#include <QDialog>
#include <QString>
#include <QStringList>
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
    };

    ~TAndereLigaUebernahme() override;

public slots:
    void done(int ergebnis) override;

protected:
    TAndereLigaUebernahme(QWidget* eltern, const Aufbau& aufbau);

    // The context of the chosen league, in which the search and the information read; it is
    // made current (LigaControl) when the league is chosen.
    virtual TLigaControl QuellKontext(const TLiga& liga) = 0;
    // Forgets the found persons and the take-over list.
    virtual void LeereAuswahl() = 0;
    // The take-over list: its rows on screen, removing row `zeile` (0-based), and the note
    // after a removal of the row `text`.
    virtual QStringList Uebernahmezeilen() const = 0;
    virtual void EntferneUebernahme(int zeile) = 0;
    virtual QString EntferntText(const QString& text) const = 0;
    // Writes the take-over list into the current league's file; IoFehler when that fails.
    virtual void SchreibeUebernahme() = 0;

    // The league the window was opened in, and the chosen one.
    const TLigaControl& Ziel() const { return ziel_; }
    const TLigaControl& Quelle() const { return quelle_; }

    // Shows the take-over list; "&Speichern" only with a row, the league choice only without.
    void ZeigeUebernahmeliste();
    // A take-over row dropped onto "Löschen": the row chosen in ListBox2 leaves the list.
    void LoeschButtonDragDrop();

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
};
