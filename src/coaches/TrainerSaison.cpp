#include "coaches/TrainerSaison.h"

#include <algorithm>
#include <set>

#include "coaches/TrainerSaisonScan.h"
#include "coaches/TrainerStationen.h"
#include "core/Auswahlsortierung.h"
#include "core/Cp1252.h"
#include "core/BildLookups.h"
#include "core/NamenVergleich.h"
#include "core/PersonenLookups.h"
#include "core/Pfade.h"
#include "core/SeitenweiseAusgabe.h"
#include "core/TLigaControl.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"

namespace {

constexpr int NameLaenge = 65;
constexpr int ExportNameLaenge = 50;
constexpr int SpieltagLaenge = 25;
constexpr int EintraegeProSeite = 36;

bool istSpieltag(int tag) { return tag >= 1 && tag <= 46; }

QString zahlPunkt(int n) { return QString::number(n) + u'.'; }

// Whether the station reaches into the window: it ends on or after its start (or not at all)
// and begins on or before its end, compared as texts.
bool imFenster(const TTrainerStation& s, std::string_view von, std::string_view bis) {
    const std::string_view ende = s.Ende.sv();
    return (ende.empty() || ende >= von) && s.Beginn.sv() <= bis;
}

}  // namespace

TSpieltagsBereich SpieltagsBereich(std::vector<std::uint8_t> l) {
    TSpieltagsBereich b;
    auswahlSortiere(l, [](std::uint8_t a, std::uint8_t c) { return a < c; });
    const std::size_t n = l.size();
    if (n == 0) return b;
    if (l[0] + n - 1 == l[n - 1] || (n > 1 && l[1] == l[0] + 1)) {
        b.Erster = l[0];
        b.Letzter = l[n - 1];
    } else if (n > 1 && l[1] > l[0] + 1) {
        b.IsolierterErster = l[0];
        b.Erster = l[1];
        b.Letzter = l[n - 1];
    }
    if (n > 2 && l[n - 2] + 1 < l[n - 1]) {
        b.IsolierterLetzter = l[n - 1];
        b.Letzter = l[n - 2];
    }
    return b;
}

QString SpieltagText(const TSpieltagsBereich& b) {
    QString t;
    if (b.IsolierterErster > 0) {
        t = QStringLiteral("    ") + zahlPunkt(b.IsolierterErster) + QStringLiteral(" / ") + zahlPunkt(b.Erster);
    } else if (b.Erster >= 1 && b.Erster <= 9) {
        t = QString(9, u' ') + zahlPunkt(b.Erster);
    } else if (istSpieltag(b.Erster)) {
        t = QString(7, u' ') + zahlPunkt(b.Erster);
    } else {
        t = QStringLiteral(" ");
    }
    if (b.Letzter >= 1 && b.Letzter <= 9) {
        t += QStringLiteral(" -   ") + zahlPunkt(b.Letzter);
    } else if (istSpieltag(b.Letzter)) {
        t += QStringLiteral(" - ") + zahlPunkt(b.Letzter);
    }
    if (b.IsolierterLetzter > 0) {
        t += QStringLiteral(" / ") + zahlPunkt(b.IsolierterLetzter);
        t = (b.IsolierterErster == 0 ? QStringLiteral("   ") : QStringLiteral(" ")) + t.trimmed();
    }
    return t.left(SpieltagLaenge);
}

QString ExportSpieltagText(const TSpieltagsBereich& b) {
    QString t;
    if (b.Erster >= 1 && b.Erster <= 9) {
        t = u' ' + zahlPunkt(b.Erster);
    } else if (istSpieltag(b.Erster)) {
        t = zahlPunkt(b.Erster);
    } else {
        t = QStringLiteral(" ");
    }
    if (istSpieltag(b.Letzter)) t += QStringLiteral(" - ") + zahlPunkt(b.Letzter);
    return t;
}

void TrainerSaison::Ermittle() {
    eintraege_.clear();
    trainer_.clear();
    ligaName_ = TrainerSaisonLigaName();
    // One scan is one operation of the file layer: each directory is looked at once.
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
        const std::vector<TBelegteStation> belegt = BelegteStationen(*stationen);
        // Every slot with a club counts, also behind a post without one (national or abroad).
        const bool kandidat = std::any_of(belegt.begin(), belegt.end(), [&](const TBelegteStation& b) {
            return b.Station->VereinsNummer != 0 && imFenster(*b.Station, von, bis);
        });
        if (!kandidat) continue;
        for (const TBelegteStation& b : belegt) {
            const TTrainerStation& s = *b.Station;
            if (s.Beginn.empty() || s.VereinsNummer == 0) continue;
            const TSaisonPlatz platz = scan.InOffenerSaison(s);
            for (int k = 0; k < platz.Anzahl; ++k) {
                TTrainerSaisonEintrag e;
                e.TrainerNummer = t.TrainerNummer;
                e.Nachname = t.Nachname.q();
                e.Vorname = t.Vorname.q();
                e.Bild = t.Bild.q();
                e.VereinsName = VereinsName(s.VereinsNummer);
                e.VereinsNummer = s.VereinsNummer;
                e.Beginn = s.Beginn.q();
                e.Ende = s.Ende.q();
                e.Funktion = s.Trainerfunktion;
                e.Abgang = platz.LetzteIstOffene ? s.Trainerabgang : 0;
                eintraege_.push_back(std::move(e));
                if (genommen.insert(t.TrainerNummer).second) trainer_.push_back(t);
            }
        }
    }

    // The pictures of the listed coaches only, from their records or the picture stores.
    TrainerBilderSetzen(trainer_);
    for (TTrainerSaisonEintrag& e : eintraege_) {
        if (const TTrainer* t = TrainerMitNummer(e.TrainerNummer)) e.Bild = t->Bild.q();
    }

    std::vector<std::uint16_t> vereine;
    for (const TTrainerSaisonEintrag& e : eintraege_) vereine.push_back(e.VereinsNummer);
    scan.LiesTermine(vereine, TrainerSaisonScan::TerminArt::ImAmt);
    for (TTrainerSaisonEintrag& e : eintraege_) {
        const std::vector<TSpieltermin>& termine = scan.Termine(e.VereinsNummer);
        std::vector<std::uint8_t> tage;
        for (const TSpieltermin& d : termine) {
            if (e.Beginn <= d.Datum && (e.Ende.isEmpty() || e.Ende >= d.Datum)) tage.push_back(d.Spieltag);
        }
        const TSpieltagsBereich b = SpieltagsBereich(tage);
        e.IsolierterErster = b.IsolierterErster;
        e.ErsterSpieltag = b.Erster;
        e.LetzterSpieltag = b.Letzter;
        e.IsolierterLetzter = b.IsolierterLetzter;
        if (tage.empty()) continue;
        const std::uint8_t ln = *std::max_element(tage.begin(), tage.end());
        for (const TSpieltermin& d : termine) {
            if (d.Spieltag == ln) e.Runde = d.Runde;
        }
    }
    scan.beende();
}

void TrainerSaison::Sortiere(TrainerSaisonSortierung sortierung) {
    if (sortierung == TrainerSaisonSortierung::Verein) {
        auswahlSortiere(eintraege_, [](const TTrainerSaisonEintrag& a, const TTrainerSaisonEintrag& b) {
            const int v = VergleicheNamen(a.VereinsName, b.VereinsName);
            return v < 0 || (v == 0 && a.ErsterSpieltag < b.ErsterSpieltag);
        });
        return;
    }
    auswahlSortiere(eintraege_, [](const TTrainerSaisonEintrag& a, const TTrainerSaisonEintrag& b) {
        const int n = VergleicheNamen(a.Nachname, b.Nachname);
        return n < 0 || (n == 0 && VergleicheNamen(a.Vorname, b.Vorname) < 0);
    });
}

bool TrainerSaison::MitRunde() const {
    return std::any_of(eintraege_.begin(), eintraege_.end(), [](const TTrainerSaisonEintrag& e) { return e.Runde == 1; });
}

QString TrainerSaison::RundenHinweis() const {
    return QStringLiteral("Die angezeigten Daten beinhalten die Trainer der Haupt- sowie der Auf- und "
                          "Abstiegsrunde der ") +
           ligaName_ + u'.';
}

namespace {

TSpieltagsBereich bereichVon(const TTrainerSaisonEintrag& e) {
    return {e.IsolierterErster, e.ErsterSpieltag, e.LetzterSpieltag, e.IsolierterLetzter};
}

}  // namespace

QStringList TrainerSaison::Zellen(int r) const {
    const TTrainerSaisonEintrag& e = Eintrag(r);
    return {LaufendeNummer(r),
            TrainerAnzeigename(e.Nachname, e.Vorname, NameLaenge),
            e.VereinsName,
            TrainerFunktionText(e.Funktion),
            SpieltagText(bereichVon(e)),
            TrainerAbgangText(e.Abgang)};
}

QStringList TrainerSaison::Titel() {
    return {QStringLiteral(" "),         QStringLiteral("Name"),
            QStringLiteral("Verein"),    QStringLiteral("Tätigkeit"),
            QStringLiteral("vom/bis Spieltag"), QStringLiteral("    Bemerkung")};
}

const TTrainer* TrainerSaison::TrainerMitNummer(std::uint16_t nummer) const {
    const auto it = std::find_if(trainer_.begin(), trainer_.end(),
                                 [nummer](const TTrainer& t) { return t.TrainerNummer == nummer; });
    return it == trainer_.end() ? nullptr : &*it;
}

int TrainerSaison::Seiten() const { return AnzahlSeiten(Anzahl(), EintraegeProSeite, EintraegeProSeite); }

int TrainerSaison::SchreibeTextExport(const QString& saison) const {
    TSeitenFormat f;
    f.Breite = 120;
    f.Schnittbreite = 116;
    f.Kopfzeilen = 8;
    f.LetzteEintragszeile = 8 + EintraegeProSeite;
    f.RegelLaenge = 120;
    f.SeitenSpalte = 110;
    SeitenweiseAusgabe aus(f);
    aus.kopf(1).einfuegen(1, ligaName_);
    aus.kopf(2).einfuegen(1, QStringLiteral("Alle Trainer der Saison ") + saison);
    aus.kopf(3).einfuegen(1, QString(120, u'_'));
    AusgabeZeile& titel = aus.kopf(7);
    titel.einfuegen(1, QStringLiteral("Nr. "));
    titel.einfuegen(5, QStringLiteral("Trainer"));
    titel.einfuegen(32, QStringLiteral("Verein"));
    titel.einfuegen(61, QStringLiteral("Tätigkeit"));
    titel.einfuegen(78, QStringLiteral("Spieltag"));
    titel.einfuegen(89, QStringLiteral("Bemerkung"));
    aus.kopf(8).einfuegen(1, QString(120, u'_'));
    for (int r = 1; r <= Anzahl(); ++r) {
        const TTrainerSaisonEintrag& e = Eintrag(r);
        AusgabeZeile& z = aus.neueZeile();
        z.einfuegen(r < 10 ? 2 : 1, zahlPunkt(r));
        z.einfuegen(5, TrainerAnzeigename(e.Nachname, e.Vorname, ExportNameLaenge));
        z.einfuegen(32, e.VereinsName);
        z.einfuegen(61, TrainerFunktionText(e.Funktion));
        z.einfuegen(78, ExportSpieltagText(bereichVon(e)));
        z.einfuegen(89, TrainerAbgangText(e.Abgang));
    }
    return aus.abschliessen();
}
