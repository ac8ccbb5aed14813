/*
 * Builds and runs the window for postponed matches: a sorted list above, an entry area for one
 * match below. The list always passes through three steps in order, reading it anew, sorting it,
 * filling the grid, and a change of sorting repeats only the last two. Starting an entry copies
 * the chosen row into eintrag_, and the date, time and details dialogs change this copy, which is
 * then shown again. Saving checks and writes the copy, closes the entry and rebuilds the list;
 * cancelling drops the copy. The list button and the entry area are enabled in turn, so that one
 * entry is open at a time.
 */
#include "results/SpieltagNachholspieleForm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/DatumRoutinen.h"
#include "core/IoFehler.h"
#include "core/SpielDetailsPflege.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielplanZusatzClass.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"
#include "platform/Meldungen.h"
#include "platform/MyDateForm.h"
#include "platform/MyStringGrid.h"
#include "platform/RadioGruppe.h"
#include "platform/Report.h"
#include "results/NachholspieleReport.h"
#include "results/NachholspieleSpalte.h"
#include "shell/Ansichtskopf.h"
#include "shell/BefehlsRegister.h"
#include "shell/ErgebnisFelder.h"
#include "shell/Druckausgabe.h"

namespace {

constexpr int HilfeKontext = 5050;
// Serves as window title, group title, third column heading and title of the text file, so a
// change shows in all four.
const QString Titel = QStringLiteral("Nachholspiele");

}  // namespace

// Creates the widgets and leaves the controls that need data disabled; the list itself is read
// only when the window is first shown.
TSpieltagNacholspieleNeu::TSpieltagNacholspieleNeu(QWidget* eltern) : ErstesZeigen(eltern) {
    setObjectName(QStringLiteral("SpieltagNacholspieleNeu"));
    setWindowTitle(Titel);

    ligaKopf_ = new Ansichtskopf(this, {.schrift = Ansichtskopf::Schrift::Normal,
                                        .flaggenName = QStringLiteral("FlaggenPanel")});

    auto* listenGruppe = new QGroupBox(Titel, this);
    listenGruppe->setObjectName(QStringLiteral("NachholspieleGruppe"));
    grid_ = new TMyStringGrid(listenGruppe);
    grid_->setObjectName(QStringLiteral("NachholspieleGrid"));
    grid_->RichteListeEin(3, 1, {QStringLiteral("Spt."), QStringLiteral("Datum"), Titel});
    eingabe_ = new QPushButton(QStringLiteral("&Eingabe"), listenGruppe);
    eingabe_->setObjectName(QStringLiteral("EingabeButton"));
    leer_ = new QLabel(QStringLiteral("Es wurden keine Nachholspiele gefunden. "), listenGruppe);
    leer_->setObjectName(QStringLiteral("LeerLabel"));
    leer_->hide();
    auto* listenLayout = new QVBoxLayout(listenGruppe);
    listenLayout->addWidget(grid_, 0, Qt::AlignHCenter);
    listenLayout->addWidget(leer_);
    listenLayout->addWidget(eingabe_, 0, Qt::AlignLeft);
    listenLayout->addStretch(1);

    eingabeGruppe_ = new QGroupBox(this);
    eingabeGruppe_->setObjectName(QStringLiteral("EingabeGruppe"));
    datum_ = new QRadioButton(QStringLiteral("Datum"), eingabeGruppe_);
    datum_->setObjectName(QStringLiteral("DatumRadio"));
    // Both radio buttons have the same parent, so Qt would treat them as one exclusive group, in
    // which the checked button cannot be unchecked by code. The click handlers use them like push
    // buttons and need setChecked(false) to work.
    datum_->setAutoExclusive(false);
    uhrzeit_ = new QRadioButton(QStringLiteral("Uhrzeit"), eingabeGruppe_);
    uhrzeit_->setObjectName(QStringLiteral("UhrzeitRadio"));
    uhrzeit_->setAutoExclusive(false);
    heim_ = new VereinsPanel(true, eingabeGruppe_);
    heim_->setObjectName(QStringLiteral("HeimPanel"));
    gast_ = new VereinsPanel(false, eingabeGruppe_);
    gast_->setObjectName(QStringLiteral("GastPanel"));
    heimTore_ = new TorFeld(eingabeGruppe_);
    heimTore_->setObjectName(QStringLiteral("HeimTore"));
    trenner_ = new QLabel(QStringLiteral(":"), eingabeGruppe_);
    gastTore_ = new TorFeld(eingabeGruppe_);
    gastTore_->setObjectName(QStringLiteral("GastTore"));
    details_ = new QToolButton(eingabeGruppe_);
    details_->setObjectName(QStringLiteral("DetailButton"));
    details_->setToolTip(QStringLiteral("Detaileingabe"));
    details_->setFixedSize(fontMetrics().height() + 6, fontMetrics().height() + 6);
    speichern_ = new QPushButton(QStringLiteral("&Speichern"), eingabeGruppe_);
    speichern_->setObjectName(QStringLiteral("SpeichernButton"));
    abbrechen_ = new QPushButton(QStringLiteral("Abbrechen"), eingabeGruppe_);
    abbrechen_->setObjectName(QStringLiteral("AbbrechenButton"));
    auto* eingabeLayout = new QGridLayout(eingabeGruppe_);
    eingabeLayout->addWidget(datum_, 0, 0);
    eingabeLayout->addWidget(uhrzeit_, 1, 0);
    // Crests, goals and details span both grid rows, beside the date and time stacked in column 0.
    eingabeLayout->addWidget(heim_, 0, 1, 2, 1);
    eingabeLayout->addWidget(gast_, 0, 2, 2, 1);
    eingabeLayout->addWidget(heimTore_, 0, 3, 2, 1);
    eingabeLayout->addWidget(trenner_, 0, 4, 2, 1);
    eingabeLayout->addWidget(gastTore_, 0, 5, 2, 1);
    eingabeLayout->addWidget(details_, 0, 6, 2, 1);
    eingabeLayout->addWidget(speichern_, 0, 7);
    eingabeLayout->addWidget(abbrechen_, 1, 7);

    auto* links = new QVBoxLayout;
    links->addWidget(ligaKopf_);
    links->addWidget(listenGruppe, 1);
    links->addWidget(eingabeGruppe_);
    const NachholspieleSpalte spalte = BaueNachholspieleSpalte(
        this, links,
        {.ersteSortierung = QStringLiteral("Spieltag"),
         .ersteSortierungName = QStringLiteral("SpieltagSortierung"),
         .knoepfe = {{QStringLiteral("S&portgericht"), QStringLiteral("SportgerichtButton")},
                     {QStringLiteral("Drucken"), QStringLiteral("DruckenButton")}},
         .hilfeKontext = HilfeKontext,
         .abstandZeilen = 3},
        [this] {
            // Reorders the list already in memory without reading it again. Sortieren uses
            // sortierung_, which is set only after BaueNachholspieleSpalte has returned, so this
            // must not run during that call.
            Sortieren();
            ListeAnzeigen();
        });
    sortierung_ = spalte.sortierung;
    // The indices follow the order of the captions passed in .knoepfe above; reordering those
    // means changing these too.
    sportgericht_ = spalte.knoepfe[0];
    drucken_ = spalte.knoepfe[1];
    // Push buttons in a QDialog are auto-default, so Enter in a goal field could otherwise trigger
    // one of them.
    for (QPushButton* k : {eingabe_, speichern_, abbrechen_}) k->setAutoDefault(false);

    connect(eingabe_, &QPushButton::clicked, this, &TSpieltagNacholspieleNeu::EingabeClick);
    // A double click obeys the state of the entry button; while an entry is open the button is
    // disabled, and the click cannot replace the match being edited.
    connect(grid_, &QAbstractItemView::doubleClicked, this, [this] {
        if (eingabe_->isEnabled()) EingabeClick();
    });
    connect(datum_, &QRadioButton::clicked, this, &TSpieltagNacholspieleNeu::DatumClick);
    connect(uhrzeit_, &QRadioButton::clicked, this, &TSpieltagNacholspieleNeu::UhrzeitClick);
    connect(details_, &QToolButton::clicked, this, &TSpieltagNacholspieleNeu::DetailsClick);
    connect(speichern_, &QPushButton::clicked, this, &TSpieltagNacholspieleNeu::SpeichernClick);
    connect(abbrechen_, &QPushButton::clicked, this, &TSpieltagNacholspieleNeu::AbbrechenClick);
    connect(sportgericht_, &QPushButton::clicked, this, &TSpieltagNacholspieleNeu::SportgerichtClick);
    connect(drucken_, &QPushButton::clicked, this, &TSpieltagNacholspieleNeu::DruckenClick);

    const int zeile = fontMetrics().height() + 8;
    grid_->SetDefaultRowHeight(zeile);
    grid_->RichteEin({{5, 13, 62}, 12});

    SetzeEingabeAktiv(false);
    eingabe_->setEnabled(false);
    sportgericht_->setEnabled(false);
    drucken_->setEnabled(false);
    // Reading is put off until the first showing, so that a caller can still set Heute after
    // construction.
    beimErstenZeigen(Zeitpunkt::Nachher, [this] { FormActivate(); });
}

void TSpieltagNacholspieleNeu::FormActivate() {
    ligaKopf_->aktualisiere();
    ListeAufbauen();
    Sortieren();
    ListeAnzeigen();
}

// Replaces the whole list, in no order the window relies on; callers follow it with Sortieren and
// ListeAnzeigen. An open entry is unaffected, as eintrag_ is a copy.
void TSpieltagNacholspieleNeu::ListeAufbauen() { liste_ = ErmittleNachholspiele(Heute); }

// Index 1 sorts by date; any other index, also that of no selection, sorts by matchday.
void TSpieltagNacholspieleNeu::Sortieren() {
    if (sortierung_->ItemIndex() == 1) {
        SortiereNachholspieleNachDatum(liste_);
    } else {
        SortiereNachholspieleNachSpieltag(liste_);
    }
}

// Brings the grid and the buttons in line with liste_; called after each rebuilding or sorting.
void TSpieltagNacholspieleNeu::ListeAnzeigen() {
    const bool leer = liste_.empty();
    // Row 0 holds the headings, so three matches give four rows and liste_[0] stands in row 1.
    grid_->SetRowCount(static_cast<int>(liste_.size()) + 1);
    for (std::size_t r = 0; r < liste_.size(); ++r)
        grid_->FuelleZeile(static_cast<int>(r) + 1, NachholspielZellen(liste_[r]));
    grid_->PasseGroesseAn();
    grid_->setVisible(!leer);
    leer_->setVisible(leer);
    drucken_->setEnabled(!leer);
    // Re-sorting during an open entry comes through here too and must not release the button.
    eingabe_->setEnabled(!leer && !eingabeGruppe_->isEnabled());
    sportgericht_->setEnabled(!leer && Befehlsregister().hat(Befehl::Sportgericht));
    // An empty list has no row 1 to select.
    if (leer) return;
    grid_->SetRow(1);
    grid_->setFocus();
}

// Opens or closes the entry area. Details and time need an editor registered with the command
// register; disabling them explicitly keeps them disabled although their group is enabled.
void TSpieltagNacholspieleNeu::SetzeEingabeAktiv(bool aktiv) {
    eingabeGruppe_->setEnabled(aktiv);
    details_->setEnabled(aktiv && Befehlsregister().hatSpielDetailEditor());
    uhrzeit_->setEnabled(aktiv && Befehlsregister().hatSpielplanZusatzInfo());
}

void TSpieltagNacholspieleNeu::EingabeClick() {
    // A current row of 0 or below counts as the first match. With an empty list that gives 1 > 0
    // in the next line, and nothing is opened.
    const int zeile = std::max(grid_->Row(), 1);
    if (zeile > static_cast<int>(liste_.size())) return;
    // Grid row 1 is index 0. The copy lets the entry be changed or dropped without touching the
    // list.
    eintrag_ = liste_[static_cast<std::size_t>(zeile - 1)];
    SetzeEingabeAktiv(true);
    ZeigeEintrag();
    heim_->setzeWappen(eintrag_.HeimVerein);
    gast_->setzeWappen(eintrag_.GastVerein);
    eingabe_->setEnabled(false);
    // Works only after SetzeEingabeAktiv, since Qt gives no focus to a disabled widget.
    heimTore_->setFocus();
}

// Writes eintrag_ into the fields, goals included. Callers must first copy typed goals into
// eintrag_, or they would be overwritten with the old ones.
void TSpieltagNacholspieleNeu::ZeigeEintrag() {
    if (!eintrag_.Anstoss.trimmed().isEmpty()) uhrzeit_->setText(eintrag_.Anstoss);
    // Stored dates have no dots: "24122023" is shown as "24.12.2023". Without a date the caption
    // is the word "Datum", which DetailsClick recognises as no date.
    datum_->setText(IstNichtLeer(eintrag_.Datum)
                        ? DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("TTMMJJJJ"), eintrag_.Datum)
                        : QStringLiteral("Datum"));
    heim_->setzeName(VereinsName(eintrag_.HeimVerein));
    gast_->setzeName(VereinsName(eintrag_.GastVerein));
    heimTore_->setText(eintrag_.HeimTore);
    gastTore_->setText(eintrag_.GastTore);
}

void TSpieltagNacholspieleNeu::DatumClick() {
    TMyDate picker(this);
    picker.setWindowTitle(QStringLiteral("Datum vom Nachholspiel eingeben"));
    picker.SetzeUeberschrift(LigaControl.LigaName.q(), heim_->name() + QStringLiteral(" - ") + gast_->name());
    picker.VorgabeJahr = static_cast<std::uint16_t>(LigaControl.Saison.q().left(2).toUInt());
    picker.SetzeDatum(datum_->text());
    if (picker.exec() == QDialog::Accepted) {
        eintrag_.HeimTore = heimTore_->text();
        eintrag_.GastTore = gastTore_->text();
        // The reverse of the conversion in ZeigeEintrag: "24.12.2023" goes back to "24122023".
        eintrag_.Datum = DatumUmwandeln(QStringLiteral("TTMMJJJJ"), QStringLiteral("TT.MM.JJJJ"), picker.HoleDatum());
        ZeigeEintrag();
    }
    // The click has checked the button; it is released whether or not a date was accepted.
    datum_->setChecked(false);
    heimTore_->setFocus();
}

void TSpieltagNacholspieleNeu::UhrzeitClick() {
    SpielplanZusatzAufruf aufruf;
    aufruf.Modus = ZusatzModusEinzelspiel;
    aufruf.Datum = eintrag_.Datum;
    aufruf.Spieltag = static_cast<std::uint8_t>(eintrag_.Spieltag);
    aufruf.SpielNummer = eintrag_.SpielNummer;
    aufruf.HeimName = heim_->name();
    aufruf.GastName = gast_->name();
    const std::optional<SpielplanZusatzAntwort> antwort = Befehlsregister().oeffneSpielplanZusatzInfo(this, aufruf);
    // Without an answer, or without saving, the entry stays as it was.
    if (antwort && antwort->Gespeichert) {
        eintrag_.HeimTore = heimTore_->text();
        eintrag_.GastTore = gastTore_->text();
        eintrag_.Datum = antwort->Datum;
        // The kick-off is not taken from the answer but looked up in SpielplanZusatz by match
        // number.
        eintrag_.Anstoss = SpielplanZusatz.AnstossText(eintrag_.SpielNummer);
        ZeigeEintrag();
    }
    uhrzeit_->setChecked(false);
}

void TSpieltagNacholspieleNeu::DetailsClick() {
    SpielDetailAufruf aufruf;
    aufruf.Spielmodus = SpielmodusLiga;
    // The editor gets the date as displayed, with dots, and an empty text instead of the
    // placeholder.
    aufruf.Datum = datum_->text() == QStringLiteral("Datum") ? QString() : datum_->text();
    aufruf.HeimTore = heimTore_->text();
    aufruf.GastTore = gastTore_->text();
    aufruf.Spieltag = eintrag_.Spieltag;
    aufruf.SpielNummer = eintrag_.SpielNummer;
    const std::optional<SpielDetailAntwort> antwort = Befehlsregister().oeffneSpielDetailEditor(this, aufruf);
    if (!antwort || antwort->Abschluss != AbschlussGespeichert) return;
    // A goal text of "255" becomes an empty field; other texts pass unchanged.
    const auto tore = [](const QString& text) { return text == QStringLiteral("255") ? QString() : text; };
    eintrag_.HeimTore = tore(antwort->HeimTore);
    eintrag_.GastTore = tore(antwort->GastTore);
    // The details are stored under the editor's date: the fixture list takes it at once, also
    // when the entry is cancelled afterwards.
    try {
        SpeichereDetailDatumImSpielplan(static_cast<std::uint8_t>(eintrag_.Spieltag), eintrag_.SpielNummer,
                                        antwort->Datum);
    } catch (const IoFehler& fehler) {
        // A failed write is reported, but the entry below still takes over the editor's values.
        meldung::fehler(fehler.meldung());
    }
    eintrag_.Datum = DatumUmwandeln(QStringLiteral("TTMMJJJJ"), QStringLiteral("TT.MM.JJJJ"), antwort->Datum.trimmed());
    eintrag_.Anstoss = SpielplanZusatz.AnstossText(eintrag_.SpielNummer);
    details_->setText(DetailsMarke);
    ZeigeEintrag();
}

// Checks, writes, then closes the entry. A failed check or write returns early and leaves the
// entry open with its values for another try.
void TSpieltagNacholspieleNeu::SpeichernClick() {
    eintrag_.HeimTore = heimTore_->text();
    eintrag_.GastTore = gastTore_->text();
    switch (PruefeNachholspiel(eintrag_)) {
        case NachholspielPruefung::HalbesErgebnis:
            meldung::fehler(QStringLiteral("Bitte geben Sie das Ergebnis ein !"));
            heimTore_->setFocus();
            return;
        case NachholspielPruefung::KeinDatum:
            meldung::fehler(QStringLiteral("Bitte geben Sie ein Datum für das Nachholspiel ein !"));
            heimTore_->setFocus();
            return;
        case NachholspielPruefung::InOrdnung: break;
    }
    try {
        SpeichereNachholspiel(eintrag_);
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
        return;
    }
    meldung::information(QStringLiteral("Das Nachholspiel wurden gespeichert."));
    // Closing comes before the rebuilding: ListeAnzeigen enables the entry button only when the
    // entry area is disabled.
    AbbrechenClick();
    ListeAufbauen();
    Sortieren();
    ListeAnzeigen();
}

// Also the closing step of a successful save. It resets captions and fields to their placeholders,
// so nothing of this match shows in the next entry.
void TSpieltagNacholspieleNeu::AbbrechenClick() {
    uhrzeit_->setText(QStringLiteral("Uhrzeit"));
    datum_->setText(QStringLiteral("Datum"));
    heim_->leere();
    gast_->leere();
    heimTore_->clear();
    gastTore_->clear();
    details_->setText(QString());
    eintrag_ = TNachholspiel{};
    SetzeEingabeAktiv(false);
    eingabe_->setEnabled(!liste_.empty());
}

// The list is read again whatever was done there, since no result of the command is looked at.
void TSpieltagNacholspieleNeu::SportgerichtClick() {
    Befehlsregister().oeffne(Befehl::Sportgericht, this);
    ListeAufbauen();
    Sortieren();
    ListeAnzeigen();
}

// Report and text file both take liste_ as it stands, so the output follows the sorting on screen.
void TSpieltagNacholspieleNeu::DruckenClick() {
    DruckeOderSchreibe(
        this, {.titel = QStringLiteral("Nachholspiele ausgeben"),
               .einheit = report::Einheit::ZehntelMm,
               .bericht =
                   [&](report::Report& bericht) { BaueNachholspieleReport(bericht, liste_, LigaControl.LigaName.q()); },
               .textdatei = [&] { return NachholspieleExport(liste_, ligaKopf_->text()->text(), Titel); },
               .vorschau = true});
}
