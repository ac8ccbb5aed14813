#include "coaches/TrainerSaisonEntlassungen.h"

#include <algorithm>
#include <set>

#include "coaches/TrainerSaisonScan.h"
#include "coaches/TrainerStationen.h"
#include "core/Auswahlsortierung.h"
#include "core/Cp1252.h"
#include "core/BildLookups.h"
#include "core/PersonenLookups.h"
#include "core/Pfade.h"
#include "core/SeitenweiseAusgabe.h"
#include "core/VereinsLookups.h"

namespace {

constexpr int NameLaenge = 65;
constexpr int ExportNameLaenge = 50;
constexpr int EintraegeProSeite = 50;
constexpr std::uint8_t Interimstrainer = 3;

}  // namespace

QString NachSpieltagText(int spieltag) {
    if (spieltag == 0) return QStringLiteral("Vor Saisonbeginn");
    if (spieltag <= 9) return QString(14, u' ') + QString::number(spieltag) + u'.';
    if (spieltag <= 99) return QString(12, u' ') + QString::number(spieltag) + u'.';
    return QStringLiteral(" ");
}

void TrainerSaisonEntlassungen::Ermittle() {
    eintraege_.clear();
    trainer_.clear();
    ligaName_ = TrainerSaisonLigaName();
    const pfad::Vorgang vorgang;
    TrainerSaisonScan scan;
    scan.LiesTrainer();
    // The window as the stations store their dates (digits), compared byte by byte.
    const std::string von = cp1252::vonQString(scan.Fenster().Von);
    const std::string bis = cp1252::vonQString(scan.Fenster().Bis);
    std::set<std::uint16_t> genommen;
    for (const TTrainer& t : scan.Trainer()) {
        const TTrainerStationen* stationen = scan.StationenVon(t);
        if (!stationen) continue;
        for (const TBelegteStation& b : BelegteStationen(*stationen)) {
            const TTrainerStation& s = *b.Station;
            if (s.Trainerfunktion == Interimstrainer || s.Trainerabgang == 0) continue;
            const std::string_view ende = s.Ende.sv();
            if (!(von < ende && ende < bis)) continue;
            const TSaisonPlatz platz = scan.InOffenerSaison(s);
            for (int k = 0; k < platz.Anzahl; ++k) {
                TTrainerEntlassungEintrag e;
                e.TrainerNummer = t.TrainerNummer;
                e.Nachname = t.Nachname.q();
                e.Vorname = t.Vorname.q();
                e.Bild = t.Bild.q();
                e.Ende = s.Ende.q();
                e.VereinsNummer = s.VereinsNummer;
                e.VereinsName = VereinsName(s.VereinsNummer);
                e.Funktion = s.Trainerfunktion;
                e.Abgang = s.Trainerabgang;
                eintraege_.push_back(std::move(e));
                if (genommen.insert(t.TrainerNummer).second) trainer_.push_back(t);
            }
        }
    }

    // The pictures of the listed coaches only, from their records or the picture stores.
    TrainerBilderSetzen(trainer_);
    for (TTrainerEntlassungEintrag& e : eintraege_) {
        if (const TTrainer* t = TrainerMitNummer(e.TrainerNummer)) e.Bild = t->Bild.q();
    }

    std::vector<std::uint16_t> vereine;
    for (const TTrainerEntlassungEintrag& e : eintraege_) vereine.push_back(e.VereinsNummer);
    scan.LiesTermine(vereine, TrainerSaisonScan::TerminArt::Spiele);
    for (TTrainerEntlassungEintrag& e : eintraege_) {
        const std::vector<TSpieltermin>& termine = scan.Termine(e.VereinsNummer);
        // The matches are counted one after the other, over every season-list entry.
        for (std::size_t p = 0; p < termine.size(); ++p) {
            if (termine[p].Datum <= e.Ende) {
                e.Spieltag = static_cast<std::uint8_t>(std::min<std::size_t>(p + 1, 255));
                e.Runde = termine[p].Runde;
            }
        }
    }
    scan.beende();
}

void TrainerSaisonEntlassungen::SortiereNachSpieltag() {
    auswahlSortiere(eintraege_, [](const TTrainerEntlassungEintrag& a, const TTrainerEntlassungEintrag& b) {
        return a.Spieltag < b.Spieltag;
    });
}

bool TrainerSaisonEntlassungen::MitRunde() const {
    return std::any_of(eintraege_.begin(), eintraege_.end(),
                       [](const TTrainerEntlassungEintrag& e) { return e.Runde == 1; });
}

QString TrainerSaisonEntlassungen::RundenHinweis() const {
    return QStringLiteral("Die angezeigten Trainer Entlassungen sind die Entlassungen der Haupt- sowie der Auf- "
                          "und Abstiegsrunde der ") +
           ligaName_ + u'.';
}

QStringList TrainerSaisonEntlassungen::Zellen(int r) const {
    const TTrainerEntlassungEintrag& e = Eintrag(r);
    return {LaufendeNummer(r), TrainerAnzeigename(e.Nachname, e.Vorname, NameLaenge), e.VereinsName,
            NachSpieltagText(e.Spieltag), TrainerAbgangText(e.Abgang)};
}

QStringList TrainerSaisonEntlassungen::Titel() {
    return {QStringLiteral(" "), QStringLiteral("Name"), QStringLiteral("Verein"), QStringLiteral("  Nach Spieltag"),
            QStringLiteral("Bemerkung")};
}

const TTrainer* TrainerSaisonEntlassungen::TrainerMitNummer(std::uint16_t nummer) const {
    const auto it = std::find_if(trainer_.begin(), trainer_.end(),
                                 [nummer](const TTrainer& t) { return t.TrainerNummer == nummer; });
    return it == trainer_.end() ? nullptr : &*it;
}

int TrainerSaisonEntlassungen::SchreibeTextExport(const QString& saison) const {
    TSeitenFormat f;
    f.Breite = 80;
    f.Schnittbreite = 100;
    f.Kopfzeilen = 8;
    f.LetzteEintragszeile = 8 + EintraegeProSeite;
    f.RegelLaenge = 120;
    f.SeitenSpalte = 93;
    SeitenweiseAusgabe aus(f);
    aus.kopf(1).einfuegen(1, ligaName_);
    aus.kopf(2).einfuegen(1, QStringLiteral("Trainer Entlassungen in der Saison ") + saison);
    aus.kopf(3).einfuegen(1, QString(120, u'_'));
    AusgabeZeile& titel = aus.kopf(7);
    titel.einfuegen(1, QStringLiteral("Nr. "));
    titel.einfuegen(5, QStringLiteral("Trainer"));
    titel.einfuegen(32, QStringLiteral("Verein"));
    titel.einfuegen(61, QStringLiteral("Spieltag"));
    titel.einfuegen(72, QStringLiteral("Bemerkung"));
    aus.kopf(8).einfuegen(1, QString(120, u'_'));
    for (int r = 1; r <= Anzahl(); ++r) {
        const TTrainerEntlassungEintrag& e = Eintrag(r);
        AusgabeZeile& z = aus.neueZeile();
        z.einfuegen(r < 10 ? 2 : 1, QString::number(r) + u'.');
        z.einfuegen(5, TrainerAnzeigename(e.Nachname, e.Vorname, ExportNameLaenge));
        z.einfuegen(32, e.VereinsName);
        if (e.Spieltag == 0) {
            z.einfuegen(59, QStringLiteral("Saisonbeginn"));
        } else {
            z.einfuegen(e.Spieltag <= 9 ? 65 : 64, QString::number(e.Spieltag) + u'.');
        }
        z.einfuegen(72, TrainerAbgangText(e.Abgang));
    }
    return aus.abschliessen();
}
