#pragma once
// The page of the fixture-entry window: one matchday of the open season with its twelve match
// rows, the 24 club slots (slot 2r - 1 the home club of row r, slot 2r its away club), the
// clubs not yet placed, the matchday date and per row a date button, a kick-off label and the
// buttons' states. The window shows this state; everything it computes (preparing, mirroring,
// loading, placing, dates, storing into the matchdays) lives here and works on the season in
// memory (SaisonDaten, Spieltage) and the fixture extras store.

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

// The text of a date button that holds no date.
inline const QString DatumKnopfText = QStringLiteral("Datum");

class SpielplanSeite {
public:
    static constexpr int Zeilen = 12;
    static constexpr int Slots = 24;

    struct Zeile {
        QString datum;          // the date button's text: "TT.MM.JJJJ", "Datum" or empty
        bool datumAktiv = false;
        bool zusatzAktiv = false;
        QString uhrzeit;        // the kick-off label
        bool uhrzeitAktiv = false;
        bool zusatzOk = false;  // the tick mark
        std::uint16_t spielNummer = 0;
    };

    // Takes the sizes of the open season: the club count n (the larger of the two counts), the
    // rows with a date (one less for an odd n, whose last row holds the idle club) and the
    // first-half length (n - 1, n for an odd n; four times that for a double round).
    SpielplanSeite();

    int Vereine() const { return n_; }
    int ZeilenMitDatum() const { return zeilenMitDatum_; }
    int Kapazitaet() const { return kapazitaet_; }

    int Spieltag() const { return spieltag_; }
    void SetzeSpieltag(int spieltag) { spieltag_ = spieltag; }
    bool Geaendert() const { return geaendert_; }
    void SetzeGeaendert(bool geaendert) { geaendert_ = geaendert; }

    // The first matchday without fixtures; 0 when every matchday has fixtures.
    static int ErsterFreierSpieltag();

    // An empty page: no club placed, no list, every button disabled with its start text.
    void SeiteLeeren();
    // The page of a new matchday: mirrored beyond the first half, else the first n clubs of the
    // season in the list and new match numbers.
    void NeueSeite();
    // Rows 1 to SpieleProSpieltag get the numbers after the highest one of every matchday with
    // fixtures.
    void SpielNummernVergeben();
    // The pairings of matchday Spieltag() - Kapazitaet() with home and away exchanged.
    void RueckrundeSpiegeln();
    // The stored matchday Spieltag() with its dates, numbers and kick-off times.
    void SpieltagLaden();

    // The clubs not yet placed, sorted.
    const QStringList& Liste() const { return liste_; }
    // The name shown in slot 1 to 24 (trimmed); empty for an empty slot.
    QString SlotName(int slot) const { return slotName_[slot]; }
    bool SlotBelegt(int slot) const { return belegt_[slot]; }
    // The slot's text as shown: a home club's name followed by eight blanks, eight blanks
    // followed by an away club's name.
    QString SlotText(int slot) const;
    const Zeile& ZeileAn(int zeile) const { return zeilen_[zeile]; }
    // The matchday date button's text: "TT.MM.JJJJ" or "Datum".
    const QString& SpieltagDatum() const { return spieltagDatum_; }

    // A club of the list into an empty slot; false when refused.
    bool SetzeAusListe(int slot, const QString& name);
    // A club from one slot into an empty other slot; false when refused.
    bool VerschiebeSlot(int von, int nach);
    // A club from a slot back into the list (one of the season's first n clubs); false when
    // the slot holds none of them.
    bool ZurueckInListe(int slot);

    // What the date picker of a date button starts with (0: the matchday date, 1 to 12 a row).
    struct DatumVorgabe {
        QString datum;  // "TT.MM.JJJJ" or empty
        std::uint16_t vorgabeJahr = 0;
        QString kopf1;
        QString kopf2;
    };
    DatumVorgabe Datumsvorgabe(int knopf, const QString& ligaKopf, const QString& spieltagKopf) const;
    // The picker closed with OK: `datum` ("TT.MM.JJJJ") when it built a complete one, else
    // nothing.
    void DatumUebernehmen(int knopf, const std::optional<QString>& datum);
    // The extras dialog of row `zeile` closed with OK, handing back `datum` ("TTMMJJJJ").
    void ZusatzUebernommen(int zeile, const QString& datum);
    // The match date the extras dialog of a row starts with: the row's date, else the
    // matchday date, else none ("TTMMJJJJ").
    QString ZusatzDatum(int zeile) const;

    // Checks the page and stores it in Spieltage, the withdrawn clubs' matches annulled and the
    // default venues in the fixture extras; a match with details given another date keeps its
    // statistics at that date (BucheVerlegteSpiele). Refusals are shown as error boxes and change
    // nothing. Throws IoFehler when the fixture extras file or a statistics file cannot be
    // written.
    bool SpieltagUebernehmen();

private:
    void zeileAktivieren(int zeile);
    void zeigeVerein(int slot, const QString& name);
    void leereSlot(int slot);
    // The match of row `zeile` whose clubs a stored page may no longer change.
    static bool istFestgelegt(int spieltag, int zeile);

    int n_ = 0;
    int zeilenMitDatum_ = 0;
    int kapazitaet_ = 0;
    int spieltag_ = 0;
    bool geaendert_ = false;
    QStringList liste_;
    std::array<QString, Slots + 1> slotName_{};
    std::array<bool, Slots + 1> belegt_{};
    std::array<Zeile, Zeilen + 1> zeilen_{};
    QString spieltagDatum_ = DatumKnopfText;
};
