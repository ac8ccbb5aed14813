#include "history/VereinsHistorieForm.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/IoFehler.h"
#include "core/LigaBackup.h"
#include "core/LigaLookups.h"
#include "core/Programmpfade.h"
#include "core/TLigaControl.h"
#include "core/VereinsLookups.h"
#include "history/LigaHistoryGrafikForm.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "platform/RadioGruppe.h"
#include "platform/Report.h"
#include "platform/Schriftmass.h"
#include "seasonstats/LigaElfmeterHistoryReport.h"
#include "seasonstats/LigaKartenHistoryReport.h"
#include "seasonstats/LigaToreHistoryReport.h"
#include "shell/BefehlsRegister.h"

namespace {

template <typename Zeile>
constexpr bool istElfmeter = std::is_same_v<Zeile, TVereinElfmeterZeile>;
template <typename Zeile>
constexpr bool istKarten = std::is_same_v<Zeile, TVereinKartenZeile>;
template <typename Zeile>
constexpr bool istTore = std::is_same_v<Zeile, TVereinToreZeile>;

QString KeinVereinText() { return QStringLiteral("Sie müssen einen Mannschaft auswählen."); }

}  // namespace

TVereinsHistorieAnsicht::TVereinsHistorieAnsicht(Aufbau aufbau, HistorieArt art, QWidget* eltern)
    : TStatistikAnsicht(std::move(aufbau), eltern) {
    auto* gruppe = new QGroupBox(this);
    gruppe->setObjectName(QStringLiteral("GroupBox2"));
    auto* label = new QLabel(QStringLiteral("Verein"), gruppe);
    vereine_ = new QComboBox(gruppe);
    vereine_->setObjectName(QStringLiteral("ComboBox1"));
    vereine_->setMinimumContentsLength(32);
    vereine_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    label->setBuddy(vereine_);
    wappen_ = new QLabel(gruppe);
    wappen_->setObjectName(QStringLiteral("WappenImage"));
    wappen_->hide();
    auto* gruppenLayout = new QHBoxLayout(gruppe);
    gruppenLayout->addWidget(label);
    gruppenLayout->addWidget(vereine_, 1);
    gruppenLayout->addWidget(wappen_);
    vereine_->addItems(VereinsHistorieVereine());
    vereine_->setCurrentIndex(-1);
    connect(vereine_, &QComboBox::activated, this, [this] { ComboBox1Click(); });

    saisonInfo_ = ZusatzKnopf(QStringLiteral("&Saison Info"), QStringLiteral("SaisonInfoButton"));
    connect(saisonInfo_, &QPushButton::clicked, this, [this] { SaisonInfoButtonClick(); });
    connect(Grid(), &QAbstractItemView::doubleClicked, this, [this] {
        if (saisonInfo_->isEnabled()) SaisonInfoButtonClick();
    });

    summen_ = new HistorieSummenBox(art, this);
    // The club choice above the grid; the sums and the sort choice beside it.
    auto* haupt = static_cast<QVBoxLayout*>(layout());
    haupt->insertWidget(1, gruppe);
    layout()->removeWidget(Sortierung());
    rechts_ = new QVBoxLayout;
    rechts_->addWidget(summen_);
    rechts_->addWidget(Sortierung());
    rechts_->addStretch(1);
    Koerper()->addLayout(rechts_, 1);
}

void TVereinsHistorieAnsicht::SchalteSaisonInfo(bool zeilen) { saisonInfo_->setEnabled(zeilen && SaisonDienstDa()); }

Fortschritt TVereinsHistorieAnsicht::ZeigeWarten(const QString& text) {
    Grid()->hide();
    InfoLabel()->setText(text);
    InfoLabel()->show();
    InfoLabel()->repaint();
    return [this, text](int eintrag, int anzahl) {
        InfoLabel()->setText(text + QStringLiteral("\n\n%1 von %2").arg(eintrag).arg(anzahl));
        InfoLabel()->repaint();
    };
}

void TVereinsHistorieAnsicht::ComboBox1Click() {
    gewaehlt_ = true;
    vereinText_ = vereine_->currentText();
    if (vereinText_.isEmpty()) {
        meldung::information(KeinVereinText());
        return;
    }
    verein_ = VereinVonText(vereinText_);
    ZeigeWappen();
    NeuBerechnen();
}

void TVereinsHistorieAnsicht::ZeigeWappen() {
    const QString wappen = WappenDatei(LigaControl.Saison.sv(), verein_, LigaControl.LigaName.sv());
    const QPixmap bild = wappen.isEmpty() ? QPixmap() : QPixmap(WappenPfad + wappen);
    wappen_->setPixmap(bild.isNull() ? QPixmap()
                                     : bild.scaledToHeight(schriftmass::zeilen(this, 2.5), Qt::SmoothTransformation));
    wappen_->setVisible(!bild.isNull());
}

template <typename Zeile>
VereinsHistorieFenster<Zeile>::VereinsHistorieFenster(const QString& objektName, int sichtbareZeilen,
                                                      QWidget* eltern)
    : TVereinsHistorieAnsicht({.objektName = objektName,
                               .titel = VereinsHistorie<Zeile>::Fenstertitel(),
                               .ausgabeTitel = VereinsHistorie<Zeile>::Ausgabetitel(),
                               .hilfe = VereinsHistorie<Zeile>::Hilfe(),
                               .zeitplan = Zeitplan::BeiErstellung,
                               .kontext = true,
                               .kopfName = QStringLiteral("LabelLiga"),
                               .sichtbareZeilen = sichtbareZeilen,
                               .grafik = true,
                               .sortierung = VereinsHistorie<Zeile>::Sortierungen()},
                              VereinsHistorie<Zeile>::Art, eltern) {
    if constexpr (IstVereinsZuschauer<Zeile>) {
        ligen_ = new RadioGruppe(QString(), this);
        ligen_->setObjectName(QStringLiteral("RadioGroup2"));
        ligen_->fuegeHinzu(QStringLiteral("Zuschauerstatistik nur für die ") + LigaControl.StammLigaName.q() +
                               QStringLiteral(" anzeigen."),
                           QStringLiteral("RadioGroup2Item0"));
        ligen_->fuegeHinzu(QStringLiteral("Zuschauerstatistik aus allen Ligen anzeigen."),
                           QStringLiteral("RadioGroup2Item1"));
        ligen_->SetItemIndex(0);
        ligen_->setEnabled(false);
        Rechts()->insertWidget(1, ligen_);
        connect(ligen_, &RadioGruppe::ItemIndexGeaendert, this, [this] {
            if (!gewaehlt_ || statistik_.LigaZeilen().empty()) return;
            statistik_.WaehleLigen(ligen_->ItemIndex() == 1);
            FuelleTabelle();
        });
    } else if constexpr (istKarten<Zeile>) {
        ZeigeKartenImKopf(*Grid());
    } else if constexpr (istTore<Zeile>) {
        eigentoreText_ = new QLabel(VereinsHistorie<Zeile>::EigentoreText(), this);
        eigentoreText_->setObjectName(QStringLiteral("LabelEigentoreText"));
        eigentoreText_->setWordWrap(true);
        eigentoreText_->setMaximumWidth(schriftmass::zeichen(this, 40));
        eigentoreText_->hide();
        Rechts()->insertWidget(2, eigentoreText_);
    }
}

template <typename Zeile>
QString VereinsHistorieFenster<Zeile>::Kopfzeile() const {
    return QString::fromStdString(LigaNameVonExt(LigaControl.StammExt.sv()));
}

template <typename Zeile>
bool VereinsHistorieFenster<Zeile>::SaisonDienstDa() const {
    if constexpr (IstVereinsZuschauer<Zeile>) return Befehlsregister().hatSaisonZuschauerMannschaft();
    else if constexpr (istElfmeter<Zeile>) return Befehlsregister().hatElfmeterschuetzenVerein();
    else if constexpr (istKarten<Zeile>) return Befehlsregister().hatSpielerkader();
    else return Befehlsregister().hatMannschaftSpielplan();
}

template <typename Zeile>
void VereinsHistorieFenster<Zeile>::InitTabelle() {
    Grid()->hide();
    QList<double> zeichen;
    const QStringList titel = VereinsHistorie<Zeile>::Spaltentitel();
    for (const QString& t : titel) {
        if (t == QStringLiteral("Liga")) zeichen << 32;
        else if (t == QStringLiteral("Saison")) zeichen << 10;
        else zeichen << std::max<double>(7, t.size() + 4);
    }
    SetzeSpalten(titel, zeichen);
    const int erste = IstVereinsZuschauer<Zeile> ? 2 : 1;
    for (int i = erste; i < titel.size(); ++i) Grid()->SetSpaltenAusrichtung(i, Qt::AlignRight | Qt::AlignVCenter);
    Summen()->Nullen();
    if (eigentoreText_) eigentoreText_->hide();
    saisonInfo_->setEnabled(false);
    if (ligen_) ligen_->setEnabled(false);
}

template <typename Zeile>
void VereinsHistorieFenster<Zeile>::BerechneStatistik(const Fortschritt& fortschritt) {
    if (!gewaehlt_ || verein_ == 0) return;
    const Fortschritt warten = ZeigeWarten(VereinsHistorie<Zeile>::WarteText().replace(u'\r', u'\n'));
    const auto beides = [&](int eintrag, int anzahl) {
        warten(eintrag, anzahl);
        if (fortschritt) fortschritt(eintrag, anzahl);
    };
    statistik_.BerechneStatistik(verein_, vereinText_, beides);
    if constexpr (IstVereinsZuschauer<Zeile>) {
        statistik_.BerechneAndereLigen(beides);
        statistik_.WaehleLigen(ligen_->ItemIndex() == 1 && !statistik_.LigaZeilen().empty());
    }
}

template <typename Zeile>
void VereinsHistorieFenster<Zeile>::FuelleTabelle() {
    if (!gewaehlt_ || verein_ == 0) {
        ZeigeKeineDaten(gewaehlt_ ? VereinsHistorie<Zeile>::LeerText() : QString());
        SchalteSaisonInfo(false);
        return;
    }
    statistik_.Sortiere(Sortierung()->ItemIndex());
    Summen()->Setze(statistik_.Summen());
    if (eigentoreText_) eigentoreText_->setVisible(statistik_.ZeigtEigentoreHinweis());
    const bool leer = statistik_.KeineDaten();
    if (leer) {
        ZeigeKeineDaten(VereinsHistorie<Zeile>::LeerText());
    } else {
        std::vector<QStringList> zellen;
        for (int k = 1; k <= statistik_.Zeilenanzahl(); ++k) zellen.push_back(statistik_.Zellen(k));
        ZeigeZeilen(zellen);
        Grid()->SetRow(1);
    }
    SchalteSaisonInfo(!leer);
    if (ligen_) ligen_->setEnabled(!leer && !statistik_.LigaZeilen().empty());
}

template <typename Zeile>
std::unique_ptr<report::Report> VereinsHistorieFenster<Zeile>::ErstelleReport() {
    if constexpr (IstVereinsZuschauer<Zeile>) {
        TLigaZuschauerHistoryReport bericht(statistik_);
        bericht.SetzeModus(TLigaZuschauerHistoryReport::ModusVerein);
        bericht.SetzeZeilenanzahl(statistik_.Zeilenanzahl());
        return bericht.Erstelle();
    } else {
        using Bericht = std::conditional_t<istElfmeter<Zeile>, TLigaElfmeterHistoryReport,
                                           std::conditional_t<istKarten<Zeile>, TLigaKartenHistoryReport,
                                                              TLigaToreHistoryReport>>;
        Bericht bericht(statistik_);
        bericht.SetzeModus(HistoryReport::ModusVerein);
        bericht.SetzeZeilenanzahl(statistik_.Zeilenanzahl());
        return bericht.Erstelle();
    }
}

template <typename Zeile>
void VereinsHistorieFenster<Zeile>::GrafikButtonClick() {
    TLigaHistoryGrafik grafik(statistik_, this);
    grafik.SetzeModus(VereinsHistorie<Zeile>::Grafikmodus());
    grafik.SetzeVerein(vereinText_);
    grafik.SetzeLiga(IstVereinsZuschauer<Zeile> ? LigaControl.LigaName.q() : KopfLabel()->text());
    grafik.SetzeSortierung(Sortierung()->ItemIndex() + 1);
    grafik.exec();
}

template <typename Zeile>
void VereinsHistorieFenster<Zeile>::SaisonInfoButtonClick() {
    const int k = Grid()->Row();
    if (k < 1 || k > statistik_.Zeilenanzahl() || !SaisonDienstDa()) return;
    if constexpr (!IstVereinsZuschauer<Zeile>) {
        if (statistik_.Reihe(k).Saison.q().trimmed().isEmpty()) {
            meldung::fehler(
                QStringLiteral("Fehler in der Internen Saisontabelle. Die Saison konnte nicht gefunden werden."));
            return;
        }
    }
    try {
        KontextWache wache;
        const std::uint16_t nummer = statistik_.LadeSaisonInfo(k);
        if constexpr (IstVereinsZuschauer<Zeile>) {
            Befehlsregister().oeffneSaisonZuschauerMannschaft(this, {nummer});
        } else if constexpr (istElfmeter<Zeile>) {
            Befehlsregister().oeffneElfmeterschuetzenVerein(this, {nummer});
        } else if constexpr (istKarten<Zeile>) {
            Befehlsregister().oeffneSpielerkader(this, {nummer, KaderOeffner::KartenHistorie});
        } else {
            Befehlsregister().oeffneMannschaftSpielplan(this, {nummer});
        }
        wache.beende();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
}

template class VereinsHistorieFenster<TVereinZuschauerZeile>;
template class VereinsHistorieFenster<TVereinElfmeterZeile>;
template class VereinsHistorieFenster<TVereinToreZeile>;
template class VereinsHistorieFenster<TVereinKartenZeile>;

TLigaZuschauerHistoryVerein::TLigaZuschauerHistoryVerein(QWidget* eltern)
    : VereinsHistorieFenster(QStringLiteral("LigaZuschauerHistoryVerein"), 16, eltern) {}

TLigaElfmeterHistoryVerein::TLigaElfmeterHistoryVerein(QWidget* eltern)
    : VereinsHistorieFenster(QStringLiteral("LigaElfmeterHistoryVerein"), 16, eltern) {}

TLigaToreHistoryVerein::TLigaToreHistoryVerein(QWidget* eltern)
    : VereinsHistorieFenster(QStringLiteral("LigaToreHistoryVerein"), 15, eltern) {}

TLigaKartenHistoryVerein::TLigaKartenHistoryVerein(QWidget* eltern)
    : VereinsHistorieFenster(QStringLiteral("LigaKartenHistoryVerein"), 16, eltern) {}
