#include "coaches/TrainerDatenbank.h"

#include <algorithm>
#include <array>
#include <functional>
#include <numeric>
#include <string>
#include <unordered_map>
#include <utility>

#include "coaches/TrainerAnzeige.h"
#include "core/AuswahlsortierungNachRang.h"
#include "core/DatumRoutinen.h"
#include "core/LigaBackup.h"
#include "core/NamenVergleich.h"
#include "core/PersonenLookups.h"
#include "core/SaisonDateien.h"
#include "core/SeitenweiseAusgabe.h"
#include "core/TLaenderClass.h"
#include "core/TLigaControl.h"
#include "core/TLigaSaisonListClass.h"
#include "core/TSaisonDaten.h"
#include "core/TextRoutinen.h"
#include "core/TrainerDatei.h"
#include "core/VereinsLookups.h"

namespace {

// The fields a sort compares, in order, each as a byte string that orders as the key's rule
// says: names by their sort key (without regard to case), the rest by character code.
using Schluessel = std::array<std::string, 3>;

std::string namen(const QString& name) { return NamenSortierschluessel(name).toUtf8().toStdString(); }
// The same for a stored name; plain ASCII, the usual case, is lower-cased byte by byte, which
// gives the bytes the conversion above gives it.
template <std::size_t N>
std::string namen(const PString<N>& name) {
    const std::string_view roh = name.sv();
    if (!std::all_of(roh.begin(), roh.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        return namen(name.q());
    }
    std::string schluessel(roh);
    for (char& c : schluessel) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return schluessel;
}
std::string codes(const QString& text) { return text.toUtf8().toStdString(); }
template <std::size_t N>
std::string bytes(const PString<N>& text) {
    return text.str();
}

Schluessel schluessel(const TTrainerListenEintrag& e, TrainerSortierung s) {
    const TTrainer& t = e.Trainer;
    switch (s) {
        case TrainerSortierung::Name: return {namen(t.Nachname), namen(t.Vorname), {}};
        case TrainerSortierung::Taetigkeit: return {bytes(e.Taetigkeit), codes(t.Nachname.q().toUpper()), bytes(t.Vorname)};
        case TrainerSortierung::Trainerstation: return {namen(e.Vereinsname), namen(t.Nachname), namen(t.Vorname)};
        case TrainerSortierung::Nationalitaet: return {bytes(e.Land), bytes(t.Vorname), {}};
    }
    return {};
}

bool ohneStation(const TTrainerStation& s) { return s.VereinsNummer == 0 && s.Beginn.q().trimmed().isEmpty(); }

constexpr int ExportBreite = 150;

}  // namespace

TAktivKontext ErmittleAktivKontext() {
    TAktivKontext kontext;
    SichereSaisonDaten();
    struct Wiederherstellen {
        ~Wiederherstellen() { StelleSaisonDatenWiederHer(); }
    } wiederherstellen;
    TLigaSaisonList liste(LigaControl);
    const QString jahr = SaisonDaten.Saison.q().left(4);
    if (!jahr.trimmed().isEmpty()) liste.VonJahr = jahr;
    liste.Suchen(QStringLiteral("*C."));
    const int anzahl = liste.AnzahlSaisons();
    if (anzahl <= 1) return kontext;
    const TLigaSaisonEintrag letzte = liste.Eintrag(anzahl);
    for (int i = anzahl; i >= 1; --i) {
        const TLigaSaisonEintrag e = liste.Eintrag(i);
        if (e.Saison.sv() != letzte.Saison.sv()) break;
        if (e.LigaExt.sv() != LigaControl.LigaExt.sv()) continue;
        if (!LadeSaisonDaten(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad)) continue;
        std::set<std::uint16_t> vereine;
        for (const std::uint16_t v : SaisonDaten.VereinsNummern) vereine.insert(v);
        kontext.Vereine.push_back(std::move(vereine));
    }
    return kontext;
}

bool AktivStatus(const TTrainerStation& station, const TAktivKontext& kontext) {
    if (!station.Ende.q().trimmed().isEmpty()) return true;
    for (const std::set<std::uint16_t>& vereine : kontext.Vereine) {
        if (!vereine.contains(station.VereinsNummer)) return false;
    }
    return true;
}

void SortiereTrainerDatenbank(std::vector<TTrainerListenEintrag>& liste, TrainerSortierung sortierung) {
    // Each entry's keys are built once; the sort compares them and moves only the entries' places.
    std::vector<Schluessel> schluesselListe;
    schluesselListe.reserve(liste.size());
    for (const TTrainerListenEintrag& e : liste) schluesselListe.push_back(schluessel(e, sortierung));
    std::vector<std::size_t> folge(liste.size());
    std::iota(folge.begin(), folge.end(), std::size_t{0});
    auswahlSortiereNachRang(folge, [&schluesselListe](std::size_t a, std::size_t b) {
        return schluesselListe[a] < schluesselListe[b];
    });
    std::vector<TTrainerListenEintrag> sortiert;
    sortiert.reserve(liste.size());
    for (const std::size_t i : folge) sortiert.push_back(std::move(liste[i]));
    liste = std::move(sortiert);
}

QString FilterSortText(TrainerFilter filter, TrainerSortierung sortierung) {
    QString text;
    if (filter == TrainerFilter::Aktive) text = QStringLiteral("Alle aktive Trainer, ");
    if (filter == TrainerFilter::Inaktive) text = QStringLiteral("Alle inaktive Trainer, ");
    if (sortierung == TrainerSortierung::Taetigkeit) {
        text += QStringLiteral("sortiert nach der Trainer Tätigkeit");
    } else if (sortierung == TrainerSortierung::Trainerstation) {
        text += QStringLiteral("sortiert nach der letzten Trainerstation");
    } else {
        text.chop(2);
    }
    if (text.startsWith(QStringLiteral("sortiert"))) text[0] = u'S';
    return text;
}

QString DatenbankDruckBemerkung(const QString& text) {
    if (text.contains(QStringLiteral("zurückgetreten"))) return QStringLiteral("Zurückgetreten");
    if (text.contains(QStringLiteral("Trainerlehrgang"))) return QStringLiteral("Freigestellt Trainerlehrgang");
    return text;
}

QStringList DatenbankTitel() {
    return {QStringLiteral(" "),         QStringLiteral("Name"),
            QStringLiteral(" Nat."),     QStringLiteral("Geb-Datum"),
            QStringLiteral("Letzte Trainerstation"), QStringLiteral("Tätigkeit"),
            QStringLiteral("Zwischen"),  QStringLiteral("Bemerkung")};
}

void TrainerDatenbank::Lade(const QString& nationalitaet) {
    trainer_.clear();
    stationen_.clear();
    stationenVon_.clear();
    liste_.clear();
    std::vector<TTrainer> trainer(1);
    std::vector<TTrainerStationen> stationen(1);
    std::vector<TTrainerErfolge> erfolge;
    std::uint16_t anzahl = 0;
    if (nationalitaet.isEmpty()) {
        TrainerAbfrage(QString(), "AlleTrainer", anzahl, trainer, stationen, erfolge);
    } else {
        TrainerAbfrage(nationalitaet, "TrainerNationalitaet", anzahl, trainer, stationen, erfolge);
    }
    // The query's lists are kept as they come, element 0 unused.
    trainer.resize(anzahl + 1u);
    trainer_ = std::move(trainer);
    stationen_ = std::move(stationen);
    // Each coach's stations record: the first loaded one with his number.
    std::unordered_map<std::uint16_t, const TTrainerStationen*> erste;
    for (std::size_t k = 1; k < stationen_.size(); ++k) {
        const TTrainerStationen& s = stationen_[k];
        if (s.Datensatzart == 'S') erste.emplace(s.TrainerNummer, &s);
    }
    stationenVon_.push_back(nullptr);
    for (std::size_t i = 1; i < trainer_.size(); ++i) {
        const auto it = erste.find(trainer_[i].TrainerNummer);
        stationenVon_.push_back(it == erste.end() ? nullptr : it->second);
    }
}

void TrainerDatenbank::BaueListe(TrainerFilter filter, TrainerSortierung sortierung) {
    liste_.clear();
    liste_.reserve(trainer_.size());
    TAktivKontext kontext;
    if (filter == TrainerFilter::Aktive) kontext = ErmittleAktivKontext();
    for (std::size_t i = 1; i < trainer_.size(); ++i) {
        const TTrainer& t = trainer_[i];
        const TTrainerStationen* s = stationenVon_[i];
        const TTrainerStation station = s ? s->Stationen[1] : TTrainerStation{};
        if (filter == TrainerFilter::Aktive && (t.TrainerStatus != 'A' || !AktivStatus(station, kontext))) continue;
        if (filter == TrainerFilter::Inaktive && t.TrainerStatus != 'I') continue;
        TTrainerListenEintrag& e = liste_.emplace_back();
        e.Trainer = t;
        e.Land.setQ(t.Nationalitaet.q().trimmed().isEmpty() || !Laender ? QString()
                                                                     : Laender->NameVonKuerzel(t.Nationalitaet.q()));
        if (s) {
            e.Station = station;
            e.Taetigkeit.setQ(TrainerFunktionText(station.Trainerfunktion).left(15));
            e.Vereinsname.setQ(vereinsName_ ? vereinsName_(station.VereinsNummer).left(30)
                                            : VereinsName(station.VereinsNummer).left(30));
        }
    }
    Sortiere(sortierung);
}

void TrainerDatenbank::Sortiere(TrainerSortierung sortierung) { SortiereTrainerDatenbank(liste_, sortierung); }

const TTrainerListenEintrag& TrainerDatenbank::HoleZeile(int n) const {
    static const TTrainerListenEintrag leer{};
    if (n < 1 || n > static_cast<int>(liste_.size())) return leer;
    return liste_[static_cast<std::size_t>(n - 1)];
}

QStringList TrainerDatenbank::Zellen(int n) const {
    const TTrainerListenEintrag& e = HoleZeile(n);
    QStringList z;
    z << NachStellenEingerueckt(n, {4, 2, 0}) + u'.';
    z << TrainerNamensText(e.Trainer);
    z << QString();
    z << DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("TTMMJJJJ"), e.Trainer.Geburtsdatum.q());
    if (ohneStation(e.Station)) {
        z << QString() << QString() << QString() << QString();
    } else {
        z << (vereinsName_ ? vereinsName_(e.Station.VereinsNummer) : VereinsName(e.Station.VereinsNummer))
          << TrainerFunktionText(e.Station.Trainerfunktion)
          << ZeitraumText(e.Station.Beginn.q(), e.Station.Ende.q()) << TrainerAbgangText(e.Station.Trainerabgang);
    }
    return z;
}

int TrainerDatenbank::SchreibeTextExport(const QString& ligaText, TrainerFilter filter,
                                         TrainerSortierung sortierung) const {
    TSeitenFormat f;
    f.Breite = ExportBreite;
    f.Schnittbreite = 147;
    f.Kopfzeilen = 9;
    f.Wiederholung = {1, 2, 3, 4, 5, 6, 7, 8};
    f.LetzteEintragszeile = 44;
    // Further pages open with a blank line before the copied heading, which counts as their line 1.
    f.LetzteEintragszeileFolgeseiten = 43;
    f.RegelLaenge = ExportBreite;
    f.SeitenSpalte = 140;
    SeitenweiseAusgabe aus(f);
    aus.kopf(1).einfuegen(1, ligaText);
    aus.kopf(2).setze(QStringLiteral("Die Trainer Datenbank"));
    aus.kopf(3).einfuegen(1, FilterSortText(filter, sortierung));
    aus.kopf(4).einfuegen(1, QString(ExportBreite, u'_'));
    AusgabeZeile& titel = aus.kopf(7);
    titel.einfuegen(1, QStringLiteral("Nr. "));
    titel.einfuegen(6, QStringLiteral("Trainername"));
    titel.einfuegen(40, QStringLiteral("Nat."));
    titel.einfuegen(45, QStringLiteral("Geb-Datum"));
    titel.einfuegen(57, QStringLiteral("Letzte Trainerstation"));
    titel.einfuegen(88, QStringLiteral("Tätigkeit"));
    titel.einfuegen(107, QStringLiteral("Zwischen"));
    titel.einfuegen(131, QStringLiteral("Bemerkung"));
    aus.kopf(8).einfuegen(1, QString(ExportBreite, u'_'));
    for (int n = 1; n <= static_cast<int>(liste_.size()); ++n) {
        const QStringList c = Zellen(n);
        AusgabeZeile& z = aus.neueZeile();
        const QString nummer = QString::number(n) + u'.';
        z.einfuegen(n < 10 ? 3 : (n < 100 ? 2 : 1), nummer);
        z.einfuegen(6, c.value(1).left(33));
        z.einfuegen(40, HoleZeile(n).Trainer.Nationalitaet);
        z.einfuegen(45, c.value(3));
        z.einfuegen(57, c.value(4));
        z.einfuegen(88, c.value(5));
        z.einfuegen(107, c.value(6));
        z.einfuegen(131, TrainerAbgangExportText(c.value(7)));
    }
    // A partly filled last page closes on its line 43, or below its last row when that stands there.
    return aus.abschliessen(aus.seite() == 1 ? 43 : 42);
}
