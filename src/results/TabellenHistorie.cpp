#include "results/TabellenHistorie.h"

#include <algorithm>

#include "core/RecordDatei.h"
#include "core/SaisonSeitenSpeicher.h"
#include "core/TLigaControl.h"
#include "core/TSportgerichtClass.h"

namespace {

constexpr Tabellenart Arten[] = {Tabellenart::Standard, Tabellenart::Heim, Tabellenart::Auswaerts,
                                 Tabellenart::Vorrunde, Tabellenart::Rueckrunde};

std::vector<TUrteil> urteile() {
    std::vector<TUrteil> liste;
    liste.reserve(Sportgericht.Anzahl());
    for (int i = 1; i <= Sportgericht.Anzahl(); ++i) liste.push_back(Sportgericht.Eintrag(static_cast<std::uint16_t>(i)));
    return liste;
}

// The kept histories and what they were built from: the season in memory (its record, matchdays
// and rulings), its league's directory, and the count of the file layer's changes.
struct Gehalten {
    std::shared_ptr<TTabellenHistorien> historien;
    std::uint64_t aenderungen = 0;
    QString datenPfad;
    std::unique_ptr<TSaisonDaten> saisonDaten;
    std::unique_ptr<Arr1<TSpieltag, 46>> spieltage;
    std::vector<TUrteil> urteile;

    bool gilt() const {
        if (!historien || aenderungen != Dateiaenderungen() || datenPfad != LigaControl.DatenPfad) return false;
        if (!gleicheBytes(*saisonDaten, SaisonDaten) || !gleicheBytes(*spieltage, Spieltage)) return false;
        if (urteile.size() != static_cast<std::size_t>(Sportgericht.Anzahl())) return false;
        for (std::size_t i = 0; i < urteile.size(); ++i) {
            if (!gleicheBytes(urteile[i], Sportgericht.Eintrag(static_cast<std::uint16_t>(i + 1)))) return false;
        }
        return true;
    }

    void merke() {
        aenderungen = Dateiaenderungen();
        datenPfad = LigaControl.DatenPfad;
        saisonDaten = std::make_unique<TSaisonDaten>(SaisonDaten);
        spieltage = std::make_unique<Arr1<TSpieltag, 46>>(Spieltage);
        urteile = ::urteile();
    }
};

Gehalten& gehalten() {
    static Gehalten g;
    return g;
}

}  // namespace

TTabellenHistorie::TTabellenHistorie(Tabellenart art, TPunkteregel punkte, TabellenQuellen& quellen)
    : TTabellenHistorie(art, punkte, quellen, TSpieltagTabelleNeu::Ausgangstabelle(punkte, quellen)) {}

TTabellenHistorie::TTabellenHistorie(Tabellenart art, TPunkteregel punkte, TabellenQuellen& quellen,
                                     std::vector<TTabellenZeile> ausgangstabelle, Starttabelle* starttabelle,
                                     TSpieltagsbild* bild)
    : art_(art),
      punkte_(punkte),
      quellen_(quellen),
      erster_(TSpieltagTabelleNeu::Bereich(art, 0).ErsterSpieltag),
      vereine_(static_cast<int>(ausgangstabelle.size()) - 1),
      start_(starttabelle) {
    Stufe& start = stufen_.emplace_back();
    start.gehalten = true;
    start.zeilen = std::move(ausgangstabelle);
    addierer_ = std::make_unique<TSpieltagsAddierer>(*start.zeilen, vereine_, punkte_, art_, quellen_, bild);
    // Room for the orders of the tables after every matchday of the season.
    const int stufen = std::max<int>(SaisonDaten.AnzahlSpieltage - erster_ + 2, 1);
    reihenfolgen_.reserve(static_cast<std::size_t>(stufen) * static_cast<std::size_t>(std::max(vereine_, 0)));
}

TTabellenHistorie::~TTabellenHistorie() {
    for (Stufe& s : stufen_) {
        if (s.zeilen) Tabellenraum::Gib(std::move(*s.zeilen));
        if (s.tabelle) Tabellenraum::Gib(std::move(*s.tabelle));
    }
    if (erweitert_) {
        Tabellenraum::Gib(std::move(erweitert_->tabelle));
        Tabellenraum::Gib(std::move(erweitert_->vortabelle));
    }
}

std::size_t TTabellenHistorie::stufenNummer(int spieltag) const {
    return static_cast<std::size_t>(std::max(spieltag - erster_ + 1, 0));
}

std::vector<TTabellenZeile> TTabellenHistorie::zeilenDerStufe(std::size_t j, bool nehmen) {
    Stufe& s = stufen_[j];
    if (s.zeilen) {
        if (!nehmen || j == 0 || !s.tabelle || s.zeilenGegeben) return Tabellenraum::Kopie(*s.zeilen);
        std::vector<TTabellenZeile> zeilen = std::move(*s.zeilen);
        s.zeilen.reset();
        return zeilen;
    }
    // Each row of the table back to its place, with the rank mark it had before the sort: adding
    // matchdays leaves the marks of the start rows as they are.
    const std::vector<TTabellenZeile>& tabelle = *s.tabelle;
    const std::vector<TTabellenZeile>& start = *stufen_[0].zeilen;
    std::vector<TTabellenZeile> zeilen = Tabellenraum::Kopie(tabelle);
    const std::span<const std::uint16_t> reihe = reihenfolge(j);
    for (std::size_t p = 0; p < reihe.size(); ++p) {
        const std::size_t zeile = reihe[p] + std::size_t{1};
        zeilen[zeile] = tabelle[p + 1];
        zeilen[zeile].EigenerRang = start[zeile].EigenerRang;
    }
    return zeilen;
}

TTabellenHistorie::Stufe& TTabellenHistorie::stufeMitZeilen(std::size_t k) {
    if (stufen_.size() <= k) stufen_.resize(k + 1);
    Stufe& s = stufen_[k];
    if (s.gehalten) {
        if (!s.zeilen) s.zeilen = zeilenDerStufe(k, false);
        return s;
    }
    // From the nearest earlier stage held (the start is always held), its later matchdays added
    // in one go.
    std::size_t j = k;
    while (!stufen_[j].gehalten) --j;
    s.zeilen = zeilenDerStufe(j, true);
    addierer_->Addiere(erster_ + static_cast<int>(j), erster_ - 1 + static_cast<int>(k), *s.zeilen);
    s.gehalten = true;
    return s;
}

std::span<std::uint16_t> TTabellenHistorie::reihenfolge(std::size_t k) {
    const std::size_t n = static_cast<std::size_t>(std::max(vereine_, 0));
    if (reihenfolgen_.size() < (k + 1) * n) reihenfolgen_.resize((k + 1) * n);
    return std::span<std::uint16_t>(reihenfolgen_).subspan(k * n, n);
}

std::vector<TTabellenZeile> TTabellenHistorie::sortiert(std::vector<TTabellenZeile> zeilen) const {
    TSpieltagTabelleNeu::SortiereTabelle(vereine_, zeilen);
    return zeilen;
}

const std::vector<TTabellenZeile>& TTabellenHistorie::Zeilen(int spieltag) {
    Stufe& s = stufeMitZeilen(stufenNummer(spieltag));
    s.zeilenGegeben = true;
    return *s.zeilen;
}

const std::vector<TTabellenZeile>& TTabellenHistorie::Tabelle(int spieltag) {
    const std::size_t k = stufenNummer(spieltag);
    if (k < stufen_.size() && stufen_[k].tabelle) return *stufen_[k].tabelle;
    Stufe& s = stufeMitZeilen(k);
    // The place of this table's order first: the block of orders grows only for it.
    const std::span<std::uint16_t> reihe = reihenfolge(k);
    // The start rows are those of the other kinds: their table is the one sorted there.
    if (k == 0 && start_ && start_->gemacht) {
        s.tabelle.emplace(Tabellenraum::Kopie(start_->tabelle));
        std::copy(start_->reihenfolge.begin(), start_->reihenfolge.end(), reihe.begin());
        return *s.tabelle;
    }
    // The nearest earlier table's order as the guess: a matchday moves few rows.
    std::size_t g = k;
    while (g > 0 && !stufen_[g - 1].tabelle) --g;
    const std::span<const std::uint16_t> vorher = g > 0 ? reihenfolge(g - 1) : std::span<std::uint16_t>();
    TSpieltagTabelleNeu::SortiereInTabelle(vereine_, *s.zeilen, vorher, reihe, s.tabelle.emplace(Tabellenraum::Nimm()));
    if (k == 0 && start_) {
        start_->tabelle = *s.tabelle;
        start_->reihenfolge.assign(reihe.begin(), reihe.end());
        start_->gemacht = true;
    }
    return *s.tabelle;
}

TTabellenStand TTabellenHistorie::Stand(int gewaehlterSpieltag) {
    TTabellenStand stand{};
    stand.Art = art_;
    stand.Bereich = TSpieltagTabelleNeu::Bereich(art_, gewaehlterSpieltag);
    stand.Punkte = punkte_;
    stand.Vereine = vereine_;
    const int letzter = stand.Bereich.LetzterSpieltag;
    // Without a matchday of its own the range holds the start rows (and the later matchdays).
    const bool mitSpieltagen = stand.Bereich.ErsterSpieltag <= letzter;
    const int bis = mitSpieltagen ? letzter : erster_ - 1;
    const int vorher = mitSpieltagen ? letzter - 1 : erster_ - 1;

    // The table before first: the range's table then adds one matchday to it.
    std::vector<int> weitere = TSpieltagTabelleNeu::Erweiterung(stand.Bereich);
    if (weitere.empty()) {
        stand.Vortabelle = Tabellenraum::Kopie(Tabelle(vorher));
        stand.Tabelle = Tabellenraum::Kopie(Tabelle(bis));
    } else {
        // Each count is a sum, so the later matchdays may come after the range's own.
        if (!erweitert_ || erweitert_->letzter != letzter || erweitert_->spieltage != weitere) {
            std::vector<TTabellenZeile> vorZeilen = *stufeMitZeilen(stufenNummer(vorher)).zeilen;
            Erweitert e{letzter, std::move(weitere), *stufeMitZeilen(stufenNummer(bis)).zeilen, std::move(vorZeilen)};
            for (const int m : e.spieltage) {
                addierer_->Addiere(m, m, e.tabelle);
                addierer_->Addiere(m, m, e.vortabelle);
            }
            e.tabelle = sortiert(std::move(e.tabelle));
            e.vortabelle = sortiert(std::move(e.vortabelle));
            erweitert_ = std::move(e);
        }
        stand.Tabelle = Tabellenraum::Kopie(erweitert_->tabelle);
        stand.Vortabelle = Tabellenraum::Kopie(erweitert_->vortabelle);
    }
    if (mitSpieltagen) stand.AnzahlSpiele = TSpieltagTabelleNeu::LadeSpieltag(letzter, stand.Spiele, quellen_);
    return stand;
}

std::shared_ptr<TTabellenHistorien> TTabellenHistorien::DerSaison() {
    Gehalten& g = gehalten();
    if (g.gilt()) return g.historien;
    TSpieltagTabelleNeu::SetzeSpieldaten();
    g.historien = std::shared_ptr<TTabellenHistorien>(new TTabellenHistorien());
    g.merke();
    return g.historien;
}

void TTabellenHistorien::Vergessen() { gehalten() = Gehalten{}; }

TTabellenHistorien::TTabellenHistorien()
    : eigeneQuellen_(std::make_unique<TabellenQuellen>()), quellen_(*eigeneQuellen_), punkte_(PunkteregelDerSaison()) {}

TTabellenHistorien::TTabellenHistorien(TabellenQuellen& quellen) : quellen_(quellen), punkte_(PunkteregelDerSaison()) {}

TTabellenHistorie& TTabellenHistorien::Art(Tabellenart art) {
    const auto i = static_cast<std::size_t>(std::find(std::begin(Arten), std::end(Arten), art) - std::begin(Arten));
    std::unique_ptr<TTabellenHistorie>& h = arten_[std::min<std::size_t>(i, arten_.size() - 1)];
    if (!h) {
        // Every kind starts from the same rows.
        if (!ausgangstabelle_) ausgangstabelle_ = TSpieltagTabelleNeu::Ausgangstabelle(punkte_, quellen_);
        h = std::make_unique<TTabellenHistorie>(art, punkte_, quellen_, Tabellenraum::Kopie(*ausgangstabelle_),
                                                &starttabelle_, bild_.get());
    }
    return *h;
}
