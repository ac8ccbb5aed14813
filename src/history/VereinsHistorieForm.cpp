/*
 * Joins the four club history windows to their statistic: a club chooser with crest, a wait
 * display, and the steps that clear, compute and show the rows. Choosing a club stores its text
 * and number and starts a recomputation; BerechneStatistik then leaves the rows in statistik_, and
 * FuelleTabelle sorts and shows them, so it has to run afterwards. Both test gewaehlt_ and
 * verein_, the state shared through the base class. Differences between the kinds are settled at
 * compile time from the row type.
 */
#include "history/VereinsHistorieForm.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLayout>
#include <QVBoxLayout>

#include "core/IoFehler.h"
#include "core/LigaBackup.h"
#include "core/TLigaControl.h"
#include "core/VereinsLookups.h"
#include "platform/Inhaltsbreite.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "platform/RadioGruppe.h"
#include "platform/Schriftmass.h"
#include "shell/BefehlsRegister.h"
#include "shell/Vereinswahl.h"

namespace {

QString KeinVereinText() { return QStringLiteral("Sie müssen einen Mannschaft auswählen."); }

}  // namespace

TVereinsHistorieAnsicht::TVereinsHistorieAnsicht(Aufbau aufbau, HistorieArt art, QWidget* eltern)
    : THistorieAnsicht(std::move(aufbau), art, eltern) {
    auto* gruppe = new QGroupBox(this);
    gruppe->setObjectName(QStringLiteral("GroupBox2"));
    auto* label = new QLabel(QStringLiteral("Verein"), gruppe);
    vereine_ = new QComboBox(gruppe);
    vereine_->setObjectName(QStringLiteral("ComboBox1"));
    vereine_->setMinimumContentsLength(32);
    // Sizes the box by the 32 characters set above, so a long entry with former names in brackets
    // does not widen the window.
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
    // Filling an empty combo box selects its first entry; -1 takes that back, so no club looks
    // chosen while gewaehlt_ is still false.
    vereine_->setCurrentIndex(-1);
    // activated comes from the user's choice, not from setCurrentIndex, and also when the same
    // club is picked again, which computes its rows anew.
    connect(vereine_, &QComboBox::activated, this, [this] { ComboBox1Click(); });
    // The club choice above the grid.
    static_cast<QVBoxLayout*>(layout())->insertWidget(1, gruppe);
}

void TVereinsHistorieAnsicht::showEvent(QShowEvent* ereignis) {
    THistorieAnsicht::showEvent(ereignis);
    // The club is chosen first: the list takes the focus until rows show.
    if (!Grid()->isVisibleTo(this)) vereine_->setFocus();
}

// The returned function keeps its own copy of the text but points to this window, so it must not
// outlive it. It uses repaint because update would wait for the event loop, which does not run
// during a synchronous computation. Entry 3 of 12 adds a blank line and "3 von 12" under the text.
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
    // A result of 0 is not stopped here: BerechneStatistik returns at once for it and
    // FuelleTabelle shows the text for no data.
    verein_ = VereinVonText(vereinText_);
    ZeigeSaisonWappen(wappen_, verein_, 2.5);
    NeuBerechnen();
}

template <typename Zeile>
VereinsHistorieFenster<Zeile>::VereinsHistorieFenster(const QString& objektName, int sichtbareZeilen,
                                                      QWidget* eltern)
    : TVereinsHistorieAnsicht(AufbauVon<VereinsHistorie<Zeile>>(objektName, sichtbareZeilen, Zeitplan::BeiErstellung),
                              VereinsHistorie<Zeile>::Art, eltern) {
    // ligen_ exists for spectators and eigentoreText_ for goals; elsewhere they stay null, hence
    // the pointer tests in the methods shared by all kinds.
    if constexpr (IstVereinsZuschauer<Zeile>) {
        ligen_ = new RadioGruppe(QString(), this);
        ligen_->setObjectName(QStringLiteral("RadioGroup2"));
        ligen_->fuegeHinzu(QStringLiteral("Zuschauerstatistik nur für die ") + LigaControl.StammLigaName.q() +
                               QStringLiteral(" anzeigen."),
                           QStringLiteral("RadioGroup2Item0"));
        ligen_->fuegeHinzu(QStringLiteral("Zuschauerstatistik aus allen Ligen anzeigen."),
                           QStringLiteral("RadioGroup2Item1"));
        UmbrechenNach(*ligen_, 30);
        // Set before the connection below, so the starting choice cannot run the handler during
        // construction.
        ligen_->SetItemIndex(0);
        ligen_->setEnabled(false);
        Rechts()->insertWidget(1, ligen_);
        // Switching reads no files: WaehleLigen puts the rows already computed together again, in
        // the order found, and FuelleTabelle sorts them.
        connect(ligen_, &RadioGruppe::ItemIndexGeaendert, this, [this] {
            if (!gewaehlt_ || statistik_.LigaZeilen().empty()) return;
            statistik_.WaehleLigen(ligen_->ItemIndex() == 1);
            FuelleTabelle();
        });
    } else if constexpr (Zeile::Art == HistorieArt::Tore) {
        eigentoreText_ = new QLabel(VereinsHistorie<Zeile>::EigentoreText(), this);
        eigentoreText_->setObjectName(QStringLiteral("LabelEigentoreText"));
        eigentoreText_->setWordWrap(true);
        eigentoreText_->setMaximumWidth(schriftmass::zeichen(this, 40));
        eigentoreText_->hide();
        Rechts()->insertWidget(2, eigentoreText_);
    }
    // Tab goes from the club to its rows.
    setTabOrder(vereine_, Grid());
}

// The cases must match those in SaisonInfoButtonClick, where the same service is opened; goals are
// the last case in both.
template <typename Zeile>
bool VereinsHistorieFenster<Zeile>::SaisonDienstDa() const {
    if constexpr (IstVereinsZuschauer<Zeile>) return Befehlsregister().hatSaisonZuschauerMannschaft();
    else if constexpr (Zeile::Art == HistorieArt::Elfmeter) return Befehlsregister().hatElfmeterschuetzenVerein();
    else if constexpr (Zeile::Art == HistorieArt::Karten) return Befehlsregister().hatSpielerkader();
    else return Befehlsregister().hatMannschaftSpielplan();
}

template <typename Zeile>
void VereinsHistorieFenster<Zeile>::InitTabelle() {
    SetzeHistorieSpalten(VereinsHistorie<Zeile>::Spaltentitel(), 4);
    Summen()->Nullen();
    if (eigentoreText_) eigentoreText_->hide();
    SaisonInfoKnopf()->setEnabled(false);
    if (ligen_) ligen_->setEnabled(false);
}

// Without a valid club statistik_ is left untouched and may still hold an earlier club's rows,
// which is why FuelleTabelle repeats this test.
template <typename Zeile>
void VereinsHistorieFenster<Zeile>::BerechneStatistik(const Fortschritt& fortschritt) {
    if (!gewaehlt_ || verein_ == 0) return;
    const Fortschritt warten = ZeigeWarten(VereinsHistorie<Zeile>::WarteText().replace(u'\r', u'\n'));
    // Captures by reference, which holds because both computations run within this call. The
    // caller's own progress function may be empty.
    const auto beides = [&](int eintrag, int anzahl) {
        warten(eintrag, anzahl);
        if (fortschritt) fortschritt(eintrag, anzahl);
    };
    statistik_.BerechneStatistik(verein_, vereinText_, beides);
    if constexpr (IstVereinsZuschauer<Zeile>) {
        statistik_.BerechneAndereLigen(beides);
        // Needs both computations finished. With 10 rows in the current league and 6 in others,
        // the second item shows 16 and the first 10; with none in the current league nothing is
        // shown, even if others have 6.
        statistik_.WaehleLigen(ligen_->ItemIndex() == 1 && !statistik_.LigaZeilen().empty());
    }
}

template <typename Zeile>
void VereinsHistorieFenster<Zeile>::FuelleTabelle() {
    if (!gewaehlt_ || verein_ == 0) {
        // Before the first choice the message stays blank; the text for no data appears once a
        // choice gave no club number.
        ZeigeKeineDaten(gewaehlt_ ? VereinsHistorie<Zeile>::LeerText() : QString());
        SchalteSaisonInfo(false);
        return;
    }
    // Sorting comes before ZeigeHistorie, since freshly computed or newly selected rows are still
    // in the order found.
    statistik_.Sortiere(Sortierung()->ItemIndex());
    Summen()->Setze(statistik_.Summen());
    if (eigentoreText_) eigentoreText_->setVisible(statistik_.ZeigtEigentoreHinweis());
    const bool leer = !ZeigeHistorie(statistik_);
    if (ligen_) ligen_->setEnabled(!leer && !statistik_.LigaZeilen().empty());
}

template <typename Zeile>
void VereinsHistorieFenster<Zeile>::GrafikButtonClick() {
    ZeigeGrafik(statistik_, VereinsHistorie<Zeile>::Grafikmodus(),
                IstVereinsZuschauer<Zeile> ? LigaControl.LigaName.q() : KopfLabel()->text(), vereinText_);
}

template <typename Zeile>
void VereinsHistorieFenster<Zeile>::SaisonInfoButtonClick() {
    const int k = Grid()->Row();
    // Grid row 0 is the heading, so grid rows and statistic rows share the numbers from 1: with 12
    // rows, 0 and 13 both end here.
    if (k < 1 || k > statistik_.Zeilenanzahl() || !SaisonDienstDa()) return;
    if constexpr (!IstVereinsZuschauer<Zeile>) {
        if (statistik_.Reihe(k).Saison.q().trimmed().isEmpty()) {
            meldung::fehler(
                QStringLiteral("Fehler in der Internen Saisontabelle. Die Saison konnte nicht gefunden werden."));
            return;
        }
    }
    try {
        // LadeSaisonInfo changes the current league and season, so the guard spans the loading and
        // the opening of the season window. If loading throws, no window opens, and the guard is
        // destroyed before the message appears.
        KontextWache wache;
        // The club's number in the row's season can differ from verein_, its number now, so the
        // season window must get this one.
        const std::uint16_t nummer = statistik_.LadeSaisonInfo(k);
        if constexpr (IstVereinsZuschauer<Zeile>) {
            Befehlsregister().oeffneSaisonZuschauerMannschaft(this, {nummer});
        } else if constexpr (Zeile::Art == HistorieArt::Elfmeter) {
            Befehlsregister().oeffneElfmeterschuetzenVerein(this, {nummer});
        } else if constexpr (Zeile::Art == HistorieArt::Karten) {
            Befehlsregister().oeffneSpielerkader(this, {nummer, KaderOeffner::KartenHistorie});
        } else {
            Befehlsregister().oeffneMannschaftSpielplan(this, {nummer});
        }
        wache.beende();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
}

// The template's members are defined in this source file, so each row type needs its instantiation
// here for other sources to link.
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
