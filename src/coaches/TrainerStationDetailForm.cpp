/*
 * Runs the modal dialog for one station and the add, change and delete steps on a coach editor's
 * list. The steps give the dialog its mode, name and a copy of the station before exec(); the
 * first show fills the controls from them. OK reads the controls back, has the input checked and
 * written into the dialog's copy, and closes only when both succeed. The caller then puts the copy
 * into its list and sorts it, so a cancelled dialog leaves the list untouched. VerbindeStationen
 * hooks these steps to the signals of the list group.
 */
#include "coaches/TrainerStationDetailForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "coaches/TrainerListen.h"
#include "coaches/TrainerListenGruppe.h"
#include "core/TSaisonDaten.h"
#include "platform/EnterWeiter.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/Schriftmass.h"
#include "players/PersonenFelder.h"
#include "shell/Ansichtskopf.h"

namespace {

constexpr int HilfeKontext = 7140;

// Month "/" year.
QWidget* monatJahr(QWidget* eltern, QLineEdit* monat, QLineEdit* jahr) {
    // Both fields were created as children of the dialog; adding them to this layout makes `feld`
    // their parent, so they move and are destroyed with it.
    auto* feld = new QWidget(eltern);
    auto* layout = new QHBoxLayout(feld);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(monat);
    layout->addWidget(new QLabel(QStringLiteral("/"), feld));
    layout->addWidget(jahr);
    layout->addStretch(1);
    return feld;
}

}  // namespace

// Builds the controls and fills the two fixed lists, functions and reasons. The club list stays
// empty until FormActivate, because it depends on the clubs loaded when the dialog is shown.
TTrainerStationDetail::TTrainerStationDetail(QWidget* eltern) : QDialog(eltern) {
    Ansichtskopf* kopf = NeuerEditorKopf(this, QStringLiteral("TrainerStationDetail"), QStringLiteral("Trainerstation"),
                                         {.text = Ansichtskopf::Text::Liga,
                                          .textName = QStringLiteral("Label1"),
                                          .flaggenName = QStringLiteral("FlaggenPanel")});

    verein_ = NeueAuswahlliste(this, "ComboBox1", 30);
    funktion_ = NeueAuswahlliste(this, "ComboBox2", 20, TrainerFunktionsEintraege());
    beginn_ = NeuerDatumsknopf(this, "RadioButton1");
    beginnMonat_ = NeuesZahlenfeld(this, QStringLiteral("Edit1"), 2);
    beginnJahr_ = NeuesZahlenfeld(this, QStringLiteral("Edit2"), 4);
    ende_ = NeuerDatumsknopf(this, "RadioButton2");
    endeMonat_ = NeuesZahlenfeld(this, QStringLiteral("Edit3"), 2);
    endeJahr_ = NeuesZahlenfeld(this, QStringLiteral("Edit4"), 4);
    saison_ = new QLineEdit(this);
    saison_->setObjectName(QStringLiteral("Edit5"));
    saison_->setMaxLength(7);
    saison_->setFixedWidth(schriftmass::zeichen(saison_, 10));
    abgang_ = NeueAuswahlliste(this, "ComboBox3", 30, TrainerAbgangsEintraege());
    for (QComboBox* liste : {verein_, funktion_, abgang_}) liste->setMaxVisibleItems(20);

    auto* felder = new QGridLayout;
    int reihe = 0;
    // Adds one row and moves `reihe` on. Without a second control the first spans columns 1 to 3;
    // with one it keeps to column 1, and the second label and control take columns 2 and 3.
    auto zeile = [&](const QString& text, QWidget* feld, const QString& text2 = {}, QWidget* feld2 = nullptr) {
        auto* l = new QLabel(text, this);
        l->setBuddy(feld);
        felder->addWidget(l, reihe, 0);
        felder->addWidget(feld, reihe, 1, 1, feld2 ? 1 : 3, Qt::AlignLeft);
        if (feld2) {
            auto* l2 = new QLabel(text2, this);
            felder->addWidget(l2, reihe, 2);
            felder->addWidget(feld2, reihe, 3, Qt::AlignLeft);
        }
        ++reihe;
    };
    const QString monatOderJahr = QStringLiteral("Oder nur Monat oder Jahr :");
    zeile(QStringLiteral("&Verein :"), verein_);
    zeile(QStringLiteral("&Trainer Tätigkeit :"), funktion_);
    zeile(QStringLiteral("&Beginn der Tätigkeit :"), beginn_, monatOderJahr, monatJahr(this, beginnMonat_, beginnJahr_));
    zeile(QStringLiteral("&Ende der Tätigkeit :"), ende_, monatOderJahr, monatJahr(this, endeMonat_, endeJahr_));
    auto* saisonLabel = new QLabel(QStringLiteral("Oder      Bis zum letzten Spieltag der &Saison :"), this);
    saisonLabel->setBuddy(saison_);
    // Laid out by hand because its label spans three columns, which `zeile` cannot do; it
    // therefore has to advance `reihe` itself, or the row for the reason would land on top of it.
    felder->addWidget(saisonLabel, reihe, 0, 1, 3, Qt::AlignRight);
    felder->addWidget(saison_, reihe++, 3, Qt::AlignLeft);
    zeile(QStringLiteral("Be&merkung :"), abgang_);
    felder->setColumnStretch(3, 1);

    auto* knoepfe = new Knopfleiste(this);
    ok_ = knoepfe->ok(QStringLiteral("OK"), QStringLiteral("OkButton"));
    knoepfe->hilfe(HilfeKontext);
    knoepfe->abbruch(QStringLiteral("Zurück"), QStringLiteral("AbbrechenButton"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf);
    layout->addLayout(felder);
    layout->addWidget(knoepfe);

    new EnterWeiter(this, {verein_, funktion_, beginnMonat_, beginnJahr_, endeMonat_, endeJahr_, saison_});
    connect(beginn_, &QRadioButton::clicked, this, [this] { RadioButtonClick(beginn_); });
    connect(ende_, &QRadioButton::clicked, this, [this] { RadioButtonClick(ende_); });
    connect(ok_, &QPushButton::clicked, this, &TTrainerStationDetail::OkButtonClick);
}

void TTrainerStationDetail::showEvent(QShowEvent* ereignis) {
    // A dialog can get more than one show event, for instance when hidden and shown again. The
    // flag lets only the first fill the controls, so later ones don't overwrite what the user has
    // entered. Mode, name and station must be set before that.
    if (!aktiviert_) {
        aktiviert_ = true;
        FormActivate();
    }
    QDialog::showEvent(ereignis);
}

void TTrainerStationDetail::FormActivate() {
    setWindowTitle(StationsDialogTitel(trainerName_));
    verein_->clear();
    // The clubs must be in the list before Zeige runs, since it finds the station's club by its
    // text.
    verein_->addItems(TrainerVereinsEintraege());
    // Only the exact text "Neu" starts from the defaults and ignores the fields of `station_`; any
    // other mode shows the station that was set.
    Zeige(modus_ == QStringLiteral("Neu") ? NeueStationsEingaben() : StationsEingaben(station_));
    verein_->setFocus();
}

void TTrainerStationDetail::Zeige(const TStationEingaben& e) {
    // Index -1 clears the selection. An empty name is handled apart from findText so that it
    // cannot match an entry; a name not in the list gives -1 as well.
    verein_->setCurrentIndex(e.verein.isEmpty() ? -1 : verein_->findText(e.verein));
    funktion_->setCurrentIndex(e.funktion);
    // The button's caption is the storage of the date: DatumKnopfLeer stands for no date, and
    // Eingaben reads the same caption back.
    beginn_->setText(e.beginnDatum);
    beginnMonat_->setText(e.beginnMonat);
    beginnJahr_->setText(e.beginnJahr);
    ende_->setText(e.endeDatum);
    endeMonat_->setText(e.endeMonat);
    endeJahr_->setText(e.endeJahr);
    saison_->setText(e.saison);
    abgang_->setCurrentIndex(e.abgang);
}

// The counterpart of Zeige: a field added to TStationEingaben has to be handled in both, or it is
// lost between showing and saving.
TStationEingaben TTrainerStationDetail::Eingaben() const {
    TStationEingaben e;
    e.verein = GewaehlterText(verein_);
    e.funktion = funktion_->currentIndex();
    e.beginnDatum = beginn_->text();
    e.beginnMonat = beginnMonat_->text();
    e.beginnJahr = beginnJahr_->text();
    e.endeDatum = ende_->text();
    e.endeMonat = endeMonat_->text();
    e.endeJahr = endeJahr_->text();
    e.saison = saison_->text();
    e.abgang = abgang_->currentIndex();
    return e;
}

void TTrainerStationDetail::RadioButtonClick(QRadioButton* knopf) {
    // The first two characters of the current season as a number, 19 for a season starting with
    // "19". Text that is no number gives 0, and the max() below keeps a negative value from
    // wrapping in the unsigned conversion.
    const int jahrhundert = SaisonDaten.Saison.q().left(2).toInt();
    WaehleKnopfDatum(this, knopf,
                     knopf == beginn_ ? QStringLiteral("Beginn der Trainer Tätigkeit")
                                      : QStringLiteral("Ende der Trainer Tätigkeit"),
                     QString(), static_cast<std::uint16_t>(std::max(jahrhundert, 0)));
    ok_->setFocus();
}

void TTrainerStationDetail::OkButtonClick() {
    const TStationEingaben e = Eingaben();
    TStationPruefung pruefung = PruefeStation(e);
    // Taking over can fail too, when the season has a valid form but is not found. Its result
    // replaces the first one, so both kinds of refusal are shown the same way.
    if (pruefung.ok) pruefung = UebernimmStation(e, station_);
    // The controls stand in the order of the StationFeld values, from ComboBox1 to Edit5; keep
    // both in step. After a refusal the dialog stays open with the input as typed.
    if (ZeigeAblehnung(pruefung, {verein_, beginn_, beginnMonat_, beginnJahr_, endeMonat_, endeJahr_, saison_})) return;
    accept();
}

bool FuegeStationHinzu(QWidget* eltern, const QString& trainerName, std::vector<TTrainerStation>& stationen) {
    // Tested before the dialog opens, so that nobody fills in a station that cannot be added.
    if (stationen.size() >= MaxStationen) {
        meldung::information(MaxStationenText());
        return false;
    }
    TTrainerStationDetail dialog(eltern);
    dialog.SetzeModus(QStringLiteral("Neu"));
    dialog.SetzeTrainerName(trainerName);
    dialog.SetzeStation(TTrainerStation{});
    if (dialog.exec() != QDialog::Accepted) return false;
    stationen.push_back(dialog.Station());
    SortiereStationen(stationen);
    return true;
}

bool AendereStation(QWidget* eltern, const QString& trainerName, std::vector<TTrainerStation>& stationen,
                    std::size_t index) {
    if (index >= stationen.size()) return false;
    TTrainerStationDetail dialog(eltern);
    dialog.SetzeModus(QStringLiteral("Aendern"));
    dialog.SetzeTrainerName(trainerName);
    dialog.SetzeStation(stationen[index]);
    if (dialog.exec() != QDialog::Accepted) return false;
    stationen[index] = dialog.Station();
    SortiereStationen(stationen);
    return true;
}

bool LoescheStationNachFrage(std::vector<TTrainerStation>& stationen, std::size_t index) {
    if (index >= stationen.size()) return false;
    if (!meldung::frageJaNein(StationLoeschenFrage(StationsZeile(stationen[index])))) return false;
    LoescheStation(stationen, index);
    return true;
}

void VerbindeStationen(TrainerListenGruppe* gruppe, std::vector<TTrainerStation>& stationen,
                       std::function<QString()> trainerName, std::function<void()> geaendert) {
    // `stationen` is captured by reference and must live as long as the group can send signals;
    // the callbacks are copied. With the group as context object the connections end when it is
    // destroyed.
    QObject::connect(gruppe, &TrainerListenGruppe::hinzufuegen, gruppe, [=, &stationen] {
        if (FuegeStationHinzu(gruppe->window(), trainerName(), stationen)) geaendert();
    });
    QObject::connect(gruppe, &TrainerListenGruppe::aendern, gruppe, [=, &stationen](int zeile) {
        if (!AendereStation(gruppe->window(), trainerName(), stationen, static_cast<std::size_t>(zeile - 1))) return;
        geaendert();
        gruppe->setzeAuswahl(zeile);
    });
    QObject::connect(gruppe, &TrainerListenGruppe::loeschen, gruppe, [=, &stationen](int zeile) {
        if (LoescheStationNachFrage(stationen, static_cast<std::size_t>(zeile - 1))) geaendert();
    });
}

void FuelleStationen(TrainerListenGruppe* gruppe, const std::vector<TTrainerStation>& stationen) {
    // One line per station in the order of the vector; the handlers above rely on this when they
    // turn a line number into an index.
    std::vector<QStringList> zeilen;
    for (const TTrainerStation& s : stationen) zeilen.push_back(StationsZeile(s));
    gruppe->fuelle(zeilen);
}
