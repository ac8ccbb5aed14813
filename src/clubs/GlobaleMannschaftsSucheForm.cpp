/*
 * Runs the club search dialog: typing decides whether a search may start, a search fills
 * `treffer_`, and sorting and display always follow together through RadioGroup1Click. Grid row r
 * shows `treffer_[r - 1]`, and `aktuelleZeile_` holds the selected grid row, with 0 for none. The
 * two actions on a hit switch the program to the hit's league for as long as their window is open,
 * under a KontextWache.
 */
#include "clubs/GlobaleMannschaftsSucheForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "clubs/MannschaftdatenAendernForm.h"
#include "core/Cp1252.h"
#include "core/IoFehler.h"
#include "core/LigaAuswahl.h"
#include "core/LigaBackup.h"
#include "core/MannschaftDatei.h"
#include "core/Pfade.h"
#include "core/Programmpfade.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "platform/RadioGruppe.h"
#include "shell/Ansichtskopf.h"
#include "shell/BefehlsRegister.h"

namespace {

constexpr int HilfeKontext = 8040;
constexpr int MaxSichtbareZeilen = 20;  // the heading row included

}  // namespace

TGlobaleMannschaftsSuche::TGlobaleMannschaftsSuche(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("GlobaleMannschaftsSuche"));
    setWindowTitle(QStringLiteral("Globale Vereins Suche"));

    auto* kopf =
        new Ansichtskopf(this, {.text = Ansichtskopf::Text::Liga, .schrift = Ansichtskopf::Schrift::GrossFett});

    auto* hinweis = new QLabel(QStringLiteral("Generische Suche beim Vereinsname ist möglich ( z.B. *Berlin* )"), this);
    hinweis->setObjectName(QStringLiteral("HinweisLabel"));
    muster_ = new QLineEdit(this);
    muster_->setObjectName(QStringLiteral("EditMaName"));
    muster_->setMaxLength(30);
    hinweis->setBuddy(muster_);

    ordnung_ = new RadioGruppe(QStringLiteral("Sortiert nach ..."), this);
    ordnung_->setObjectName(QStringLiteral("RadioGroup1"));
    // The index of the chosen button is cast straight to TrefferOrdnung, so the buttons must be
    // added in the order of its enumerators.
    ordnung_->fuegeHinzu(QStringLiteral("Liga"), QStringLiteral("LigaRadio"));
    ordnung_->fuegeHinzu(QStringLiteral("Vereinsname"), QStringLiteral("VereinsnameRadio"));
    ordnung_->fuegeHinzu(QStringLiteral("Saison aufsteigend"), QStringLiteral("AufsteigendRadio"));
    ordnung_->fuegeHinzu(QStringLiteral("Saison absteigend"), QStringLiteral("AbsteigendRadio"));
    ordnung_->SetItemIndex(0);

    grid_ = new TMyStringGrid(this);
    grid_->setObjectName(QStringLiteral("MyStringGrid1"));
    grid_->RichteListeEin(4, 2, TrefferSpaltentitel());
    grid_->RichteEin({{32, 28, 11, 20}, MaxSichtbareZeilen});
    grid_->hide();

    info_ = new QLabel(QStringLiteral("Es wurde keine Vereine mit diesen Suchkriterien gefunden !"), this);
    info_->setObjectName(QStringLiteral("LabelInfoMsg"));
    info_->hide();
    // The panel is not kept in a field; the other methods reach it as the parent of `wappen_`, so
    // the label must stay its direct child.
    auto* wappenPanel = new QWidget(this);
    wappenPanel->setObjectName(QStringLiteral("WappenPanel"));
    wappen_ = new QLabel(wappenPanel);
    wappen_->setObjectName(QStringLiteral("WappenImage"));
    auto* wappenLayout = new QVBoxLayout(wappenPanel);
    wappenLayout->setContentsMargins(0, 0, 0, 0);
    wappenLayout->addWidget(wappen_);
    wappenPanel->hide();

    auto* knoepfe = new Knopfleiste(this, Knopfleiste::Enter::NurOk);
    suchen_ = knoepfe->ok(QStringLiteral("&Suchen"), QStringLiteral("SuchenButton"));
    aendern_ = knoepfe->knopf(QStringLiteral("Ä&ndern"), QStringLiteral("AendernButton"));
    ueberblick_ = knoepfe->knopf(QStringLiteral("S. Über&blick"), QStringLiteral("UeberblickButton"));
    knoepfe->hilfe(HilfeKontext);
    knoepfe->abbruch(QStringLiteral("&Abbrechen"), QStringLiteral("AbbrechenButton"));
    // Suchen waits for a usable pattern, the other two for a hit on show.
    for (QPushButton* k : {suchen_, aendern_, ueberblick_}) k->setEnabled(false);

    connect(muster_, &QLineEdit::textChanged, this, [this] { EditMaNameChange(); });
    connect(suchen_, &QPushButton::clicked, this, &TGlobaleMannschaftsSuche::SuchenButtonClick);
    connect(ordnung_, &RadioGruppe::ItemIndexGeaendert, this, [this] { RadioGroup1Click(); });
    connect(grid_, &TMyStringGrid::SelectCell, this, [this](int, int zeile) { MyStringGrid1SelectCell(zeile); });
    // A double click counts as Ändern only while that button is enabled, so both ways in obey the
    // same condition.
    connect(grid_, &QAbstractItemView::doubleClicked, this, [this] {
        if (aendern_->isEnabled()) AendernButtonClick();
    });
    connect(aendern_, &QPushButton::clicked, this, &TGlobaleMannschaftsSuche::AendernButtonClick);
    connect(ueberblick_, &QPushButton::clicked, this, &TGlobaleMannschaftsSuche::UeberblickButtonClick);

    auto* eingabe = new QVBoxLayout;
    eingabe->addWidget(hinweis);
    eingabe->addWidget(muster_);
    eingabe->addStretch(1);
    auto* oben = new QHBoxLayout;
    oben->addLayout(eingabe, 1);
    oben->addWidget(ordnung_);
    oben->addWidget(wappenPanel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf);
    layout->addLayout(oben);
    layout->addWidget(info_);
    layout->addWidget(grid_, 1);
    layout->addWidget(knoepfe);
}

void TGlobaleMannschaftsSuche::EditMaNameChange() {
    if (muster_->text().trimmed().isEmpty()) VerbergeTreffer();
    suchen_->setEnabled(SucheMoeglich(muster_->text()));
}

void TGlobaleMannschaftsSuche::VerbergeTreffer() {
    // No button acts on a hit out of sight.
    grid_->hide();
    wappen_->parentWidget()->hide();
    aendern_->setEnabled(false);
    ueberblick_->setEnabled(false);
}

void TGlobaleMannschaftsSuche::SuchenButtonClick() {
    // AendernButtonClick calls this directly, where a disabled button would not stop the search by
    // itself.
    if (!suchen_->isEnabled()) return;
    // The hits of the last search go out of sight first, also when the pattern is refused.
    VerbergeTreffer();
    // If trimming changes the text, textChanged runs EditMaNameChange again; that leaves the
    // button as it was, because SucheMoeglich trims too.
    muster_->setText(muster_->text().trimmed());
    const std::optional<TSuchmuster> muster = SuchmusterAus(muster_->text(), true);
    if (!muster) {
        muster_->setFocus();
        return;
    }
    // Set before the search, so that RadioGroup1Click goes on to the display even when nothing is
    // found.
    gesucht_ = true;
    // Cleared first because a throwing SucheVereine assigns nothing: after the error message the
    // list is then empty and the "keine Vereine" text appears instead of old hits.
    treffer_.clear();
    try {
        treffer_ = SucheVereine(*muster);
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    RadioGroup1Click();
}

void TGlobaleMannschaftsSuche::RadioGroup1Click() {
    if (!gesucht_) return;
    // Sorts `treffer_` itself, not a copy, so the grid has to be refilled straight afterwards for
    // its rows to match the vector again.
    SortiereTreffer(treffer_, static_cast<TrefferOrdnung>(ordnung_->ItemIndex()));
    ZeigeTreffer();
}

void TGlobaleMannschaftsSuche::ZeigeTreffer() {
    const auto ordnung = static_cast<TrefferOrdnung>(ordnung_->ItemIndex());
    const int anzahl = static_cast<int>(treffer_.size());
    if (anzahl == 0) {
        info_->show();
        grid_->hide();
        wappen_->parentWidget()->hide();
        aendern_->setEnabled(false);
        ueberblick_->setEnabled(false);
        // Makes aktuellerTreffer return null, so neither action finds a hit to work on.
        aktuelleZeile_ = 0;
        muster_->setFocus();
        return;
    }
    // One row more than hits for the heading: 30 hits give 31 rows, and hit 0 stands in row 1.
    grid_->SetRowCount(anzahl + 1);
    for (int r = 1; r <= anzahl; ++r) grid_->FuelleZeile(r, TrefferZellen(treffer_, static_cast<std::size_t>(r - 1), ordnung));
    info_->hide();
    grid_->show();
    grid_->PasseGroesseAn();
    // Set directly, so the selection is right whether or not SetRow raises SelectCell.
    aktuelleZeile_ = 1;
    grid_->SetRow(1);
    aendern_->setEnabled(true);
    ueberblick_->setEnabled(Befehlsregister().hatMannschaftSaisonUeberblick());
    grid_->setFocus();
    // Has to come after the grid is shown, since ZeigeWappen does nothing while the grid is
    // invisible.
    ZeigeWappen();
}

void TGlobaleMannschaftsSuche::MyStringGrid1SelectCell(int zeile) {
    // Ignores the heading row 0 and rows beyond the hits.
    if (zeile < 1 || zeile > static_cast<int>(treffer_.size())) return;
    aktuelleZeile_ = zeile;
    ZeigeWappen();
}

const TVereinsTreffer* TGlobaleMannschaftsSuche::aktuellerTreffer() const {
    if (aktuelleZeile_ < 1 || aktuelleZeile_ > static_cast<int>(treffer_.size())) return nullptr;
    return &treffer_[static_cast<std::size_t>(aktuelleZeile_ - 1)];
}

void TGlobaleMannschaftsSuche::ZeigeWappen() {
    QWidget* panel = wappen_->parentWidget();
    const TVereinsTreffer* t = aktuellerTreffer();
    if (!grid_->isVisible() || !t) return;
    const QString datei = pfad::datei(WappenPfad, t->Wappen.trimmed() + QStringLiteral(".bmp"));
    const QPixmap bild(datei);
    // Without a readable picture only the label is hidden; the panel keeps its state, and the next
    // hit with a picture shows both again.
    if (!pfad::istDatei(datei) || bild.isNull()) {
        wappen_->hide();
        return;
    }
    wappen_->setPixmap(bild);
    wappen_->show();
    panel->show();
}

void TGlobaleMannschaftsSuche::AendernButtonClick() {
    const TVereinsTreffer* t = aktuellerTreffer();
    if (!t) return;
    // `t` points into `treffer_`; the copy stays valid whatever happens to the vector while the
    // dialog runs its own event loop.
    const TVereinsTreffer treffer = *t;
    try {
        KontextWache wache;
        // The league has to be chosen before the loading, which takes no argument and works on the
        // current league.
        WaehleLiga(cp1252::vonQString(treffer.LigaName));
        ClearMannschaften();
        LadeMannschaften();
        {
            // The inner braces destroy the dialog before the league context is given back.
            TMannschaftdatenAendern dialog(this);
            dialog.VorgabeVerein = treffer.VereinsName;
            dialog.exec();
        }
        wache.beende();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    // Searches again even after an error or an unchanged dialog, so that the list shows the stored
    // names. It stands outside the try block, where the guard is already gone and SucheVereine can
    // set up its own.
    SuchenButtonClick();
}

void TGlobaleMannschaftsSuche::UeberblickButtonClick() {
    const TVereinsTreffer* t = aktuellerTreffer();
    if (!t) return;
    const TVereinsTreffer treffer = *t;
    try {
        KontextWache wache;
        WaehleLiga(cp1252::vonQString(treffer.LigaName));
        // Unlike in AendernButtonClick the season is set as well, so the overview finds the hit's
        // last season as the current one.
        LigaControl.Saison.setQ(treffer.LetzteSaison);
        ClearMannschaften();
        LadeMannschaften();
        Befehlsregister().oeffneMannschaftSaisonUeberblick(this, {treffer.VereinsName});
        // Called inside the try block, so an IoFehler raised here would be reported as well.
        wache.beende();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
}
