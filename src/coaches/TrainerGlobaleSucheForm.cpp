#include "coaches/TrainerGlobaleSucheForm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <span>

#include "core/BildLookups.h"
#include "core/IoFehler.h"
#include "core/LigaAuswahl.h"
#include "core/LigaBackup.h"
#include "core/MannschaftDatei.h"
#include "core/Pfade.h"
#include "core/TMannschaft.h"
#include "core/TextRoutinen.h"
#include "core/TrainerDatei.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "platform/RadioGruppe.h"
#include "platform/Schriftmass.h"
#include "players/SpielerSpalten.h"
#include "shell/Ansichtskopf.h"
#include "shell/BefehlsRegister.h"
#include "shell/WarteAnzeige.h"

namespace {

constexpr int ZeilenSichtbar = 12;

QStringList GitterTitel() {
    return {QStringLiteral("Liga"),           QStringLiteral("Trainername"), QStringLiteral("Geb.Datum"),
            QStringLiteral("Letzter Verein"), QStringLiteral("Zwischen"),    QStringLiteral("Zugeordnetes Bitmap"),
            QStringLiteral("Status")};
}

// The coach's three records in the current league's coach file; none when his number is gone.
struct GelesenerTrainer {
    TTrainer trainer{};
    TTrainerStationen stationen{};
    bool mitStationen = false;
};

std::optional<GelesenerTrainer> LeseTrainer(std::uint16_t nummer) {
    std::vector<TTrainer> t(2);
    std::vector<TTrainerStationen> s(2);
    std::vector<TTrainerErfolge> e(2);
    t[0].TrainerNummer = nummer;
    std::uint16_t anzahl = 0;
    TrainerAbfrage(QString(), "SearchTrainerNr", anzahl, t, s, e);
    if (anzahl == 0) return std::nullopt;
    GelesenerTrainer g{t[1], s[1], s[1].Datensatzart == 'S' && s[1].TrainerNummer == nummer};
    return g;
}

}  // namespace

TTrainerGlobaleSuche::TTrainerGlobaleSuche(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("TrainerGlobaleSuche"));
    setWindowTitle(QStringLiteral("Globale Trainer Suche"));

    auto* kopf = new Ansichtskopf(this, {.text = Ansichtskopf::Text::Liga,
                                         .schrift = Ansichtskopf::Schrift::Fett,
                                         .textName = QStringLiteral("Label1"),
                                         .flaggenName = QStringLiteral("FlaggenPanel")});

    auto* kriterien = new QGroupBox(QStringLiteral("Trainer Suchkriterium"), this);
    kriterien->setObjectName(QStringLiteral("GroupBox1"));
    nachname_ = new QLineEdit(kriterien);
    nachname_->setObjectName(QStringLiteral("EditNachname"));
    nachname_->setMaxLength(25);
    nachname_->setMinimumWidth(schriftmass::zeichen(nachname_, 26));
    vorname_ = new QLineEdit(kriterien);
    vorname_->setObjectName(QStringLiteral("EditVorname"));
    vorname_->setMaxLength(20);
    vorname_->setMinimumWidth(schriftmass::zeichen(vorname_, 21));
    ohneVorname_ = new QCheckBox(QStringLiteral("Nur Trainer ohne vorhandene Vornamen."), kriterien);
    ohneVorname_->setObjectName(QStringLiteral("CheckBox1"));
    auto* hinweis = new QLabel(QStringLiteral("Generische Suche bei Nachname und Vorname möglich ( z.B. Müll* )"), kriterien);
    auto* nameLabel = new QLabel(QStringLiteral("&Name"), kriterien);
    nameLabel->setBuddy(nachname_);
    auto* vornameLabel = new QLabel(QStringLiteral("&Vorname"), kriterien);
    vornameLabel->setBuddy(vorname_);
    auto* kriterienLayout = new QGridLayout(kriterien);
    kriterienLayout->addWidget(nameLabel, 0, 0);
    kriterienLayout->addWidget(nachname_, 0, 1);
    kriterienLayout->addWidget(vornameLabel, 0, 2);
    kriterienLayout->addWidget(vorname_, 0, 3);
    kriterienLayout->addWidget(hinweis, 1, 0, 1, 2);
    kriterienLayout->addWidget(ohneVorname_, 1, 2, 1, 2);
    kriterienLayout->setColumnStretch(4, 1);

    auto* ergebnis = new QGroupBox(this);
    ergebnis->setObjectName(QStringLiteral("GroupBox2"));
    gitter_ = new TMyStringGrid(ergebnis);
    gitter_->setObjectName(QStringLiteral("MyStringGrid1"));
    gitter_->SetFixedRows(1);
    gitter_->SetColCount(7);
    gitter_->SetRowCount(2);
    gitter_->FuelleZeile(0, GitterTitel());
    gitter_->setSelectionBehavior(QAbstractItemView::SelectRows);
    gitter_->setSelectionMode(QAbstractItemView::SingleSelection);
    gitter_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gitter_->RichteEin({{14, 20, 10, 16, 18, 12, 7}, ZeilenSichtbar});
    gitter_->hide();
    info_ = new QLabel(KeinTrainerTrefferText, ergebnis);
    info_->setObjectName(QStringLiteral("LabelInfoMsg"));
    info_->hide();
    auto* bildPanel = new QWidget(ergebnis);
    bildPanel->setObjectName(QStringLiteral("TrainerPanel"));
    bild_ = new QLabel(bildPanel);
    bild_->setObjectName(QStringLiteral("TrainerImage"));
    bild_->setFixedSize(schriftmass::zeichen(bild_, 12), schriftmass::zeilen(bild_, 6));
    bild_->setAlignment(Qt::AlignCenter);
    bild_->hide();
    auto* bildLayout = new QVBoxLayout(bildPanel);
    bildLayout->setContentsMargins(0, 0, 0, 0);
    bildLayout->addWidget(bild_);
    bildLayout->addStretch(1);
    sortierung_ = new RadioGruppe(QStringLiteral("Sortiert nach ..."), ergebnis);
    sortierung_->setObjectName(QStringLiteral("RadioGroup1"));
    sortierung_->fuegeHinzu(QStringLiteral("Liga"), QStringLiteral("LigaRadio"));
    sortierung_->fuegeHinzu(QStringLiteral("Trainername"), QStringLiteral("TrainernameRadio"));
    sortierung_->SetItemIndex(0);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(bildPanel);
    rechts->addWidget(sortierung_);
    rechts->addStretch(1);
    auto* ergebnisLayout = new QHBoxLayout(ergebnis);
    auto* gitterSpalte = new QVBoxLayout;
    gitterSpalte->addWidget(info_);
    gitterSpalte->addWidget(gitter_, 1);
    ergebnisLayout->addLayout(gitterSpalte, 1);
    ergebnisLayout->addLayout(rechts);

    auto* knoepfe = new Knopfleiste(this);
    suchen_ = knoepfe->ok(QStringLiteral("&Suchen"), QStringLiteral("SuchenButton"));
    aendern_ = knoepfe->knopf(QStringLiteral("Ä&ndern"), QStringLiteral("AendernButton"));
    information_ = knoepfe->knopf(QStringLiteral("&Information"), QStringLiteral("InfoButton"));
    historie_ = knoepfe->knopf(QStringLiteral("His&torie"), QStringLiteral("HistorieButton"));
    knoepfe->hilfe(HilfeKontext);
    knoepfe->abbruch(QStringLiteral("&Abbrechen"), QStringLiteral("AbbrechenButton"));
    suchen_->setEnabled(false);
    SchalteAktionen();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf);
    layout->addWidget(kriterien);
    layout->addWidget(ergebnis, 1);
    layout->addWidget(knoepfe);

    connect(nachname_, &QLineEdit::textChanged, this, &TTrainerGlobaleSuche::EditNachnameChange);
    connect(ohneVorname_, &QCheckBox::clicked, this, &TTrainerGlobaleSuche::CheckBox1Click);
    connect(suchen_, &QPushButton::clicked, this, &TTrainerGlobaleSuche::SuchenButtonClick);
    connect(sortierung_, &RadioGruppe::ItemIndexGeaendert, this, &TTrainerGlobaleSuche::RadioGroup1Click);
    connect(gitter_, &TMyStringGrid::SelectCell, this, [this] {
        ZeigeTrainerbild();
        SchalteAktionen();
    });
    connect(gitter_, &QTableWidget::cellDoubleClicked, this, &TTrainerGlobaleSuche::InfoButtonClick);
    connect(information_, &QPushButton::clicked, this, &TTrainerGlobaleSuche::InfoButtonClick);
    connect(historie_, &QPushButton::clicked, this, &TTrainerGlobaleSuche::HistorieButtonClick);
    connect(aendern_, &QPushButton::clicked, this, &TTrainerGlobaleSuche::AendernButtonClick);
    nachname_->setFocus();
}

void TTrainerGlobaleSuche::EditNachnameChange() {
    const QString text = nachname_->text().trimmed();
    if (text.isEmpty()) {
        gitter_->hide();
        bild_->hide();
        suchen_->setEnabled(false);
        SchalteAktionen();
        return;
    }
    const QString erstes = text.left(1);
    suchen_->setEnabled(erstes != QStringLiteral("-") && SuchEingabeGueltig(erstes, false, false));
}

void TTrainerGlobaleSuche::CheckBox1Click() {
    const bool an = ohneVorname_->isChecked();
    vorname_->setEnabled(!an);
    QPalette farben = vorname_->palette();
    farben.setColor(QPalette::Base, an ? palette().color(QPalette::Button) : QColor(Qt::white));
    vorname_->setPalette(farben);
}

void TTrainerGlobaleSuche::SuchenButtonClick() {
    if (!suchen_->isEnabled()) return;
    sucheErfolgt_ = true;
    gitter_->hide();
    nachname_->setText(nachname_->text().trimmed());
    vorname_->setText(vorname_->text().trimmed());
    const TTrainerSuchKriterien k{NamensKriterium(nachname_->text()),
                                  VornamensKriterium(vorname_->text(), ohneVorname_->isChecked())};
    if (!SuchEingabeGueltig(k.name.schluessel, true, false)) {
        nachname_->setFocus();
        return;
    }
    if (!SuchEingabeGueltig(k.vorname.schluessel, true, false)) {
        vorname_->setFocus();
        return;
    }
    treffer_.clear();
    try {
        WarteAnzeige warten(this, QStringLiteral("Die Trainer aller Ligen werden durchsucht."));
        treffer_ = SucheTrainerGlobal(
            k, [](const QString& text) { meldung::fehler(text); },
            [&warten](int eintrag, int anzahl) { warten.fortschritt(eintrag, anzahl); });
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    RadioGroup1Click();
}

void TTrainerGlobaleSuche::RadioGroup1Click() {
    if (!sucheErfolgt_) return;
    if (sortierung_->ItemIndex() == 1) {
        SortiereNachName(treffer_);
    } else {
        SortiereNachLiga(treffer_);
    }
    ZeigeTreffer();
}

void TTrainerGlobaleSuche::ZeigeTreffer() {
    if (treffer_.empty()) {
        info_->show();
        gitter_->hide();
        bild_->hide();
        SchalteAktionen();
        nachname_->setFocus();
        return;
    }
    info_->hide();
    FuelleGitter();
    gitter_->SetRow(1);
    gitter_->show();
    gitter_->setFocus();
    gezeigtesBild_.clear();
    ZeigeTrainerbild();
    SchalteAktionen();
}

void TTrainerGlobaleSuche::FuelleGitter() {
    const std::vector<TTrainerTrefferZeile> zeilen = TrainerTrefferZeilen(treffer_, sortierung_->ItemIndex() != 1);
    gitter_->SetRowCount(static_cast<int>(zeilen.size()) + 1);
    for (std::size_t i = 0; i < zeilen.size(); ++i)
        gitter_->FuelleZeile(static_cast<int>(i) + 1, QStringList(zeilen[i].begin(), zeilen[i].end()));
    // Text columns as wide as their texts, within what the window's width allows.
    for (const auto& [spalte, hoechstens] :
         {std::pair{0, 22.0}, {1, 30.0}, {2, 11.0}, {3, 22.0}, {4, 26.0}, {5, 16.0}, {6, 8.0}})
        gitter_->SpalteNachInhalt(spalte, hoechstens);
    gitter_->PasseGroesseAn();
    WachseMitInhalt(this);
}

TTrainerSuchTreffer* TTrainerGlobaleSuche::GewaehlterTreffer() {
    const int zeile = gitter_->Row();
    if (treffer_.empty() || !gitter_->isVisible() || zeile < 1 || zeile > static_cast<int>(treffer_.size())) return nullptr;
    return &treffer_[static_cast<std::size_t>(zeile) - 1];
}

void TTrainerGlobaleSuche::SchalteAktionen() {
    const bool treffer = GewaehlterTreffer() != nullptr;
    information_->setEnabled(treffer && Befehlsregister().hatTrainerInformation());
    historie_->setEnabled(treffer && Befehlsregister().hatTrainerHistorie());
    aendern_->setEnabled(treffer && Befehlsregister().hatTrainerdatenAendern());
}

void TTrainerGlobaleSuche::ZeigeTrainerbild() {
    const TTrainerSuchTreffer* t = GewaehlterTreffer();
    if (!t) return;
    const QString name = t->Bild.trimmed();
    if (name == gezeigtesBild_) return;
    bild_->hide();
    if (t->BilderPfad.trimmed().isEmpty()) return;
    gezeigtesBild_ = name;
    const QString datei = BildDateiJpgOderBmp(t->BilderPfad, name);
    if (datei.isEmpty() || !pfad::istDatei(datei)) return;
    const QPixmap bild(datei);
    if (bild.isNull()) return;
    bild_->setPixmap(bild.scaled(bild_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    bild_->show();
}

template <typename Aktion>
void TTrainerGlobaleSuche::InLigaDesTreffers(const TTrainerSuchTreffer& treffer, Aktion aktion) {
    try {
        KontextWache kontext;
        WaehleLiga(treffer.LigaName.sv());
        ClearMannschaften();
        LadeMannschaften();
        aktion();
        kontext.beende();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
}

void TTrainerGlobaleSuche::InfoButtonClick() {
    const TTrainerSuchTreffer* t = GewaehlterTreffer();
    if (!t || !Befehlsregister().hatTrainerInformation()) return;
    InLigaDesTreffers(*t, [this, t] { Befehlsregister().oeffneTrainerInformation(this, {t->TrainerNummer}); });
}

void TTrainerGlobaleSuche::HistorieButtonClick() {
    const TTrainerSuchTreffer* t = GewaehlterTreffer();
    if (!t || !Befehlsregister().hatTrainerHistorie()) return;
    InLigaDesTreffers(*t, [this, t] {
        if (const std::optional<GelesenerTrainer> g = LeseTrainer(t->TrainerNummer))
            Befehlsregister().oeffneTrainerHistorie(this, {g->trainer});
    });
}

void TTrainerGlobaleSuche::AendernButtonClick() {
    TTrainerSuchTreffer* t = GewaehlterTreffer();
    if (!t || !Befehlsregister().hatTrainerdatenAendern()) return;
    const int zeile = gitter_->Row();
    InLigaDesTreffers(*t, [this, t] {
        const std::optional<GelesenerTrainer> vorher = LeseTrainer(t->TrainerNummer);
        if (!vorher) return;
        Befehlsregister().oeffneTrainerdatenAendern(this, {vorher->trainer});
        std::optional<GelesenerTrainer> nachher = LeseTrainer(t->TrainerNummer);
        if (!nachher) return;
        TrainerBilderSetzen(std::span<TTrainer>(&nachher->trainer, 1));
        UebernimmTrainer(*t, nachher->trainer, nachher->mitStationen ? &nachher->stationen : nullptr);
    });
    FuelleGitter();
    gitter_->SetRow(zeile);
    gezeigtesBild_.clear();
    ZeigeTrainerbild();
}
