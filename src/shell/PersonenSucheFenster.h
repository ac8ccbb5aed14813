#pragma once
// The frame of the windows that find persons by surname and first name (each a whole name or a
// beginning ending in "*") in the person files of every league of the index: the league head,
// the criteria group, the result grid with the person's picture and the choice of order, and
// the button row with "&Suchen". A changed criterion puts the hits of the last search out of
// sight until the next search. A window derived from it searches, orders and describes its
// hits, adds its own buttons to the row between the constructor and `SchliesseAufbau`, and
// enables them in `SchalteAktionen`.

#include <QDialog>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "core/PersonenSuche.h"

class Knopfleiste;
class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class RadioGruppe;
class TMyStringGrid;

class TPersonenSucheFenster : public QDialog {
    Q_OBJECT

public:
    struct Texte {
        QString objektName;    // of the window
        QString titel;         // of the window
        QString person;        // "Spieler" or "Trainer": names the criteria group, the option,
                               // the picture, the order by name and the wait text
        QString keinTreffer;   // shown instead of an empty grid
        QStringList spalten;   // the grid's headings
        QList<double> breiten; // the columns' room before a search, in average characters
        QList<double> hoechstens;  // the most room a column takes after a search
    };

    TPersonenSucheFenster(QWidget* eltern, const Texte& texte);

protected:
    // A hit's picture: the directory of the league's pictures and the file's base name.
    struct Bild {
        QString verzeichnis;
        QString name;
    };

    // Searches every league for the patterns and keeps the hits; `fortschritt(k, n)` for each
    // league.
    virtual void Suche(const TSuchKriterium& name, const TSuchKriterium& vorname,
                       const std::function<void(int, int)>& fortschritt) = 0;
    // Orders the hits by league (else by name).
    virtual void Sortiere(bool nachLiga) = 0;
    virtual std::size_t Trefferzahl() const = 0;
    // The grid's rows for the hits in their order.
    virtual std::vector<QStringList> Zeilen(bool nachLiga) const = 0;
    virtual Bild BildDesTreffers(std::size_t treffer) const = 0;
    // Whether a search without a surname may start (a birth date chosen, say).
    virtual bool OhneNamenSuchbar() const { return false; }
    // Enables the window's own buttons for the hit chosen now.
    virtual void SchalteAktionen() = 0;

    // Adds a criterion after the first name (its label and its control).
    void FuegeKriteriumHinzu(QLabel* beschriftung, QWidget* feld);
    // Adds the help and cancel buttons and gives the surname the focus.
    void SchliesseAufbau(int hilfeKontext);

    // The place of the hit of the selected row; none while no hit is shown.
    std::optional<std::size_t> GewaehlterTreffer() const;
    // The grid shows the hits again (after a change of one), with row `zeile` selected.
    void ZeigeTrefferErneut(int zeile);
    // Whether "&Suchen" may start now: a valid first character of the surname, or a search
    // without one.
    void PruefeSuchbarkeit();
    // A criterion changed: the hits of the last search (or its message that none were found) go
    // out of sight, and no button acts on them, until the next search. The name fields and the
    // option of the frame tell it themselves; a window calls it for a criterion of its own.
    void KriteriumGeaendert();

    Knopfleiste* knoepfe() const { return knoepfe_; }
    QWidget* kriterienGruppe() const { return kriterien_; }
    TMyStringGrid* gitter() const { return gitter_; }
    QPushButton* suchenKnopf() const { return suchen_; }

private:
    void CheckBox1Click();
    void SuchenButtonClick();
    void RadioGroup1Click();
    void ZeigeTreffer();
    void FuelleGitter();
    void ZeigeBild();

    Texte texte_;
    bool sucheErfolgt_ = false;
    QString gezeigtesBild_;
    QWidget* kriterien_;
    QGridLayout* kriterienLayout_;
    QLabel* hinweis_;
    QLineEdit* nachname_;
    QLineEdit* vorname_;
    QCheckBox* ohneVorname_;
    TMyStringGrid* gitter_;
    QLabel* info_;
    QLabel* bild_;
    RadioGruppe* sortierung_;
    Knopfleiste* knoepfe_;
    QPushButton* suchen_;
};

// The frame with the hits of one kind: the search, both orders (SortiereNachLiga and
// SortiereNachName of the hits' kind) and the hit of the selected row.
template <typename T>
class TPersonenSucheMit : public TPersonenSucheFenster {
public:
    using TPersonenSucheFenster::TPersonenSucheFenster;

    const std::vector<T>& Treffer() const { return treffer_; }

protected:
    using Fortschritt = std::function<void(int, int)>;

    // The hits of every league for the patterns.
    virtual std::vector<T> SucheAlle(const TSuchKriterium& name, const TSuchKriterium& vorname,
                                     const Fortschritt& fortschritt) = 0;

    // The hit of the selected row; none while no hit is shown.
    T* GewaehlterEintrag() {
        const std::optional<std::size_t> i = GewaehlterTreffer();
        return i ? &treffer_[*i] : nullptr;
    }
    const T& Eintrag(std::size_t i) const { return treffer_[i]; }

private:
    void Suche(const TSuchKriterium& name, const TSuchKriterium& vorname, const Fortschritt& fortschritt) override {
        treffer_.clear();
        treffer_ = SucheAlle(name, vorname, fortschritt);
    }
    void Sortiere(bool nachLiga) override {
        if (nachLiga) {
            SortiereNachLiga(treffer_);
        } else {
            SortiereNachName(treffer_);
        }
    }
    std::size_t Trefferzahl() const override { return treffer_.size(); }

    std::vector<T> treffer_;
};
