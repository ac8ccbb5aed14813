#pragma once
// The players with the most converted (mode 1) or missed (mode 2) penalties in the league
// family: the penalty goals and missed penalties of the squad entries of every season with a
// squad file added up per player, with the seasons of his first and latest penalty and his rate
// (percent of the mode's count in all his penalties); five orders to choose from; players still
// playing marked. The logic of the window TLigaMeistenElfmeter and the source its printout reads.

#include <QString>
#include <QStringList>
#include <cstdint>

#include "history/AllzeitListe.h"
#include "shell/dienste/SpielerDienste.h"

class LigaMeistenElfmeter : public AllzeitListe<TElfmeterSpielerZeile, 42> {
public:
    enum class Modus : std::uint8_t { Verwandelt = 1, Verschossen = 2 };
    // The orders, in the order of the window's sort choice.
    enum class Ordnung { Gesamt = 0, Elfmeter = 1, Quote = 2, Name = 3 };

    // Rows on a page of the text file.
    static constexpr int ExportZeilenJeSeite = 48;

    static QString Ausgabetitel() { return QStringLiteral("Spieler mit den meisten Elfmeter ausgeben"); }
    static QString WarteText() { return QStringLiteral("Die Elfmeterschützen werden ermittelt. Bitte warten ..."); }
    static QString LeerText() { return QStringLiteral("Es sind keine Elfmeterschützen vorhanden !"); }

    void SetzeModus(Modus modus) { modus_ = modus; }
    Modus Modi() const { return modus_; }
    QString Fenstertitel() const;
    // The title of the printout and of the text file.
    QString Listentitel() const;
    // The caption of the count column and of its sort item.
    QString Elfmetertext() const;
    int Hilfe() const { return modus_ == Modus::Verwandelt ? 6420 : 6410; }

    // Computes the rows afresh (SammleKader): every squad entry with penalty goals or missed
    // penalties, and each player's rate. The rows are in the order found; Sortiere orders them.
    void BerechneStatistik(const Fortschritt& fortschritt = {});

    void Sortiere(Ordnung ordnung);
    Ordnung Sortiert() const { return sortierung_; }
    // "Sortiert nach ..." of the current order.
    QString Sortiertext() const;

    // Surname, and ", " with the first name when one is recorded (75 characters at most).
    static QString Name(const TElfmeterSpielerZeile& zeile);
    // The mode's count of a row.
    std::uint16_t Anzahl(const TElfmeterSpielerZeile& zeile) const;
    // The rate with one decimal in the user's locale and "%".
    static QString QuoteText(double quote);
    // The grid cells of row k: rank, name, in all, the mode's count, rate, last club and the
    // active mark's cell; `extra` blanks more before the numbers of columns 3 and 4.
    QStringList Zellen(int k, int extra = 0) const;
    // What "&Elfmeter" hands to the window of the player's penalties.
    static SpielerElfmeterAufruf ElfmeterAufruf(const TElfmeterSpielerZeile& zeile);

    // Fills AusgabeZeilen with the text file; the number of lines to write.
    int SchreibeTextExport() const;

    int Sortierung() const override { return static_cast<int>(sortierung_); }

private:
    Modus modus_ = Modus::Verwandelt;
    Ordnung sortierung_ = Ordnung::Elfmeter;
};
