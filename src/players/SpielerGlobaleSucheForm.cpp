#include "players/SpielerGlobaleSucheForm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <span>

#include "core/BildLookups.h"
#include "core/DatumRoutinen.h"
#include "core/IoFehler.h"
#include "core/LigaAuswahl.h"
#include "core/LigaBackup.h"
#include "core/MannschaftDatei.h"
#include "core/Pfade.h"
#include "core/SpielerDatei.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "core/TextRoutinen.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/MyDateForm.h"
#include "platform/MyStringGrid.h"
#include "platform/RadioGruppe.h"
#include "platform/Schriftmass.h"
#include "players/SpielerDatenbankAendernForm.h"
#include "players/SpielerHistorieForm.h"
#include "players/SpielerNeu.h"
#include "shell/Ansichtskopf.h"
#include "shell/BefehlsRegister.h"
#include "shell/WarteAnzeige.h"

namespace {

constexpr int HilfeKontext = 4020;
constexpr int ZeilenSichtbar = 12;

QStringList GitterTitel() {
    return {QStringLiteral("Liga"), QStringLiteral("Spielername"), QStringLiteral("Geb.Datum"),
            QStringLiteral("Position"), QStringLiteral("Zugeordnetes Bitmap"), QStringLiteral("Verein")};
}

}  // namespace

TSpielerGlobaleSuche::TSpielerGlobaleSuche(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("SpielerGlobaleSuche"));
    setWindowTitle(QStringLiteral("Globale Spieler Suche"));

    auto* kopf = new Ansichtskopf(this, {.text = Ansichtskopf::Text::Liga,
                                         .schrift = Ansichtskopf::Schrift::Fett,
                                         .textName = QStringLiteral("Label1"),
                                         .flaggenName = QStringLiteral("FlaggenPanel")});

    auto* kriterien = new QGroupBox(QStringLiteral("Spieler Suchkriterium"), this);
    kriterien->setObjectName(QStringLiteral("GroupBox1"));
    nachname_ = new QLineEdit(kriterien);
    nachname_->setObjectName(QStringLiteral("EditNachname"));
    nachname_->setMaxLength(25);
    nachname_->setMinimumWidth(schriftmass::zeichen(nachname_, 26));
    vorname_ = new QLineEdit(kriterien);
    vorname_->setObjectName(QStringLiteral("EditVorname"));
    vorname_->setMaxLength(20);
    vorname_->setMinimumWidth(schriftmass::zeichen(vorname_, 21));
    datum_ = new QRadioButton(DatumKnopfLeer, kriterien);
    datum_->setObjectName(QStringLiteral("RadioButtonDatum"));
    datum_->setAutoExclusive(false);
    ohneVorname_ = new QCheckBox(QStringLiteral("Nur Spieler ohne vorhandene Vornamen."), kriterien);
    ohneVorname_->setObjectName(QStringLiteral("CheckBox1"));
    auto* hinweis = new QLabel(QStringLiteral("Generische Suche bei Nachname und Vorname möglich ( z.B. Müll* )"), kriterien);
    auto* nameLabel = new QLabel(QStringLiteral("&Name"), kriterien);
    nameLabel->setBuddy(nachname_);
    auto* vornameLabel = new QLabel(QStringLiteral("&Vorname"), kriterien);
    vornameLabel->setBuddy(vorname_);
    auto* datumLabel = new QLabel(QStringLiteral("Geburtsdatum"), kriterien);
    auto* kriterienLayout = new QGridLayout(kriterien);
    kriterienLayout->addWidget(nameLabel, 0, 0);
    kriterienLayout->addWidget(nachname_, 0, 1);
    kriterienLayout->addWidget(vornameLabel, 0, 2);
    kriterienLayout->addWidget(vorname_, 0, 3);
    kriterienLayout->addWidget(datumLabel, 0, 4);
    kriterienLayout->addWidget(datum_, 0, 5);
    kriterienLayout->addWidget(hinweis, 1, 0, 1, 4);
    kriterienLayout->addWidget(ohneVorname_, 1, 4, 1, 2);
    kriterienLayout->setColumnStretch(6, 1);

    auto* ergebnis = new QGroupBox(this);
    ergebnis->setObjectName(QStringLiteral("GroupBox2"));
    gitter_ = new TMyStringGrid(ergebnis);
    gitter_->setObjectName(QStringLiteral("MyStringGrid1"));
    gitter_->SetFixedRows(1);
    gitter_->SetColCount(6);
    gitter_->SetRowCount(2);
    gitter_->FuelleZeile(0, GitterTitel());
    gitter_->setSelectionBehavior(QAbstractItemView::SelectRows);
    gitter_->setSelectionMode(QAbstractItemView::SingleSelection);
    gitter_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gitter_->RichteEin({{16, 24, 10, 10, 12, 16}, ZeilenSichtbar});
    gitter_->hide();
    info_ = new QLabel(KeinTrefferText, ergebnis);
    info_->setObjectName(QStringLiteral("LabelInfoMsg"));
    info_->hide();
    auto* bildPanel = new QWidget(ergebnis);
    bildPanel->setObjectName(QStringLiteral("SpielerPanel"));
    bild_ = new QLabel(bildPanel);
    bild_->setObjectName(QStringLiteral("SpielerImage"));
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
    sortierung_->fuegeHinzu(QStringLiteral("Spielername"), QStringLiteral("SpielernameRadio"));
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
    uebernehmen_ = knoepfe->knopf(QStringLiteral("Übernehmen"), QStringLiteral("UebernehmenButton"));
    historie_ = knoepfe->knopf(QStringLiteral("S. &Historie"), QStringLiteral("SpielerHistorieButton"));
    knoepfe->hilfe(HilfeKontext);
    knoepfe->abbruch(QStringLiteral("&Abbrechen"), QStringLiteral("AbbrechenButton"));
    suchen_->setEnabled(false);
    SchalteAktionen();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf);
    layout->addWidget(kriterien);
    layout->addWidget(ergebnis, 1);
    layout->addWidget(knoepfe);

    connect(nachname_, &QLineEdit::textChanged, this, &TSpielerGlobaleSuche::EditNachnameChange);
    connect(datum_, &QRadioButton::clicked, this, &TSpielerGlobaleSuche::RadioButtonDatumClick);
    connect(ohneVorname_, &QCheckBox::clicked, this, &TSpielerGlobaleSuche::CheckBox1Click);
    connect(suchen_, &QPushButton::clicked, this, &TSpielerGlobaleSuche::SuchenButtonClick);
    connect(sortierung_, &RadioGruppe::ItemIndexGeaendert, this, &TSpielerGlobaleSuche::RadioGroup1Click);
    connect(gitter_, &TMyStringGrid::SelectCell, this, [this] {
        ZeigeSpielerbild();
        SchalteAktionen();
    });
    connect(gitter_, &QTableWidget::cellDoubleClicked, this, &TSpielerGlobaleSuche::SpielerHistorieButtonClick);
    connect(aendern_, &QPushButton::clicked, this, &TSpielerGlobaleSuche::AendernButtonClick);
    connect(historie_, &QPushButton::clicked, this, &TSpielerGlobaleSuche::SpielerHistorieButtonClick);
    connect(uebernehmen_, &QPushButton::clicked, this, &TSpielerGlobaleSuche::UebernehmenButtonClick);
    nachname_->setFocus();
}

void TSpielerGlobaleSuche::EditNachnameChange() {
    const QString text = nachname_->text().trimmed();
    if (text.isEmpty()) {
        gitter_->hide();
        bild_->hide();
        suchen_->setEnabled(datum_->text() != DatumKnopfLeer);
        return;
    }
    const QString erstes = text.left(1);
    suchen_->setEnabled(erstes != QStringLiteral("-") && SuchEingabeGueltig(erstes, false, false));
}

void TSpielerGlobaleSuche::RadioButtonDatumClick() {
    datum_->setChecked(false);
    TMyDate datum(this);
    datum.setWindowTitle(QStringLiteral("Suchkriterium Geburtsdatum"));
    if (datum_->text() != DatumKnopfLeer) datum.SetzeDatum(datum_->text());
    if (datum.exec() == QDialog::Accepted) {
        const QString gewaehlt = datum.DatumUebernommen ? datum.HoleDatum() : QString();
        if (gewaehlt.isEmpty()) {
            datum_->setText(DatumKnopfLeer);
            EditNachnameChange();
        } else {
            datum_->setText(gewaehlt);
            suchen_->setEnabled(true);
        }
    }
    datum_->setChecked(false);
}

void TSpielerGlobaleSuche::CheckBox1Click() {
    const bool an = ohneVorname_->isChecked();
    vorname_->setEnabled(!an);
    QPalette farben = vorname_->palette();
    farben.setColor(QPalette::Base, an ? palette().color(QPalette::Button) : QColor(Qt::white));
    vorname_->setPalette(farben);
}

void TSpielerGlobaleSuche::SuchenButtonClick() {
    if (!suchen_->isEnabled()) return;
    sucheErfolgt_ = true;
    nachname_->setText(nachname_->text().trimmed());
    vorname_->setText(vorname_->text().trimmed());
    TGlobaleSuchKriterien k;
    k.name = NamensKriterium(nachname_->text());
    k.vorname = VornamensKriterium(vorname_->text(), ohneVorname_->isChecked());
    if (datum_->text() != DatumKnopfLeer)
        k.geburtsdatum = DatumUmwandeln(QStringLiteral("TTMMJJJJ"), QStringLiteral("TT.MM.JJJJ"), datum_->text());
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
        WarteAnzeige warten(this, QStringLiteral("Die Spieler aller Ligen werden durchsucht."));
        treffer_ = SucheSpielerGlobal(
            k, [](const QString& text) { meldung::fehler(text); },
            [&warten](int eintrag, int anzahl) { warten.fortschritt(eintrag, anzahl); });
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    RadioGroup1Click();
}

void TSpielerGlobaleSuche::RadioGroup1Click() {
    if (!sucheErfolgt_) return;
    if (sortierung_->ItemIndex() == 1) {
        SortiereNachName(treffer_);
    } else {
        SortiereNachLiga(treffer_);
    }
    ZeigeTreffer();
}

void TSpielerGlobaleSuche::ZeigeTreffer() {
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
    ZeigeSpielerbild();
    SchalteAktionen();
}

void TSpielerGlobaleSuche::FuelleGitter() {
    const std::vector<TTrefferZeile> zeilen = TrefferZeilen(treffer_, sortierung_->ItemIndex() != 1);
    gitter_->SetRowCount(static_cast<int>(zeilen.size()) + 1);
    for (std::size_t i = 0; i < zeilen.size(); ++i)
        gitter_->FuelleZeile(static_cast<int>(i) + 1, QStringList(zeilen[i].begin(), zeilen[i].end()));
    // Text columns as wide as their texts, within what the window's width allows.
    for (const auto& [spalte, hoechstens] : {std::pair{0, 24.0}, {1, 32.0}, {2, 11.0}, {3, 11.0}, {4, 16.0}, {5, 24.0}})
        gitter_->SpalteNachInhalt(spalte, hoechstens);
    gitter_->PasseGroesseAn();
}

TSpielerSuchTreffer* TSpielerGlobaleSuche::GewaehlterTreffer() {
    const int zeile = gitter_->Row();
    if (treffer_.empty() || !gitter_->isVisible() || zeile < 1 || zeile > static_cast<int>(treffer_.size())) return nullptr;
    return &treffer_[static_cast<std::size_t>(zeile) - 1];
}

void TSpielerGlobaleSuche::SchalteAktionen() {
    const TSpielerSuchTreffer* t = treffer_.empty() ? nullptr : GewaehlterTreffer();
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

void TSpielerGlobaleSuche::ZeigeSpielerbild() {
    const TSpielerSuchTreffer* t = GewaehlterTreffer();
    if (!t) return;
    const QString name = t->Bilddatei.trimmed();
    if (name == gezeigtesBild_) return;
    gezeigtesBild_ = name;
    bild_->hide();
    if (t->BilderPfad.trimmed().isEmpty()) return;
    const QString datei = BildDateiJpgOderBmp(t->BilderPfad, name);
    if (datei.isEmpty() || !pfad::istDatei(datei)) return;
    const QPixmap bild(datei);
    if (bild.isNull()) return;
    bild_->setPixmap(bild.scaled(bild_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    bild_->show();
}

void TSpielerGlobaleSuche::AendernButtonClick() {
    TSpielerSuchTreffer* t = GewaehlterTreffer();
    if (!t) return;
    const int zeile = gitter_->Row();
    try {
        KontextWache kontext;
        ClearSaisonSpieler();
        ClearMannschaften();
        WaehleLiga(t->LigaName.sv());
        SaisonSpieler[1].SpielerNummer = t->Spieler.SpielerNummer;
        SaisonSpieler[1].Nachname = t->Spieler.Nachname;
        LadeSaisonSpieler();
        LadeMannschaften();
        TSpielerDatenbankAendern fenster(this);
        fenster.SetzeEinSpieler(true);
        fenster.exec();
        if (SaisonSpieler[1].SpielerNummer == t->Spieler.SpielerNummer) {
            SpielerBilderSetzen(std::span<TSpieler>(&SaisonSpieler[1], 1));
            UebernimmAenderung(*t, SaisonSpieler[1]);
        }
        kontext.beende();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    FuelleGitter();
    gitter_->SetRow(zeile);
    gezeigtesBild_.clear();
    ZeigeSpielerbild();
}

void TSpielerGlobaleSuche::SpielerHistorieButtonClick() {
    const TSpielerSuchTreffer* t = GewaehlterTreffer();
    if (!t) return;
    try {
        KontextWache kontext;
        WaehleLiga(t->LigaName.sv());
        ClearMannschaften();
        LadeMannschaften();
        TSpieler spieler = t->Spieler;
        spieler.Bild.setQ(t->Bilddatei);
        TSpielerHistorie fenster(this);
        fenster.SetzeAufruf({spieler, 0});
        fenster.exec();
        kontext.beende();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
}

void TSpielerGlobaleSuche::UebernehmenButtonClick() {
    const TSpielerSuchTreffer* t = GewaehlterTreffer();
    if (!t || !uebernehmen_->isEnabled()) return;
    const SpielerUebernahmeAufruf aufruf{vereinsNummer_, t->LigaName.q(), t->Spieler.Nachname.q()};
    try {
        KontextWache kontext;
        if (WegDerUebernahme(*t, LigaControl.StammExt.sv()) == UebernahmeWeg::AndereLiga) {
            Befehlsregister().oeffneKaderAusAndererLiga(this, aufruf);
        } else {
            Befehlsregister().oeffneKaderAusDatenbank(this, aufruf);
        }
        kontext.beende();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
}
