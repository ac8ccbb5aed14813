#include "history/LigaHistorieForm.h"

#include <QLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/IoFehler.h"
#include "core/LigaLookups.h"
#include "core/TLigaControl.h"
#include "history/LigaHistoryGrafikForm.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "platform/RadioGruppe.h"
#include "platform/Report.h"
#include "seasonstats/LigaElfmeterHistoryReport.h"
#include "seasonstats/LigaKartenHistoryReport.h"
#include "seasonstats/LigaToreHistoryReport.h"
#include "shell/BefehlsRegister.h"
#include "shell/SelectLigaForm.h"

TLigaHistorieAnsicht::TLigaHistorieAnsicht(Aufbau aufbau, Befehl saisonBefehl, char dateiart, HistorieArt art,
                                           QWidget* eltern)
    : TStatistikAnsicht(std::move(aufbau), eltern), saisonBefehl_(saisonBefehl), dateiart_(dateiart) {
    saisonInfo_ = ZusatzKnopf(QStringLiteral("&Saison Info"), QStringLiteral("SaisonInfoButton"));
    connect(saisonInfo_, &QPushButton::clicked, this, &TLigaHistorieAnsicht::SaisonInfoButtonClick);
    connect(Grid(), &QAbstractItemView::doubleClicked, this, [this] {
        if (saisonInfo_->isEnabled()) SaisonInfoButtonClick();
    });

    summen_ = new HistorieSummenBox(art, this);
    // The totals and the sort choice stand beside the grid, so that the window stays low.
    layout()->removeWidget(Sortierung());
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(summen_);
    rechts->addWidget(Sortierung());
    rechts->addStretch(1);
    Koerper()->addLayout(rechts, 1);
}

void TLigaHistorieAnsicht::SchalteSaisonInfo(bool zeilen) {
    saisonInfo_->setEnabled(zeilen && Befehlsregister().hat(saisonBefehl_));
}

void TLigaHistorieAnsicht::MeldeFehler(const QString& fehler) {
    if (fehler.isEmpty() || fehlerGemeldet_) return;
    fehlerGemeldet_ = true;
    meldung::fehler(fehler);
}

void TLigaHistorieAnsicht::SaisonInfoButtonClick() {
    const int k = Grid()->Row();
    if (k < 1 || k > Zeilen() || !Befehlsregister().hat(saisonBefehl_)) return;
    try {
        const std::vector<TLigaSaisonEintrag> eintraege = SaisonInfoEintraege(ZeilenSaison(k), dateiart_);
        TLigaSaisonEintrag gewaehlt{};
        if (eintraege.size() >= 2) {
            TSelectLiga auswahl(this);
            auswahl.Modus = 1;
            auswahl.Eintrag1 = eintraege[0];
            auswahl.Eintrag2 = eintraege[1];
            if (auswahl.exec() == TSelectLiga::Abbruch || auswahl.Ergebnis == 0) return;
            gewaehlt = auswahl.Ergebnis == 1 ? eintraege[0] : eintraege[1];
        } else if (eintraege.size() == 1) {
            gewaehlt = eintraege[0];
        }
        if (gewaehlt.Saison.q().trimmed().isEmpty()) {
            meldung::fehler(SaisonNichtGefundenText());
            return;
        }
        LadeSaisonInfo(gewaehlt);
        Befehlsregister().oeffne(saisonBefehl_, this);
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
}

template <typename Zeile>
LigaHistorieFenster<Zeile>::LigaHistorieFenster(const QString& objektName, int sichtbareZeilen, Befehl saisonBefehl,
                                                QWidget* eltern)
    : TLigaHistorieAnsicht({.objektName = objektName,
                            .titel = LigaHistorie<Zeile>::Fenstertitel(),
                            .ausgabeTitel = LigaHistorie<Zeile>::Ausgabetitel(),
                            .hilfe = LigaHistorie<Zeile>::Hilfe(),
                            .zeitplan = Zeitplan::Verzoegert,
                            .kontext = true,
                            .kopfName = QStringLiteral("LabelLiga"),
                            .sichtbareZeilen = sichtbareZeilen,
                            .grafik = true,
                            .sortierung = LigaHistorie<Zeile>::Sortierungen(),
                            .warteText = LigaHistorie<Zeile>::WarteText().replace(u'\r', u'\n')},
                           saisonBefehl, LigaHistorie<Zeile>::Dateiart(), LigaHistorie<Zeile>::Art, eltern) {
    if constexpr (LigaHistorie<Zeile>::Art == HistorieArt::Karten) ZeigeKartenImKopf(*Grid());
}

template <typename Zeile>
QString LigaHistorieFenster<Zeile>::Kopfzeile() const {
    return QString::fromStdString(LigaNameVonExt(LigaControl.StammExt.sv()));
}

template <typename Zeile>
void LigaHistorieFenster<Zeile>::InitTabelle() {
    Grid()->hide();
    QList<double> zeichen;
    const QStringList titel = LigaHistorie<Zeile>::Spaltentitel();
    // The season ("2009/10") and every number column wide enough for its caption.
    for (const QString& t : titel) zeichen << (zeichen.isEmpty() ? 10.0 : std::max<double>(7, t.size() + 2));
    SetzeSpalten(titel, zeichen);
    for (int i = 1; i < titel.size(); ++i) Grid()->SetSpaltenAusrichtung(i, Qt::AlignRight | Qt::AlignVCenter);
}

template <typename Zeile>
void LigaHistorieFenster<Zeile>::BerechneStatistik(const Fortschritt& fortschritt) {
    fehlerGemeldet_ = false;
    statistik_.BerechneStatistik(fortschritt);
    const QSignalBlocker still(Sortierung());
    Sortierung()->SetItemIndex(0);
}

template <typename Zeile>
void LigaHistorieFenster<Zeile>::FuelleTabelle() {
    statistik_.Sortiere(Sortierung()->ItemIndex() + 1);
    if constexpr (!IstZuschauerHistorie<Zeile>) {
        if constexpr (!std::is_same_v<Zeile, TLigaKartenZeile>) Summen()->setTitle(statistik_.ZeigeGesamtwerte());
        Summen()->Setze(statistik_.Summen());
    }
    const bool leer = statistik_.KeineDaten();
    if (leer) {
        ZeigeKeineDaten(LigaHistorie<Zeile>::LeerText());
    } else {
        std::vector<QStringList> zellen;
        for (int k = 1; k <= statistik_.Zeilenanzahl(); ++k) zellen.push_back(statistik_.Zellen(k));
        ZeigeZeilen(zellen);
        Grid()->SetRow(1);
    }
    SchalteSaisonInfo(!leer);
    MeldeFehler(statistik_.Fehler());
}

template <typename Zeile>
std::unique_ptr<report::Report> LigaHistorieFenster<Zeile>::ErstelleReport() {
    if constexpr (IstZuschauerHistorie<Zeile>) {
        TLigaZuschauerHistoryReport bericht(statistik_);
        bericht.SetzeModus(TLigaZuschauerHistoryReport::ModusLiga);
        bericht.SetzeZeilenanzahl(statistik_.Zeilenanzahl());
        return bericht.Erstelle();
    } else {
        using Bericht = std::conditional_t<std::is_same_v<Zeile, TLigaElfmeterZeile>, TLigaElfmeterHistoryReport,
                                           std::conditional_t<std::is_same_v<Zeile, TLigaKartenZeile>,
                                                              TLigaKartenHistoryReport, TLigaToreHistoryReport>>;
        Bericht bericht(statistik_);
        bericht.SetzeModus(HistoryReport::ModusLiga);
        bericht.SetzeZeilenanzahl(statistik_.Zeilenanzahl());
        return bericht.Erstelle();
    }
}

template <typename Zeile>
void LigaHistorieFenster<Zeile>::GrafikButtonClick() {
    TLigaHistoryGrafik grafik(statistik_, this);
    grafik.SetzeModus(LigaHistorie<Zeile>::Grafikmodus());
    grafik.SetzeLiga(statistik_.LabelLiga());
    grafik.SetzeSortierung(Sortierung()->ItemIndex() + 1);
    grafik.exec();
}

template class LigaHistorieFenster<TLigaZuschauerZeile>;
template class LigaHistorieFenster<TLigaElfmeterZeile>;
template class LigaHistorieFenster<TLigaKartenZeile>;
template class LigaHistorieFenster<TLigaToreZeile>;

TLigaZuschauerHistory::TLigaZuschauerHistory(QWidget* eltern)
    : LigaHistorieFenster(QStringLiteral("LigaZuschauerHistory"), 21, Befehl::ZuschauerTabelle, eltern) {}

TLigaElfmeterHistory::TLigaElfmeterHistory(QWidget* eltern)
    : LigaHistorieFenster(QStringLiteral("LigaElfmeterHistory"), 19, Befehl::ElfmeterUeberblick, eltern) {}

TLigaKartenHistory::TLigaKartenHistory(QWidget* eltern)
    : LigaHistorieFenster(QStringLiteral("LigaKartenHistory"), 19, Befehl::KartenUeberblick, eltern) {}

TLigaToreHistory::TLigaToreHistory(QWidget* eltern)
    : LigaHistorieFenster(QStringLiteral("LigaToreHistory"), 19, Befehl::ToreUeberblick, eltern) {}
