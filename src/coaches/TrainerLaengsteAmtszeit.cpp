#include "coaches/TrainerLaengsteAmtszeit.h"

#include <algorithm>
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

std::string aufBreite(const QString& text, std::size_t breite) {
    std::string s = codes(text);
    s.resize(breite, ' ');
    return s;
}

bool hatTrainerdatei(const TLiga& liga) {
    const std::optional<QString> datei =
        dateiImVerzeichnis(VonZPfad(liga.DatenPfad.q()), Stammdateiname("Trainer", liga.LigaExt.sv()));
    return datei && pfad::istDatei(*datei);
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
        std::uint16_t anzahl = 0;
        std::vector<TTrainer> trainer;
        std::vector<TTrainerStationen> stationen;
        std::vector<TTrainerErfolge> erfolge;
        TrainerAbfrage(QString(), "AlleTrainer", anzahl, trainer, stationen, erfolge);
        const std::size_t n = std::min<std::size_t>(anzahl, trainer.empty() ? 0 : trainer.size() - 1);
        if (n > 0) TrainerBilderSetzen(std::span<TTrainer>(trainer).subspan(1, n));
        std::unordered_map<std::uint16_t, std::vector<std::size_t>> stationenVon;
        for (std::size_t s = 1; s < stationen.size(); ++s) stationenVon[stationen[s].TrainerNummer].push_back(s);
        const QString ligaName = LigaControl.LigaName.q();
        std::unordered_map<std::uint16_t, QString> vereinsNamen;
        const std::uint8_t eigene = LigaControl.StammExt.q() == eigeneExt ? 1 : 0;
        for (std::size_t i = 1; i <= n; ++i) {
            const TTrainer& t = trainer[i];
            const auto seine = stationenVon.find(t.TrainerNummer);
            if (seine == stationenVon.end()) continue;
            for (const std::size_t s : seine->second) {
                for (const TBelegteStation& belegt : BelegteStationen(stationen[s])) {
                    const TTrainerStation& st = *belegt.Station;
                    if (st.VereinsNummer == 0) continue;
                    std::string schluessel;
                    for (const std::string_view teil : {t.Nachname.sv(), t.Vorname.sv(), t.Geburtsdatum.sv(),
                                                        st.Beginn.sv(), st.Ende.sv()}) {
                        schluessel.append(teil);
                        schluessel.push_back('\0');
                    }
                    if (!bekannt.insert(std::move(schluessel)).second) continue;
                    TAmtszeitEintrag e;
                    e.TrainerNummer = t.TrainerNummer;
                    e.Nachname = t.Nachname.q();
                    e.Vorname = t.Vorname.q();
                    e.Spitzname = t.Spitzname.q();
                    e.Geburtsdatum = t.Geburtsdatum.q();
                    e.Bild = t.Bild.q();
                    e.Nationalitaet = t.Nationalitaet.q();
                    e.Beginn = st.Beginn.q();
                    e.Ende = st.Ende.q();
                    auto verein = vereinsNamen.find(st.VereinsNummer);
                    if (verein == vereinsNamen.end())
                        verein = vereinsNamen.emplace(st.VereinsNummer, VereinsName(st.VereinsNummer)).first;
                    e.Verein = verein->second;
                    e.LigaName = ligaName;
                    e.EigeneLiga = eigene;
                    e.Funktion = st.Trainerfunktion;
                    amtszeiten_.push_back(std::move(e));
                }
            }
        }
    }
    wache.beende();
}

void TrainerLaengsteAmtszeit::SortiereNachName() {
    std::vector<std::pair<std::string, std::size_t>> schluessel(amtszeiten_.size());
    for (std::size_t i = 0; i < amtszeiten_.size(); ++i) {
        const TAmtszeitEintrag& e = amtszeiten_[i];
        std::string k = aufBreite(e.Nachname, 25) + aufBreite(e.Geburtsdatum, 8) + codes(e.Beginn);
        k.resize(41, ' ');
        schluessel[i] = {std::move(k), i};
    }
    std::stable_sort(schluessel.begin(), schluessel.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<TAmtszeitEintrag> sortiert;
    sortiert.reserve(amtszeiten_.size());
    for (const auto& [k, i] : schluessel) sortiert.push_back(std::move(amtszeiten_[i]));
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
