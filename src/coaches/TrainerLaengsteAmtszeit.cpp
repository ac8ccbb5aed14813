#include "coaches/TrainerLaengsteAmtszeit.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <numeric>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>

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
            for (const TBelegteStation& belegt : BelegteStationen(s)) {
                if (belegt.Station->VereinsNummer != 0) d.stationen.push_back(*belegt.Station);
            }
            satz.Ende = static_cast<std::uint32_t>(d.stationen.size());
        });
    return d;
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
    std::unordered_set<std::string> bekannt;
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
        bekannt.reserve(bekannt.size() + datei.stationen.size());
        std::string schluessel;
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
                    schluessel.clear();
                    for (const std::string_view teil : {t.Nachname.sv(), t.Vorname.sv(), t.Geburtsdatum.sv(),
                                                        st.Beginn.sv(), st.Ende.sv()}) {
                        schluessel.append(teil);
                        schluessel.push_back('\0');
                    }
                    if (!bekannt.insert(schluessel).second) continue;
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
    // hold them, byte by byte.
    using Schluessel = std::array<char, 41>;
    std::vector<Schluessel> schluessel(amtszeiten_.size());
    for (std::size_t i = 0; i < amtszeiten_.size(); ++i) {
        const TAmtszeitEintrag& e = amtszeiten_[i];
        Schluessel& k = schluessel[i];
        k.fill(' ');
        std::size_t stelle = 0;
        const auto schreibe = [&k, &stelle](const QString& text, std::size_t breite) {
            const qsizetype n = std::min<qsizetype>(text.size(), static_cast<qsizetype>(breite));
            for (qsizetype j = 0; j < n; ++j)
                k[stelle + static_cast<std::size_t>(j)] = cp1252::vonUnicode(text.at(j).unicode());
            stelle += breite;
        };
        schreibe(e.Nachname, 25);
        schreibe(e.Geburtsdatum, 8);
        schreibe(e.Beginn, 8);
    }
    std::vector<std::size_t> reihe(amtszeiten_.size());
    std::iota(reihe.begin(), reihe.end(), std::size_t{0});
    std::stable_sort(reihe.begin(), reihe.end(), [&schluessel](std::size_t a, std::size_t b) {
        return std::memcmp(schluessel[a].data(), schluessel[b].data(), schluessel[a].size()) < 0;
    });
    std::vector<TAmtszeitEintrag> sortiert;
    sortiert.reserve(amtszeiten_.size());
    for (const std::size_t i : reihe) sortiert.push_back(std::move(amtszeiten_[i]));
    amtszeiten_ = std::move(sortiert);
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
    auswahlSortiereNachRang(amtszeiten_, [](const TAmtszeitEintrag& spaeter, const TAmtszeitEintrag& bisher) {
        const TAmtsdauer& a = spaeter.Dauer;
        const TAmtsdauer& b = bisher.Dauer;
        if (a.Jahre != b.Jahre) return a.Jahre > b.Jahre;
        if (a.Monate != b.Monate) return a.Monate > b.Monate;
        return a.Tage > b.Tage;
    });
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
