#include "coaches/TrainerLaengsteAmtszeit.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <numeric>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "coaches/AmtszeitSortierung.h"
#include "coaches/AmtszeitTrainerdateien.h"
#include "coaches/BekannteAmtszeiten.h"
#include "coaches/Listenplatz.h"
#include "coaches/TrainerAnzeige.h"
#include "core/BildLookups.h"
#include "core/Bytes.h"
#include "core/Cp1252.h"
#include "core/Dateinamen.h"
#include "core/DatumRoutinen.h"
#include "core/IoFehler.h"
#include "core/LigaAuswahl.h"
#include "core/LigaBackup.h"
#include "core/MannschaftDatei.h"
#include "core/Pfade.h"
#include "core/PersonenDatei.h"
#include "core/PersonenLookups.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "core/TrainerDatei.h"
#include "core/VereinsLookups.h"

using namespace amtszeit;

namespace {

// Texts compared as the files hold them: by their Windows-1252 character codes.
std::string codes(const QString& text) { return cp1252::vonQString(text); }

}  // namespace

QStringList AmtszeitTitel() {
    return {QStringLiteral(" "),         QStringLiteral("Name"),     QStringLiteral(" Nat."),
            QStringLiteral("Verein"),    QStringLiteral("Tätigkeit"), QStringLiteral("Zwischen"),
            QStringLiteral("Zeitraum")};
}

QString AmtszeitName(const TAmtszeitEintrag& e) {
    TTrainer t{};
    t.Nachname = codes(e.Nachname);
    t.Vorname = codes(e.Vorname);
    t.Spitzname = codes(e.Spitzname);
    return TrainerNamensText(t);
}

namespace {

// A term's date of the joining rule, from the stored bytes.
QDate amtszeitDatum(std::string_view datum) {
    if (datum.size() == 4) {
        if (!std::all_of(datum.begin(), datum.end(), [](char c) { return c >= '0' && c <= '9'; })) return {};
        return QDate((datum[0] - '0') * 1000 + (datum[1] - '0') * 100 + (datum[2] - '0') * 10 + (datum[3] - '0'), 1, 1);
    }
    return StationsDatumGespeichert(datum);
}

}  // namespace

QDate AmtszeitDatum(const QString& datum) { return amtszeitDatum(cp1252::vonQString(datum)); }

void TrainerLaengsteAmtszeit::Ermittle() {
    SammleStationen();
    if (terme_.empty()) {
        WaehleAnzeige(modus_);
        return;
    }
    SortiereNachName();
    FasseZusammen();
    SortiereNachDauer();
    WaehleAnzeige(modus_);
}

void TrainerLaengsteAmtszeit::SammleStationen(const std::function<void(int, int)>& fortschritt) {
    gezeigt_.clear();
    eintraegeGueltig_ = false;
    personen_.clear();
    ligaNamen_.clear();
    vereinsNamen_.clear();
    terme_.clear();
    const int tiefe = LigaControlTiefe();
    KontextWache wache;
    const QString eigeneExt = LigaControl.StammExt.q();
    // The club file the guard's reload reads back at the end (the open context's). A league whose
    // clubs are in that file names them from the reloaded list, so that the file is read once;
    // not when the context could not be pushed (nothing is reloaded then).
    const bool neuGeladen = LigaControlTiefe() > tiefe;
    const QString offenerStammPfad = LigaControl.StammPfad;
    const std::string offeneStammExt(LigaControl.StammExt.sv());
    // The terms whose clubs are named after the reload: their places and club numbers.
    std::vector<std::pair<std::uint32_t, std::uint16_t>> nachDemNeuladen;
    // A term already listed, by surname, first name, birth date, start and end.
    BekannteAmtszeiten bekannt;
    // The clubs' names, each once over all leagues: the joining rule compares them.
    std::unordered_map<std::string, std::uint32_t> vereinNachName;
    // Each league's coach file, read into the same lists and piece of memory.
    Trainerdatei datei;
    Satzpuffer puffer;
    // A league's clubs by number, in vereinsNamen_, sized as its stations need.
    constexpr std::uint32_t Keiner = std::numeric_limits<std::uint32_t>::max();
    std::vector<std::uint32_t> vereine;
    // Club `nummer` of the clubs in Mannschaften, by its name in vereinsNamen_, looked up once.
    const auto verein = [&](std::uint16_t nummer) {
        if (nummer >= vereine.size()) vereine.resize(nummer + 1u, Keiner);
        std::uint32_t& v = vereine[nummer];
        if (v == Keiner) {
            QString name = VereinsName(nummer);
            const auto [gleich, neu] =
                vereinNachName.try_emplace(codes(name), static_cast<std::uint32_t>(vereinsNamen_.size()));
            if (neu) vereinsNamen_.push_back(std::move(name));
            v = gleich->second;
        }
        return v;
    };
    const std::size_t anzahlLigen = LigenInListe();
    // Whether a league named its clubs after the reload: their file was not read on the way.
    bool verschoben = false;
    try {
        for (std::size_t l = 1; l <= anzahlLigen; ++l) {
            if (fortschritt) fortschritt(static_cast<int>(l), static_cast<int>(anzahlLigen));
            const TLiga liga = LigaListe[l];
            // One league is one operation of the file layer: each of its directories is looked at
            // once.
            const pfad::Vorgang vorgang;
            // The coach file, the club file and the picture stores are those of the league chosen by
            // this league's extension (the guard gives the open context back); its picture
            // directories are never looked at here. When that league is this one, its data
            // directory is the one just chosen.
            const bool dieseLiga = ersteMitExt(l);
            WaehleLigaNachExt(liga.LigaExt.sv(), LigaWahl::OhneBilder);
            const QString verzeichnis = dieseLiga ? LigaControl.DatenPfad : datenPfad(liga);
            const std::optional<QString> trainerdatei = trainerdateiIn(liga, verzeichnis);
            if (!trainerdatei) continue;
            // A league that is its own linked league reads the coach file it keeps: opening it tells
            // whether it is a regular file (an error of the opening comes after the club file is
            // read, as from opening it there). Another league reads that of its linked league when
            // it keeps a coach file of its own.
            const bool eigeneDatei = dieseLiga && LigaControl.StammExt.sv() == LigaControl.LigaExt.sv();
            GeoeffneteTrainerdatei geoeffnet;
            if (eigeneDatei) {
                geoeffnet = oeffneFallsDatei(*trainerdatei);
                if (!geoeffnet.datei && !geoeffnet.fehler) continue;
            } else if (!pfad::istDatei(*trainerdatei)) {
                continue;
            }
            // The clubs of the league: its club file found in the listing this operation checked and
            // opened along its path (no other file of its directory is opened here), unless the
            // reload reads that file anyway.
            const bool vereineNachDemNeuladen = neuGeladen && LigaControl.StammPfad == offenerStammPfad &&
                                                LigaControl.StammExt.sv() == offeneStammExt;
            verschoben = verschoben || vereineNachDemNeuladen;
            ClearMannschaften();
            if (!vereineNachDemNeuladen) {
                const std::optional<QString> vereinsdatei =
                    dateiImVerzeichnis(LigaControl.StammPfad, Stammdateiname("Mannschaft", LigaControl.StammExt.sv()));
                if (vereinsdatei) LadeMannschaftenAus(*vereinsdatei, Mannschaften);
            }
            if (geoeffnet.fehler) std::rethrow_exception(geoeffnet.fehler);
            leseTrainerdatei(datei, puffer,
                             eigeneDatei ? std::move(geoeffnet.datei)
                                         : personendatei::oeffneZumLesen("Trainer", sizeof(TTrainer)));
            if (!datei.trainer.empty()) TrainerBilderSetzen(std::span<TTrainerKurz>(datei.trainer));
            const auto ligaNummer = static_cast<std::uint32_t>(ligaNamen_.size());
            ligaNamen_.push_back(LigaControl.LigaName.q());
            // The clubs of this league's file by number (Keiner: not looked up yet).
            vereine.clear();
            const std::uint8_t eigene = LigaControl.StammExt.q() == eigeneExt ? 1 : 0;
            // Room made as if each league still to come held as many coaches and stations as this
            // one, so that the tables are seldom made anew on the way.
            const std::size_t bisZumEnde = anzahlLigen - l + 1;
            bekannt.reserve(datei.trainer.size() * bisZumEnde, terme_.size() + datei.stationen.size() * bisZumEnde);
            platzFuer(terme_, terme_.size() + datei.stationen.size() * bisZumEnde);
            platzFuer(personen_, personen_.size() + datei.trainer.size() * bisZumEnde);
            const std::vector<Stationsplatz>& plaetze = datei.stationen;
            // Where the slots of the coach before ended: where the next coach's begin when the
            // coaches lie in the order of their slots.
            std::size_t weiter = 0;
            for (const TTrainerKurz& t : datei.trainer) {
                const std::uint16_t nummer = t.TrainerNummer;
                std::size_t von = weiter;
                const bool davor = von < plaetze.size() && plaetze[von].nummer < nummer;
                const bool dahinter = von > 0 && plaetze[von - 1].nummer >= nummer;
                if (davor || dahinter) {
                    von = static_cast<std::size_t>(
                        std::lower_bound(plaetze.begin(), plaetze.end(), nummer, NachNummer{}) - plaetze.begin());
                }
                std::size_t bis = von;
                while (bis < plaetze.size() && plaetze[bis].nummer == nummer) ++bis;
                weiter = bis;
                if (von == bis) continue;
                bekannt.waehle(t.Nachname.sv(), t.Vorname.sv(), t.Geburtsdatum.sv());
                // The coach, listed with his first term.
                std::optional<std::uint32_t> person;
                for (std::size_t s = von; s != bis; ++s) {
                    const TTrainerStation& st = plaetze[s].station;
                    if (!bekannt.neu(st.Beginn.sv(), st.Ende.sv())) continue;
                    if (!person) {
                        person = static_cast<std::uint32_t>(personen_.size());
                        personen_.push_back({t, ligaNummer});
                    }
                    if (vereineNachDemNeuladen) {
                        nachDemNeuladen.emplace_back(static_cast<std::uint32_t>(terme_.size()), st.VereinsNummer);
                    }
                    Term& e = terme_.emplace_back();
                    e.Person = *person;
                    e.Verein = vereineNachDemNeuladen ? Keiner : verein(st.VereinsNummer);
                    e.Beginn = st.Beginn;
                    e.Ende = st.Ende;
                    e.Funktion = st.Trainerfunktion;
                    e.EigeneLiga = eigene;
                }
            }
        }
    } catch (const IoFehler&) {
        // The club file a league left to the reload would have been read before this error: an
        // error of its own comes first.
        if (verschoben) LadeMannschaftenVon(offenerStammPfad, offeneStammExt, Mannschaften);
        throw;
    }
    wache.beende();
    // Mannschaften now holds the open context's clubs again.
    vereine.clear();
    for (const auto& [platz, nummer] : nachDemNeuladen) terme_[platz].Verein = verein(nummer);
}

void TrainerLaengsteAmtszeit::SortiereNachName() {
    geaendert();
    // The 41 characters of surname (25), birth date (8) and start (8), compared as the files
    // hold them, byte by byte (blanks after a shorter text). The first 33 are the coach's: the
    // coaches are ordered by them once (equal texts next to each other in the order they were
    // listed), so that a term's key is its coach's place in that order and its start, packed
    // eight bytes to a number, the first byte highest. The numbers are taken straight from the
    // stored fields, eight bytes at a time.
    using Personenschluessel = std::array<std::uint64_t, 5>;
    std::vector<Personenschluessel> schluessel(personen_.size());
    // The coaches by their keys, equal keys in the order they were listed.
    std::vector<Paar> personen(personen_.size());
    for (std::size_t p = 0; p < personen_.size(); ++p) {
        const TTrainerKurz& t = personen_[p].Trainer;
        const std::size_t n = t.Nachname.size();
        const std::uint64_t geburt = blankGefuellt(t.Geburtsdatum.zeichen, t.Geburtsdatum.size());
        const std::uint64_t letztes = n > 24 ? static_cast<unsigned char>(t.Nachname.zeichen[24]) : ' ';
        // Bytes 24 to 39 of the key: the surname's last, the birth date's eight, seven zeros.
        schluessel[p] = {erstesByteHoechstes(blankGefuellt(t.Nachname.zeichen, n)),
                         erstesByteHoechstes(blankGefuellt(t.Nachname.zeichen + 8, n > 8 ? n - 8 : 0)),
                         erstesByteHoechstes(blankGefuellt(t.Nachname.zeichen + 16, n > 16 ? n - 16 : 0)),
                         erstesByteHoechstes(letztes | (geburt << 8)), erstesByteHoechstes(geburt >> 56)};
        personen[p] = {schluessel[p][0], static_cast<std::uint32_t>(p)};
    }
    std::vector<Paar> hilfe;
    sortiereNachWorten(std::span<Paar>(personen), 0, schluessel, hilfe);
    const auto gleich = [&](std::size_t k) {
        return schluessel[personen[k - 1].second] == schluessel[personen[k].second];
    };
    std::vector<std::uint64_t> beginn(terme_.size());
    for (std::size_t i = 0; i < terme_.size(); ++i) {
        beginn[i] = erstesByteHoechstes(blankGefuellt(terme_[i].Beginn.zeichen, terme_[i].Beginn.size()));
    }
    std::vector<std::size_t> folge(terme_.size());
    // As collected, each coach's terms lie together, the coaches in the order they were listed:
    // then the terms of the coaches of one key, gathered in that order, are in the order they
    // were found and need only be ordered by their start.
    const bool gesammelt = std::is_sorted(terme_.begin(), terme_.end(),
                                          [](const Term& a, const Term& b) { return a.Person < b.Person; });
    if (gesammelt) {
        std::vector<std::size_t> anfang(personen_.size() + 1, 0);
        for (const Term& t : terme_) ++anfang[t.Person + 1];
        std::partial_sum(anfang.begin(), anfang.end(), anfang.begin());
        std::size_t f = 0;
        for (std::size_t k = 0; k < personen.size();) {
            const std::size_t gruppe = f;
            do {
                const std::uint32_t p = personen[k].second;
                for (std::size_t i = anfang[p]; i < anfang[p + 1]; ++i) folge[f++] = i;
                ++k;
            } while (k < personen.size() && gleich(k));
            sortiereNachBeginn(std::span<std::size_t>(folge).subspan(gruppe, f - gruppe), beginn);
        }
    } else {
        std::vector<std::uint64_t> personenRang(personen_.size(), 0);
        for (std::size_t k = 1; k < personen.size(); ++k) {
            const std::uint64_t vorher = personenRang[personen[k - 1].second];
            personenRang[personen[k].second] = gleich(k) ? vorher : vorher + 1;
        }
        // Equal keys keep their order: the place breaks the tie, so an ordinary sort is stable here.
        struct Schluessel {
            std::uint64_t person;
            std::uint64_t beginn;
            std::uint32_t platz;
            bool operator<(const Schluessel& b) const {
                if (person != b.person) return person < b.person;
                if (beginn != b.beginn) return beginn < b.beginn;
                return platz < b.platz;
            }
        };
        std::vector<Schluessel> reihe(terme_.size());
        for (std::size_t i = 0; i < terme_.size(); ++i) {
            reihe[i] = {personenRang[terme_[i].Person], beginn[i], static_cast<std::uint32_t>(i)};
        }
        std::sort(reihe.begin(), reihe.end());
        for (std::size_t i = 0; i < reihe.size(); ++i) folge[i] = reihe[i].platz;
    }
    ordneUm(terme_, folge);
}

void TrainerLaengsteAmtszeit::FasseZusammen() {
    geaendert();
    for (std::size_t i = 0; i + 1 < terme_.size(); ++i) {
        Term& a = terme_[i];
        Term& b = terme_[i + 1];
        if (a.Verein != b.Verein) continue;
        if (a.Person != b.Person) {
            const TTrainerKurz& ta = personen_[a.Person].Trainer;
            const TTrainerKurz& tb = personen_[b.Person].Trainer;
            if (ta.Nachname.sv() != tb.Nachname.sv() || ta.Vorname.sv() != tb.Vorname.sv()) continue;
        }
        const QDate ende = amtszeitDatum(a.Ende.sv());
        const QDate beginn = amtszeitDatum(b.Beginn.sv());
        if (!ende.isValid() || !beginn.isValid() || ende.addDays(1) != beginn) continue;
        a.Status = 'D';
        b.Beginn = a.Beginn;
        if (a.EigeneLiga == 1) b.EigeneLiga = 1;
    }
    const AmtsdauerBis amtsdauer(heute_);
    for (Term& e : terme_) e.Dauer = e.Status == 'A' ? amtsdauer(e.Beginn.sv(), e.Ende.sv()) : TAmtsdauer{};
}

void TrainerLaengsteAmtszeit::SortiereNachDauer() {
    geaendert();
    if (terme_.size() < 2) return;
    // The lengths are ranked (longest first, equal lengths one rank), the exchanges of the
    // selection sort are followed on the ranks, then the terms are moved once into their order.
    // A length is packed into one number that orders as years, months and days do: each part
    // counted from the least of its kind, in as many steps as its kind spans, so that the usual
    // lengths take two bytes and the sort by bytes two passes. Where a part lies outside -2^20
    // to 2^20 - 1 (so that the three spans might not fit one number), lengths are compared
    // part by part.
    constexpr int Grenze = 1 << 20;
    const auto passt = [](int teil) { return teil >= -Grenze && teil < Grenze; };
    const bool gepackt = std::all_of(terme_.begin(), terme_.end(), [&passt](const Term& e) {
        return passt(e.Dauer.Jahre) && passt(e.Dauer.Monate) && passt(e.Dauer.Tage);
    });
    std::vector<std::pair<std::uint64_t, std::uint32_t>> laengen(terme_.size());
    if (gepackt) {
        std::array<int, 3> kleinstes{Grenze, Grenze, Grenze};
        std::array<int, 3> groesstes{-Grenze, -Grenze, -Grenze};
        for (const Term& e : terme_) {
            const std::array<int, 3> teile{e.Dauer.Jahre, e.Dauer.Monate, e.Dauer.Tage};
            for (std::size_t k = 0; k < 3; ++k) {
                kleinstes[k] = std::min(kleinstes[k], teile[k]);
                groesstes[k] = std::max(groesstes[k], teile[k]);
            }
        }
        // Each span is at most 2^21, their product at most 2^63.
        const auto spanne = [&](std::size_t k) { return static_cast<std::uint64_t>(groesstes[k] - kleinstes[k]) + 1; };
        const std::uint64_t monate = spanne(1);
        const std::uint64_t tage = spanne(2);
        for (std::size_t i = 0; i < terme_.size(); ++i) {
            const TAmtsdauer& d = terme_[i].Dauer;
            const auto teil = [&](int wert, std::size_t k) { return static_cast<std::uint64_t>(wert - kleinstes[k]); };
            const std::uint64_t zahl = (teil(d.Jahre, 0) * monate + teil(d.Monate, 1)) * tage + teil(d.Tage, 2);
            // Longest first: the packed number is turned round.
            laengen[i] = {~zahl, static_cast<std::uint32_t>(i)};
        }
    } else {
        for (std::size_t i = 0; i < terme_.size(); ++i) laengen[i] = {0, static_cast<std::uint32_t>(i)};
    }
    const auto laenger = [this](std::uint32_t a, std::uint32_t b) {
        const TAmtsdauer& x = terme_[a].Dauer;
        const TAmtsdauer& y = terme_[b].Dauer;
        return std::tie(x.Jahre, x.Monate, x.Tage) > std::tie(y.Jahre, y.Monate, y.Tage);
    };
    if (gepackt) {
        sortiereNachSchluessel(laengen);
    } else {
        std::sort(laengen.begin(), laengen.end(), [&laenger](const auto& a, const auto& b) {
            if (laenger(a.second, b.second)) return true;
            return !laenger(b.second, a.second) && a.second < b.second;
        });
    }
    // The lengths' ranks, each with its places in ascending order.
    std::vector<std::uint32_t> rang(terme_.size(), 0);
    std::vector<std::size_t> rangAnfang;  // rank r's places: laengen[rangAnfang[r], rangAnfang[r + 1])
    for (std::size_t k = 0; k < laengen.size(); ++k) {
        const bool neuerRang = k == 0 || (gepackt ? laengen[k - 1].first != laengen[k].first
                                                  : laenger(laengen[k - 1].second, laengen[k].second));
        if (neuerRang) rangAnfang.push_back(k);
        rang[laengen[k].second] = static_cast<std::uint32_t>(rangAnfang.size() - 1);
    }
    rangAnfang.push_back(laengen.size());
    ordneUm(terme_, auswahlFolge(laengen, rangAnfang, rang));
}

TAmtszeitEintrag TrainerLaengsteAmtszeit::eintrag(const Term& t) const {
    const Person& p = personen_[t.Person];
    TAmtszeitEintrag e;
    e.Status = t.Status;
    e.TrainerNummer = p.Trainer.TrainerNummer;
    e.Nachname = p.Trainer.Nachname.q();
    e.Vorname = p.Trainer.Vorname.q();
    e.Spitzname = p.Trainer.Spitzname.q();
    e.Geburtsdatum = p.Trainer.Geburtsdatum.q();
    e.Bild = p.Trainer.Bild.q();
    e.Nationalitaet = p.Trainer.Nationalitaet.q();
    e.Beginn = t.Beginn.q();
    e.Ende = t.Ende.q();
    e.Verein = vereinsNamen_[t.Verein];
    e.LigaName = ligaNamen_[p.Liga];
    e.EigeneLiga = t.EigeneLiga;
    e.Dauer = t.Dauer;
    e.Funktion = t.Funktion;
    return e;
}

const std::vector<TAmtszeitEintrag>& TrainerLaengsteAmtszeit::Amtszeiten() const {
    if (!eintraegeGueltig_) {
        eintraege_.clear();
        eintraege_.reserve(terme_.size());
        for (const Term& t : terme_) eintraege_.push_back(eintrag(t));
        eintraegeGueltig_ = true;
    }
    return eintraege_;
}

void TrainerLaengsteAmtszeit::geaendert() { eintraegeGueltig_ = false; }

void TrainerLaengsteAmtszeit::WaehleAnzeige(int modus) {
    modus_ = modus;
    gezeigt_.clear();
    constexpr auto hoechstens = static_cast<std::size_t>(HoechstensGezeigt);
    for (std::size_t i = 0; i < terme_.size() && gezeigt_.size() < hoechstens; ++i) {
        const Term& t = terme_[i];
        if (t.Status != 'A' || (modus == 1 && t.EigeneLiga != 1)) continue;
        gezeigt_.push_back(eintrag(t));
    }
}

TAmtszeitEintrag TrainerLaengsteAmtszeit::HoleZeile(int k) const {
    const std::vector<TAmtszeitEintrag>& gezeigt = Gezeigte();
    if (k < 1 || k > static_cast<int>(gezeigt.size())) return {};
    return gezeigt[static_cast<std::size_t>(k - 1)];
}

std::vector<QStringList> TrainerLaengsteAmtszeit::Zellen() const {
    std::vector<QStringList> zellen;
    const std::vector<TAmtszeitEintrag>& gezeigt = Gezeigte();
    zellen.reserve(gezeigt.size());
    int rang = 0;
    for (const TAmtszeitEintrag& e : gezeigt) {
        ++rang;
        const QString nummer = QString::number(rang) + u'.';
        zellen.push_back({rang < 10 ? QStringLiteral("  ") + nummer : nummer, AmtszeitName(e), QString(), e.Verein,
                          TrainerFunktionText(e.Funktion), ZeitraumText(e.Beginn, e.Ende),
                          AmtsdauerText(e.Dauer).left(30)});
    }
    return zellen;
}
