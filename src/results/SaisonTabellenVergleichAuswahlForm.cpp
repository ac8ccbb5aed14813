/*
 * Collects the choice for a comparison chart on two pages and hands it to the chart window. On the
 * first page, picking a club fills the season boxes from a season list that is searched once in
 * the constructor; on the second, the boxes hold the clubs of the open season from the start. Both
 * pages share one chart button, which branches on the visible page, has the texts checked and then
 * fills a chart object for ZeigeGrafik. The season path also needs a context guard around the
 * chart, because it deals with seasons other than the open one.
 */
#include "results/SaisonTabellenVergleichAuswahlForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/IoFehler.h"
#include "core/LigaBackup.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/VereinsLookups.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/Reiter.h"
#include "results/SaisonTabellenVergleichGrafikForm.h"
#include "shell/Ansichtskopf.h"
#include "shell/Vereinswahl.h"

namespace {

constexpr int HilfeKontext = 6430;
// Stands for "no choice" in the boxes. The code trims a text before testing it, so this entry and
// a box without entries count the same.
const QString LeerEintrag = QStringLiteral("   ");

// The width follows the minimum content length instead of the longest entry, so refilling a box
// does not shift the layout.
QComboBox* neueBox(QWidget* eltern, const QString& name) {
    auto* box = new QComboBox(eltern);
    box->setObjectName(name);
    box->setMinimumContentsLength(30);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return box;
}

// The crest label starts hidden and is handled by ZeigeVereinsWappen once a club is chosen.
QLabel* neuesWappen(QWidget* eltern, const QString& name) {
    auto* bild = new QLabel(eltern);
    bild->setObjectName(name);
    bild->setAlignment(Qt::AlignCenter);
    bild->hide();
    return bild;
}

}  // namespace

TSaisonTabellenVergleichAuswahl::TSaisonTabellenVergleichAuswahl(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("SaisonTabellenVergleichAuswahl"));
    setWindowTitle(QStringLiteral("Auswahl einer Tabellengrafik im Vergleich"));
    // The chart object is a local variable of the starting method, so a replacement must be
    // finished with it when it returns. exec() meets this by blocking until the window closes.
    ZeigeGrafik = [](TSaisonTabellenVergleichGrafik& w) { w.exec(); };

    auto* kopf = new Ansichtskopf(this, {.schrift = Ansichtskopf::Schrift::Normal,
                                         .textName = QStringLiteral("Label1"),
                                         .flaggenName = QStringLiteral("FlaggenPanel")});

    seiten_ = new QTabWidget(this);
    seiten_->setObjectName(QStringLiteral("PageControl1"));
    ReiterGanz(*seiten_);

    auto* saisonSeite = new QWidget;
    saisonSeite->setObjectName(QStringLiteral("SaisonVergleich"));
    maComboBoxS_ = neueBox(saisonSeite, QStringLiteral("MaComboBoxS"));
    wappenS_ = neuesWappen(saisonSeite, QStringLiteral("WappenImageS"));
    auto* saisonLayout = new QGridLayout(saisonSeite);
    saisonLayout->addWidget(new QLabel(QStringLiteral("Mannschaft:"), saisonSeite), 0, 0);
    saisonLayout->addWidget(maComboBoxS_, 0, 1);
    saisonLayout->addWidget(wappenS_, 0, 2, 3, 1);
    // Grid row 0 holds the club, so season box i sits in row i + 1: the first box, i = 0, is in
    // row 1. The boxes stay disabled until a club with seasons is picked.
    for (int i = 0; i < MaxVergleichsKurven; ++i) {
        saisonBoxen_[i] = neueBox(saisonSeite, QStringLiteral("SaisonComboBox") + QString::number(i + 1));
        saisonBoxen_[i]->setMinimumContentsLength(10);
        saisonBoxen_[i]->setEnabled(false);
        saisonLayout->addWidget(new QLabel(QString::number(i + 1) + QStringLiteral(". Saison:"), saisonSeite), i + 1, 0);
        saisonLayout->addWidget(saisonBoxen_[i], i + 1, 1);
    }
    saisonLayout->setRowStretch(MaxVergleichsKurven + 1, 1);
    seiten_->addTab(saisonSeite, QStringLiteral("Saison Vergleich einer Mannschaft"));

    auto* mannschaftSeite = new QWidget;
    mannschaftSeite->setObjectName(QStringLiteral("MannschaftVergleich"));
    auto* mannschaftLayout = new QGridLayout(mannschaftSeite);
    for (int i = 0; i < MaxVergleichsKurven; ++i) {
        const QString nr = QString::number(i + 1);
        maBoxen_[i] = neueBox(mannschaftSeite, QStringLiteral("MaComboBoxM") + nr);
        maBoxen_[i]->setProperty("tag", i + 1);
        wappenM_[i] = neuesWappen(mannschaftSeite, QStringLiteral("WappenImageM") + nr);
        mannschaftLayout->addWidget(new QLabel(nr + QStringLiteral(". Mannschaft:"), mannschaftSeite), i, 0);
        mannschaftLayout->addWidget(maBoxen_[i], i, 1);
        mannschaftLayout->addWidget(wappenM_[i], i, 2);
    }
    mannschaftLayout->setRowStretch(MaxVergleichsKurven, 1);
    seiten_->addTab(mannschaftSeite, QStringLiteral("Vergleiche Mannschaften in einer Saison"));

    auto* knoepfe = new Knopfleiste(this);
    grafik_ = knoepfe->ok(QStringLiteral("&Grafik"), QStringLiteral("GrafikButton"));
    // Released by the first valid choice on either page. Since the button serves both pages, being
    // enabled does not prove that the visible page is filled in; the check on clicking does that.
    grafik_->setEnabled(false);
    knoepfe->hilfe(HilfeKontext);
    knoepfe->abbruch(QStringLiteral("&Abbrechen"), QStringLiteral("AbbrechenButton"));
    connect(grafik_, &QPushButton::clicked, this, &TSaisonTabellenVergleichAuswahl::GrafikButtonClick);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf);
    layout->addWidget(seiten_, 1);
    layout->addWidget(knoepfe);

    // The current clubs of the club file (a club that took back an earlier name among them) with
    // their former names, and the clubs of the open season.
    maComboBoxS_->addItem(QString());
    maComboBoxS_->addItems(AktuelleVereineMitNamenskette());
    for (QComboBox* box : maBoxen_) {
        box->addItem(LeerEintrag);
        for (int slot = 1; slot <= std::min<int>(SaisonDaten.AnzahlVereine, 24); ++slot) {
            // A slot holding club number 0 is empty and gets no entry.
            if (const std::uint16_t v = SaisonDaten.VereinsNummern[slot]) box->addItem(VereinsName(v));
        }
    }
    saisonListe_ = std::make_unique<TLigaSaisonList>(LigaControl);
    // markiert_ stores positions in this list, so whoever searches or changes it later must fill
    // markiert_ again.
    saisonListe_->Suchen(QStringLiteral("*C."));

    connect(maComboBoxS_, &QComboBox::activated, this, [this] { MaComboBoxSChange(); });
    for (int i = 0; i < MaxVergleichsKurven; ++i) {
        // The handler expects the box number counted from 1, while i counts from 0.
        connect(maBoxen_[i], &QComboBox::activated, this, [this, i] { MaComboBoxMChange(i + 1); });
    }
    seiten_->setCurrentIndex(0);
}

TSaisonTabellenVergleichAuswahl::~TSaisonTabellenVergleichAuswahl() = default;

// Refills the season boxes for the chosen club. Boxes and markiert_ are emptied before the club
// text is tested, so no season of the previous club can remain selectable beside a new one.
void TSaisonTabellenVergleichAuswahl::MaComboBoxSChange() {
    for (QComboBox* box : saisonBoxen_) box->clear();
    markiert_.clear();
    const QString text = maComboBoxS_->currentText();
    if (text.trimmed().isEmpty()) {
        meldung::information(QStringLiteral("Sie müssen einen Mannschaft auswählen."));
        return;
    }
    // Entries may carry former names after the club's name, so the text is cut by NameVorKlammer
    // before the lookup. The boxes of the other page hold plain names and need no such step.
    verein_ = VereinsNummerVonName(NameVorKlammer(text));
    ZeigeVereinsWappen(wappenS_, verein_);
    // The blank entry goes in first and becomes the current one, so no season is preselected.
    for (QComboBox* box : saisonBoxen_) box->addItem(LeerEintrag);
    try {
        // If reading fails, markiert_ stays empty from the clear above and the boxes offer just
        // the blank entry.
        markiert_ = SaisonsDesVereins(*saisonListe_, verein_);
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    for (const int i : markiert_) {
        const QString saison = saisonListe_->Eintrag(i).Saison.q();
        for (QComboBox* box : saisonBoxen_) {
            box->addItem(saison);
            // Inside the loop on purpose: a club without a season found does not enable the boxes.
            box->setEnabled(true);
        }
    }
    grafik_->setEnabled(true);
}

// tag counts from 1, so tag 1 means index 0 in both arrays. It must lie between 1 and
// MaxVergleichsKurven, as the index is not checked.
void TSaisonTabellenVergleichAuswahl::MaComboBoxMChange(int tag) {
    QComboBox* box = maBoxen_[static_cast<std::size_t>(tag - 1)];
    QLabel* wappen = wappenM_[static_cast<std::size_t>(tag - 1)];
    if (box->currentText().trimmed().isEmpty()) {
        wappen->hide();
        meldung::information(QStringLiteral("Sie müssen einen Mannschaft auswählen."));
        return;
    }
    ZeigeVereinsWappen(wappen, VereinsNummerVonName(box->currentText()));
    grafik_->setEnabled(true);
}

void TSaisonTabellenVergleichAuswahl::GrafikButtonClick() {
    // Index 0 is the season page because it was added first; swapping the addTab calls would swap
    // the two comparisons.
    if (seiten_->currentIndex() == 0) {
        StarteSaisonvergleich();
    } else {
        StarteMannschaftsvergleich();
    }
}

// Turns the chosen season texts back into list entries and shows the chart for verein_. An error
// while preparing or showing the chart is reported, and the context is still closed afterwards.
void TSaisonTabellenVergleichAuswahl::StarteSaisonvergleich() {
    std::array<QString, MaxVergleichsKurven> texte;
    for (int i = 0; i < MaxVergleichsKurven; ++i) texte[i] = saisonBoxen_[i]->currentText();
    if (const std::optional<QString> fehler = PruefeSaisonWahl(texte)) {
        meldung::information(*fehler);
        saisonBoxen_[0]->setFocus();
        return;
    }
    std::vector<TLigaSaisonEintrag> saisons;
    for (const QString& t : texte) {
        if (t.trimmed().isEmpty()) continue;
        // The search covers just the club's own seasons and stops at the first match, so one box
        // yields at most one entry. The entries keep the order of the boxes: "1991/92" in box 1
        // and "1990/91" in box 2 give that sequence, and blank boxes add nothing.
        for (const int i : markiert_) {
            const TLigaSaisonEintrag e = saisonListe_->Eintrag(i);
            if (e.Saison.q() == t.trimmed()) {
                saisons.push_back(e);
                break;
            }
        }
    }
    // Created before the try block so that it still exists after the catch, where beende() is
    // called.
    KontextWache wache;
    try {
        QString runde;
        for (const TLigaSaisonEintrag& e : saisons) {
            // runde is looked up once, and only if 1991/92 is among the chosen seasons; otherwise
            // it stays empty.
            if (e.Saison == std::string_view("1991/92")) {
                runde = RundenLiga1991(*saisonListe_, verein_);
                break;
            }
        }
        TSaisonTabellenVergleichGrafik grafik(this);
        grafik.Modus = QStringLiteral("SaisonVergleich");
        grafik.Anzahl = static_cast<std::uint16_t>(saisons.size());
        grafik.Vereine[0] = verein_;
        grafik.RundenLigaName = runde;
        grafik.Saisons = saisons;
        grafik.VereinsText = maComboBoxS_->currentText();
        ZeigeGrafik(grafik);
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    try {
        // Ending the context can itself raise an IoFehler, hence a try of its own. It comes after
        // the chart object has been destroyed, so the chart lives entirely within the guarded
        // context.
        wache.beende();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
}

// Compares clubs within the open season, so there is no KontextWache here.
void TSaisonTabellenVergleichAuswahl::StarteMannschaftsvergleich() {
    std::array<QString, MaxVergleichsKurven> texte;
    for (int i = 0; i < MaxVergleichsKurven; ++i) texte[i] = maBoxen_[i]->currentText();
    if (const std::optional<QString> fehler = PruefeMannschaftWahl(texte)) {
        meldung::information(*fehler);
        maBoxen_[0]->setFocus();
        return;
    }
    TSaisonTabellenVergleichGrafik grafik(this);
    grafik.Modus = QStringLiteral("MannschaftVergleich");
    for (const QString& t : texte) {
        if (t.trimmed().isEmpty()) continue;
        // Anzahl is both the next free index and the final count, so blank boxes leave no gap in
        // Vereine. There are as many texts as MaxVergleichsKurven, which bounds the number of
        // entries added.
        grafik.Vereine[grafik.Anzahl++] = VereinsNummerVonName(t);
    }
    ZeigeGrafik(grafik);
}
