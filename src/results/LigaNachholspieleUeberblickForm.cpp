/*
 * Lists the open postponed matches found across the leagues and leads from a list entry to the
 * window where that league's matches are entered. A scan fills liste_, which is then sorted and
 * shown; a change of sorting repeats the last two steps without scanning again. For an entry the
 * league context is pushed, the other league's season is loaded, the entry window runs, and the
 * context is popped before a new scan. Grid row r + 1 belongs to list element r, so the list must
 * not be reordered without refilling the grid.
 */
#include "results/LigaNachholspieleUeberblickForm.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/Cp1252.h"
#include "core/IoFehler.h"
#include "core/LigaBackup.h"
#include "core/SaisonOeffnen.h"
#include "core/TLigaControl.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "platform/RadioGruppe.h"
#include "platform/Report.h"
#include "results/NachholspieleReport.h"
#include "results/NachholspieleSpalte.h"
#include "results/SpieltagNachholspieleForm.h"
#include "shell/Ansichtskopf.h"
#include "shell/Druckausgabe.h"

namespace {

constexpr int HilfeKontext = 2150;
const QString Titel = QStringLiteral("Überblick der Nachholspiele");

// Loads the season of the context's name of another league into the season model, as opening
// it does: the postponed-matches window and the match-detail editor it opens work on it, and the
// editor's statistics upkeep writes the season's squad file from the squads in memory.
// False when the league is no longer in the index.
bool LadeLigaSaison(const QString& ligaName) {
    // Just the league changes; the season's name is taken from the current context, so
    // PushLigaControl must have run before this call for the caller to get back.
    const std::string saison = LigaControl.Saison.str();
    return OeffneSaison(cp1252::vonQString(ligaName), saison);
}

}  // namespace

TLigaNachholspieleUeberblick::TLigaNachholspieleUeberblick(QWidget* eltern) : ErstesZeigen(eltern) {
    setObjectName(QStringLiteral("LigaNachholspieleUeberblick"));
    setWindowTitle(Titel);

    ligaKopf_ = new Ansichtskopf(this, {.text = Ansichtskopf::Text::Liga,
                                        .schrift = Ansichtskopf::Schrift::Normal,
                                        .flaggenName = QStringLiteral("FlaggenPanel")});

    auto* gruppe = new QGroupBox(this);
    gruppe->setObjectName(QStringLiteral("ListenGruppe"));
    grid_ = new TMyStringGrid(gruppe);
    grid_->setObjectName(QStringLiteral("UeberblickGrid"));
    grid_->RichteListeEin(4, 1,
                          {QStringLiteral("Liga"), QStringLiteral("Spt."), QStringLiteral("Datum"),
                           QStringLiteral("Offene Spielpaarung")});
    leer_ = new QLabel(QStringLiteral("Es wurden keine Nachholspiele gefunden. "), gruppe);
    leer_->setObjectName(QStringLiteral("LeerLabel"));
    leer_->hide();
    auto* gruppenLayout = new QVBoxLayout(gruppe);
    gruppenLayout->addWidget(grid_, 0, Qt::AlignHCenter);
    gruppenLayout->addWidget(leer_);
    gruppenLayout->addStretch(1);

    auto* links = new QVBoxLayout;
    links->addWidget(ligaKopf_);
    links->addWidget(gruppe, 1);
    const NachholspieleSpalte spalte = BaueNachholspieleSpalte(
        this, links,
        {.ersteSortierung = QStringLiteral("Liga"),
         .ersteSortierungName = QStringLiteral("LigaSortierung"),
         .knoepfe = {{QStringLiteral("&Eingabe"), QStringLiteral("EingabeButton")},
                     {QStringLiteral("&Drucken"), QStringLiteral("DruckenButton")}},
         .hilfeKontext = HilfeKontext,
         .abstandZeilen = 2},
        [this] {
            Sortieren();
            ListeAnzeigen();
        });
    // The buttons come back in the order they were described above: entry first, printing second.
    sortierung_ = spalte.sortierung;
    eingabe_ = spalte.knoepfe[0];
    drucken_ = spalte.knoepfe[1];
    // Both stay off until ListeAnzeigen has matches to offer.
    eingabe_->setEnabled(false);
    drucken_->setEnabled(false);

    connect(eingabe_, &QPushButton::clicked, this, &TLigaNachholspieleUeberblick::EingabeClick);
    // A double click obeys the same condition as the button, so it does nothing while the list is
    // empty.
    connect(grid_, &QAbstractItemView::doubleClicked, this, [this] {
        if (eingabe_->isEnabled()) EingabeClick();
    });
    connect(drucken_, &QPushButton::clicked, this, &TLigaNachholspieleUeberblick::DruckenClick);

    grid_->SetDefaultRowHeight(fontMetrics().height() + 8);
    grid_->RichteEin({{32, 5, 13, 44}, 15});
    beimErstenZeigen(Zeitpunkt::Nachher, [this] { FormActivate(); });
}

void TLigaNachholspieleUeberblick::FormActivate() {
    ligaKopf_->setzeZusatz(QStringLiteral("  Saison ") + LigaControl.Saison.q());
    Scannen();
}

// If the scan throws, the message comes first and the empty default result is shown, so no
// outdated matches stay in the list. Leagues that could not be evaluated are reported last, once
// the matches that were found are on view.
void TLigaNachholspieleUeberblick::Scannen() {
    TOffeneSpieleScan scan;
    try {
        scan = ScanneOffeneSpiele();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    // Moves just the matches out; the list of faulty leagues in scan is still needed below.
    liste_ = std::move(scan.spiele);
    Sortieren();
    ListeAnzeigen();
    if (!scan.fehlerhafteLigen.isEmpty()) meldung::fehler(FehlerhafteLigenText(scan.fehlerhafteLigen));
}

void TLigaNachholspieleUeberblick::Sortieren() {
    // Index 1 sorts by date; any other value, also no selection, sorts by league.
    if (sortierung_->ItemIndex() == 1) {
        SortiereOffeneSpieleNachDatum(liste_);
    } else {
        SortiereOffeneSpieleNachLiga(liste_);
    }
}

void TLigaNachholspieleUeberblick::ListeAnzeigen() {
    const bool leer = liste_.empty();
    grid_->SetRowCount(static_cast<int>(liste_.size()) + 1);
    // Grid row 0 is the heading, hence the one extra row above and the shift by one here.
    for (std::size_t r = 0; r < liste_.size(); ++r)
        grid_->FuelleZeile(static_cast<int>(r) + 1, OffenesSpielZellen(liste_, r));
    grid_->PasseGroesseAn();
    grid_->setVisible(!leer);
    leer_->setVisible(leer);
    eingabe_->setEnabled(!leer);
    drucken_->setEnabled(!leer);
    // Without matches there is no row 1 to select, and a hidden grid should not take the focus.
    if (leer) return;
    grid_->SetRow(1);
    grid_->setFocus();
}

void TLigaNachholspieleUeberblick::EingabeClick() {
    // A missing selection or the heading counts as the first match: row 3 means liste_[2], row 0
    // means liste_[0]. The next check also catches an empty list, as 1 is greater than 0.
    const int zeile = std::max(grid_->Row(), 1);
    if (zeile > static_cast<int>(liste_.size())) return;
    const QString ligaName = liste_[static_cast<std::size_t>(zeile - 1)].LigaName;
    // When the context cannot be pushed, nothing has been changed yet, so the method leaves
    // without a pop.
    if (!PushLigaControl()) return;
    try {
        // If the league is no longer in the index, no window opens, but the context is still
        // restored and the list scanned anew.
        if (LadeLigaSaison(ligaName)) {
            TSpieltagNacholspieleNeu nachholspiele(this);
            nachholspiele.exec();
        }
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    // Restoring stands outside the first try block so that an IoFehler while loading or entering
    // does not skip it. Its own try block lets the new scan run even when restoring fails.
    try {
        PopLigaControl();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    // Results entered in between may have closed matches. The scan comes after the pop, keeps the
    // chosen sorting and puts the selection back on the first row.
    Scannen();
}

// Both outputs take liste_ in the order currently shown, so the chosen sorting carries over to
// paper and file.
void TLigaNachholspieleUeberblick::DruckenClick() {
    DruckeOderSchreibe(
        this,
        {.titel = QStringLiteral("Drucken Nachholspiele Überblick"),
         .lage = QPageLayout::Landscape,
         .einheit = report::Einheit::ZehntelMm,
         .bericht = [&](report::Report& bericht) { BaueUeberblickReport(bericht, liste_, LigaControl.Saison.q()); },
         .textdatei =
             [&] { return OffeneSpieleExport(liste_, Titel, QStringLiteral("Saison ") + LigaControl.Saison.q()); },
         .vorschau = true});
}
