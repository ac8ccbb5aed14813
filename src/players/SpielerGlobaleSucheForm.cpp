/*
 * Lets the user look for players by name and birth date and then change, show or take over the
 * selected hit. The overrides supply the base window with the hits, the grid rows, the picture and
 * the button states, while the searching itself is left to SucheSpielerGlobal. The birth date
 * criterion has no field of its own: it lives in the caption of datum_, which equals
 * DatumKnopfLeer while no date is set. Each action button starts from the selected hit and does
 * nothing without one. Changing and history hand callbacks over that enter the hit's league; the
 * take-over goes through the command register.
 */
#include "players/SpielerGlobaleSucheForm.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "core/DatumRoutinen.h"
#include "core/IoFehler.h"
#include "core/LigaAuswahl.h"
#include "core/LigaBackup.h"
#include "core/MannschaftDatei.h"
#include "core/SpielerDatei.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/MyDateForm.h"
#include "platform/MyStringGrid.h"
#include "players/SpielerInLiga.h"
#include "players/SpielerNeu.h"
#include "shell/BefehlsRegister.h"

namespace {

constexpr int HilfeKontext = 4020;

QStringList GitterTitel() {
    return {QStringLiteral("Liga"), QStringLiteral("Spielername"), QStringLiteral("Geb.Datum"),
            QStringLiteral("Position"), QStringLiteral("Zugeordnetes Bitmap"), QStringLiteral("Verein")};
}

}  // namespace

TSpielerGlobaleSuche::TSpielerGlobaleSuche(QWidget* eltern)
    : TPersonenSucheMit(eltern, {.objektName = QStringLiteral("SpielerGlobaleSuche"),
                                 .titel = QStringLiteral("Globale Spieler Suche"),
                                 .person = QStringLiteral("Spieler"),
                                 .keinTreffer = KeinTrefferText,
                                 .spalten = GitterTitel(),
                                 .breiten = {16, 24, 10, 10, 12, 16},
                                 .hoechstens = {24, 32, 11, 11, 16, 24}}) {
    datum_ = new QRadioButton(DatumKnopfLeer, kriterienGruppe());
    datum_->setObjectName(QStringLiteral("RadioButtonDatum"));
    // Without this Qt would tie the button to the other radio buttons of the same parent, and
    // setChecked(false) could not clear it. It serves as a push button whose mark never stays set.
    datum_->setAutoExclusive(false);
    FuegeKriteriumHinzu(new QLabel(QStringLiteral("Geburtsdatum"), kriterienGruppe()), datum_);

    aendern_ = knoepfe()->knopf(QStringLiteral("Ä&ndern"), QStringLiteral("AendernButton"));
    uebernehmen_ = knoepfe()->knopf(QStringLiteral("Übernehmen"), QStringLiteral("UebernehmenButton"));
    historie_ = knoepfe()->knopf(QStringLiteral("S. &Historie"), QStringLiteral("SpielerHistorieButton"));
    SchliesseAufbau(HilfeKontext);

    connect(datum_, &QRadioButton::clicked, this, &TSpielerGlobaleSuche::RadioButtonDatumClick);
    connect(gitter(), &QTableWidget::cellDoubleClicked, this, &TSpielerGlobaleSuche::SpielerHistorieButtonClick);
    connect(aendern_, &QPushButton::clicked, this, &TSpielerGlobaleSuche::AendernButtonClick);
    connect(historie_, &QPushButton::clicked, this, &TSpielerGlobaleSuche::SpielerHistorieButtonClick);
    connect(uebernehmen_, &QPushButton::clicked, this, &TSpielerGlobaleSuche::UebernehmenButtonClick);
}

// A chosen date is enough for a search, so both name fields may then stay empty.
bool TSpielerGlobaleSuche::OhneNamenSuchbar() const { return datum_->text() != DatumKnopfLeer; }

void TSpielerGlobaleSuche::RadioButtonDatumClick() {
    datum_->setChecked(false);
    TMyDate datum(this);
    datum.setWindowTitle(QStringLiteral("Suchkriterium Geburtsdatum"));
    if (datum_->text() != DatumKnopfLeer) datum.SetzeDatum(datum_->text());
    if (datum.exec() == QDialog::Accepted) {
        // Closing the dialog with OK but without a date taken over yields an empty string, which
        // removes the criterion. Cancelling leaves the caption as it was.
        const QString gewaehlt = datum.DatumUebernommen ? datum.HoleDatum() : QString();
        // Compared before the caption changes, so that confirming the same date again does not
        // count as a changed criterion.
        if ((gewaehlt.isEmpty() ? DatumKnopfLeer : gewaehlt) != datum_->text()) KriteriumGeaendert();
        if (gewaehlt.isEmpty()) {
            datum_->setText(DatumKnopfLeer);
            // Without a date the search depends on the names again. The caption has to be reset
            // first, because OhneNamenSuchbar reads it.
            PruefeSuchbarkeit();
        } else {
            datum_->setText(gewaehlt);
            suchenKnopf()->setEnabled(true);
        }
    }
    datum_->setChecked(false);
}

std::vector<TSpielerSuchTreffer> TSpielerGlobaleSuche::SucheAlle(const TSuchKriterium& name,
                                                                 const TSuchKriterium& vorname,
                                                                 const Fortschritt& fortschritt) {
    TGlobaleSuchKriterien k{name, vorname, QString()};
    // The caption is in display form and the criterion in stored form: "05.03.1970" becomes
    // "05031970". With no date chosen the field stays empty, which matches any birth date.
    if (datum_->text() != DatumKnopfLeer)
        k.geburtsdatum = DatumUmwandeln(QStringLiteral("TTMMJJJJ"), QStringLiteral("TT.MM.JJJJ"), datum_->text());
    return SucheSpielerGlobal(k, [](const QString& text) { meldung::fehler(text); }, fortschritt);
}

std::vector<QStringList> TSpielerGlobaleSuche::Zeilen(bool nachLiga) const {
    std::vector<QStringList> zeilen;
    for (const TTrefferZeile& z : TrefferZeilen(Treffer(), nachLiga)) zeilen.emplace_back(z.begin(), z.end());
    return zeilen;
}

TPersonenSucheFenster::Bild TSpielerGlobaleSuche::BildDesTreffers(std::size_t i) const {
    return {Eintrag(i).BilderPfad, Eintrag(i).Bilddatei};
}

// Changing and history need only a selected hit. The take-over also needs an open season and a
// registered squad window for the way this particular hit would go, so the button can differ from
// row to row.
void TSpielerGlobaleSuche::SchalteAktionen() {
    const TSpielerSuchTreffer* t = GewaehlterEintrag();
    aendern_->setEnabled(t != nullptr);
    historie_->setEnabled(t != nullptr);
    bool uebernahme = false;
    if (t && !LigaControl.Saison.empty()) {
        uebernahme = WegDerUebernahme(*t, LigaControl.StammExt.sv()) == UebernahmeWeg::Datenbank
                         ? Befehlsregister().hatKaderAusDatenbank()
                         : Befehlsregister().hatKaderAusAndererLiga();
    }
    uebernehmen_->setEnabled(uebernahme);
}

void TSpielerGlobaleSuche::AendernButtonClick() {
    TSpielerSuchTreffer* t = GewaehlterEintrag();
    if (!t) return;
    // The row is noted before the dialog opens, so that the same row can be shown again with the
    // changed data.
    const int zeile = gitter()->Row();
    // The stored record is looked up by number and surname in the hit's league. The last callback
    // copies the changed fields into the hit through t, so the list of hits must not be rebuilt
    // while this call runs.
    AendereSpielerInLiga(
        this, [t] { WaehleLiga(t->LigaName.sv()); }, t->Spieler.SpielerNummer, t->Spieler.Nachname.q(),
        [this, t](const TSpieler& spieler) { UebernimmAenderung(*t, spieler); });
    ZeigeTrefferErneut(zeile);
}

void TSpielerGlobaleSuche::SpielerHistorieButtonClick() {
    const TSpielerSuchTreffer* t = GewaehlterEintrag();
    if (!t) return;
    ZeigeSpielerHistorieInLiga(
        this,
        [t] {
            WaehleLiga(t->LigaName.sv());
            ClearMannschaften();
            // The clubs must be loaded after the league is chosen, since club numbers mean
            // something only within their own league.
            LadeMannschaften();
        },
        [t] {
            // The history gets a copy with the picture file found by the search; the hit's own
            // record stays as it was read.
            TSpieler spieler = t->Spieler;
            spieler.Bild.setQ(t->Bilddatei);
            return spieler;
        });
}

void TSpielerGlobaleSuche::UebernehmenButtonClick() {
    const TSpielerSuchTreffer* t = GewaehlterEintrag();
    // The enabled state carries the conditions checked in SchalteAktionen (open season, registered
    // window), on which the calls below rely.
    if (!t || !uebernehmen_->isEnabled()) return;
    const SpielerUebernahmeAufruf aufruf{vereinsNummer_, t->LigaName.q(), t->Spieler.Nachname.q()};
    try {
        KontextWache kontext;
        if (WegDerUebernahme(*t, LigaControl.StammExt.sv()) == UebernahmeWeg::AndereLiga) {
            Befehlsregister().oeffneKaderAusAndererLiga(this, aufruf);
        } else {
            Befehlsregister().oeffneKaderAusDatenbank(this, aufruf);
        }
        // Ended inside the try block, so that an IoFehler raised while the context is restored is
        // reported as well.
        kontext.beende();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
}
