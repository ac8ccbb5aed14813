#include "players/SpielerDatenbankLoeschenForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

#include "core/IoFehler.h"
#include "core/LigaBackupSaison.h"
#include "core/TSpieler.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/Schriftmass.h"
#include "players/SpielerDatenbankLoeschen.h"
#include "players/SpielerHistorieForm.h"
#include "shell/Ansichtskopf.h"
#include "shell/dienste/SpielerDienste.h"

namespace {
constexpr int HilfeKontext = 4090;
}

TSpielerDatenbankLoeschen::TSpielerDatenbankLoeschen(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("SpielerDatenbankLoeschen"));
    setWindowTitle(QStringLiteral("Spieler aus Datenbank löschen"));

    auto* kopf = new Ansichtskopf(this, {.text = Ansichtskopf::Text::Liga,
                                         .schrift = Ansichtskopf::Schrift::Fett,
                                         .textName = QStringLiteral("Label1"),
                                         .flaggenName = QStringLiteral("FlaggenPanel")});
    auto* hinweis = new QLabel(LoeschenHinweisText, this);
    hinweis->setObjectName(QStringLiteral("HinweisLabel"));
    hinweis->setWordWrap(true);
    edit1_ = new QLineEdit(this);
    edit1_->setObjectName(QStringLiteral("Edit1"));
    edit1_->setMaxLength(SpielerNamenSuche::MaxSchluessel);
    auto* suchLabel = new QLabel(QStringLiteral("&Suchkriterium (Name)"), this);
    suchLabel->setBuddy(edit1_);
    liste_ = new QListWidget(this);
    liste_->setObjectName(QStringLiteral("ListBox1"));
    liste_->setMinimumWidth(schriftmass::zeichen(liste_, 52));
    liste_->setMinimumHeight(schriftmass::zeilen(liste_, 12));
    auto* listenLabel = new QLabel(QStringLiteral("Spieler Datenbank"), this);
    listenLabel->setBuddy(liste_);

    auto* knoepfe = new Knopfleiste(this);
    loeschen_ = knoepfe->ok(QStringLiteral("&Löschen"), QStringLiteral("LoeschenButton"));
    historie_ = knoepfe->knopf(QStringLiteral("S. His&torie"), QStringLiteral("SpielerHistorieButton"));
    knoepfe->hilfe(HilfeKontext);
    knoepfe->abbruch(QStringLiteral("&Abbrechen"), QStringLiteral("AbbrechenButton"));
    loeschen_->setEnabled(false);
    historie_->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf);
    layout->addWidget(hinweis);
    layout->addWidget(suchLabel);
    layout->addWidget(edit1_);
    layout->addWidget(listenLabel);
    layout->addWidget(liste_, 1);
    layout->addWidget(knoepfe);

    connect(edit1_, &QLineEdit::textChanged, this, &TSpielerDatenbankLoeschen::Edit1Change);
    connect(loeschen_, &QPushButton::clicked, this, &TSpielerDatenbankLoeschen::LoeschenButtonClick);
    connect(historie_, &QPushButton::clicked, this, &TSpielerDatenbankLoeschen::SpielerHistorieButtonClick);
    edit1_->setFocus();
}

void TSpielerDatenbankLoeschen::Edit1Change() {
    SpielerNamenSuche::Schritt schritt;
    try {
        schritt = suche_.Eingabe(edit1_->text());
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
        suche_.Vergessen();
        return;
    }
    if (schritt.neuGelesen || schritt.geleert) FuelleListe();
    const bool treffer = suche_.Anzahl() > 0;
    loeschen_->setEnabled(treffer);
    historie_->setEnabled(treffer);
}

void TSpielerDatenbankLoeschen::FuelleListe() {
    liste_->clear();
    const int n = suche_.Anzahl();
    for (int i = 1; i <= n; ++i) liste_->addItem(SpielerLoeschenListenZeile(SaisonSpieler[static_cast<std::size_t>(i)]));
}

void TSpielerDatenbankLoeschen::LoeschenButtonClick() {
    const int zeile = liste_->currentRow();
    if (zeile < 0 || zeile >= suche_.Anzahl()) {
        meldung::information(KeinSpielerZumLoeschenText);
        edit1_->setFocus();
        return;
    }
    const std::size_t index = static_cast<std::size_t>(zeile) + 1;
    const QString text = liste_->item(zeile)->text();
    if (!meldung::frageJaNein(LoeschenFrage(text))) return;
    const std::uint16_t nummer = SaisonSpieler[index].SpielerNummer;
    try {
        const std::vector<TKaderFundstelle> funde = KaderMitSpieler(nummer);
        if (!funde.empty()) {
            for (const TKaderFundstelle& fund : funde) meldung::fehler(NochImKaderText(text, fund));
            edit1_->setFocus();
            return;
        }
        LoescheSpieler(nummer);
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
        return;
    }
    meldung::information(GeloeschtText(text));
    for (std::size_t i = index; i < MaxSaisonSpieler; ++i) SaisonSpieler[i] = SaisonSpieler[i + 1];
    SaisonSpieler[MaxSaisonSpieler] = TSpieler{};
    suche_.UebernimmSaisonSpieler();
    FuelleListe();
    const bool treffer = suche_.Anzahl() > 0;
    loeschen_->setEnabled(treffer);
    historie_->setEnabled(treffer);
}

void TSpielerDatenbankLoeschen::SpielerHistorieButtonClick() {
    const int zeile = liste_->currentRow();
    if (zeile < 0 || zeile >= suche_.Anzahl()) return;
    const TSpieler spieler = SaisonSpieler[static_cast<std::size_t>(zeile) + 1];
    std::vector<TSpieler> gesichert(MaxSaisonSpieler + 1);
    SichereSaisonSpieler(gesichert, MaxSaisonSpieler);
    try {
        TSpielerHistorie fenster(this);
        fenster.SetzeAufruf({spieler, 0});
        fenster.exec();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    StelleSaisonSpielerWiederHer(gesichert, MaxSaisonSpieler);
}
