#pragma once
// The dialog "Spielplan Detail Zusatzangaben": kick-off, the organiser's match number, the venue
// (with the mark that makes it the home club's default) and the date of a match. In the
// whole-matchday mode any match of one matchday is chosen in a list and its date goes straight
// into the matchday; in the single-match mode the caller gives the match and stores the date
// it reads back with HoleDatum.

#include <QDialog>
#include <cstdint>
#include <vector>

#include "core/TSaisonDaten.h"
#include "platform/ErstesZeigen.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class TSpielplanZusatzInfo : public ErstesZeigen<QDialog> {
    Q_OBJECT

public:
    static constexpr std::uint8_t ModusEinzelspiel = 1;
    static constexpr std::uint8_t ModusSpieltag = 2;

    explicit TSpielplanZusatzInfo(QWidget* eltern = nullptr);

    void SetzeModus(std::uint8_t modus) { modus_ = modus; }
    // 0 is a relegation match.
    void SetzeSpieltag(std::uint8_t spieltag) { spieltag_ = spieltag; }
    void SetzeSpielNummer(std::uint16_t spielNummer) { spielNummer_ = spielNummer; }
    // Each name is cut to 30 characters.
    void SetzeMannschaftsnamen(const QString& heim, const QString& gast);
    // A relegation or decider match: each club's number in its league's club file and that
    // league's extension. A club of a league with another club file counts as no club of the
    // open league (no venues of its own are offered for it). Without this the clubs are found by
    // their names in the open league's club file.
    void SetzeVereine(std::uint16_t heim, const QString& heimLiga, std::uint16_t gast, const QString& gastLiga);
    // "TTMMJJJJ", cut to 8 characters.
    void SetzeDatum(const QString& datum) { datum_ = datum.left(8); }
    // After closing with OK in the single-match mode: the date chosen ("TTMMJJJJ", empty for none).
    QString HoleDatum() const { return datum_; }
    // The stored kick-off ("15:30 Uhr") and venue of a match; they only read the store.
    static QString HoleUhrzeit(std::uint16_t spielNummer);
    static QString HoleZusatzangabe(std::uint16_t spielNummer);

private:
    void FormShow();
    void PaarungGewaehlt(int index);
    void PaarungLaden(int index);
    void EingabeZuruecksetzen(bool aktiv);
    void DatumClick();
    void SpeichernClick();
    void LoeschenClick();
    // Stores what was typed for the chosen pairing and its date; false after a file error.
    bool AenderungSpeichern();
    void Geaendert();
    QString Datumsanzeige() const;

    std::uint8_t modus_ = ModusSpieltag;
    std::uint8_t spieltag_ = 0;
    std::uint16_t spielNummer_ = 0;
    QString heimName_;
    QString gastName_;
    std::uint16_t heimVerein_ = 0;
    std::uint16_t gastVerein_ = 0;
    bool vereineGegeben_ = false;
    QString datum_;
    std::vector<TSpielpaarung> paarungen_;
    int gewaehlt_ = -1;
    bool geaendert_ = false;
    bool laedt_ = false;

    QLabel* kopf_;
    QLabel* spieltagLabel_;
    QLabel* flagge_;
    QComboBox* paarung_;
    QRadioButton* datumKnopf_;
    QListWidget* stunde_;
    QListWidget* minute_;
    QLineEdit* nummer_;
    QComboBox* ort_;
    QCheckBox* standardOrt_;
    QPushButton* speichern_;
    QPushButton* loeschen_;
};
