#pragma once
// The goalkeepers of the open season ranked by the penalties they saved from matchday 1 up to a
// chosen matchday. A saved penalty is any entry of a match's missed-penalty record that names a
// goalkeeper; his club is the other club of the taker's. Played and annulled matches with
// stored details count. A goalkeeper who saved for a second club shows the latest other club
// behind his first. The logic of the window TSaisonElfmeterhelden and the source its printout
// reads.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <vector>

#include "core/TSpieler.h"
#include "seasonstats/StatistikQuelle.h"

struct TTorhueterZeile {
    std::uint16_t SpielerNummer = 0;
    QString Nachname;
    QString Vorname;  // up to 15 characters
    QString Bild;
    std::uint16_t Paraden = 0;
    std::uint16_t Verein = 0;        // the club of his first counted save
    std::uint16_t ZweiterVerein = 0; // the club of his latest save for another club; 0: none
};

class SaisonElfmeterhelden : public StatistikQuelle<TTorhueterZeile> {
public:
    static QString Fenstertitel() { return QStringLiteral("Die Elfmeterhelden der Saison"); }
    static QString Ausgabetitel() { return QStringLiteral("Die Elfmeterhelden der Saison ausgeben"); }
    static QString KeineZeilenText() {
        return QStringLiteral("Es konnten keine Torhüter mit gehaltenen Elfmeter ermittelt werden !");
    }

    // Rows on a page of the text file (the page lines 8 to 58).
    static constexpr int ExportZeilenJeSeite = 51;

    void SetzeSpieltag(std::uint8_t spieltag) { spieltag_ = spieltag; }
    std::uint8_t Spieltag() const { return spieltag_; }

    // The header texts from the open season: league and season, "n. Spieltag" and the date of
    // that matchday ("TT.MM.JJJJ", empty for a matchday the season does not have).
    void SetzeKopf();
    const QString& LigaText() const { return ligaText_; }
    const QString& SpieltagText() const { return spieltagText_; }
    const QString& DatumText() const { return datumText_; }

    // Counts the saves afresh from the open season's matchdays and match details; names fetched
    // by number. IoFehler of an unreadable file reaches the caller.
    void Berechne();

    // The grid cells of row k: name, saves, club (" / " and the second club when there is one).
    QStringList Zellen(int k) const;
    QString Name(int k) const;
    QString VereinText(int k) const;

    // Fills AusgabeZeilen with the text file; the number of lines to write.
    int SchreibeTextExport() const;

    QString Kopfzeile() const override { return ligaText_; }
    int Zeilenanzahl() const override { return static_cast<int>(zeilen_.size()); }
    const TTorhueterZeile& HoleZeile(int k) const override;

private:
    std::uint8_t spieltag_ = 0;
    QString ligaText_;
    QString spieltagText_;
    QString datumText_;
    std::vector<TTorhueterZeile> zeilen_;
};
