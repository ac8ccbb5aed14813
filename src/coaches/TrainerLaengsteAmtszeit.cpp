#include "coaches/TrainerLaengsteAmtszeit.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <numeric>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "coaches/TrainerAnzeige.h"
#include "coaches/TrainerStationen.h"
#include "core/AuswahlsortierungNachRang.h"
#include "core/BildLookups.h"
#include "core/Cp1252.h"
#include "core/Dateinamen.h"
#include "core/DatumRoutinen.h"
#include "core/LigaAuswahl.h"
#include "core/LigaBackup.h"
#include "core/MannschaftDatei.h"
#include "core/Pfade.h"
#include "core/PersonenDatei.h"
#include "core/PersonenDateiDurchlauf.h"
#include "core/PersonenLookups.h"
#include "core/RecordDatei.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "core/TrainerDatei.h"
#include "core/VereinsLookups.h"
#include "core/ZPfad.h"

namespace {

// Texts compared as the files hold them: by their Windows-1252 character codes.
std::string codes(const QString& text) { return cp1252::vonQString(text); }

bool hatTrainerdatei(const TLiga& liga) {
    const std::optional<QString> datei =
        dateiImVerzeichnis(VonZPfad(liga.DatenPfad.q()), Stammdateiname("Trainer", liga.LigaExt.sv()));
    return datei && pfad::istDatei(*datei);
}

// The coach file of the current league as the terms need it, read in one pass.
struct Stationssatz {
    std::uint16_t TrainerNummer = 0;
    std::uint32_t Erste = 0;  // its stations with a club: Trainerdatei::stationen[Erste, Ende)
    std::uint32_t Ende = 0;
};

struct Trainerdatei {
    std::vector<TTrainerKurz> trainer;        // the coach records, in file order
    std::vector<Stationssatz> saetze;         // the stations records, in file order
    std::vector<TTrainerStation> stationen;   // the slots in use with a club of each, in slot order
};

// Every coach record and every stations record, as the whole-file query ("AlleTrainer") lists
// them: at most 65535 of each, and nothing from the record on that would be coach 65536.
Trainerdatei leseTrainerdatei() {
    Trainerdatei d;
    bool voll = false;
    DurchlaufeTrainerDatei(
        [&d, &voll](const TTrainer& t) {
            if (voll || d.trainer.size() == personendatei::maxAnzahl) {
                voll = true;
                return;
            }
            d.trainer.push_back(TrainerKurz(t));
        },
        [&d, &voll](const TTrainerStationen& s) {
            if (voll || d.saetze.size() == personendatei::maxAnzahl) return;
            Stationssatz& satz = d.saetze.emplace_back();
            satz.TrainerNummer = s.TrainerNummer;
            satz.Erste = static_cast<std::uint32_t>(d.stationen.size());
            FuerBelegteStationen(s, [&d](const TBelegteStation& belegt) {
                if (belegt.Station->VereinsNummer != 0) d.stationen.push_back(*belegt.Station);
            });
            satz.Ende = static_cast<std::uint32_t>(d.stationen.size());
        });
    return d;
}

// The terms already listed, by surname, first name, birth date, start and end: the five stored
// texts joined, each followed by a zero byte, kept in place (at most 69 bytes) in an open
// addressing table, so a station costs no allocation.
class BekannteAmtszeiten {
public:
    // False when the term was listed before; otherwise lists it.
    bool neu(std::initializer_list<std::string_view> teile) {
        Schluessel k{};
        for (const std::string_view teil : teile) {
            std::memcpy(k.bytes.data() + k.laenge, teil.data(), teil.size());
            k.laenge = static_cast<std::uint8_t>(k.laenge + teil.size() + 1);
        }
        const std::size_t hash = std::hash<std::string_view>()(std::string_view(k.bytes.data(), k.laenge));
        if (2 * (schluessel_.size() + 1) > plaetze_.size()) wachse(std::max<std::size_t>(64, 4 * schluessel_.size()));
        std::size_t p = hash & (plaetze_.size() - 1);
        while (plaetze_[p] != 0) {
            const std::size_t i = plaetze_[p] - 1;
            if (hashes_[i] == hash && schluessel_[i].laenge == k.laenge &&
                std::memcmp(schluessel_[i].bytes.data(), k.bytes.data(), k.laenge) == 0)
                return false;
            p = (p + 1) & (plaetze_.size() - 1);
        }
        schluessel_.push_back(k);
        hashes_.push_back(hash);
        plaetze_[p] = static_cast<std::uint32_t>(schluessel_.size());
        return true;
    }

    void reserve(std::size_t n) {
        schluessel_.reserve(n);
        hashes_.reserve(n);
        if (2 * n > plaetze_.size()) wachse(2 * n);
    }

private:
    // Surname 25, first name 15, birth date, start and end 8 each, and five separators.
    struct Schluessel {
        std::array<char, 72> bytes;
        std::uint8_t laenge;
    };

    void wachse(std::size_t mindestens) {
        std::size_t groesse = 64;
        while (groesse < mindestens) groesse *= 2;
        plaetze_.assign(groesse, 0);
        for (std::size_t i = 0; i < schluessel_.size(); ++i) {
            std::size_t p = hashes_[i] & (groesse - 1);
            while (plaetze_[p] != 0) p = (p + 1) & (groesse - 1);
            plaetze_[p] = static_cast<std::uint32_t>(i + 1);
        }
    }

    std::vector<Schluessel> schluessel_;
    std::vector<std::size_t> hashes_;
    std::vector<std::uint32_t> plaetze_;  // 0 free, else the listed term's index + 1
};

// Puts the elements of `liste` in the order `folge` names (place k takes the element that was at
// folge[k]), moving each once along the cycles of the order.
template <typename T>
void ordneUm(std::vector<T>& liste, const std::vector<std::size_t>& folge) {
    std::vector<char> fertig(liste.size(), 0);
    for (std::size_t start = 0; start < liste.size(); ++start) {
        if (fertig[start] || folge[start] == start) continue;
        T halter = std::move(liste[start]);
        std::size_t k = start;
        while (folge[k] != start) {
            liste[k] = std::move(liste[folge[k]]);
            fertig[k] = 1;
            k = folge[k];
        }
        liste[k] = std::move(halter);
        fertig[k] = 1;
    }
}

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

QDate AmtszeitDatum(const QString& datum) {
    if (datum.size() == 4) {
        if (!std::all_of(datum.begin(), datum.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) return {};
        return QDate(datum.toInt(), 1, 1);
    }
    return StationsDatum(datum);
}

void TrainerLaengsteAmtszeit::Ermittle() {
    SammleStationen();
    if (amtszeiten_.empty()) {
        WaehleAnzeige(modus_);
        return;
    }
    SortiereNachName();
    FasseZusammen();
    SortiereNachDauer();
    WaehleAnzeige(modus_);
}

void TrainerLaengsteAmtszeit::SammleStationen(const std::function<void(int, int)>& fortschritt) {
    amtszeiten_.clear();
    gezeigt_.clear();
    KontextWache wache;
    const QString eigeneExt = LigaControl.StammExt.q();
    // A term already listed, by surname, first name, birth date, start and end.
    BekannteAmtszeiten bekannt;
    const std::size_t anzahlLigen = LigenInListe();
    for (std::size_t l = 1; l <= anzahlLigen; ++l) {
        if (fortschritt) fortschritt(static_cast<int>(l), static_cast<int>(anzahlLigen));
        const TLiga liga = LigaListe[l];
        // One league is one operation of the file layer: each of its directories is looked at once.
        const pfad::Vorgang vorgang;
        if (!hatTrainerdatei(liga)) continue;
        WaehleLigaNachExt(liga.LigaExt.sv());
        ClearMannschaften();
        LadeMannschaften();
        Trainerdatei datei = leseTrainerdatei();
        if (!datei.trainer.empty()) TrainerBilderSetzen(std::span<TTrainerKurz>(datei.trainer));
        // The stations records of each coach number, in file order: (number, record) pairs sorted.
        std::vector<std::pair<std::uint16_t, std::uint32_t>> nachNummer;
        nachNummer.reserve(datei.saetze.size());
        for (std::uint32_t s = 0; s < datei.saetze.size(); ++s)
            nachNummer.emplace_back(datei.saetze[s].TrainerNummer, s);
        std::sort(nachNummer.begin(), nachNummer.end());
        const QString ligaName = LigaControl.LigaName.q();
        std::unordered_map<std::uint16_t, QString> vereinsNamen;
        const std::uint8_t eigene = LigaControl.StammExt.q() == eigeneExt ? 1 : 0;
        amtszeiten_.reserve(amtszeiten_.size() + datei.stationen.size());
        bekannt.reserve(amtszeiten_.size() + datei.stationen.size());
        for (const TTrainerKurz& t : datei.trainer) {
            const auto [von, bis] = std::equal_range(nachNummer.begin(), nachNummer.end(),
                                                     std::pair<std::uint16_t, std::uint32_t>(t.TrainerNummer, 0),
                                                     [](const auto& a, const auto& b) { return a.first < b.first; });
            // The coach's texts, made once and shared by his terms.
            std::optional<TAmtszeitEintrag> person;
            for (auto s = von; s != bis; ++s) {
                const Stationssatz& satz = datei.saetze[s->second];
                for (std::uint32_t k = satz.Erste; k < satz.Ende; ++k) {
                    const TTrainerStation& st = datei.stationen[k];
                    if (!bekannt.neu({t.Nachname.sv(), t.Vorname.sv(), t.Geburtsdatum.sv(), st.Beginn.sv(),
                                      st.Ende.sv()}))
                        continue;
                    if (!person) {
                        person.emplace();
                        person->TrainerNummer = t.TrainerNummer;
                        person->Nachname = t.Nachname.q();
                        person->Vorname = t.Vorname.q();
                        person->Spitzname = t.Spitzname.q();
                        person->Geburtsdatum = t.Geburtsdatum.q();
                        person->Bild = t.Bild.q();
                        person->Nationalitaet = t.Nationalitaet.q();
                        person->LigaName = ligaName;
                        person->EigeneLiga = eigene;
                    }
                    TAmtszeitEintrag& e = amtszeiten_.emplace_back(*person);
                    e.Beginn = st.Beginn.q();
                    e.Ende = st.Ende.q();
                    auto verein = vereinsNamen.find(st.VereinsNummer);
                    if (verein == vereinsNamen.end())
                        verein = vereinsNamen.emplace(st.VereinsNummer, VereinsName(st.VereinsNummer)).first;
                    e.Verein = verein->second;
                    e.Funktion = st.Trainerfunktion;
                }
            }
        }
    }
    wache.beende();
}

void TrainerLaengsteAmtszeit::SortiereNachName() {
    // The 41 characters of surname (25), birth date (8) and start (8), compared as the files
    // hold them, byte by byte: packed eight to a number, the first byte highest, so that the
    // numbers compare as the bytes do.
    using Schluessel = std::array<std::uint64_t, 6>;
    std::vector<Schluessel> schluessel(amtszeiten_.size());
    for (std::size_t i = 0; i < amtszeiten_.size(); ++i) {
        const TAmtszeitEintrag& e = amtszeiten_[i];
        std::array<unsigned char, 48> k{};
        std::fill(k.begin(), k.begin() + 41, static_cast<unsigned char>(' '));
        std::size_t stelle = 0;
        const auto schreibe = [&k, &stelle](const QString& text, std::size_t breite) {
            const qsizetype n = std::min<qsizetype>(text.size(), static_cast<qsizetype>(breite));
            for (qsizetype j = 0; j < n; ++j) {
                k[stelle + static_cast<std::size_t>(j)] =
                    static_cast<unsigned char>(cp1252::vonUnicode(text.at(j).unicode()));
            }
            stelle += breite;
        };
        schreibe(e.Nachname, 25);
        schreibe(e.Geburtsdatum, 8);
        schreibe(e.Beginn, 8);
        for (std::size_t w = 0; w < schluessel[i].size(); ++w) {
            std::uint64_t zahl = 0;
            for (std::size_t b = 0; b < 8; ++b) zahl = (zahl << 8) | k[8 * w + b];
            schluessel[i][w] = zahl;
        }
    }
    std::vector<std::size_t> reihe(amtszeiten_.size());
    std::iota(reihe.begin(), reihe.end(), std::size_t{0});
    std::stable_sort(reihe.begin(), reihe.end(),
                     [&schluessel](std::size_t a, std::size_t b) { return schluessel[a] < schluessel[b]; });
    ordneUm(amtszeiten_, reihe);
}

void TrainerLaengsteAmtszeit::FasseZusammen() {
    for (std::size_t i = 0; i + 1 < amtszeiten_.size(); ++i) {
        TAmtszeitEintrag& a = amtszeiten_[i];
        TAmtszeitEintrag& b = amtszeiten_[i + 1];
        if (a.Nachname != b.Nachname || a.Vorname != b.Vorname || a.Verein != b.Verein) continue;
        const QDate ende = AmtszeitDatum(a.Ende);
        const QDate beginn = AmtszeitDatum(b.Beginn);
        if (!ende.isValid() || !beginn.isValid() || ende.addDays(1) != beginn) continue;
        a.Status = 'D';
        b.Beginn = a.Beginn;
        if (a.EigeneLiga == 1) b.EigeneLiga = 1;
    }
    for (TAmtszeitEintrag& e : amtszeiten_) {
        e.Dauer = e.Status == 'A' ? Amtsdauer(e.Beginn, e.Ende, heute_) : TAmtsdauer{};
    }
}

void TrainerLaengsteAmtszeit::SortiereNachDauer() {
    // The places are sorted by the lengths alone, then the terms are moved once into their order.
    std::vector<TAmtsdauer> dauer;
    dauer.reserve(amtszeiten_.size());
    for (const TAmtszeitEintrag& e : amtszeiten_) dauer.push_back(e.Dauer);
    std::vector<std::size_t> folge(amtszeiten_.size());
    std::iota(folge.begin(), folge.end(), std::size_t{0});
    auswahlSortiereNachRang(folge, [&dauer](std::size_t spaeter, std::size_t bisher) {
        const TAmtsdauer& a = dauer[spaeter];
        const TAmtsdauer& b = dauer[bisher];
        if (a.Jahre != b.Jahre) return a.Jahre > b.Jahre;
        if (a.Monate != b.Monate) return a.Monate > b.Monate;
        return a.Tage > b.Tage;
    });
    ordneUm(amtszeiten_, folge);
}

void TrainerLaengsteAmtszeit::WaehleAnzeige(int modus) {
    modus_ = modus;
    gezeigt_.clear();
    for (const TAmtszeitEintrag& e : amtszeiten_) {
        if (static_cast<int>(gezeigt_.size()) >= HoechstensGezeigt) break;
        if (e.Status != 'A' || (modus == 1 && e.EigeneLiga != 1)) continue;
        gezeigt_.push_back(e);
    }
}

TAmtszeitEintrag TrainerLaengsteAmtszeit::HoleZeile(int k) const {
    if (k < 1 || k > static_cast<int>(gezeigt_.size())) return {};
    return gezeigt_[static_cast<std::size_t>(k - 1)];
}

std::vector<QStringList> TrainerLaengsteAmtszeit::Zellen() const {
    std::vector<QStringList> zellen;
    zellen.reserve(gezeigt_.size());
    int rang = 0;
    for (const TAmtszeitEintrag& e : gezeigt_) {
        ++rang;
        const QString nummer = QString::number(rang) + u'.';
        zellen.push_back({rang < 10 ? QStringLiteral("  ") + nummer : nummer, AmtszeitName(e), QString(), e.Verein,
                          TrainerFunktionText(e.Funktion), ZeitraumText(e.Beginn, e.Ende),
                          AmtsdauerText(e.Dauer).left(30)});
    }
    return zellen;
}
