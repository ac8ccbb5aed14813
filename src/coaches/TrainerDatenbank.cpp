#include "coaches/TrainerDatenbank.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "coaches/TrainerAnzeige.h"
#include "core/AuswahlsortierungNachRang.h"
#include "core/Cp1252.h"
#include "core/DatumRoutinen.h"
#include "core/GetrimmtLeer.h"
#include "core/LigaBackup.h"
#include "core/NamenVergleich.h"
#include "core/NeuesteSaisonEintraege.h"
#include "core/PersonenDatei.h"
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

// How a field of a sort key is made from its stored text: a name by its sort key (without
// regard to case), the text upper-cased by character code, the stored bytes, or nothing.
enum class Feldart { Namen, Gross, Bytes, Leer };
// Which stored text of a list entry a field is made from.
enum class Quelle { Nachname, Vorname, Taetigkeit, Verein, Land };
struct Feld {
    Feldart art;
    Quelle quelle;
};
// The three fields of each sort, compared in order.
std::array<Feld, 3> felderDer(TrainerSortierung s) {
    switch (s) {
        case TrainerSortierung::Name:
            return {{{Feldart::Namen, Quelle::Nachname}, {Feldart::Namen, Quelle::Vorname}, {Feldart::Leer, {}}}};
        case TrainerSortierung::Taetigkeit:
            return {{{Feldart::Bytes, Quelle::Taetigkeit}, {Feldart::Gross, Quelle::Nachname},
                     {Feldart::Bytes, Quelle::Vorname}}};
        case TrainerSortierung::Trainerstation:
            return {{{Feldart::Namen, Quelle::Verein}, {Feldart::Namen, Quelle::Nachname},
                     {Feldart::Namen, Quelle::Vorname}}};
        case TrainerSortierung::Nationalitaet:
            return {{{Feldart::Bytes, Quelle::Land}, {Feldart::Bytes, Quelle::Vorname}, {Feldart::Leer, {}}}};
    }
    return {{{Feldart::Leer, {}}, {Feldart::Leer, {}}, {Feldart::Leer, {}}}};
}

// The key of a stored text (Windows-1252 bytes) as a byte string that orders as the field's
// rule says. Plain ASCII names, the usual case, are lower-cased byte by byte, which gives the
// bytes the name's sort key gives them.
std::string feldSchluessel(Feldart art, std::string_view roh) {
    switch (art) {
        case Feldart::Namen: {
            if (!std::all_of(roh.begin(), roh.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
                return NamenSortierschluessel(cp1252::zuQString(roh)).toUtf8().toStdString();
            }
            std::string schluessel(roh);
            for (char& c : schluessel) {
                if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            }
            return schluessel;
        }
        case Feldart::Gross: return cp1252::zuQString(roh).toUpper().toUtf8().toStdString();
        case Feldart::Bytes: return std::string(roh);
        case Feldart::Leer: return {};
    }
    return {};
}

// The ranks of one field over a list: each distinct stored text's key is made once, the keys
// are ranked once; equal keys share a rank, and ranks order as their keys.
class Feldraenge {
public:
    Feldraenge(Feldart art, std::size_t anzahl) : art_(art) {
        if (art == Feldart::Leer) return;
        std::size_t groesse = 16;
        while (groesse < 2 * anzahl) groesse *= 2;
        tafel_.assign(groesse, Eintrag{});
        schluessel_.reserve(anzahl);
    }

    // The place of a stored text among the distinct ones.
    std::uint32_t platz(std::string_view roh) {
        const std::size_t maske = tafel_.size() - 1;
        for (std::size_t i = std::hash<std::string_view>{}(roh) & maske;; i = (i + 1) & maske) {
            Eintrag& e = tafel_[i];
            if (e.platz == 0) {
                // Free: the text is new. The table has room for twice the texts of the list.
                schluessel_.push_back(feldSchluessel(art_, roh));
                e = {roh, static_cast<std::uint32_t>(schluessel_.size())};
                return e.platz - 1;
            }
            if (e.text == roh) return e.platz - 1;
        }
    }

    // Place -> rank.
    std::vector<std::uint32_t> raenge() const {
        std::vector<std::uint32_t> folge(schluessel_.size());
        std::iota(folge.begin(), folge.end(), 0u);
        std::sort(folge.begin(), folge.end(),
                  [this](std::uint32_t a, std::uint32_t b) { return schluessel_[a] < schluessel_[b]; });
        std::vector<std::uint32_t> rang(schluessel_.size());
        std::uint32_t r = 0;
        for (std::size_t k = 0; k < folge.size(); ++k) {
            if (k > 0 && schluessel_[folge[k - 1]] < schluessel_[folge[k]]) ++r;
            rang[folge[k]] = r;
        }
        return rang;
    }

private:
    // A distinct text and 1 + its place; place 0 marks a free slot.
    struct Eintrag {
        std::string_view text;
        std::uint32_t platz = 0;
    };

    Feldart art_;
    // The distinct texts spread over the table by their hash, a taken slot passing the search on
    // to the next one. The stored texts stay where they are while the list is sorted.
    std::vector<Eintrag> tafel_;
    std::vector<std::string> schluessel_;
};

// The fields of a list entry the sorts compare.
struct Sortierfelder {
    const PString<25>& nachname;
    const PString<15>& vorname;
    const PString<15>& taetigkeit;
    const PString<30>& verein;
    const PString<30>& land;

    std::string_view text(Quelle q) const {
        switch (q) {
            case Quelle::Nachname: return nachname.sv();
            case Quelle::Vorname: return vorname.sv();
            case Quelle::Taetigkeit: return taetigkeit.sv();
            case Quelle::Verein: return verein.sv();
            case Quelle::Land: return land.sv();
        }
        return {};
    }
};

// The places of `anzahl` entries (felder(i) gives entry i's fields) in the order of the program's
// selection sort by the sort's keys: each entry's keys are its fields' ranks, so the sort
// compares numbers and moves only places.
template <typename Felder>
std::vector<std::size_t> sortierFolge(std::size_t anzahl, TrainerSortierung sortierung, Felder felder) {
    const std::array<Feld, 3> art = felderDer(sortierung);
    std::array<Feldraenge, 3> raenge{Feldraenge(art[0].art, anzahl), Feldraenge(art[1].art, anzahl),
                                     Feldraenge(art[2].art, anzahl)};
    std::vector<std::array<std::uint32_t, 3>> schluessel(anzahl);
    for (std::size_t i = 0; i < anzahl; ++i) {
        const Sortierfelder f = felder(i);
        for (std::size_t k = 0; k < 3; ++k) {
            schluessel[i][k] = art[k].art == Feldart::Leer ? 0 : raenge[k].platz(f.text(art[k].quelle));
        }
    }
    for (std::size_t k = 0; k < 3; ++k) {
        if (art[k].art == Feldart::Leer) continue;
        const std::vector<std::uint32_t> rang = raenge[k].raenge();
        for (std::array<std::uint32_t, 3>& s : schluessel) s[k] = rang[s[k]];
    }
    std::vector<std::size_t> folge(anzahl);
    std::iota(folge.begin(), folge.end(), std::size_t{0});
    auswahlSortiereNachRang(folge,
                            [&schluessel](std::size_t a, std::size_t b) { return schluessel[a] < schluessel[b]; });
    return folge;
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
    // Only the newest season's entries count, and whether there is more than one entry at all.
    const TNeuesteSaisonEintraege neueste = NeuesteSaisonEintraege(liste, QStringLiteral("*C."));
    if (neueste.Anzahl <= 1) return kontext;
    for (auto it = neueste.Eintraege.rbegin(); it != neueste.Eintraege.rend(); ++it) {
        const TLigaSaisonEintrag& e = *it;
        if (e.LigaExt.sv() != LigaControl.LigaExt.sv()) continue;
        if (!LadeSaisonDaten(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad)) continue;
        std::set<std::uint16_t> vereine;
        for (const std::uint16_t v : SaisonDaten.VereinsNummern) vereine.insert(v);
        kontext.Vereine.push_back(std::move(vereine));
    }
    return kontext;
}

bool AktivStatus(const TTrainerStation& station, const TAktivKontext& kontext) {
    if (!GetrimmtLeer(station.Ende)) return true;
    for (const std::set<std::uint16_t>& vereine : kontext.Vereine) {
        if (!vereine.contains(station.VereinsNummer)) return false;
    }
    return true;
}

void SortiereTrainerDatenbank(std::vector<TTrainerListenEintrag>& liste, TrainerSortierung sortierung) {
    // Each entry's keys are built once; the sort compares them and moves only the entries' places.
    const std::vector<std::size_t> folge = sortierFolge(liste.size(), sortierung, [&liste](std::size_t i) {
        const TTrainerListenEintrag& e = liste[i];
        return Sortierfelder{e.Trainer.Nachname, e.Trainer.Vorname, e.Taetigkeit, e.Vereinsname, e.Land};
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

void TrainerDatenbank::Lade(const QString& nationalitaet, bool ohneNationalitaet) {
    datei_ = TTrainerDateiSaetze();
    auswahl_.clear();
    trainer_.clear();
    station_.clear();
    hatStation_.clear();
    liste_.clear();
    // Each coach's station: the first of the first stations record with his number. The stations
    // are listed with their numbers in the order read, then ordered by number, the first read first.
    std::vector<std::pair<std::uint16_t, TTrainerStation>> erste;
    if (nationalitaet.isEmpty()) {
        // Every coach record and every stations record in file order, as the query "AlleTrainer"
        // takes them: at most 65535 of each, the file's rest passed over once the coaches are full.
        datei_ = LeseTrainerDatei();
        trainer_.reserve(datei_.Anzahl());
        erste.reserve(datei_.Anzahl());
        std::size_t stationen = 0;
        for (std::size_t k = 0; k < datei_.Anzahl(); ++k) {
            const char art = datei_.Art(k);
            if (art == 'T') {
                if (trainer_.size() == personendatei::maxAnzahl) break;
                if (ohneNationalitaet && !GetrimmtLeer(datei_.Trainer(k).Nationalitaet)) continue;
                trainer_.push_back(&datei_.Trainer(k));
            } else if (art == 'S' && stationen < personendatei::maxAnzahl) {
                ++stationen;
                erste.emplace_back(datei_.Teil<std::uint16_t>(k, offsetof(TTrainerStationen, TrainerNummer)),
                                   datei_.Teil<TTrainerStation>(k, offsetof(TTrainerStationen, Stationen)));
            }
        }
    } else {
        std::vector<TTrainer> trainer(1);
        std::vector<TTrainerStationen> stationen(1);
        std::vector<TTrainerErfolge> erfolge;
        std::uint16_t anzahl = 0;
        TrainerAbfrage(nationalitaet, "TrainerNationalitaet", anzahl, trainer, stationen, erfolge);
        // The query's lists are kept as they come, element 0 unused.
        trainer.resize(anzahl + 1u);
        auswahl_ = std::move(trainer);
        for (std::size_t i = 1; i < auswahl_.size(); ++i) trainer_.push_back(&auswahl_[i]);
        for (std::size_t k = 1; k < stationen.size(); ++k) {
            const TTrainerStationen& s = stationen[k];
            if (s.Datensatzart == 'S') erste.emplace_back(s.TrainerNummer, s.Stationen[1]);
        }
    }
    // A file keeps its stations records in the order of their coaches' numbers, as they were added;
    // such a list is already in the order the stable sort would give.
    const auto nachNummer = [](const auto& a, const auto& b) { return a.first < b.first; };
    if (!std::is_sorted(erste.begin(), erste.end(), nachNummer)) {
        std::stable_sort(erste.begin(), erste.end(), nachNummer);
    }
    station_.reserve(trainer_.size());
    hatStation_.reserve(trainer_.size());
    for (const TTrainer* t : trainer_) {
        const auto it = std::lower_bound(erste.begin(), erste.end(), t->TrainerNummer,
                                         [](const auto& e, std::uint16_t nummer) { return e.first < nummer; });
        const bool gefunden = it != erste.end() && it->first == t->TrainerNummer;
        station_.push_back(gefunden ? it->second : TTrainerStation{});
        hatStation_.push_back(gefunden ? 1 : 0);
    }
}

void TrainerDatenbank::BaueListe(TrainerFilter filter, TrainerSortierung sortierung) {
    liste_.clear();
    TAktivKontext kontext;
    if (filter == TrainerFilter::Aktive) kontext = ErmittleAktivKontext();
    // The texts of each country, function and club are made once for the whole list.
    // Countries by their code's bytes (at most three), packed with its length into one number.
    std::unordered_map<std::uint32_t, PString<30>> laender;
    std::array<std::optional<PString<15>>, 256> funktionen{};
    std::unordered_map<std::uint16_t, PString<30>> vereine;
    struct Zeile {
        std::size_t coach;
        const PString<15>* taetigkeit;
        const PString<30>* verein;
        const PString<30>* land;
    };
    static const PString<15> keineTaetigkeit{};
    static const PString<30> keinText{};
    std::vector<Zeile> zeilen;
    zeilen.reserve(trainer_.size());
    for (std::size_t i = 0; i < trainer_.size(); ++i) {
        const TTrainer& t = *trainer_[i];
        const TTrainerStation& station = station_[i];
        if (filter == TrainerFilter::Aktive && (t.TrainerStatus != 'A' || !AktivStatus(station, kontext))) continue;
        if (filter == TrainerFilter::Inaktive && t.TrainerStatus != 'I') continue;
        Zeile& z = zeilen.emplace_back(Zeile{i, &keineTaetigkeit, &keinText, &keinText});
        const std::string_view kuerzel = t.Nationalitaet.sv();
        std::uint32_t code = static_cast<std::uint32_t>(kuerzel.size());
        for (const char c : kuerzel) code = (code << 8) | static_cast<unsigned char>(c);
        auto land = laender.find(code);
        if (land == laender.end()) {
            PString<30> name{};
            name.setQ(GetrimmtLeer(t.Nationalitaet) || !Laender ? QString()
                                                                : Laender->NameVonKuerzel(t.Nationalitaet.q()));
            land = laender.emplace(code, name).first;
        }
        z.land = &land->second;
        if (hatStation_[i]) {
            std::optional<PString<15>>& funktion = funktionen[station.Trainerfunktion];
            if (!funktion) funktion.emplace().setQ(TrainerFunktionText(station.Trainerfunktion).left(15));
            z.taetigkeit = &*funktion;
            auto verein = vereine.find(station.VereinsNummer);
            if (verein == vereine.end()) {
                PString<30> name{};
                name.setQ(vereinsName_ ? vereinsName_(station.VereinsNummer).left(30)
                                       : VereinsName(station.VereinsNummer).left(30));
                verein = vereine.emplace(station.VereinsNummer, name).first;
            }
            z.verein = &verein->second;
        }
    }
    // Sorted by the keys before the entries are made, so each is made once, in its place.
    const std::vector<std::size_t> folge = sortierFolge(zeilen.size(), sortierung, [&](std::size_t k) {
        const Zeile& z = zeilen[k];
        const TTrainer& t = *trainer_[z.coach];
        return Sortierfelder{t.Nachname, t.Vorname, *z.taetigkeit, *z.verein, *z.land};
    });
    liste_.reserve(zeilen.size());
    for (const std::size_t k : folge) {
        const Zeile& z = zeilen[k];
        // Without a stations record the station and its texts stay empty.
        liste_.emplace_back(TrainerKurz(*trainer_[z.coach]), static_cast<std::uint32_t>(z.coach), station_[z.coach],
                            *z.taetigkeit, *z.verein, *z.land);
    }
}

void TrainerDatenbank::Sortiere(TrainerSortierung sortierung) { SortiereTrainerDatenbank(liste_, sortierung); }

const TTrainerListenEintrag& TrainerDatenbank::HoleZeile(int n) const {
    static const TTrainerListenEintrag leer{};
    if (n < 1 || n > static_cast<int>(liste_.size())) return leer;
    return liste_[static_cast<std::size_t>(n - 1)];
}

const TTrainer* TrainerDatenbank::Satz(int n) const {
    if (n < 1 || n > static_cast<int>(liste_.size())) return nullptr;
    return trainer_[liste_[static_cast<std::size_t>(n - 1)].Satz];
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
