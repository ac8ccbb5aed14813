/*
 * Shows the champions, cup winners or supercup winners of a country, with crest, team photo,
 * trophy and remark for the selected row. On first display Einrichten opens the store, reads the
 * titles into eintraege_ and sets the first order. RadioGroup1SortClick then sorts them and fills
 * the grid, either with one row per title or, when rangliste_ is set, with one row per club from
 * rangliste_zeilen_. Grid row numbers index the vector on display, so sorting and filling belong
 * together. A selected row passes through StringGrid1SelectCell, which stores it in gewaehlt_ and
 * refreshes the details. Adding, changing and deleting go to the store, after which the titles are
 * read again.
 */
#include "seasonextras/LandesChampionForm.h"

#include <QByteArray>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

#include "core/BildLookups.h"
#include "core/IoFehler.h"
#include "core/KaderDatei.h"
#include "core/LigaAuswahl.h"
#include "core/LigaLookups.h"
#include "core/MannschaftDatei.h"
#include "core/Pfade.h"
#include "core/Programmpfade.h"
#include "core/SaisonDateien.h"
#include "core/TKaderEintrag.h"
#include "core/TLaenderClass.h"
#include "core/TLigaControl.h"
#include "core/TLigaSaisonListClass.h"
#include "core/TMannschaft.h"
#include "core/TSaisonDaten.h"
#include "core/TextRoutinen.h"
#include "core/ZPfad.h"
#include "platform/Hilfe.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "platform/RadioGruppe.h"
#include "platform/Report.h"
#include "platform/Symbolbilder.h"
#include "seasonextras/ChampionReport.h"
#include "seasonextras/LandesChampionAddForm.h"
#include "seasonextras/SelectDrucken5Form.h"
#include "shell/Ansichtskopf.h"
#include "shell/BefehlsRegister.h"
#include "shell/TextAusgabe.h"

namespace {

// Grid height in rows for the title list; the ranking by number of titles is set up with one row
// more.
constexpr int kSichtbareZeilen = 20;

// The trophy shown when the league names none: a plain cup.
QPixmap StandardPokal() {
    QPixmap bild(40, 48);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 90, 10), 1.5));
    p.setBrush(QColor(218, 175, 50));
    QPainterPath schale;
    schale.moveTo(8, 4);
    schale.lineTo(32, 4);
    schale.cubicTo(32, 22, 26, 28, 20, 28);
    schale.cubicTo(14, 28, 8, 22, 8, 4);
    p.drawPath(schale);
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock. From
    // 90 over 180 degrees the arc runs from the top through the left to the bottom and forms the
    // left handle; the next one starts at 270 and forms the right.
    p.drawArc(QRectF(2, 6, 10, 12), 90 * 16, 180 * 16);
    p.drawArc(QRectF(28, 6, 10, 12), 270 * 16, 180 * 16);
    p.setBrush(QColor(218, 175, 50));
    p.drawRect(QRectF(18, 28, 4, 8));
    p.drawRect(QRectF(11, 36, 18, 4));
    p.setBrush(QColor(90, 60, 30));
    p.drawRect(QRectF(8, 40, 24, 6));
    return bild;
}

QLabel* bildLabel(const QString& name, QWidget* eltern) {
    auto* l = new QLabel(eltern);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// Loads a picture into the label and tells whether it worked. An empty name, a missing file or an
// unreadable picture all end in a null pixmap, which clears the label and hides it, so no picture
// of the previous row stays behind.
bool zeigeDatei(QLabel* ziel, const QString& datei) {
    const QPixmap bild = datei.isEmpty() || !pfad::istDatei(datei) ? QPixmap() : QPixmap(datei);
    ziel->setPixmap(bild);
    ziel->setVisible(!bild.isNull());
    return !bild.isNull();
}

}  // namespace

// Builds the window without touching the store. Reading starts with the first display, so store_
// is null until then and the handlers that use it must not run earlier.
TLandesChampion::TLandesChampion(QWidget* eltern) : ErstesZeigen(eltern) {
    setObjectName(QStringLiteral("LandesChampion"));
    setWindowTitle(QStringLiteral("LandesChampion"));

    auto* flagge = bildLabel(QStringLiteral("FlaggenImage"), this);
    Ansichtskopf::ZeigeLigaFlagge(flagge);

    grid_ = new TMyStringGrid(this);
    grid_->setObjectName(QStringLiteral("StringGrid1"));
    grid_->RichteListeEin();
    grid_->SetColCount(3);
    grid_->SetFixedRows(0);
    grid_->SetRowCount(1);
    grid_->RichteEin({{6, 3, 28}, kSichtbareZeilen});
    // Puts the small cup between year and club for a Double winner. The row is used directly as an
    // index into eintraege_, which is why the ranking, whose rows are clubs, is left out and the
    // range is checked.
    grid_->OnDrawCell = [this](TMyStringGrid*, int spalte, int zeile, QPainter& p, const QRect& r) {
        if (spalte != 1 || rangliste_ || zeile < 0 || zeile >= static_cast<int>(eintraege_.size())) return;
        if (eintraege_[static_cast<std::size_t>(zeile)].Double != 1) return;
        const QPixmap icon = LadeBitmap(QStringLiteral("POKALKLEIN"));
        p.drawPixmap(r.left(), r.top() + 2, icon);
    };

    sortierung_ = new RadioGruppe(QStringLiteral("Sortiert nach ..."), this);
    sortierung_->setObjectName(QStringLiteral("RadioGroup1"));
    // The order of these entries is the index that RadioGroup1SortClick tests: 0, 1 and 2 here.
    // Index 3, the number of titles, is added in Einrichten, because its wording depends on the
    // kind of title.
    sortierung_->fuegeHinzu(QStringLiteral("Saison absteigend"), QStringLiteral("SaisonAbRadio"));
    sortierung_->fuegeHinzu(QStringLiteral("Saison aufsteigend"), QStringLiteral("SaisonAufRadio"));
    sortierung_->fuegeHinzu(QStringLiteral("Verein"), QStringLiteral("VereinRadio"));

    pokalPanel_ = new QWidget(this);
    pokalPanel_->setObjectName(QStringLiteral("PokalPanel"));
    pokal_ = bildLabel(QStringLiteral("PokalImage"), pokalPanel_);
    pokalLabel_ = new QLabel(QStringLiteral("Quellmark Pokal 1935 - 1964"), pokalPanel_);
    pokalLabel_->setObjectName(QStringLiteral("PokalLabel"));
    pokalLabel_->hide();
    auto* pokalLayout = new QVBoxLayout(pokalPanel_);
    pokalLayout->addWidget(pokal_);
    pokalLayout->addWidget(pokalLabel_);

    wappenPanel_ = new QWidget(this);
    wappenPanel_->setObjectName(QStringLiteral("WappenPanel"));
    wappen_ = bildLabel(QStringLiteral("WappenImage"), wappenPanel_);
    (new QVBoxLayout(wappenPanel_))->addWidget(wappen_);
    bildPanel_ = new QWidget(this);
    bildPanel_->setObjectName(QStringLiteral("BildPanel"));
    foto_ = bildLabel(QStringLiteral("BildImage"), bildPanel_);
    foto_->setMaximumSize(480, 320);
    foto_->setScaledContents(false);
    (new QVBoxLayout(bildPanel_))->addWidget(foto_);

    bemerkung_ = new QLabel(this);
    bemerkung_->setObjectName(QStringLiteral("LabelInfotext"));
    bemerkung_->setWordWrap(true);
    bemerkung_->hide();
    pokalKlein_ = bildLabel(QStringLiteral("PokalKleinImage"), this);
    pokalKlein_->hide();
    doubleText_ = new QLabel(QStringLiteral("Double (Meister und Pokalsieger)"), this);
    doubleText_->setObjectName(QStringLiteral("LabelDoubleText"));
    doubleText_->hide();

    auto* knoepfe = new Knopfleiste(this, Knopfleiste::Enter::NurOk);
    hinzufuegen_ = knoepfe->knopf(QStringLiteral("&Hinzufügen"), QStringLiteral("HinzufuegenButton"));
    aendern_ = knoepfe->knopf(QStringLiteral("&Ändern"), QStringLiteral("AendernButton"));
    loeschen_ = knoepfe->knopf(QStringLiteral("&Löschen"), QStringLiteral("LoeschenButton"));
    erfolge_ = knoepfe->knopf(QStringLiteral("Alle &Erfolge"), QStringLiteral("ErfolgeButton"));
    drucken_ = knoepfe->knopf(QStringLiteral("&Drucken"), QStringLiteral("DruckenButton"));
    spielerkader_ = knoepfe->knopf(QStringLiteral("&Spielerkader"), QStringLiteral("SpielerkaderButton"));
    auto* hilfe = knoepfe->knopf(QStringLiteral("&Hilfe"), QStringLiteral("HilfeButton"), QDialogButtonBox::HelpRole);
    knoepfe->abbruch(QStringLiteral("&Zurück"), QStringLiteral("ZurueckButton"));
    // Stays off until a row is selected; StringGrid1SelectCell decides it anew for each title.
    spielerkader_->setEnabled(false);
    erfolge_->setEnabled(Befehlsregister().hatMannschaftErfolgsueberblick());

    connect(hinzufuegen_, &QPushButton::clicked, this, &TLandesChampion::HinzufuegenButtonClick);
    connect(aendern_, &QPushButton::clicked, this, &TLandesChampion::AendernButtonClick);
    connect(loeschen_, &QPushButton::clicked, this, &TLandesChampion::LoeschenButtonClick);
    connect(erfolge_, &QPushButton::clicked, this, &TLandesChampion::ErfolgeButtonClick);
    connect(drucken_, &QPushButton::clicked, this, &TLandesChampion::DruckenButtonClick);
    connect(spielerkader_, &QPushButton::clicked, this, &TLandesChampion::SpielerkaderButtonClick);
    connect(hilfe, &QPushButton::clicked, this, &TLandesChampion::HilfeButtonClick);
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this, &TLandesChampion::HilfeButtonClick);
    // Until the window is set up there is no store and no list to sort, so changes of the order
    // are ignored up to that point.
    connect(sortierung_, &RadioGruppe::ItemIndexGeaendert, this, [this](int) {
        if (eingerichtet_) RadioGroup1SortClick();
    });
    connect(grid_, &TMyStringGrid::SelectCell, this, [this](int, int zeile) { StringGrid1SelectCell(zeile); });

    auto* links = new QVBoxLayout;
    links->addWidget(flagge, 0, Qt::AlignLeft);
    links->addWidget(grid_, 1);
    auto* legende = new QHBoxLayout;
    legende->addWidget(pokalKlein_);
    legende->addWidget(doubleText_, 1);
    links->addLayout(legende);
    links->addWidget(sortierung_);
    auto* rechts = new QGridLayout;
    rechts->addWidget(wappenPanel_, 0, 0);
    rechts->addWidget(pokalPanel_, 0, 1);
    rechts->addWidget(bildPanel_, 1, 0, 1, 2);
    rechts->addWidget(bemerkung_, 2, 0, 1, 2);
    // The empty row below takes the spare height and keeps the pictures and the remark together at
    // the top.
    rechts->setRowStretch(3, 1);
    auto* mitte = new QHBoxLayout;
    mitte->addLayout(links);
    mitte->addLayout(rechts, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(mitte, 1);
    layout->addWidget(knoepfe);
    // The flag has to be set before Einrichten, which selects the first order and relies on the
    // resulting signal to fill the list.
    beimErstenZeigen(Zeitpunkt::Nachher, [this] {
        eingerichtet_ = true;
        Einrichten();
    });
}

TLandesChampion::~TLandesChampion() = default;

// Lets go of the store and ends the context that Einrichten began before the dialog closes. From
// here on store_ is null, so nothing that reads titles or remarks may follow.
void TLandesChampion::done(int ergebnis) {
    store_.reset();
    kontext_.beende();
    QDialog::done(ergebnis);
}

// Prepares the window once: context, title, league, store, trophies, titles and the first order.
// The steps build on each other, since the store is opened for the league chosen here and the list
// needs the titles from the store.
void TLandesChampion::Einrichten() {
    kontext_.beginne();
    rangliste_ = false;
    adjektiv_ = Laender ? Laender->NationalitaetMitLand(LigaControl.LandKuerzel.q(), TLaender::Mehrzahl).left(20) : QString();
    QString titel = QStringLiteral("Die ") + (adjektiv_.isEmpty() ? QString() : adjektiv_ + u' ') + Titelart;
    if (LigaControl.FrauenLiga != 0) titel += QStringLiteral(" der Frauen");
    setWindowTitle(titel);
    try {
        // Titles belong to the champion league of the country. If another league is open, that one
        // is selected before the store is opened from LigaControl, and its clubs are loaded
        // because ZeigeChampionWappen looks for crests among them. If none is found, the open
        // league stays.
        if (LigaControl.IstMeisterLiga == 0) {
            if (const auto meister = MeisterLigaDesLandes(LigaControl.LandKuerzel.sv(), LigaControl.FrauenLiga != 0)) {
                WaehleLiga(*meister);
                ClearMannschaften();
                LadeMannschaften();
            }
        }
        store_ = std::make_unique<TNationaleChampion>(LigaControl.LigaExt.sv(), LigaControl.DatenPfad);
        titelart_ = TitelartVonModus(Titelart);
        if (titelart_ == TNationaleChampion::Meister) {
            sortierung_->fuegeHinzu(QStringLiteral("Anzahl Meisterschaften"), QStringLiteral("AnzahlRadio"));
            // Paints the window at once, as ErmittleMeister runs before control returns to the
            // event loop and the window would otherwise stay undrawn meanwhile.
            repaint();
            ErmittleMeister(*store_);
        } else {
            spielerkader_->hide();
            sortierung_->fuegeHinzu(titelart_ == TNationaleChampion::Pokalsieger ? QStringLiteral("Anzahl Pokalsiege")
                                                                                : QStringLiteral("Anzahl Supercupsiege"),
                                    QStringLiteral("AnzahlRadio"));
            if (titelart_ == TNationaleChampion::Supercupsieger) {
                // The label that explains the Double sign serves here for a note on the supercup.
                // FuelleListe therefore does not hide it for this kind of title.
                doubleText_->setText(QStringLiteral("1997 bis 2009 keine Austragung des Supercups."));
                doubleText_->show();
            }
        }
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
        // An error while changing the league can come before the store exists. The code below
        // dereferences store_, so it is created here in that case; one that was already open is
        // kept.
        if (!store_) store_ = std::make_unique<TNationaleChampion>(LigaControl.LigaExt.sv(), LigaControl.DatenPfad);
    }
    // pokale_ and pokalBilder_ run in parallel: ZeigePokal uses one index for both. An entry
    // without a file therefore gets a null pixmap instead of being skipped, and the drawn cup
    // comes with an entry of its own.
    pokale_ = LadePokalBilder(Titelart);
    pokalBilder_.clear();
    if (pokale_.empty()) {
        pokale_.push_back({QStringLiteral("DEFAULTPOKAL"), QStringLiteral("0000"), false, {}});
        pokalBilder_.push_back(StandardPokal());
    } else {
        for (const TPokalBild& p : pokale_) pokalBilder_.push_back(p.Datei.isEmpty() ? QPixmap() : QPixmap(p.Datei));
    }
    pokalKlein_->setPixmap(LadeBitmap(QStringLiteral("POKALKLEIN")));
    LadeEintraege();
    // Choosing the first order fills the list; where it is chosen already, the list is filled here.
    const bool gewaehlt = sortierung_->ItemIndex() == 0;
    sortierung_->SetItemIndex(0);
    if (gewaehlt) RadioGroup1SortClick();
}

void TLandesChampion::LadeEintraege() { eintraege_ = ::LadeEintraege(*store_, titelart_); }

// Carries out the chosen order and refills the grid. The first three sort eintraege_ itself, so
// the rows keep matching the vector. The fourth leaves it unsorted, counts the titles per club
// into rangliste_zeilen_ and returns, since the ranking shows no remarks.
void TLandesChampion::RadioGroup1SortClick() {
    const int wahl = sortierung_->ItemIndex();
    if (wahl == 0) SortiereNachSaison(eintraege_, 1);
    if (wahl == 1) SortiereNachSaison(eintraege_, 2);
    if (wahl == 2) SortiereNachVerein(eintraege_);
    if (wahl == 3) {
        rangliste_zeilen_ = ZaehleTitel(eintraege_);
        FuelleTitelanzahlListe();
        return;
    }
    FuelleListe();
    ZeigeBemerkung();
}

// Shows one row per title in the present order of eintraege_. rangliste_ is cleared first because
// the cell drawing and the row selection triggered below depend on it.
void TLandesChampion::FuelleListe() {
    rangliste_ = false;
    grid_->RichteEin({{6, 3, 28}, kSichtbareZeilen});
    const int n = static_cast<int>(eintraege_.size());
    // Without titles one blank row remains, and everything that needs a title is switched off; the
    // add button is not, so that a first title can be entered. With gewaehlt_ at 0 and an empty
    // vector, gewaehlterEintrag returns null.
    if (n == 0) {
        grid_->SetRowCount(1);
        for (int c = 0; c < 3; ++c) grid_->SetCells(c, 0, QString());
        pokalPanel_->hide();
        wappenPanel_->hide();
        bildPanel_->hide();
        sortierung_->setEnabled(false);
        aendern_->setEnabled(false);
        loeschen_->setEnabled(false);
        drucken_->setEnabled(false);
        spielerkader_->setEnabled(false);
        gewaehlt_ = 0;
        meldung::information(QStringLiteral("Es konnten keine ") + Titelart + QStringLiteral(" ermittelt werden."));
        return;
    }
    pokalPanel_->show();
    wappenPanel_->show();
    bildPanel_->show();
    sortierung_->setEnabled(true);
    aendern_->setEnabled(true);
    drucken_->setEnabled(true);
    hinzufuegen_->setEnabled(true);
    grid_->SetRowCount(n);
    bool doppel = false;
    for (int r = 0; r < n; ++r) {
        const TChampionEintrag& e = eintraege_[static_cast<std::size_t>(r)];
        grid_->FuelleZeile(r, {e.Jahr.q(), QString(), e.Name.q()});
        doppel = doppel || e.Double == 1;
    }
    // A single Double winner anywhere in the list is enough to show the legend with the small cup.
    if (doppel) {
        pokalKlein_->show();
        doubleText_->show();
    } else if (titelart_ != TNationaleChampion::Supercupsieger) {
        pokalKlein_->hide();
        doubleText_->hide();
    }
    grid_->show();
    grid_->PasseGroesseAn();
    // The row number is kept, not the title. If the last of 10 rows was selected and one title is
    // gone, n is 9 and row 9 becomes row 8. After a new sort the same row may hold another title.
    gewaehlt_ = std::min(gewaehlt_, n - 1);
    grid_->SetRow(gewaehlt_);
    // Called directly so that the details are refreshed even if the row number stays the same and
    // just the title in it has changed. It also sets the delete and squad buttons, which this
    // method leaves alone.
    StringGrid1SelectCell(gewaehlt_);
    grid_->setFocus();
}

// Shows one row per club with its number of titles. The first column stays empty, as a club in the
// ranking has no single year.
void TLandesChampion::FuelleTitelanzahlListe() {
    rangliste_ = true;
    grid_->RichteEin({{6, 3, 28}, kSichtbareZeilen + 1});
    const int n = static_cast<int>(rangliste_zeilen_.size());
    // The grid keeps at least one row, even for an empty ranking.
    grid_->SetRowCount(std::max(n, 1));
    for (int r = 0; r < n; ++r) {
        const TTitelAnzahl& z = rangliste_zeilen_[static_cast<std::size_t>(r)];
        grid_->FuelleZeile(r, {QString(), TitelAnzahlText(z.Anzahl), z.Name});
    }
    // These buttons work on a single title or on the title list. On the way back FuelleListe
    // enables change, add and print, and StringGrid1SelectCell decides on delete and squad.
    for (QPushButton* k : {aendern_, hinzufuegen_, loeschen_, spielerkader_, drucken_}) k->setEnabled(false);
    bemerkung_->hide();
    bildPanel_->hide();
    doubleText_->hide();
    pokalKlein_->hide();
    grid_->PasseGroesseAn();
    // A ranking is usually shorter than the title list: coming from row 40 into a ranking of 12
    // clubs selects row 11. The inner max turns the upper limit of an empty ranking from -1 into
    // 0, as clamp needs a limit not below the lower one.
    gewaehlt_ = std::clamp(gewaehlt_, 0, std::max(n - 1, 0));
    grid_->SetRow(gewaehlt_);
    ZeigeChampionWappen();
    pokal_->clear();
    pokalLabel_->hide();
    grid_->setFocus();
}

// Null in the ranking or when no valid row is selected, so callers must test it. The pointer leads
// into eintraege_ and is good until the vector is sorted or read again.
const TChampionEintrag* TLandesChampion::gewaehlterEintrag() const {
    if (rangliste_ || gewaehlt_ < 0 || gewaehlt_ >= static_cast<int>(eintraege_.size())) return nullptr;
    return &eintraege_[static_cast<std::size_t>(gewaehlt_)];
}

void TLandesChampion::ZeigeBemerkung() {
    bemerkung_->hide();
    const TChampionEintrag* e = gewaehlterEintrag();
    if (!e || e->HatBemerkung != 1) return;
    // The store is searched by year alone, so it must first be narrowed to the kind of title on
    // display; the same year can have a champion and a cup winner.
    store_->FilterArt(QString(QChar(titelart_)));
    const TChampionBemerkung b = store_->Suche2(e->Jahr.q());
    // A different year in the result means that nothing was found for this one, and the label
    // stays hidden.
    if (b.Jahr.q() != e->Jahr.q()) return;
    bemerkung_->setText(b.Bemerkung.q().left(200));
    bemerkung_->show();
}

// Finds the crest in two steps: the name stored with the title or ranking row comes first, and
// without one the club number leads to the loaded clubs. If neither gives a file, zeigeDatei hides
// the label.
void TLandesChampion::ZeigeChampionWappen() {
    QString name;
    std::uint16_t verein = 0;
    if (rangliste_) {
        if (gewaehlt_ >= 0 && gewaehlt_ < static_cast<int>(rangliste_zeilen_.size())) {
            name = rangliste_zeilen_[static_cast<std::size_t>(gewaehlt_)].Wappen;
            verein = rangliste_zeilen_[static_cast<std::size_t>(gewaehlt_)].Verein;
        }
    } else if (const TChampionEintrag* e = gewaehlterEintrag()) {
        name = e->Wappen.q();
        verein = e->Verein;
    }
    QString datei;
    if (!name.trimmed().isEmpty()) {
        if (IstEinfacherDateiname(name.trimmed())) datei = pfad::datei(WappenPfad, name.trimmed() + QStringLiteral(".bmp"));
    } else if (verein != 0) {
        // The season the user has open: the context holds the champion league without a season,
        // or the season of a champion's squad shown last.
        const QString offeneSaison = OffenerKontext().Saison.q();
        for (const TMannschaft& m : Mannschaften) {
            if (m.VereinsNummer != verein || m.Wappen.empty()) continue;
            // A club can have changed its crest. If the present one begins after the open season,
            // the old one is shown. The seasons are compared as text, which works as long as both
            // are written in the same form.
            const bool alt = !m.WappenAbSaison.empty() && m.WappenAbSaison.q() > offeneSaison;
            const QString w = alt ? m.AltesWappen.q() : m.Wappen.q();
            if (IstEinfacherDateiname(w)) datei = pfad::datei(WappenPfad, w + QStringLiteral(".BMP"));
            // The first club with this number and a crest decides, even if its name is not a plain
            // file name and no picture results.
            break;
        }
    }
    zeigeDatei(wappen_, datei);
}

void TLandesChampion::ZeigeMannschaftsfoto() {
    const TChampionEintrag* e = gewaehlterEintrag();
    if (!e) {
        foto_->hide();
        return;
    }
    // A title without a photo name looks for a picture called "none" in the photo folder, so a
    // file of that name appears as a substitute. If there is none, the label is hidden.
    const QString name = e->Mannschaftsfoto.q().trimmed().isEmpty() ? QStringLiteral("none") : e->Mannschaftsfoto.q().trimmed();
    const QString verzeichnis = LigaControl.ChampionBilderPfad.trimmed().isEmpty() ? QString() : VonZPfad(LigaControl.ChampionBilderPfad);
    zeigeDatei(foto_, verzeichnis.isEmpty() ? QString() : BildDateiJpgOderBmp(verzeichnis, name));
}

// Picks the trophy by the year in the first column, so the row must be filled before this is
// called. If no trophy fits the year, the picture stays as it was.
void TLandesChampion::ZeigePokal() {
    const int i = PokalFuerJahr(pokale_, grid_->Cells(0, gewaehlt_));
    if (i < 0) return;
    pokal_->setPixmap(pokalBilder_[static_cast<std::size_t>(i)]);
    pokal_->show();
    pokalLabel_->setVisible(pokale_[static_cast<std::size_t>(i)].Label);
}

// Central step for a new selection. gewaehlt_ is set first because the methods called after it
// read it. The ranking stops after the crest, having no photo, year or remark of its own.
void TLandesChampion::StringGrid1SelectCell(int zeile) {
    gewaehlt_ = zeile;
    ZeigeChampionWappen();
    if (rangliste_) return;
    ZeigeMannschaftsfoto();
    ZeigePokal();
    const TChampionEintrag* e = gewaehlterEintrag();
    if (!e) return;
    if (e->HatBemerkung == 1) {
        ZeigeBemerkung();
    } else {
        bemerkung_->hide();
    }
    // Titles entered by hand can be deleted but have no squad to open; for the others it is the
    // reverse, and the squad window must also be registered.
    const bool vonHand = e->VonHand != 0;
    loeschen_->setEnabled(vonHand);
    spielerkader_->setEnabled(!vonHand && Befehlsregister().hatSpielerkader());
}

// The inner block destroys the editor, which holds a reference to the store, before the list is
// compared and refilled.
void TLandesChampion::HinzufuegenButtonClick() {
    {
        TLandesChampionAdd editor(*store_, Titelart, this);
        editor.exec();
    }
    NachDemEditor();
}

// Reads the titles again and refills the list if the set of entries differs. Both sides are sorted
// for this, since eintraege_ is in display order and the fresh entries are in the order they were
// read. Comparing raw bytes requires TChampionEintrag to remain a flat structure: a member with
// memory of its own would be compared by address.
void TLandesChampion::NachDemEditor() {
    std::vector<TChampionEintrag> neu = ::LadeEintraege(*store_, titelart_);
    const auto bytes = [](const std::vector<TChampionEintrag>& eintraege) {
        std::vector<QByteArray> b;
        for (const TChampionEintrag& e : eintraege) b.emplace_back(reinterpret_cast<const char*>(&e), sizeof e);
        std::sort(b.begin(), b.end());
        return b;
    };
    // An editor that stored no entry (cancelled, or a remark alone changed) leaves the list as it
    // is, in its order and with its row; a changed remark shows.
    if (bytes(neu) == bytes(eintraege_)) {
        if (!rangliste_) ZeigeBemerkung();
        return;
    }
    eintraege_ = std::move(neu);
    RadioGroup1SortClick();
}

void TLandesChampion::AendernButtonClick() {
    const TChampionEintrag* e = gewaehlterEintrag();
    if (!e) return;
    store_->FilterArt(QString(QChar(titelart_)));
    TChampionBemerkung b = store_->Suche2(e->Jahr.q());
    // No remark for this year: the editor gets an empty one instead of whatever the search
    // returned.
    if (b.Jahr.q() != e->Jahr.q()) b = TNationaleChampion::LeererEintrag2();
    {
        TLandesChampionAdd editor(*store_, Titelart, this);
        // Must come before exec, as it turns the editor from adding to changing. e stays valid
        // meanwhile, because eintraege_ is not replaced until NachDemEditor.
        editor.SetzeEintrag(*e, b);
        editor.exec();
    }
    NachDemEditor();
}

void TLandesChampion::LoeschenButtonClick() {
    const TChampionEintrag* e = gewaehlterEintrag();
    // Repeats the condition of the button, so that a title with VonHand 0 is not deleted by any
    // route into this method.
    if (!e || e->VonHand == 0) return;
    if (!meldung::frageJaNein(QStringLiteral("Wollen Sie den ") + Titelart + QStringLiteral(" aus dem Jahr\r") + e->Jahr.q() + u' ' +
                              e->Name.q() + QStringLiteral(" wirklich löschen ?"))) {
        return;
    }
    try {
        store_->FilterArt(QString(QChar(titelart_)));
        store_->TitelLoeschen(store_->Suche(e->Jahr.q()), store_->Suche2(e->Jahr.q()));
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    // Read again after an error too, so that the list shows what the store really holds.
    LadeEintraege();
    RadioGroup1SortClick();
}

// Works in both views: the ranking supplies the club name from its own rows, the title list from
// the selected title. Without a name nothing is opened.
void TLandesChampion::ErfolgeButtonClick() {
    QString verein;
    if (rangliste_) {
        if (gewaehlt_ >= 0 && gewaehlt_ < static_cast<int>(rangliste_zeilen_.size()))
            verein = rangliste_zeilen_[static_cast<std::size_t>(gewaehlt_)].Name;
    } else if (const TChampionEintrag* e = gewaehlterEintrag()) {
        verein = e->Name.q();
    }
    if (verein.isEmpty()) return;
    Befehlsregister().oeffneMannschaftErfolgsueberblick(this, {verein});
}

// The printed rows are built from the store for the chosen kind of printout, not copied from the
// grid; the current order is passed along so that it can be applied there.
void TLandesChampion::DruckenButtonClick() {
    TSelectDrucken5 ausgabe(Titelart, AnzahlSeiten(static_cast<int>(eintraege_.size()), 44, 44), this);
    if (ausgabe.exec() != QDialog::Accepted) return;
    const std::vector<TChampionDruckzeile> zeilen = BaueDruckzeilen(*store_, ausgabe.Druckart, sortierung_->ItemIndex(), Titelart);
    const QString ueberschrift = ChampionUeberschrift(adjektiv_, ausgabe.Druckart, Titelart);
    // Target 1 goes to the printer, with the full list in landscape format. Anything else is
    // written as a text file from the same rows and heading.
    if (ausgabe.Ausgabeziel == 1) {
        report::Report bericht(ausgabe.Druckart == Druckart::Alle ? QPageLayout::Landscape : QPageLayout::Portrait,
                               report::Einheit::ZehntelMm);
        BaueChampionReport(bericht, zeilen, ausgabe.Druckart, ueberschrift, LigaControl.FrauenLiga != 0);
        bericht.drucke(ausgabe.Druckauftrag);
        return;
    }
    SchreibeTextAusgabe(ausgabe.Dateiname, [&] {
        return ChampionExportZeilen(zeilen, ausgabe.Druckart, Titelart, ueberschrift);
    });
}

// Opens the squad of the season in which the title was won. For 1998 the search covers 1997 to
// 1998, and of the seasons found the first for which MeisterJahr gives 1998 is taken. If none
// matches, nothing happens.
void TLandesChampion::SpielerkaderButtonClick() {
    const TChampionEintrag* e = gewaehlterEintrag();
    if (!e || e->VonHand != 0 || !Befehlsregister().hatSpielerkader()) return;
    const QString jahr = e->Jahr.q();
    TLigaSaisonList liste(LigaControl);
    liste.VonJahr = QString::number(jahr.toInt() - 1);
    liste.BisJahr = jahr;
    liste.Suchen(QStringLiteral("*N."));
    for (int i = 1; i <= liste.AnzahlSaisons(); ++i) {
        const TLigaSaisonEintrag s = liste.Eintrag(i);
        if (MeisterJahr(s.Saison.q()) != jahr) continue;
        try {
            // The season data, match days and squad are shared by the program, so the old contents
            // are cleared before the three parts of the new season are loaded.
            ClearSaisonDaten();
            ClearSpieltage();
            ClearKader();
            LadeSaisonDaten(s.Saison.sv(), s.LigaExt.sv(), s.DatenPfad);
            LadeSpieltage(s.Saison.sv(), s.LigaExt.sv(), s.DatenPfad);
            LadeKader(s.Saison.sv(), s.LigaExt.sv(), s.DatenPfad);
        } catch (const IoFehler& fehler) {
            meldung::fehler(fehler.meldung());
            return;
        }
        // Set after all three parts have loaded, so a read error returns without changing the
        // season. The squad window opens afterwards and finds season and data in agreement.
        LigaControl.Saison = s.Saison;
        Befehlsregister().oeffneSpielerkader(this, {e->Verein, KaderOeffner::LandesChampion});
        return;
    }
}

// Help page by kind of title: 6180 for cup winners, 6185 for supercup winners and 6160 for
// champions.
void TLandesChampion::HilfeButtonClick() {
    hilfe::zeige(titelart_ == TNationaleChampion::Pokalsieger ? 6180 : titelart_ == TNationaleChampion::Supercupsieger ? 6185 : 6160);
}
