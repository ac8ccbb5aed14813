#pragma once
// What the windows "Neue Saison anlegen" and "Saison Ändern" share: the numbered count fields
// (digits only; Enter moves on, Up and Down move between the numbered fields), the groups
// "Saison" and "Internationale Wettbewerbe", the radio groups of the point system and the
// double round with the field "Anz. Spieltage" (shown only for "Ja"), the two pairing rows of
// the group "Entscheidungspiele / Relegationsspiele", and the league flag.
//
// The fields are numbered from the club count `vereine` of the window: the eight counts, then
// "Anz. Spieltage", then per pairing row the own place, the read-only league name and the
// other place (the other league in ComboBox2 and ComboBox3).

#include <QDialog>
#include <QString>
#include <array>
#include <map>

#include "platform/ErstesZeigen.h"
#include "shell/SaisonVerwaltung.h"

class EnterWeiter;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPixmap;
class RadioGruppe;

class SaisonFormular : public ErstesZeigen<QDialog> {
    Q_OBJECT

protected:
    struct Aufbau {
        int vereine;                       // the number of the club-count field
        std::array<const char*, 8> texte;  // the captions of the eight counts
        std::array<int, 8> laengen;        // their lengths in digits
        const char* punktsystemName;
        const char* doppelrundeName;
        int letztesNummernfeld;  // Up and Down move within 1 (or `vereine`) to this
    };

    SaisonFormular(QWidget* eltern, const Aufbau& aufbau);

    QLineEdit* edit(int n) const;
    // The count field `i` (0 the club count to 7), "Anz. Spieltage", and the fields of a pairing row.
    QLineEdit* zahl(int i) const { return edit(aufbau_.vereine + i); }
    QLineEdit* spieltage() const { return edit(aufbau_.vereine + 8); }
    QLineEdit* eigenerPlatz(int zeile) const { return edit(aufbau_.vereine + 9 + 3 * zeile); }
    QLineEdit* ligaFeld(int zeile) const { return edit(aufbau_.vereine + 10 + 3 * zeile); }
    QLineEdit* andererPlatz(int zeile) const { return edit(aufbau_.vereine + 11 + 3 * zeile); }

    // The window's layout: `oben` (may be null) above the groups, the buttons `knoepfe` below.
    void ordneAn(QLayout* oben, QWidget* knoepfe, QWidget* zusatz = nullptr);

    // Trims every field and reads the counts, choices and pairing rows.
    void leseFelder(SaisonFelder& felder);
    // Gives the other-league lists the blank item and every league name, and enables them.
    void fuelleLigalisten();
    void zeigeFlagge(const QString& datei);
    // The flag at the top right; a null picture hides it.
    void zeigeFlaggenbild(const QPixmap& bild);
    void fokussiere(const QString& name);
    // Whether Up and Down may move into the field.
    virtual bool erreichbar(int nummer) const;

    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

    // Takes a window's own field into the numbering (the season field Edit1 of the creation window).
    void nimmFeldAuf(int nummer, QLineEdit* feld);

    RadioGruppe* punktsystem_;
    RadioGruppe* doppelrunde_;
    std::array<QComboBox*, 2> andereLiga_{};
    QLabel* flagge_;

private:
    void DoppelrundeClick(int item);

    Aufbau aufbau_;
    std::map<int, QLineEdit*> edits_;
    EnterWeiter* enter_;  // Enter in a numbered field moves on
};
