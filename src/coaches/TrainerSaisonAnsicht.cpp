/*
 * Builds the window frame for the season's coach lists and fills it from a scan that the derived
 * class supplies. The constructor only sets up the empty grid, the notes and the space above; the
 * first showing writes the heading and queues FormActivate, which scans and then fills the table.
 * Grid row r and list entry r belong together, so the table has to be filled again whenever the
 * list is reordered.
 */
#include "coaches/TrainerSaisonAnsicht.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "coaches/TrainerFensterTeile.h"
#include "coaches/TrainerSaisonScan.h"
#include "core/IoFehler.h"
#include "core/TLigaControl.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "shell/Ansichtskopf.h"
#include "shell/BefehlsRegister.h"
#include "shell/WarteAnzeige.h"

namespace {

constexpr int ZeilenSichtbar = 18;  // the heading row included

}  // namespace

TrainerSaisonAnsicht::TrainerSaisonAnsicht(QWidget* eltern, const Aufbau& aufbau)
    : TrainerListenFenster(eltern, mitZeilenKnoepfen(aufbau.fenster, [this](int r) { return VereinsNummer(r); })) {
    Grid()->SetColCount(static_cast<int>(aufbau.spalten.size()));
    Grid()->SetRowCount(2);
    Grid()->FuelleZeile(0, aufbau.spalten);
    Grid()->RichteEin({aufbau.spaltenZeichen, ZeilenSichtbar});
    warten_ = Hinweis(QStringLiteral("LabelInfoMsg1"), aufbau.warten);
    warten_->setVisible(!aufbau.warten.isEmpty());
    keine_ = Hinweis(aufbau.keineName, aufbau.keineEintraege);
    runde_ = Hinweis(aufbau.rundeName, QString(), true);
    obenSpalte_ = new QVBoxLayout;
    oben()->insertLayout(0, obenSpalte_, 1);

    beimErstenZeigen(Zeitpunkt::Nachher, [this] {
        kopf()->aktualisiere();
        kopf()->text()->setText(TrainerSaisonLigaName() + QStringLiteral(" Saison ") + LigaControl.Saison.q());
    });
    // The waiting note is painted before the scan starts.
    beimErstenZeigen(Zeitpunkt::Eingereiht, [this] { FormActivate(); });
}

// Static, since it runs before the base class is constructed. The function passed in leads to a
// pure virtual method and must not be called until the derived object is complete.
TrainerListenFenster::Aufbau TrainerSaisonAnsicht::mitZeilenKnoepfen(TrainerListenFenster::Aufbau fenster,
                                                                     std::function<std::uint16_t(int)> vereinsNummer) {
    fenster.vereinsNummer = std::move(vereinsNummer);
    fenster.doppelklickInformation = true;
    return fenster;
}

void TrainerSaisonAnsicht::FormActivate() {
    try {
        // Destroyed when the try block is left, so it is gone before an error message appears.
        const WarteAnzeige warten(this);
        Ermittle();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    if (isVisible()) QApplication::setActiveWindow(this);
    // Also reached after a failed scan; the table then shows what the list holds, or the note that
    // nothing was found.
    FuelleTabelle();
    ermittelt_ = true;
    resize(sizeHint().boundedTo(screen()->availableGeometry().size()));
}

void TrainerSaisonAnsicht::FuelleTabelle() {
    warten_->hide();
    const int anzahl = Anzahl();
    if (anzahl == 0) {
        ZeigeKeineZeilen();
        runde_->hide();
        keine_->show();
        return;
    }
    keine_->hide();
    std::vector<QStringList> zeilen;
    zeilen.reserve(static_cast<std::size_t>(anzahl));
    for (int r = 1; r <= anzahl; ++r) zeilen.push_back(Zellen(r));
    FuelleTrainerZeilen(Grid(), zeilen);
    // Columns as wide as their texts.
    ZeigeTrainerGrid(Grid(), [](int) { return true; });
    runde_->setText(RundenHinweis());
    runde_->setVisible(MitRunde());
    ZeigeZeilen();
}

// Reads the displayed cells, not the list; k = 0 gives the headings.
QStringList TrainerSaisonAnsicht::GridZeile(int k) const {
    QStringList zellen;
    for (int c = 0; c < Grid()->ColCount(); ++c) zellen << Grid()->Cells(c, k);
    return zellen;
}

void TrainerSaisonAnsicht::OeffneInformation(int r) {
    Befehlsregister().oeffneTrainerInformation(this, {TrainerNummer(r)});
}

std::optional<TTrainer> TrainerSaisonAnsicht::HistorienTrainer(int r) const {
    // The coach's record found by his number; nothing opens without one.
    const TTrainer* t = TrainerMitNummer(TrainerNummer(r));
    // Hands out a copy, so the caller does not depend on the list's own record.
    return t ? std::optional<TTrainer>(*t) : std::nullopt;
}
