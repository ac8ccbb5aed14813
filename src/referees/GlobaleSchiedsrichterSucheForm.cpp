/*
 * Runs a search dialog as a cycle: a changed criterion hides the last hits, SuchenButtonClick
 * turns the inputs into checked criteria and fills treffer_, RadioGroup1Click sorts them, and
 * ZeigeTreffer puts them into the grid. treffer_, symbole_ and the grid share one order: the hit
 * at index i is in grid row i + 1 and its symbol at symbole_[i], so the grid must be refilled
 * after each sort. gesucht_ tells whether a sort change may show hits again, and zeile_ is the row
 * that changes and pictures refer to.
 */
#include "referees/GlobaleSchiedsrichterSucheForm.h"

#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/BildLookups.h"
#include "core/Cp1252.h"
#include "core/IoFehler.h"
#include "core/LigaAuswahl.h"
#include "core/LigaBackup.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "platform/RadioGruppe.h"
#include "platform/Schriftmass.h"
#include "platform/Symbolbilder.h"
#include "referees/SchiedsrichterAendernForm.h"
#include "referees/SchiedsrichterAndereLigaForm.h"
#include "referees/SchiedsrichterFormTeile.h"
#include "shell/Ansichtskopf.h"
#include "shell/WarteAnzeige.h"

namespace {

constexpr int HilfeKontext = 3050;
constexpr int MaxSichtbareZeilen = 19;  // the heading row included
// The date button's caption doubles as its value: while it reads this text, the handlers below
// treat the birth date as not chosen.
const QString KeinDatum = QStringLiteral("Datum");

// laenge limits what can be typed, breite only sets the minimum width: the surname field takes 25
// characters but asks for room for 22.
QLineEdit* feld(QWidget* eltern, const char* name, int laenge, double breite) {
    auto* e = new QLineEdit(eltern);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaxLength(laenge);
    e->setMinimumWidth(schriftmass::zeichen(e, breite));
    return e;
}

// The two function symbols, transparent in the colour of their top left pixel.
QPixmap symbol(const QString& name) {
    // Each symbol is loaded once, on the first call, and kept in a static, because the grid asks
    // for it again whenever a symbol cell is painted. A bitmap that failed to load has no corner
    // pixel to read and is passed on as it is.
    static const QPixmap pfeife = [] {
        const QPixmap bild = LadeBitmap(QStringLiteral("SCHIRIPFEIFE"));
        return bild.isNull() ? bild : QPixmap::fromImage(MitTransparenterEckfarbe(bild.toImage()));
    }();
    static const QPixmap fahne = [] {
        const QPixmap bild = LadeBitmap(QStringLiteral("SCHIRIFAHNE"));
        return bild.isNull() ? bild : QPixmap::fromImage(MitTransparenterEckfarbe(bild.toImage()));
    }();
    if (name == QLatin1String("SCHIRIPFEIFE")) return pfeife;
    if (name == QLatin1String("SCHIRIFAHNE")) return fahne;
    // An unknown or empty name gives a null pixmap, which the draw handler skips.
    return {};
}

}  // namespace

TGlobaleSchiedsrichterSuche::TGlobaleSchiedsrichterSuche(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("GlobaleSchiedsrichterSuche"));
    setWindowTitle(QStringLiteral("Globale Schiedsrichter Suche"));

    auto* kopf = new Ansichtskopf(this, {.text = Ansichtskopf::Text::Liga, .textName = QStringLiteral("LabelLiga")});

    auto* kriterien = new QGroupBox(QStringLiteral("Suchkriterien"), this);
    nachname_ = feld(kriterien, "EditNachname", 25, 22);
    vorname_ = feld(kriterien, "EditVorname", 20, 16);
    datum_ = schiri::DatumsKnopf(kriterien, QStringLiteral("RadioButtonDatum"));
    wohnort_ = feld(kriterien, "EditWohnort", 40, 22);
    verband_ = feld(kriterien, "EditVerband", 25, 22);
    ohneVorname_ = new QCheckBox(QStringLiteral("Nur Schiedsrichter ohne vorhandene Vornamen."), kriterien);
    ohneVorname_->setObjectName(QStringLiteral("CheckBox1"));
    auto* hinweis = new QLabel(QStringLiteral("Generische Suche bei Nachname und Vorname möglich ( z.B. Müll* )"),
                               kriterien);
    hinweis->setObjectName(QStringLiteral("Label5"));
    auto* kriterienLayout = new QGridLayout(kriterien);
    // Puts a label at the given column and its input one column to the right, so the calls below
    // step by two columns. The buddy makes the letter after & in the label move the focus to the
    // input.
    const auto beschrifte = [&](int zeile, int spalte, const QString& text, QWidget* w) {
        auto* l = new QLabel(text, kriterien);
        l->setBuddy(w);
        kriterienLayout->addWidget(l, zeile, spalte);
        kriterienLayout->addWidget(w, zeile, spalte + 1);
    };
    beschrifte(0, 0, QStringLiteral("&Nachname"), nachname_);
    beschrifte(0, 2, QStringLiteral("&Vorname"), vorname_);
    beschrifte(0, 4, QStringLiteral("&Geburtsdatum"), datum_);
    beschrifte(1, 0, QStringLiteral("&Wohnort"), wohnort_);
    beschrifte(1, 2, QStringLiteral("V&erband"), verband_);
    kriterienLayout->addWidget(ohneVorname_, 2, 0, 1, 4);
    kriterienLayout->addWidget(hinweis, 3, 0, 1, 6);

    auto* ergebnis = new QGroupBox(this);
    ergebnis->setObjectName(QStringLiteral("GroupBox2"));
    grid_ = new TMyStringGrid(ergebnis);
    grid_->setObjectName(QStringLiteral("MyStringGrid1"));
    grid_->SetColCount(7);
    // The heading and one blank row, until ZeigeTreffer sets the real number of rows.
    grid_->SetRowCount(2);
    grid_->SetFixedRows(1);
    grid_->FuelleZeile(0, TrefferUeberschriften());
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // One width for each of the seven columns. The narrow last one never gets text from a hit; its
    // symbol is painted by OnDrawCell.
    grid_->RichteEin({.spaltenZeichen = {22, 28, 11.5, 28, 21, 7.5, 2.5}, .maxZeilen = MaxSichtbareZeilen});
    grid_->OnDrawCell = [this](TMyStringGrid*, int spalte, int zeile, QPainter& p, const QRect& rect) {
        // Row 0 is the heading, so row 1 belongs to symbole_[0]. The upper bound matters before
        // the first search, when row 1 exists but symbole_ is still empty.
        if (spalte != 6 || zeile < 1 || zeile > symbole_.size()) return;
        const QPixmap bild = symbol(symbole_[zeile - 1]);
        if (!bild.isNull()) p.drawPixmap(rect.topLeft() + QPoint(1, 0), bild);
    };
    grid_->hide();
    infoMsg_ = new QLabel(QStringLiteral("Es wurde kein Schiedsrichter mit diesen Suchkriterien gefunden !"), ergebnis);
    infoMsg_->setObjectName(QStringLiteral("LabelInfoMsg"));
    infoMsg_->setAlignment(Qt::AlignCenter);
    QPalette blau = infoMsg_->palette();
    blau.setColor(QPalette::WindowText, Qt::blue);
    infoMsg_->setPalette(blau);
    infoMsg_->hide();
    auto* ergebnisLayout = new QVBoxLayout(ergebnis);
    ergebnisLayout->addWidget(grid_, 1, Qt::AlignHCenter);
    ergebnisLayout->addWidget(infoMsg_, 1);

    legende_ = new QWidget(this);
    legende_->setObjectName(QStringLiteral("Legende"));
    auto* legendeLayout = new QHBoxLayout(legende_);
    legendeLayout->setContentsMargins(0, 0, 0, 0);
    for (const auto& [name, text] : {std::pair{"SCHIRIPFEIFE", "Schiedsrichter"},
                                     std::pair{"SCHIRIFAHNE", "Schiedsrichter-Assistent"}}) {
        auto* b = new QLabel(legende_);
        b->setPixmap(symbol(QString::fromLatin1(name)));
        legendeLayout->addWidget(b);
        legendeLayout->addWidget(new QLabel(QString::fromLatin1(text), legende_));
    }
    legendeLayout->addStretch(1);
    legende_->hide();

    sortierung_ = new RadioGruppe(QStringLiteral("Sortiert nach ..."), this);
    sortierung_->setObjectName(QStringLiteral("RadioGroup1"));
    sortierung_->fuegeHinzu(QStringLiteral("Liga"), QStringLiteral("LigaRadio"));
    sortierung_->fuegeHinzu(QStringLiteral("Schiedsrichtername"), QStringLiteral("NameRadio"));
    // Set before the signal is connected further down, so this first choice does not start a sort.
    sortierung_->SetItemIndex(0);

    bildPanel_ = new QWidget(this);
    bildPanel_->setObjectName(QStringLiteral("SchiriBildPanel"));
    bild_ = schiri::BildFeld(bildPanel_);
    bild_->setObjectName(QStringLiteral("SchiriBildImage"));
    auto* bildLayout = new QVBoxLayout(bildPanel_);
    bildLayout->setContentsMargins(0, 0, 0, 0);
    bildLayout->addWidget(bild_);
    bild_->hide();

    auto* knoepfe = new Knopfleiste(this);
    suchen_ = knoepfe->knopf(QStringLiteral("&Suchen"), QStringLiteral("SuchenButton"));
    aendern_ = knoepfe->knopf(QStringLiteral("Ä&ndern"), QStringLiteral("AendernButton"));
    andereLiga_ = knoepfe->knopf(QStringLiteral("Andere &Liga"), QStringLiteral("AndereLigaButton"));
    QPushButton* hilfe = knoepfe->hilfe(HilfeKontext);
    QPushButton* abbrechen = knoepfe->abbruch(QStringLiteral("&Abbrechen"), QStringLiteral("AbbrechenButton"));
    // Push buttons in a dialog would otherwise take the Enter key when they have the focus. With
    // this off, Enter goes to the default button, the search, and does nothing while that is
    // disabled.
    for (QPushButton* k : {aendern_, andereLiga_, hilfe, abbrechen}) k->setAutoDefault(false);
    suchen_->setDefault(true);
    for (QPushButton* k : {suchen_, aendern_, andereLiga_}) k->setEnabled(false);

    auto* unten = new QHBoxLayout;
    auto* links = new QVBoxLayout;
    links->addWidget(legende_);
    links->addWidget(sortierung_);
    links->addStretch(1);
    unten->addLayout(links);
    unten->addStretch(1);
    unten->addWidget(bildPanel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf);
    layout->addWidget(kriterien);
    layout->addWidget(ergebnis, 1);
    layout->addLayout(unten);
    layout->addWidget(knoepfe);

    // The first name is left out here: typing it does not by itself enable the search button. It
    // is among the fields below, though, because it does make the shown hits outdated.
    for (QLineEdit* e : {nachname_, wohnort_, verband_}) {
        connect(e, &QLineEdit::textChanged, this, &TGlobaleSchiedsrichterSuche::EditChange);
    }
    // textEdited comes only from the user's typing, not from a text set by code.
    for (QLineEdit* e : {nachname_, vorname_, wohnort_, verband_}) {
        connect(e, &QLineEdit::textEdited, this, &TGlobaleSchiedsrichterSuche::KriteriumGeaendert);
    }
    connect(datum_, &QRadioButton::clicked, this, &TGlobaleSchiedsrichterSuche::RadioButtonDatumClick);
    // toggled follows every change of the state, so the first name field stays in step with the
    // box; clicked reports only the user's action and hides the old hits.
    connect(ohneVorname_, &QCheckBox::toggled, this, &TGlobaleSchiedsrichterSuche::CheckBox1Click);
    connect(ohneVorname_, &QCheckBox::clicked, this, &TGlobaleSchiedsrichterSuche::KriteriumGeaendert);
    connect(sortierung_, &RadioGruppe::ItemIndexGeaendert, this, &TGlobaleSchiedsrichterSuche::RadioGroup1Click);
    connect(grid_, &TMyStringGrid::SelectCell, this, [this](int, int zeile) { MyStringGrid1SelectCell(zeile); });
    // A double click does what the change button does, and like it nothing while no hit can be
    // changed.
    connect(grid_, &QAbstractItemView::doubleClicked, this, [this] {
        if (aendern_->isEnabled()) AendernButtonClick();
    });
    connect(suchen_, &QPushButton::clicked, this, &TGlobaleSchiedsrichterSuche::SuchenButtonClick);
    connect(aendern_, &QPushButton::clicked, this, &TGlobaleSchiedsrichterSuche::AendernButtonClick);
    connect(andereLiga_, &QPushButton::clicked, this, &TGlobaleSchiedsrichterSuche::AndereLigaButtonClick);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    nachname_->setFocus();
}

SchiriTrefferOrdnung TGlobaleSchiedsrichterSuche::Ordnung() const {
    // Index 1 is the second entry added to the group, the referee's name; any other index, also
    // none selected, sorts by league.
    return sortierung_->ItemIndex() == 1 ? SchiriTrefferOrdnung::Name : SchiriTrefferOrdnung::Liga;
}

void TGlobaleSchiedsrichterSuche::Fokus(SchiriSuchFeld feld) {
    switch (feld) {
        case SchiriSuchFeld::Nachname: nachname_->setFocus(); break;
        case SchiriSuchFeld::Vorname: vorname_->setFocus(); break;
        case SchiriSuchFeld::Wohnort: wohnort_->setFocus(); break;
        case SchiriSuchFeld::Verband: verband_->setFocus(); break;
    }
}

void TGlobaleSchiedsrichterSuche::SuchenButtonClick() {
    gesucht_ = true;
    // The hits of the last search go out of sight first, also when a criterion is refused.
    VerbergeTreffer();
    TSchiriSuchEingabe eingabe;
    eingabe.Nachname = nachname_->text();
    // A disabled first name field keeps its text, so a text and a set OhneVorname can arrive
    // together.
    eingabe.Vorname = vorname_->text();
    eingabe.OhneVorname = ohneVorname_->isChecked();
    // The caption is handed on as it is, also when it still says that no date is chosen.
    eingabe.Geburtsdatum = datum_->text();
    eingabe.Wohnort = wohnort_->text();
    eingabe.Verband = verband_->text();
    const TSchiriKriterienErgebnis kriterien = BildeSchiriKriterien(eingabe, true);
    // No criteria means a refusal: Feld names the input to correct, and the search does not run.
    if (!kriterien.Kriterien) {
        Fokus(kriterien.Feld);
        return;
    }
    try {
        // Lives only inside the try block, so it is gone before the catch block opens the error
        // message.
        const WarteAnzeige warten(this);
        treffer_ = SucheSchiedsrichter(*kriterien.Kriterien);
    } catch (const IoFehler& fehler) {
        // The assignment was not reached, so without this the hits of the previous search would be
        // shown as the result of this one.
        treffer_.clear();
        meldung::fehler(fehler.meldung());
    }
    RadioGroup1Click();
}

void TGlobaleSchiedsrichterSuche::RadioGroup1Click() {
    // Without a search for the present criteria, a new sort order must not bring hidden hits back
    // into view.
    if (!gesucht_) return;
    SortiereTreffer(treffer_, Ordnung());
    // After sorting, the old row number would point to a different hit, so the selection starts
    // again at the first.
    zeile_ = 1;
    ZeigeTreffer();
}

// Shows either the message or the filled grid, and enables the two buttons only with the grid.
// Called after a sort and after a change, and it keeps the row in zeile_ where that is still
// valid.
void TGlobaleSchiedsrichterSuche::ZeigeTreffer() {
    if (treffer_.empty()) {
        infoMsg_->show();
        grid_->hide();
        legende_->hide();
        bild_->hide();
        aendern_->setEnabled(false);
        andereLiga_->setEnabled(false);
        nachname_->setFocus();
        return;
    }
    grid_->SetRowCount(static_cast<int>(treffer_.size()) + 1);
    symbole_.clear();
    for (std::size_t i = 0; i < treffer_.size(); ++i) {
        // The first six cells go into the grid as text, the seventh is the symbol's name. value(6)
        // gives an empty string if that cell is missing, where an index would fail.
        const QStringList zellen = TrefferZellen(treffer_, i, Ordnung());
        grid_->FuelleZeile(static_cast<int>(i) + 1, zellen.mid(0, 6));
        symbole_ << zellen.value(6);
    }
    infoMsg_->hide();
    legende_->show();
    grid_->show();
    grid_->PasseGroesseAn();
    aendern_->setEnabled(true);
    andereLiga_->setEnabled(true);
    // Forgetting the last name makes the selection below look up the picture again, even if the
    // name is the same as before.
    letztesBild_.clear();
    if (zeile_ < 1 || zeile_ > static_cast<int>(treffer_.size())) zeile_ = 1;
    // The copy keeps the wanted row even if SetRow reaches the SelectCell handler, which writes
    // zeile_.
    const int zeile = zeile_;
    grid_->SetRow(zeile);
    grid_->setFocus();
    // Called directly, so the picture does not depend on SetRow reporting a change when the row
    // was already the current one.
    MyStringGrid1SelectCell(zeile);
}

void TGlobaleSchiedsrichterSuche::MyStringGrid1SelectCell(int zeile) {
    // Keeps the heading and rows without a hit out of zeile_, and guards the index used for the
    // picture.
    if (zeile < 1 || zeile > static_cast<int>(treffer_.size())) return;
    zeile_ = zeile;
    ZeigeSchiedsrichterBild(zeile);
}

void TGlobaleSchiedsrichterSuche::ZeigeSchiedsrichterBild(int zeile) {
    // isVisible is false while the dialog itself is not on screen yet; isVisibleTo(this) is still
    // true then unless the grid was hidden on purpose. Only a hidden grid stops the picture.
    if (!grid_->isVisible() && !grid_->isVisibleTo(this)) return;
    const TSchiedsrichterTreffer& t = treffer_[static_cast<std::size_t>(zeile) - 1];
    const QString name = t.Schiedsrichter.Bild.q().trimmed().left(25);
    if (name == letztesBild_ || t.BilderPfad.isEmpty()) return;
    letztesBild_ = name;
    // Hidden first, so that each return below leaves no picture of the referee selected before.
    bild_->hide();
    const QString datei = BildDateiJpgOderBmp(t.BilderPfad, name);
    if (datei.isEmpty() || !QFile::exists(datei)) return;
    const QPixmap pixmap(datei);
    if (pixmap.isNull()) return;
    bild_->setPixmap(pixmap);
    bild_->show();
}

void TGlobaleSchiedsrichterSuche::EditChange(const QString& text) {
    if (text.trimmed().isEmpty()) VerbergeTreffer();
    suchen_->setEnabled(SchiriSuchenAktiv(nachname_->text(), text, datum_->text() != KeinDatum));
}

// Changes only what can be seen and clicked: treffer_, symbole_ and zeile_ keep their values, and
// Treffer() still returns the hits.
void TGlobaleSchiedsrichterSuche::VerbergeTreffer() {
    // No button acts on a hit out of sight.
    grid_->hide();
    legende_->hide();
    bild_->hide();
    aendern_->setEnabled(false);
    andereLiga_->setEnabled(false);
}

void TGlobaleSchiedsrichterSuche::KriteriumGeaendert() {
    // The hits of the last search, or its message that none were found, are not those of the
    // criteria now: out of sight until the next search.
    gesucht_ = false;
    infoMsg_->hide();
    VerbergeTreffer();
}

void TGlobaleSchiedsrichterSuche::RadioButtonDatumClick() {
    // The choice is read back from the caption, so the old one is kept for comparison: a dialog
    // left without a change keeps the hits in view.
    const QString vorher = datum_->text();
    schiri::WaehleDatum(this, datum_, QStringLiteral("Suchkriterium Geburtsdatum"), QString(), QString());
    if (datum_->text() != vorher) KriteriumGeaendert();
    if (datum_->text() != KeinDatum) {
        // A birth date alone is enough for a search.
        suchen_->setEnabled(true);
    } else {
        // Without a date the button depends on the text inputs again; an empty surname also hides
        // the hits here.
        EditChange(nachname_->text());
    }
}

void TGlobaleSchiedsrichterSuche::CheckBox1Click(bool an) { vorname_->setEnabled(!an); }

void TGlobaleSchiedsrichterSuche::AendernButtonClick() {
    if (zeile_ < 1 || zeile_ > static_cast<int>(treffer_.size())) return;
    // A reference into the list, so the assignment below updates the hit itself. treffer_ must not
    // be refilled while it is in use; the modal dialog keeps the user from starting a search
    // meanwhile.
    TSchiedsrichterTreffer& t = treffer_[static_cast<std::size_t>(zeile_) - 1];
    const int zeile = zeile_;
    try {
        KontextWache wache;
        // The referee number is looked up without a league name, so the hit's league must be
        // selected before the head record is loaded.
        WaehleLiga(cp1252::vonQString(t.LigaName));
        if (const std::optional<TSchiedsrichter> kopf = LadeSchiedsrichterKopf(t.Schiedsrichter.SchiedsrichterNummer)) {
            {
                TSchiedsrichterAendern aendern(this);
                aendern.SetzeSchiedsrichterDaten(*kopf);
                aendern.exec();
            }
            // Read again whatever the dialog returned, so the hit shows what the file now holds.
            // If the record is no longer found, the hit keeps its old data.
            if (const std::optional<TSchiedsrichter> neu = LadeSchiedsrichterKopf(t.Schiedsrichter.SchiedsrichterNummer)) {
                t.Schiedsrichter = *neu;
            }
        }
        wache.beende();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    // The list is not sorted again, so a changed name stays in its row and stays selected.
    zeile_ = zeile;
    ZeigeTreffer();
}

// Opens the take-over window in its own block, so that it is destroyed before the guard ends. The
// hits are not searched again here: a referee taken over can appear only after the next search.
void TGlobaleSchiedsrichterSuche::AndereLigaButtonClick() {
    try {
        KontextWache wache;
        {
            TSchiedsrichterAndereLiga fenster(this);
            fenster.exec();
        }
        wache.beende();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
}
