#include "results/SpieltagSeite.h"

#include <QDate>
#include <algorithm>
#include <charconv>
#include <deque>
#include <map>
#include <span>
#include <string>

#include "core/Cp1252.h"
#include "core/DatumRoutinen.h"
#include "core/LigaBackup.h"
#include "core/LigaLookups.h"
#include "core/LigaRoutinen.h"
#include "core/Pfade.h"
#include "core/SaisonDateien.h"
#include "core/StatistikDateien.h"
#include "core/TLigaControl.h"
#include "core/TLigaSaisonListClass.h"
#include "core/TSaisonDaten.h"
#include "core/TSportgerichtClass.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"

namespace {

// A cell text of blanks, numbers and ASCII characters, put together on the stack and made a
// QString once: a table row has eleven cells, and a page shows five tables.
class Zellentext {
public:
    Zellentext& blanks(int n) {
        for (int i = 0; i < n && laenge_ < Groesse; ++i) puffer_[laenge_++] = ' ';
        return *this;
    }
    Zellentext& zahl(std::int64_t wert) {
        const std::to_chars_result r = std::to_chars(puffer_.data() + laenge_, puffer_.data() + Groesse, wert);
        if (r.ec == std::errc()) laenge_ = static_cast<std::size_t>(r.ptr - puffer_.data());
        return *this;
    }
    Zellentext& zeichen(char c) {
        if (laenge_ < Groesse) puffer_[laenge_++] = c;
        return *this;
    }
    // The count as Tausenderpunkte writes the digits of QString::number.
    Zellentext& tausender(std::int64_t wert) {
        std::array<char, 24> ziffern{};
        const std::to_chars_result r = std::to_chars(ziffern.data(), ziffern.data() + ziffern.size(), wert);
        SchreibeTausenderpunkte(ziffern.data(), static_cast<std::size_t>(r.ptr - ziffern.data()),
                                [this](char c) { zeichen(c); });
        return *this;
    }
    // Two leading blanks for a number of one digit (also -1 to -9), as NachStellenEingerueckt
    // with {2, 0} gives it.
    Zellentext& zweistellig(std::int64_t wert) { return blanks(wert > -10 && wert < 10 ? 2 : 0).zahl(wert); }
    QString text() const { return cp1252::zuQString({puffer_.data(), laenge_}); }
    // The text into `ziel`, whose characters are reused when it holds them alone and has room.
    void in(QString& ziel) const {
        ziel.resize(static_cast<qsizetype>(laenge_));
        QChar* zeichen = ziel.data();
        for (std::size_t k = 0; k < laenge_; ++k) zeichen[k] = cp1252::zuQChar(puffer_[k]);
    }

private:
    static constexpr std::size_t Groesse = 64;
    std::array<char, Groesse> puffer_;
    std::size_t laenge_ = 0;
};

QString KurzDatum(const QString& ttmmjjjj) {
    return DatumUmwandeln(QStringLiteral("TT.MM.JJ"), QStringLiteral("TTMMJJJJ"), ttmmjjjj);
}
QString LangDatum(const QString& ttmmjjjj) {
    return DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("TTMMJJJJ"), ttmmjjjj);
}

bool HatText(std::string_view text) { return text.find_first_not_of(' ') != std::string_view::npos; }

// "TT.MM.JJ" or "TT.MM.JJJJ" of a date "TTMMJJJJ" of eight ASCII characters, as KurzDatum and
// LangDatum make it of them; none for other bytes.
std::optional<QString> DatumAusZiffern(std::string_view ttmmjjjj, bool langesJahr) {
    if (ttmmjjjj.size() != 8 || !std::all_of(ttmmjjjj.begin(), ttmmjjjj.end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x80;
        })) {
        return std::nullopt;
    }
    const std::string_view t = ttmmjjjj;
    Zellentext text;
    text.zeichen(t[0]).zeichen(t[1]).zeichen('.').zeichen(t[2]).zeichen(t[3]).zeichen('.');
    if (langesJahr) text.zeichen(t[4]).zeichen(t[5]);
    text.zeichen(t[6]).zeichen(t[7]);
    return text.text();
}

QString SpieltagsDatum(int spieltag) {
    if (!decltype(Spieltage)::gueltig(spieltag)) return {};
    return Spieltage[spieltag].Datum.q();
}

// The bytes of the match's own date, else of its matchday's.
std::string_view SpielDatum(const TTabellenSpiel& s) {
    if (HatText(s.Datum.sv())) return s.Datum.sv();
    if (!decltype(Spieltage)::gueltig(s.Spieltag)) return {};
    return Spieltage[s.Spieltag].Datum.sv();
}

// The texts put into one block of characters that lives as long as the program; the texts
// returned point into it, so that handing one out copies neither characters nor a reference count.
template <std::size_t N>
std::array<QString, N> BleibendeTexte(const std::array<QString, N>& texte) {
    std::size_t summe = 0;
    for (const QString& t : texte) summe += static_cast<std::size_t>(t.size());
    QChar* block = new QChar[std::max<std::size_t>(summe, 1)];
    std::array<QString, N> bleibend;
    std::size_t ab = 0;
    for (std::size_t i = 0; i < N; ++i) {
        std::copy(texte[i].cbegin(), texte[i].cend(), block + ab);
        bleibend[i] = QString::fromRawData(block + ab, texte[i].size());
        ab += static_cast<std::size_t>(texte[i].size());
    }
    return bleibend;
}

// The text `mache(wert)` of a count; those from `Von` to `Bis`, which the page shows again and
// again, are made once and then shared.
template <int Von, int Bis, typename Mache>
QString GemerkterText(std::int64_t wert, Mache mache) {
    static const std::array<QString, Bis - Von + 1> texte = [&mache] {
        std::array<QString, Bis - Von + 1> t;
        for (int w = Von; w <= Bis; ++w) t[static_cast<std::size_t>(w - Von)] = mache(w);
        return BleibendeTexte(t);
    }();
    if (wert < Von || wert > Bis) return mache(wert);
    return texte[static_cast<std::size_t>(wert - Von)];
}

// Two leading blanks for 0 to 9.
QString Zweistellig(std::int64_t wert) {
    return GemerkterText<0, 99>(wert, [](std::int64_t w) { return Zellentext().zweistellig(w).text(); });
}

int DifferenzBlanks(int diff) {
    int blanks = 0;
    if (diff >= 0 && diff <= 9) {
        blanks = 4;
    } else if (diff < 0 && diff > -10) {
        blanks = 3;
    } else if (diff >= 10 && diff < 100) {
        blanks = 2;
    } else if (diff <= -10 && diff > -100) {
        blanks = 1;
    } else if (diff >= 100 && diff < 1000) {
        blanks = 2;
    }
    return blanks;
}

std::optional<QDate> Kalendertag(const QString& ttmmjjjj) {
    const QDate tag = QDate::fromString(ttmmjjjj, QStringLiteral("ddMMyyyy"));
    if (!tag.isValid()) return std::nullopt;
    return tag;
}

QString Zaehler(std::int64_t wert, bool tausender) {
    return tausender ? Zellentext().tausender(wert).text() : QString::number(wert);
}

// The goals of the played matches of matchdays 1 to `bis` of the season in memory.
std::int64_t GespielteTore(int bis) {
    std::int64_t tore = 0;
    for (int m = 1; m <= std::min<int>(bis, decltype(Spieltage)::groesse); ++m) {
        for (const TSpielpaarung& p : Spieltage[m].Paarungen) {
            if (p.HeimVerein != 0 && p.Spielstatus == 1) tore += p.HeimTore + p.GastTore;
        }
    }
    return tore;
}

// True when the matches agree in every field.
bool gleicheSpiele(const TSpieltagsSpiele& a, const TSpieltagsSpiele& b) {
    return std::equal(a.begin(), a.end(), b.begin(), [](const TTabellenSpiel& x, const TTabellenSpiel& y) {
        return x.Spieltag == y.Spieltag && x.SpielNummer == y.SpielNummer && x.Spielstatus == y.Spielstatus &&
               x.HeimVerein == y.HeimVerein && x.GastVerein == y.GastVerein && x.HeimTore == y.HeimTore &&
               x.GastTore == y.GastTore && x.ErzielteHeimTore == y.ErzielteHeimTore &&
               x.ErzielteGastTore == y.ErzielteGastTore && x.Urteilsart == y.Urteilsart &&
               std::equal(std::begin(x.Wertung), std::end(x.Wertung), std::begin(y.Wertung)) &&
               x.Datum.sv() == y.Datum.sv() && x.Anstoss.sv() == y.Anstoss.sv();
    });
}

// The first statistics record of each matchday 1 to `bis` added to `summe`.
void AddiereStatistiken(const std::vector<TSpieltagStatistik>& saetze, int bis, TStatistikWerte& summe) {
    for (int m = 1; m <= bis; ++m) {
        const auto satz = std::find_if(saetze.begin(), saetze.end(),
                                       [m](const TSpieltagStatistik& s) { return s.Spieltag == m; });
        if (satz != saetze.end()) summe.Addiere(*satz);
    }
}

}  // namespace

QString TrendBildName(TTrendPfeil pfeil) {
    switch (pfeil) {
        case TTrendPfeil::Punkt: return QStringLiteral("PUNKT");
        case TTrendPfeil::PfeilUp: return QStringLiteral("PFEILUP");
        case TTrendPfeil::PfeilDown: return QStringLiteral("PFEILDOWN");
        case TTrendPfeil::Keiner: break;
    }
    return {};
}

QString SeitenSpieltag(int spieltag) {
    return GemerkterText<0, 99>(spieltag,
                                [](std::int64_t w) { return Zellentext().zweistellig(w).zeichen('.').text(); });
}

namespace {

// The name cell of a table row: the name with the club's status suffix.
QString NamensZelle(const TTabellenZeile& z) {
    const QString status = VereinStatusText(z.VereinsNummer);
    return status.isEmpty() ? z.Name.q().left(29) : z.Name.q().left(28) + u' ' + status;
}

// The eleven cells of a table row into `zellen`, whose list and cell characters are reused where
// it holds them alone.
void FuelleTabellenZellen(const TTabellenZeile& z, int i, bool torquotient, bool dreiPunkte, const QString& name,
                          QStringList& zellen) {
    zellen.resize(11);
    QString* zelle = zellen.data();
    zelle[0] = z.EigenerRang == 0 ? QString() : SeitenSpieltag(i);
    zelle[1] = QString();
    // A kept row of the same club keeps its name cell: no reference counted twice.
    if (!zelle[2].isSharedWith(name)) zelle[2] = name;
    zelle[3] = Zweistellig(z.Spiele);
    zelle[4] = Zweistellig(z.Siege);
    zelle[5] = Zweistellig(z.Unentschieden);
    zelle[6] = Zweistellig(z.Niederlagen);
    // Four blanks before goals of one digit, two before two digits (the sign not counted).
    const std::int64_t tore = z.Tore;
    const int toreBlanks = (tore > -10 && tore < 10) ? 4 : (tore > -100 && tore < 100) ? 2 : 0;
    Zellentext().blanks(toreBlanks).zahl(tore).zeichen(':').zahl(z.Gegentore).in(zelle[7]);
    if (torquotient) {
        zelle[8] = z.Gegentore == 0 ? QStringLiteral("   -") : QString::number(z.Torquotient, 'f', 3);
    } else {
        zelle[8] = GemerkterText<-99, 99>(z.Tordifferenz, [](std::int64_t w) {
            return Zellentext().blanks(DifferenzBlanks(static_cast<int>(w))).zahl(w).text();
        });
    }
    if (dreiPunkte) {
        zelle[9] = GemerkterText<-9, 199>(z.Punkte, [](std::int64_t w) {
            return Zellentext().blanks((w >= 0 && w <= 9) ? 4 : (w < 0 && w >= -9) ? 3 : 2).zahl(w).text();
        });
    } else {
        Zellentext()
            .blanks((z.Punkte >= 0 && z.Punkte <= 9) ? 2 : 0)
            .zahl(z.Punkte)
            .zeichen(':')
            .zahl(z.Minuspunkte)
            .in(zelle[9]);
    }
    zelle[10] = QString();
}

}  // namespace

QStringList TabellenZeilenZellen(const TTabellenZeile& z, int i, bool torquotient, bool dreiPunkte) {
    QStringList zellen;
    FuelleTabellenZellen(z, i, torquotient, dreiPunkte, NamensZelle(z), zellen);
    return zellen;
}

namespace {

// The labels of the ten statistics rows.
const std::array<QString, 10>& StatistikBezeichnungen() {
    static const std::array<QString, 10> texte = {
        QStringLiteral("Zuschauer :"),    QStringLiteral("Tore :"),
        QStringLiteral("Elfmetertore :"), QStringLiteral("Eigentore :"),
        QStringLiteral("Freistoßtore :"), QStringLiteral("Kopfballtore :"),
        QStringLiteral("Verschossene Elfmeter :"), QStringLiteral("Gelbe Karten :"),
        QStringLiteral("Gelb-Rote Karten :"),      QStringLiteral("Rote Karten :")};
    return texte;
}

// The counts of d and up to d of the ten statistics rows; the first, the spectators, is shown with
// thousands separators.
std::array<std::array<std::int64_t, 2>, 10> StatistikZahlen(const TSpieltagSeitenDaten& d) {
    const TStatistikWerte& s = d.StatistikSpieltag;
    const TStatistikWerte& g = d.StatistikGesamt;
    return {{{s.Zuschauer, g.Zuschauer},
             {d.SpieltagTore, g.Tore},
             {s.Elfmetertore, g.Elfmetertore},
             {s.Eigentore, g.Eigentore},
             {s.Freistosstore, g.Freistosstore},
             {s.Kopfballtore, g.Kopfballtore},
             {s.VerschosseneElfmeter, g.VerschosseneElfmeter},
             {s.GelbeKarten, g.GelbeKarten},
             {s.GelbRoteKarten, g.GelbRoteKarten},
             {s.RoteKarten, g.RoteKarten}}};
}

}  // namespace

std::vector<TStatistikZeile> StatistikZeilen(const TSpieltagSeitenDaten& d) {
    const std::array<std::array<std::int64_t, 2>, 10> zahlen = StatistikZahlen(d);
    std::vector<TStatistikZeile> zeilen;
    zeilen.reserve(zahlen.size());
    for (std::size_t r = 0; r < zahlen.size(); ++r) {
        const bool tausender = r == 0;
        zeilen.push_back({StatistikBezeichnungen()[r], Zaehler(zahlen[r][0], tausender),
                          Zaehler(zahlen[r][1], tausender)});
    }
    return zeilen;
}

// The matches of each matchday as the engine loads them, loaded once while the page's files are
// kept.
class SpieltagSeite::Spieltagsspeicher {
public:
    explicit Spieltagsspeicher(TabellenQuellen& quellen) : quellen_(quellen) { namensZellen_.reserve(24); }
    // The matches of matchday m and the number with a home club.
    const TSpieltagsSpiele& spiele(int m, int* anzahl = nullptr) {
        const std::size_t i = static_cast<std::size_t>(std::clamp(m, 0, 46));
        if (!tage_[i]) {
            tage_[i] = std::make_unique<TSpieltagsSpiele>();
            anzahl_[i] = TSpieltagTabelleNeu::LadeSpieltag(m, *tage_[i], quellen_);
        }
        if (anzahl) *anzahl = anzahl_[i];
        return *tage_[i];
    }

    // The goals matchday m adds to the statistics: those of its played matches as the engine
    // loads them, except those a points ruling decides; counted once. A matchday whose matches
    // no ruling concerns (none about one of them, none annulling a club's matches) is counted
    // from its fixtures as they lie, which is what loading it gives; any other is loaded.
    std::int64_t tore(int m) {
        const std::size_t i = static_cast<std::size_t>(std::clamp(m, 0, 46));
        if (!tore_[i]) {
            std::int64_t summe = 0;
            if (ohneUrteil(m)) {
                for (const TSpielpaarung& p : fixturen(m)) {
                    if (p.HeimVerein != 0 && p.Spielstatus == 1) summe += p.HeimTore + p.GastTore;
                }
            } else {
                const TSpieltagsSpiele& geladen = spiele(m);
                for (int k = 1; k <= 12; ++k) {
                    const TTabellenSpiel& sp = geladen[static_cast<std::size_t>(k)];
                    if (sp.HeimVerein == 0 || sp.Spielstatus != 1) continue;
                    if (sp.Urteilsart != Urteilsart::Punktwertung) summe += sp.HeimTore + sp.GastTore;
                }
            }
            tore_[i] = summe;
        }
        return *tore_[i];
    }

    // False when matchday m has no open match of two clubs among its fixtures: loading it can
    // then give none either (a ruling only annuls or decides a match).
    bool offenesSpiel(int m) const {
        const std::span<const TSpielpaarung> paarungen = fixturen(m);
        return std::any_of(paarungen.begin(), paarungen.end(), [](const TSpielpaarung& p) {
            return p.HeimVerein != 0 && p.GastVerein != 0 && p.Spielstatus == 0;
        });
    }

    // The statistics of the page of matchday d (the table kinds whose range ends there share
    // them), once built.
    struct Statistik {
        TStatistikWerte spieltag;
        TStatistikWerte gesamt;
        std::int64_t tore = 0;
        std::array<std::array<QString, 3>, 8> zellen;
    };
    std::map<int, Statistik> statistiken;

    // "TT.MM.JJ" of the bytes of a date "TTMMJJJJ", each date converted once.
    const QString& kurzDatum(std::string_view ttmmjjjj) {
        for (const auto& [bytes, kurz] : kurzDaten_) {
            if (bytes == ttmmjjjj) return kurz;
        }
        std::optional<QString> kurz = DatumAusZiffern(ttmmjjjj, false);
        return kurzDaten_
            .emplace_back(std::string(ttmmjjjj), kurz ? std::move(*kurz) : KurzDatum(cp1252::zuQString(ttmmjjjj)))
            .second;
    }

    // The league name and the season, put together once.
    const QString& ligaText() {
        if (ligaText_.isNull()) {
            ligaText_ = LigaControl.LigaName.q() + QStringLiteral(" Saison ") + SaisonDaten.Saison.q();
        }
        return ligaText_;
    }

    // "TT.MM.JJJJ" of matchday m's date, converted once.
    const QString& langDatum(int m) {
        const std::size_t i = static_cast<std::size_t>(std::clamp(m, 0, 46));
        if (!langDaten_[i]) {
            std::optional<QString> lang;
            if (decltype(Spieltage)::gueltig(m)) lang = DatumAusZiffern(Spieltage[m].Datum.sv(), true);
            langDaten_[i] = lang ? std::move(*lang) : LangDatum(SpieltagsDatum(m));
        }
        return *langDaten_[i];
    }

    // The club's name, looked up once.
    const QString& vereinsName(std::uint16_t verein) {
        for (const auto& [nummer, name] : vereinsNamen_) {
            if (nummer == verein) return name;
        }
        return vereinsNamen_.emplace_back(verein, VereinsName(verein)).second;
    }

    // "home - guest" of a match.
    QString paarung(const TTabellenSpiel& s) {
        const QString& heim = vereinsName(s.HeimVerein);
        const QString& gast = vereinsName(s.GastVerein);
        QString text;
        text.reserve(heim.size() + 3 + gast.size());
        text.append(heim).append(QLatin1StringView(" - ")).append(gast);
        return text;
    }

    // The name cell of a table row and whether its club has a status, made once per club (every
    // kind shows the same clubs).
    struct Namenszelle {
        std::uint16_t verein;
        std::string name;
        QString zelle;
        bool mitStatus;
    };
    const Namenszelle& namensZelle(const TTabellenZeile& z) {
        for (const Namenszelle& n : namensZellen_) {
            if (n.verein == z.VereinsNummer && n.name == z.Name.sv()) return n;
        }
        namensZellen_.push_back(
            {z.VereinsNummer, z.Name.str(), NamensZelle(z), !VereinStatusText(z.VereinsNummer).isEmpty()});
        return namensZellen_.back();
    }

    // The result list of a page, built once for the matches of a matchday shown with the same
    // widths (the table kinds whose range ends there share it).
    struct Ergebnisliste {
        int spieltag;
        int zusatz;
        TSpieltagsSpiele spiele;
        std::vector<TSeitenZeile> zeilen;
        std::optional<QString> hinweis;
    };
    std::vector<Ergebnisliste> ergebnislisten;

private:
    // The fixtures of matchday m that loading it reads (1 to the season's matches a matchday).
    static std::span<const TSpielpaarung> fixturen(int m) {
        if (!decltype(Spieltage)::gueltig(m)) return {};
        const std::size_t anzahl = std::min<std::size_t>(SaisonDaten.SpieleProSpieltag, 12);
        return std::span<const TSpielpaarung>(&Spieltage[m].Paarungen[1], anzahl);
    }
    bool ohneUrteil(int m) const {
        const std::span<const TSpielpaarung> paarungen = fixturen(m);
        return std::none_of(paarungen.begin(), paarungen.end(), [this](const TSpielpaarung& p) {
            if (p.HeimVerein == 0) return false;
            if (quellen_.HatUrteil(p.Spielnummer)) return true;
            return !quellen_.KeineAnnulierung() &&
                   (quellen_.SpieleAnnuliert(p.HeimVerein) || quellen_.SpieleAnnuliert(p.GastVerein));
        });
    }

    TabellenQuellen& quellen_;
    std::array<std::optional<std::int64_t>, 47> tore_{};
    std::array<std::unique_ptr<TSpieltagsSpiele>, 47> tage_{};  // few are loaded
    std::array<int, 47> anzahl_{};
    std::deque<std::pair<std::string, QString>> kurzDaten_;  // few: the dates of a page's matches
    QString ligaText_;
    std::array<std::optional<QString>, 47> langDaten_{};
    std::deque<std::pair<std::uint16_t, QString>> vereinsNamen_;  // few: a season's clubs
    std::vector<Namenszelle> namensZellen_;
};

SpieltagSeite::SpieltagSeite(int gewaehlterSpieltag) : gewaehlt_(gewaehlterSpieltag) {}

void SpieltagSeite::SetzeSpieltag(int spieltag) { gewaehlt_ = spieltag; }

SpieltagSeite::~SpieltagSeite() = default;

void SpieltagSeite::NeuLesen() {
    spieltage_.reset();
    historien_.reset();
    relegation_.reset();
    statistiken_.reset();
}

void SpieltagSeite::Baue(Tabellenart art, bool hoherBildschirm) {
    // The files the page reads (its own and those the table sources read on the way) lie in the
    // season's directory, which is looked at once for all of them.
    const pfad::Vorgang vorgang;
    const TSaisonDaten& s = SaisonDaten;
    const int hinrunde = TSpieltagTabelleNeu::EndeDerHinrunde();
    // The rows of the last table are filled anew in place.
    std::vector<QStringList> tabellenZellen = std::move(daten_.TabellenZellen);
    daten_ = TSpieltagSeitenDaten{};
    daten_.TabellenZellen = std::move(tabellenZellen);
    daten_.Art = art;
    daten_.RueckrundeSichtbar = s.AktuellerSpieltag > hinrunde;

    // Histories built afresh (after a save) come with sources of their own, which the kept
    // matchdays were loaded with.
    const std::shared_ptr<TTabellenHistorien> historien = TTabellenHistorien::DerSaison();
    if (historien != historien_) spieltage_.reset();
    historien_ = historien;
    if (!relegation_) relegation_ = RelegationsHauptsaetze();
    if (!statistiken_) statistiken_ = LeseSpieltagStatistiken(LigaControl.DatenPfad);
    const std::vector<TRelegationsHauptsatz>& relegation = *relegation_;
    TabellenQuellen& quellen = historien->Quellen();
    daten_.Tabelle = ErstelleSeitenTabelle(*historien, art, gewaehlt_, relegation);
    const TTabellenStand& stand = daten_.Tabelle.Stand;
    const int d = stand.Bereich.LetzterSpieltag;
    daten_.Spieltag = d;
    if (!spieltage_) spieltage_ = std::make_unique<Spieltagsspeicher>(quellen);
    daten_.LigaText = spieltage_->ligaText();
    daten_.DatumText = spieltage_->langDatum(d);
    const QString bis = QString::number(d);
    switch (art) {
        case Tabellenart::Standard: daten_.BereichText = bis + QStringLiteral(". Spieltag"); break;
        case Tabellenart::Rueckrunde:
            daten_.BereichText = QStringLiteral("Rückrundentabelle (vom ") +
                                 QString::number(stand.Bereich.ErsterSpieltag) + QStringLiteral(". bis ") + bis +
                                 QStringLiteral(". Spieltag)");
            break;
        default:
            daten_.BereichText =
                TabellenartText(art) + QStringLiteral(" (bis zum ") + bis + QStringLiteral(". Spieltag)");
    }

    baueStatistik(*spieltage_);
    if (art == Tabellenart::Standard) baueNachholspiele(*spieltage_);
    baueErgebnisse(hoherBildschirm);
    baueTabellenZellen();
    baueVorschau(*spieltage_);
    if (art == Tabellenart::Standard) baueVorgezogene(quellen);
    baueRelegation(relegation);

    const bool standard = art == Tabellenart::Standard;
    daten_.VorwaertsAktiv = standard && d < s.AktuellerSpieltag;
    daten_.RueckwaertsAktiv = standard && d > 1;
}

void SpieltagSeite::baueTabellenZellen() {
    const TTabellenStand& stand = daten_.Tabelle.Stand;
    const bool quotient = SaisonDaten.Torquotient != 0;
    const bool dreiPunkte = stand.Punkte.Sieg == 3;
    const int zeilen = std::max(std::min(stand.Vereine, static_cast<int>(stand.Tabelle.size()) - 1), 0);
    std::vector<QStringList>& zellen = daten_.TabellenZellen;
    zellen.resize(static_cast<std::size_t>(zeilen));
    for (int i = 1; i <= zeilen; ++i) {
        const TTabellenZeile& z = stand.Tabelle[static_cast<std::size_t>(i)];
        const Spieltagsspeicher::Namenszelle& name = spieltage_->namensZelle(z);
        FuelleTabellenZellen(z, i, quotient, dreiPunkte, name.zelle, zellen[static_cast<std::size_t>(i - 1)]);
        daten_.LegendeSichtbar |= name.mitStatus;
    }
}

void SpieltagSeite::baueErgebnisse(bool hoherBildschirm) {
    const TSpieltagsSpiele& spiele = daten_.Tabelle.Stand.Spiele;
    const int d = daten_.Spieltag;
    bool einUrteil = false;
    for (int k = 1; k <= 12; ++k) einUrteil |= spiele[static_cast<std::size_t>(k)].HeimVerein != 0 &&
                                               spiele[static_cast<std::size_t>(k)].Urteilsart != 0;
    int zusatz = 0;
    if (hoherBildschirm && daten_.Tabelle.Annulierung) zusatz = einUrteil ? 2 : 3;
    for (const Spieltagsspeicher::Ergebnisliste& liste : spieltage_->ergebnislisten) {
        if (liste.spieltag == d && liste.zusatz == zusatz && gleicheSpiele(liste.spiele, spiele)) {
            daten_.Ergebnisse = liste.zeilen;
            daten_.Urteilshinweis = liste.hinweis;
            return;
        }
    }

    daten_.Ergebnisse.reserve(12);
    for (int k = 1; k <= 12; ++k) {
        const TTabellenSpiel& sp = spiele[static_cast<std::size_t>(k)];
        if (sp.HeimVerein == 0) continue;
        TSeitenZeile zeile;
        zeile.Spieltag = sp.Spieltag;
        const QString datum = spieltage_->kurzDatum(SpielDatum(sp));
        if (sp.GastVerein == 0) {
            zeile.Zellen = {datum, QStringLiteral("Spielfrei :  ") + spieltage_->vereinsName(sp.HeimVerein),
                            QString(), QStringLiteral(" ")};
            zeile.Rot = true;
            daten_.Ergebnisse.push_back(std::move(zeile));
            continue;
        }
        zeile.SpielNummer = sp.SpielNummer;
        const bool gespielt = sp.Spielstatus == 1;
        QString klammer = QStringLiteral(" ");
        if (gespielt && sp.Urteilsart != 0) {
            klammer = Zellentext()
                          .zeichen('(')
                          .zahl(sp.ErzielteHeimTore)
                          .zeichen(':')
                          .zahl(sp.ErzielteGastTore)
                          .zeichen(')')
                          .text();
        }
        QString ergebnis;
        if (sp.Spielstatus == 2) {
            ergebnis = QStringLiteral("annulliert");
            zeile.Rot = true;
        } else if (sp.Urteilsart == Urteilsart::Punktwertung) {
            ergebnis = Zellentext().blanks(4).zeichen(sp.Wertung[0]).zeichen(':').zeichen(sp.Wertung[1]).text();
        } else if (gespielt) {
            Zellentext text;
            text.blanks((sp.HeimTore < 10 ? 4 : 2) + zusatz).zahl(sp.HeimTore).zeichen(':').zahl(sp.GastTore);
            if (sp.Urteilsart != 0) text.zeichen(' ').zeichen('*');
            ergebnis = text.text();
        } else if (sp.Urteilsart == Urteilsart::Ergebniswertung || sp.Urteilsart == Urteilsart::NullPunkte) {
            Zellentext text;
            text.blanks(4).zahl(sp.HeimTore).zeichen(':').zahl(sp.GastTore).zeichen(' ').zeichen('*');
            ergebnis = text.text();
        } else if (TSpieltagTabelleNeu::IstVerlegt(sp)) {
            ergebnis = QStringLiteral("verlegt");
        } else if (d < SaisonDaten.AktuellerSpieltag) {
            ergebnis = QStringLiteral("ausgef.");
        } else {
            ergebnis = QStringLiteral(" ");
        }
        zeile.Zellen = {datum, spieltage_->paarung(sp), klammer, ergebnis};
        daten_.Ergebnisse.push_back(std::move(zeile));
    }
    daten_.Urteilshinweis = Urteilshinweis(spiele, QString());
    spieltage_->ergebnislisten.push_back({d, zusatz, spiele, daten_.Ergebnisse, daten_.Urteilshinweis});
}

void SpieltagSeite::baueStatistik(Spieltagsspeicher& spieltage) {
    const int d = daten_.Spieltag;
    if (const auto gebaut = spieltage.statistiken.find(d); gebaut != spieltage.statistiken.end()) {
        daten_.StatistikSpieltag = gebaut->second.spieltag;
        daten_.StatistikGesamt = gebaut->second.gesamt;
        daten_.SpieltagTore = gebaut->second.tore;
        daten_.StatistikZellen = gebaut->second.zellen;
        return;
    }
    TStatistikWerte& gesamt = daten_.StatistikGesamt;
    if (LigaControl.IstRundenliga != 0) {
        // The related leagues of the season first; their data replace the open season's in
        // memory until the context is given back.
        const QString saison = SaisonDaten.Saison.q();
        const QString maske = (saison.size() == 7 ? saison.left(4) + u'-' + saison.right(2) : saison) +
                              QStringLiteral("X.");
        if (!PushLigaControl()) return;
        try {
            TLigaSaisonList liste(LigaControl);
            liste.SuchPfad = LigaControl.DatenPfad;
            liste.Suchen(maske);
            const PString<3> offen = LigaControl.LigaExt;
            const std::string s = cp1252::vonQString(saison);
            for (int i = 1; i <= liste.AnzahlSaisons(); ++i) {
                const TLigaSaisonEintrag e = liste.Eintrag(i);
                if (e.LigaExt == offen) continue;
                ClearSaisonDaten();
                ClearSpieltage();
                if (!LadeSaisonDaten(s, e.LigaExt.sv(), LigaControl.DatenPfad)) continue;
                LadeSpieltage(s, e.LigaExt.sv(), LigaControl.DatenPfad);
                const int grenze = IstAufAbstiegsrunde(e.LigaName.sv()) ? d : SaisonDaten.AktuellerSpieltag;
                AddiereStatistiken(LeseSpieltagStatistiken(LigaControl.DatenPfad), grenze, gesamt);
                gesamt.Tore += GespielteTore(grenze);
            }
        } catch (...) {
            PopLigaControl();
            throw;
        }
        PopLigaControl();
    }

    const std::vector<TSpieltagStatistik>& saetze = *statistiken_;
    AddiereStatistiken(saetze, d, gesamt);
    const auto satz = std::find_if(saetze.begin(), saetze.end(),
                                   [d](const TSpieltagStatistik& s) { return s.Spieltag == d; });
    if (satz != saetze.end()) daten_.StatistikSpieltag.Addiere(*satz);

    for (int m = 1; m <= d; ++m) gesamt.Tore += spieltage.tore(m);
    if (d >= 1) daten_.SpieltagTore = spieltage.tore(d);
    daten_.StatistikSpieltag.Tore = daten_.SpieltagTore;

    // The count of d with blanks behind (`blanks` < 0: none), then the count up to d in brackets
    // with nine blanks (`gesamt`); the spectators with thousands separators.
    const std::array<std::array<std::int64_t, 2>, 10> zahlen = StatistikZahlen(daten_);
    const auto zelle = [&zahlen](std::size_t r, int blanks, bool gesamt) {
        const auto zaehler = [r](Zellentext& text, std::int64_t wert) -> Zellentext& {
            return r == 0 ? text.tausender(wert) : text.zahl(wert);
        };
        Zellentext text;
        if (blanks >= 0) zaehler(text, zahlen[r][0]).blanks(blanks);
        if (gesamt) zaehler(text.zeichen('('), zahlen[r][1]).zeichen(')').blanks(9);
        return text.text();
    };
    for (std::size_t r = 0; r < 7; ++r) {
        daten_.StatistikZellen[r] = {StatistikBezeichnungen()[r], zelle(r, 10, false), zelle(r, -1, true)};
    }
    for (std::size_t c = 0; c < 3; ++c) daten_.StatistikZellen[7][c] = zelle(7 + c, 8, true);
    spieltage.statistiken[d] = {daten_.StatistikSpieltag, daten_.StatistikGesamt, daten_.SpieltagTore,
                                daten_.StatistikZellen};
}

void SpieltagSeite::baueVorschau(Spieltagsspeicher& spieltage) {
    const int naechster = daten_.Spieltag + 1;
    if (daten_.Spieltag >= SaisonDaten.AnzahlSpieltage || !decltype(Spieltage)::gueltig(naechster)) return;
    int anzahl = 0;
    daten_.VorschauSpiele = spieltage.spiele(naechster, &anzahl);
    if (anzahl == 0) return;
    daten_.VorschauSichtbar = true;
    daten_.VorschauTitel = QStringLiteral("Vorschau ") + QString::number(naechster) + QStringLiteral(". Spieltag");
    for (int k = 1; k <= 12; ++k) {
        const TTabellenSpiel& sp = daten_.VorschauSpiele[static_cast<std::size_t>(k)];
        if (sp.HeimVerein == 0) continue;
        TSeitenZeile zeile;
        zeile.Spieltag = sp.Spieltag;
        if (sp.GastVerein == 0) {
            zeile.Zellen = {QStringLiteral(" "),
                            QStringLiteral("Spielfrei :  ") + spieltage_->vereinsName(sp.HeimVerein),
                            QStringLiteral(" ")};
            zeile.Rot = true;
        } else {
            const bool annulliert = sp.Spielstatus == 2;
            zeile.SpielNummer = sp.SpielNummer;
            zeile.Zellen = {spieltage_->kurzDatum(SpielDatum(sp)), spieltage_->paarung(sp),
                            annulliert ? QStringLiteral("annulliert") : QStringLiteral(" ")};
            zeile.Rot = annulliert;
        }
        daten_.Vorschau.push_back(std::move(zeile));
    }
}

void SpieltagSeite::baueNachholspiele(Spieltagsspeicher& spieltage) {
    const int aktuell = SaisonDaten.AktuellerSpieltag;
    for (int m = 1; m <= aktuell; ++m) {
        if (!spieltage.offenesSpiel(m)) continue;
        const TSpieltagsSpiele& spiele = spieltage.spiele(m);
        for (int k = 1; k <= 12; ++k) {
            const TTabellenSpiel& sp = spiele[static_cast<std::size_t>(k)];
            if (sp.HeimVerein == 0 || sp.GastVerein == 0 || sp.Spielstatus != 0 || sp.Urteilsart != 0) continue;
            if (m == aktuell) {
                // An open match of the current matchday counts as postponed only when its own
                // date lies more than three days after its matchday's; without a date of its
                // own it is not listed.
                const auto eigen = Kalendertag(sp.Datum.q());
                const auto spieltag = Kalendertag(SpieltagsDatum(m));
                if (!eigen || !spieltag || spieltag->daysTo(*eigen) <= 3) continue;
            }
            TSeitenZeile zeile;
            zeile.Spieltag = sp.Spieltag;
            zeile.SpielNummer = sp.SpielNummer;
            zeile.Zellen = {SeitenSpieltag(m), spieltage_->kurzDatum(SpielDatum(sp)), spieltage_->paarung(sp)};
            daten_.Nachholspiele.push_back(std::move(zeile));
        }
    }
    daten_.NachholSichtbar = !daten_.Nachholspiele.empty();
}

void SpieltagSeite::baueVorgezogene(TabellenQuellen& quellen) {
    const std::vector<TTabellenSpiel> spiele = TSpieltagTabelleNeu::VorgezogeneSpieleErmitteln(
        SaisonDaten.AktuellerSpieltag + 1, SaisonDaten.AnzahlSpieltage, quellen);
    for (const TTabellenSpiel& sp : spiele) {
        if (sp.HeimVerein == 0 || sp.GastVerein == 0) continue;
        TSeitenZeile zeile;
        zeile.Spieltag = sp.Spieltag;
        zeile.SpielNummer = sp.SpielNummer;
        zeile.Zellen = {SeitenSpieltag(sp.Spieltag), spieltage_->kurzDatum(SpielDatum(sp)), spieltage_->paarung(sp),
                        Zweistellig(sp.HeimTore) + u':' + QString::number(sp.GastTore)};
        daten_.Vorgezogene.push_back(std::move(zeile));
    }
    daten_.VorgezogenSichtbar = !daten_.Vorgezogene.empty();
}

void SpieltagSeite::baueRelegation(const std::vector<TRelegationsHauptsatz>& saetze) {
    TRelegationsSeite& r = daten_.Relegation;
    const TSaisonDaten& s = SaisonDaten;
    r.Sichtbar = HatText(s.Relegation[1].AndereLigaExt.sv()) || HatText(s.Relegation[2].AndereLigaExt.sv());
    if (!r.Sichtbar) return;
    if (s.Relegation[1].AndereLigaExt == LigaControl.LigaExt) r.Titel = QStringLiteral("Entscheidungsspiel");

    const auto satz = [&saetze](int nummer) -> const TRelegationsHauptsatz* {
        const auto it = std::find_if(saetze.begin(), saetze.end(),
                                     [nummer](const TRelegationsHauptsatz& h) { return h.Spielnummer == nummer; });
        return it == saetze.end() ? nullptr : &*it;
    };
    const QString ligaName = LigaControl.LigaName.q();
    for (int p = 1; p <= 2; ++p) {
        const TRelegationsPaarung& paar = s.Relegation[p];
        const QString andereLiga = LigaNameTextVonExt(paar.AndereLigaExt.sv());
        if (andereLiga.isEmpty()) continue;
        if (saetze.empty()) {
            r.Info[static_cast<std::size_t>(p - 1)] =
                QStringLiteral("Der %1. Platz der %2 spielt gegen den %3. Platz der %4.")
                    .arg(paar.EigenerPlatz)
                    .arg(ligaName)
                    .arg(paar.AndererPlatz)
                    .arg(andereLiga);
            continue;
        }
        QString daten;
        const int hin = p == 1 ? 1001 : 1004;
        for (const int nummer : {hin, hin + 1}) {
            const TRelegationsHauptsatz* h = satz(nummer);
            if (!h || !HatText(h->Datum.sv()) || h->HeimVerein != 0) continue;
            if (nummer == hin + 1 && daten.isEmpty()) continue;
            daten += (daten.isEmpty() ? QString() : QStringLiteral(" und ")) + LangDatum(h->Datum.q());
        }
        if (!daten.isEmpty()) daten += u'\r';
        r.Info[static_cast<std::size_t>(p - 1)] = daten + ligaName + QStringLiteral(" gegen ") + andereLiga;
    }

    const auto name = [](std::uint16_t verein, const PString<3>& ext) {
        if (!HatText(ext.sv()) || ext == LigaControl.LigaExt) return VereinsName(verein);
        return VereinsNameInLiga(verein, LigaNameVonExt(ext.sv()));
    };
    static constexpr std::array<std::array<int, 2>, 4> nummern = {{{1001, 1002}, {1003, 0}, {1004, 1005}, {1006, 0}}};
    for (std::size_t tag = 0; tag < 4; ++tag) {
        for (const int nummer : nummern[tag]) {
            const TRelegationsHauptsatz* h = nummer == 0 ? nullptr : satz(nummer);
            if (!h || h->HeimVerein == 0) continue;
            TSeitenZeile zeile;
            zeile.SpielNummer = static_cast<std::uint16_t>(nummer);
            const QString ergebnis = h->ErgebnisKennung == 1
                                         ? Zweistellig(h->HeimTore) + u':' + QString::number(h->GastTore)
                                         : QString();
            const QString zusatz = h->Elfmeterschiessen != 0 ? QStringLiteral("n.E")
                                   : h->Verlaengerung != 0   ? QStringLiteral("n.V")
                                                             : QString();
            zeile.Zellen = {HatText(h->Datum.sv()) ? KurzDatum(h->Datum.q()) : QString(),
                            name(h->HeimVerein, h->HeimLigaExt) + QStringLiteral(" - ") +
                                name(h->GastVerein, h->GastLigaExt),
                            ergebnis, zusatz};
            r.Grids[tag].push_back(std::move(zeile));
        }
    }
}
