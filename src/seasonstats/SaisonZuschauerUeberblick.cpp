/*
 * Lists the spectators of the matchdays of a season with their total. BerechneStatistik visits the
 * league entries that have matchday statistics: an ordinary league turns into rows at once, while
 * the promotion and relegation rounds are first summed in slots and appended after the walk, so
 * they stand last whatever the order of the visits. The total is taken from the finished rows.
 * rundenText_ is both the note shown to the user and the sign that rounds were appended. Cell
 * texts are made for the grid and reused by the text file.
 */
#include "seasonstats/SaisonZuschauerUeberblick.h"

#include <map>

#include "core/LigaLookups.h"
#include "core/Saisondatei.h"
#include "core/SeitenweiseAusgabe.h"
#include "core/StatistikDateien.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TStatistikSaetze.h"
#include "core/TextRoutinen.h"
#include "seasonstats/GeteilteSaison.h"
#include "seasonstats/SaisonLigen.h"

namespace {

// The spectators of the first record of each matchday in the statistics file of the season in
// memory (SaisonDaten) in `verzeichnis`.
std::map<int, std::int64_t> ZuschauerJeSpieltag(const QString& verzeichnis) {
    ClearSpieltagStatistik();
    std::map<int, std::int64_t> zuschauer;
    // try_emplace leaves an existing entry alone, so a second record of the same matchday changes
    // nothing.
    for (const TSpieltagStatistik& s : LeseSpieltagStatistiken(verzeichnis)) zuschauer.try_emplace(s.Spieltag, s.Zuschauer);
    return zuschauer;
}

}  // namespace

QString SaisonZuschauerUeberblick::RundenFormText() {
    return QStringLiteral("Die angezeigten Statistikdaten beinhalten die Daten der Hauptrunde, sowie die Auf- und "
                          "Abstiegsrunde der");
}

QString SaisonZuschauerUeberblick::KeineStatistikText() { return QStringLiteral("Es wurde keine Statistik gefunden !"); }

QString SaisonZuschauerUeberblick::KopfLiga() {
    // An extension made of blanks counts as not set.
    if (!LigaControl.RundenStammExt.q().trimmed().isEmpty())
        return LigaNameTextVonExt(LigaControl.RundenStammExt.sv());
    return LigaControl.LigaName.q();
}

void SaisonZuschauerUeberblick::BerechneStatistik(const Fortschritt& fortschritt) {
    zeilen_.clear();
    gesamt_ = 0;
    rundenText_.clear();
    // Read before the walk and used again after it for the round note, so headings and note name
    // the same league.
    const QString kopfLiga = KopfLiga();
    ueberschrift_ = LigaMitSaison(kopfLiga, LigaControl.Saison.q());
    druckKopf_ = LigaMitSaison();

    RundenSlots<std::int64_t> runden;
    FuerJedeLigaDerSaison(Saisondateiart::Spieltagstatistikdatei, fortschritt, [&](const TLigaSaisonEintrag& e) {
        if (!GehoertZurOffenenSaison(e)) return;
        const std::map<int, std::int64_t> zuschauer = ZuschauerJeSpieltag(LigaControl.DatenPfad);
        const auto gefunden = [&zuschauer](int m) { return zuschauer.find(m); };
        const int aktuell = SaisonDaten.AktuellerSpieltag;
        if (e.IstRundenliga == 1) {
            for (int m = 1; m <= aktuell; ++m) {
                // The slot is requested before the record is looked up, so a matchday without a
                // record still counts as reached, with nothing added. A null pointer means there
                // is no slot for it. Both rounds add to the same slot: 40000 and 30000 spectators
                // on their first matchday become one row of 70000.
                std::int64_t* summe = runden.erreiche(m);
                if (summe && gefunden(m) != zuschauer.end()) *summe += gefunden(m)->second;
            }
            return;
        }
        // Up to the current matchday there are no gaps: a missing record gives a row of 0. Later
        // matchdays appear only if they have a record. With current matchday 10 and a record for
        // 12, the rows are 1 to 10 and 12.
        for (int m = 1; m <= aktuell; ++m) {
            const auto it = gefunden(m);
            zeilen_.push_back({static_cast<std::uint8_t>(m), it != zuschauer.end() ? it->second : 0, 0});
        }
        for (int m = aktuell + 1; m <= SaisonDaten.AnzahlSpieltage; ++m) {
            if (const auto it = gefunden(m); it != zuschauer.end())
                zeilen_.push_back({static_cast<std::uint8_t>(m), it->second, 0});
        }
    });
    if (runden.ersterErreicht()) {
        // Once a round was reached, the slots are appended in full, including those no matchday
        // reached.
        for (int m = 1; m <= RundenSlots<std::int64_t>::Anzahl; ++m) {
            const RundenSlot<std::int64_t>& s = runden.slot(m);
            zeilen_.push_back({s.Spieltag, s.Summe, s.Runde});
        }
        rundenText_ = RundenFormText() + u' ' + kopfLiga + u'.';
    }
    for (const TSpieltagZuschauerZeile& z : zeilen_) gesamt_ += z.Zuschauer;
}

const TSpieltagZuschauerZeile& SaisonZuschauerUeberblick::HoleZeile(int k) const {
    static const TSpieltagZuschauerZeile leer{};
    if (k < 1 || k > Zeilenanzahl()) return leer;
    return zeilen_[static_cast<std::size_t>(k - 1)];
}

QString SaisonZuschauerUeberblick::ZuschauerText(std::int64_t zuschauer) {
    // The sign is taken off before grouping, so only digits get dots: -1234 becomes "-1.234".
    const QString ziffern = QString::number(zuschauer < 0 ? -zuschauer : zuschauer);
    return (zuschauer < 0 ? QStringLiteral("-") : QString()) + Tausenderpunkte(ziffern);
}

QString SaisonZuschauerUeberblick::GesamtText() const {
    return QStringLiteral("Gesamt Zuschauerzahl : ") + ZuschauerText(gesamt_);
}

QString SaisonZuschauerUeberblick::SpieltagZelle(const TSpieltagZuschauerZeile& zeile) {
    // One digit gets seven blanks, two digits five: matchday 5 and matchday 23 then end at about
    // the same place in a proportional font.
    return NachStellenEingerueckt(zeile.Spieltag, {7, 5}) + u'.';
}

QString SaisonZuschauerUeberblick::ZuschauerZelle(std::int64_t zuschauer) {
    // The list below is chosen by the number of digits and has no place for a sign, so a negative
    // number gets a fixed indent of five blanks.
    if (zuschauer < 0) return QString(5, u' ') + ZuschauerText(zuschauer);
    return NachStellenEingerueckt(zuschauer, {19, 17, 15, 12, 10, 8, 5}, ZuschauerText(zuschauer));
}

// First and further pages hold the same 39 rows, so 40 rows need two pages. This concerns the
// printout; the text file breaks its pages by the format set in SchreibeTextExport.
int SaisonZuschauerUeberblick::Seitenanzahl() const { return AnzahlSeiten(Zeilenanzahl(), ZeilenJeSeite, ZeilenJeSeite); }

int SaisonZuschauerUeberblick::SchreibeTextExport() const {
    // The header: the view's title lines, the round note of a split season, the boxed total
    // and the column captions; the rows follow one a line.
    const int b = RundenAngehaengt() ? 8 : 6;
    TSeitenFormat f;
    f.Breite = 80;
    f.Kopfzeilen = b + 6;
    f.LetzteEintragszeile = 58;
    f.RegelLaenge = 74;
    f.RegelSpalte = 6;
    f.SeitenSpalte = 73;
    SeitenweiseAusgabe aus(f);
    aus.kopf(1).einfuegen(6, ueberschrift_);
    aus.kopf(2).einfuegen(6, QStringLiteral("Saison Zuschauer Überblick"));
    aus.kopf(3).einfuegen(6, QString(74, u'_'));
    if (RundenAngehaengt()) {
        // The first 67 characters of RundenFormText end exactly after "Hauptrunde,". The remainder
        // begins with the blank that follows. Whoever changes that text must adjust both cuts.
        aus.kopf(5).einfuegen(11, rundenText_.left(67));
        aus.kopf(6).einfuegen(12, rundenText_.mid(67));
    }
    aus.kopf(b).einfuegen(26, QString(28, u'-'));
    aus.kopf(b + 1).einfuegen(26, QStringLiteral("Zuschauergesamt :"));
    aus.kopf(b + 1).einfuegen(44, ZuschauerText(gesamt_));
    aus.kopf(b + 2).einfuegen(26, QString(28, u'-'));
    aus.kopf(b + 5).einfuegen(29, QStringLiteral("Spieltag"));
    aus.kopf(b + 5).einfuegen(41, QStringLiteral("Zuschauer"));
    aus.kopf(b + 6).einfuegen(26, QString(28, u'_'));
    for (const TSpieltagZuschauerZeile& z : zeilen_) {
        AusgabeZeile& zeile = aus.neueZeile();
        // The blanks meant for the grid are removed, because here the columns are aligned by
        // position.
        zeile.rechtsbuendig(34, SpieltagZelle(z).trimmed());
        zeile.rechtsbuendig(48, ZuschauerZelle(z.Zuschauer).trimmed());
    }
    return aus.abschliessen();
}
