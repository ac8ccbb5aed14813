/*
 * Counts the coaches per nationality and formats the result for the grid and the text export. Lies
 * fetches the coaches and hands them to Zaehle, which rebuilds the rows and the total from
 * scratch. The title, the cell texts and the export read that shared state, so they show the
 * result of the last count.
 */
#include "coaches/TrainerNationalUeberblick.h"

#include "core/TextRoutinen.h"
#include "core/TrainerDatei.h"

namespace {

// Rows on export lines 9 to 58, the rule on 59 and "Seite n" on 60 of every page.
TSeitenFormat ExportFormat() {
    TSeitenFormat f;
    f.Breite = 80;
    f.Schnittbreite = 70;
    f.Kopfzeilen = 8;
    f.LetzteEintragszeile = 58;
    f.RegelLaenge = 80;
    f.SeitenSpalte = 64;
    return f;
}

}  // namespace

void TrainerNationalUeberblick::Lies() {
    // The query's list starts at index 1, so slot 0 is a placeholder that is dropped before
    // counting. With 3 coaches the vector is cut to 4 elements and Zaehle gets elements 1 to 3.
    std::vector<TTrainerKurz> trainer(1);
    std::vector<TTrainerStationKurz> stationen;
    const std::uint16_t anzahl = TrainerKurzAbfrage("AlleTrainer", {}, trainer, stationen);
    trainer.resize(std::size_t{anzahl} + 1);
    Zaehle(std::vector<TTrainerKurz>(trainer.begin() + 1, trainer.end()));
}

void TrainerNationalUeberblick::Zaehle(const std::vector<TTrainerKurz>& trainer) {
    zeilen_.clear();
    trainerzahl_ = static_cast<int>(trainer.size());
    for (const TTrainerKurz& t : trainer) {
        const QString code = t.Nationalitaet.q();
        const bool ohne = code.trimmed().isEmpty();
        bool gefunden = false;
        for (TNationenZeile& z : zeilen_) {
            // A blank code is matched by the row's kind, because the 'X' row gets no Kuerzel.
            if (ohne ? z.Art == 'X' : (z.Art == 'A' && z.Kuerzel == code)) {
                ++z.Anzahl;
                gefunden = true;
                break;
            }
        }
        if (gefunden) continue;
        TNationenZeile z;
        z.Anzahl = 1;
        if (ohne) {
            z.Art = 'X';
            z.Name = QStringLiteral("Unbekannte Herkunft");
        } else {
            z.Art = 'A';
            z.Kuerzel = code;
            z.Name = NationenName(code);
        }
        zeilen_.push_back(z);
    }
    // Shares need the final counts, hence the second pass: 3 of 8 coaches give 37.5. Without
    // coaches there are no rows, so the division by zero is not reached.
    for (TNationenZeile& z : zeilen_) z.Anteil = z.Anzahl * 100.0 / trainerzahl_;
}

QString TrainerNationalUeberblick::Fenstertitel() { return QStringLiteral("Überblick der Trainer Nationalitäten"); }

QString TrainerNationalUeberblick::GruppenTitel() const {
    return QStringLiteral("In der Trainer Datenbank befinden sich ") + QString::number(trainerzahl_) +
           QStringLiteral(" Trainer.");
}

QStringList TrainerNationalUeberblick::Zellen(int k) const {
    const TNationenZeile z = HoleZeile(k);
    QString anteil = NationenAnteilText(z.Anteil) + QStringLiteral("%");
    // The length includes the percent sign: 5 characters get four blanks, 6 get two, other lengths
    // stay unpadded.
    if (anteil.size() == 5) anteil.prepend(QString(4, u' '));
    else if (anteil.size() == 6) anteil.prepend(QString(2, u' '));
    return {NachStellenEingerueckt(k, {3, 1}, QString::number(k) + QStringLiteral(".")),
            QString(15, u' ') + z.Name, NachStellenEingerueckt(z.Anzahl, {7, 5, 3}), anteil};
}

int TrainerNationalUeberblick::FuelleExport(const QString& ligaText) const {
    return SchreibeExport(ExportFormat(), ligaText, Fenstertitel(), 80);
}
