/*
 * Lets the user enter up to six relegation matches in two groups of three rows, one group per
 * pairing. The constructor builds all controls, checks the pairings, fills the club lists and then
 * shows the stored matches; each of these steps relies on the one before. A club choice goes
 * through ComboBoxChange, which mirrors the opposing side and opens or clears the fields that
 * depend on it. Saving and the detail editor both read the rows through UebernimmEingaben and stop
 * when it reports an error. Before a save the stored records are read afresh, so the merge starts
 * from the present state of the file.
 */
#include "seasonextras/RelegationsspieleForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/Cp1252.h"
#include "core/DatumRoutinen.h"
#include "core/IoFehler.h"
#include "core/LigaLookups.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielplanZusatzClass.h"
#include "platform/EnterWeiter.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/MyDateForm.h"
#include "platform/Schriftmass.h"
#include "seasonextras/RelegationAndereLigen.h"
#include "shell/Ansichtskopf.h"
#include "shell/BefehlsRegister.h"
#include "shell/SpielpaarungsFelder.h"

namespace {

// The caption itself records that no date is set. A new wording would also have to go into the
// free function UebernimmEingaben and into the default of RelegationsspielZeile, which compare or
// supply the same text.
const QString OhneDatum = QStringLiteral("Datum");
const QString OhneUhrzeit = QStringLiteral("Uhrzeit");
const QString DetailZeichen = QStringLiteral("✎");
const QString Gespeichert = QStringLiteral("✓");

// The tag of the row of match k: 1 to 3, then 11 to 13.
int zeilenTag(int k) { return k <= 3 ? k : k + 7; }
// The tag of the home club list and goal edit of match k; the away side has one more.
int heimTag(int k) { return k <= 3 ? 2 * k - 1 : 2 * (k - 3) + 9; }

// The stored form "12052024" is shown as "12.05.2024", and a blank date turns back into the button
// caption.
QString zuAnzeige(const QString& ttmmjjjj) {
    return ttmmjjjj.trimmed().isEmpty() ? OhneDatum
                                        : DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("TTMMJJJJ"),
                                                         ttmmjjjj);
}

}  // namespace

TRelegationsspiele::TRelegationsspiele(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Relegationsspiele"));
    setWindowTitle(QStringLiteral("Eingabe der Relegations Ergebnisse"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new Ansichtskopf(this, {.textName = QStringLiteral("Label1")}));
    // Both groups are built even if only one pairing is configured, because the later methods go
    // through all six rows without checking for missing controls.
    for (int p = 1; p <= 2; ++p) layout->addWidget(baueGruppe(p));

    auto* knoepfe = new Knopfleiste(this);
    speichern_ = knoepfe->ok(QStringLiteral("&Speichern"), QStringLiteral("SpeichernButton"));
    knoepfe->hilfe(2040);
    knoepfe->abbruch(QStringLiteral("&Abbrechen"), QStringLiteral("AbbrechenButton"));
    connect(speichern_, &QPushButton::clicked, this, &TRelegationsspiele::SpeichernButtonClick);
    layout->addWidget(knoepfe);

    paarungen_ = RelegationsPaarungen();
    // A read error in this chain leaves the window open but blocks saving. The rows may then be
    // only partly filled, and saving them would replace stored matches with incomplete ones.
    try {
        PruefePaarungen(paarungen_);
        ZeigePaarungen();
        LadeHauptsaetze();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
        speichern_->setEnabled(false);
    }
}

QGroupBox* TRelegationsspiele::baueGruppe(int paarung) {
    auto* gruppe = new QGroupBox(this);
    gruppe->setObjectName(QStringLiteral("GroupBox%1").arg(paarung));
    gruppen_[static_cast<std::size_t>(paarung - 1)] = gruppe;
    auto* raster = new QGridLayout(gruppe);
    static const char* const titel[] = {"Hinspiel", "Rückspiel", "Entscheidungsspiel"};
    for (int i = 0; i < 3; ++i) {
        // For the second pairing and i = 0 this gives match 4, row tag 11 and the tags 11 and 12
        // for its lists and goal fields. For match 3 the row tag is 3 and the tags are 5 and 6.
        const int k = 3 * (paarung - 1) + i + 1;
        const int t = zeilenTag(k);
        const int h = heimTag(k);
        Zeile& z = zeilen_[static_cast<std::size_t>(k)];
        z.datum = new QRadioButton(OhneDatum, gruppe);
        z.datum->setObjectName(QStringLiteral("RadioButtonDatum%1").arg(t));
        // Radio buttons with the same parent exclude each other by default, which would tie the
        // three rows together. These serve as push buttons, and their click handlers take the
        // check mark away again, which an exclusive group would not allow.
        z.datum->setAutoExclusive(false);
        z.datum->setEnabled(false);
        z.uhrzeit = new QRadioButton(OhneUhrzeit, gruppe);
        z.uhrzeit->setObjectName(QStringLiteral("RadioButtonUhrzeit%1").arg(t));
        z.uhrzeit->setAutoExclusive(false);
        z.uhrzeit->setEnabled(false);
        z.heim = new QComboBox(gruppe);
        z.heim->setObjectName(QStringLiteral("ComboBox%1").arg(h));
        z.gast = new QComboBox(gruppe);
        z.gast->setObjectName(QStringLiteral("ComboBox%1").arg(h + 1));
        for (QComboBox* c : {z.heim, z.gast}) c->setMinimumWidth(schriftmass::zeichen(c, 24));
        z.heimTore = ZweistelligesFeld(QStringLiteral("Edit%1").arg(h), gruppe);
        z.gastTore = ZweistelligesFeld(QStringLiteral("Edit%1").arg(h + 1), gruppe);
        // Goals can be entered once the row has a club or a stored match is shown in it.
        for (QLineEdit* e : {z.heimTore, z.gastTore}) e->setEnabled(false);
        z.verlaengerung = new QCheckBox(QStringLiteral("n.V."), gruppe);
        z.verlaengerung->setObjectName(QStringLiteral("CheckBoxVerlaeng%1").arg(t));
        z.elfmeter = new QCheckBox(QStringLiteral("n.E."), gruppe);
        z.elfmeter->setObjectName(QStringLiteral("CheckBoxElfmeter%1").arg(t));
        z.details = new QToolButton(gruppe);
        z.details->setObjectName(QStringLiteral("SpeedButton%1").arg(t));
        z.details->setToolTip(QStringLiteral("Detaileingabe"));
        z.details->setText(DetailZeichen);
        for (QWidget* w : std::initializer_list<QWidget*>{z.verlaengerung, z.elfmeter, z.details}) w->setEnabled(false);

        auto* label = new QLabel(QString::fromUtf8(titel[i]), gruppe);
        int spalte = 0;
        raster->addWidget(label, i, spalte++);
        raster->addWidget(z.datum, i, spalte++);
        raster->addWidget(z.uhrzeit, i, spalte++);
        raster->addWidget(z.heim, i, spalte++);
        raster->addWidget(z.gast, i, spalte++);
        raster->addWidget(z.heimTore, i, spalte++);
        raster->addWidget(new QLabel(QStringLiteral(":"), gruppe), i, spalte++);
        raster->addWidget(z.gastTore, i, spalte++);
        raster->addWidget(z.verlaengerung, i, spalte++);
        raster->addWidget(z.elfmeter, i, spalte++);
        raster->addWidget(z.details, i, spalte++);

        // The activated signal comes only from a choice by the user. Code that sets an index
        // itself has to call ComboBoxChange, as ZeigeGespeicherteSpiele does.
        connect(z.heim, &QComboBox::activated, this, [this, k] { ComboBoxChange(k, true); });
        connect(z.gast, &QComboBox::activated, this, [this, k] { ComboBoxChange(k, false); });
        connect(z.datum, &QRadioButton::clicked, this, [this, k] { RadioButtonDatumClick(k); });
        connect(z.uhrzeit, &QRadioButton::clicked, this, [this, k] { RadioButtonUhrzeitClick(k); });
        connect(z.details, &QToolButton::clicked, this, [this, k] { SpeedButtonClick(k); });
        // The filter keeps letters out of the goal fields, and it also sees the keys typed into
        // the lists and check boxes.
        for (QWidget* w : std::initializer_list<QWidget*>{z.heim, z.gast, z.heimTore, z.gastTore, z.verlaengerung,
                                                          z.elfmeter}) {
            w->installEventFilter(this);
        }
        new EnterWeiter(this, {z.heim, z.gast, z.heimTore, z.gastTore, z.verlaengerung, z.elfmeter});
    }
    // The label lies below the three match rows and spans all columns. It stays hidden until
    // ZeigePaarungen has a reason to show.
    auto* fehler = new QLabel(gruppe);
    fehler->setObjectName(QStringLiteral("LabelErrorMsg%1").arg(paarung));
    fehler->setWordWrap(true);
    fehler->hide();
    fehlerLabels_[static_cast<std::size_t>(paarung - 1)] = fehler;
    raster->addWidget(fehler, 3, 0, 1, -1);
    return gruppe;
}

void TRelegationsspiele::ZeigePaarungen() {
    const QString ligaName = LigaControl.LigaName.q();
    for (std::size_t p = 0; p < 2; ++p) {
        QGroupBox* gruppe = gruppen_[p];
        // The group is only hidden: its rows still exist, receive stored matches of their numbers
        // and are read again when saving.
        if (p >= paarungen_.size()) {
            gruppe->hide();
            continue;
        }
        TRelegationInfo& info = paarungen_[p];
        const std::string andere = LigaNameVonExt(info.LigaExtensionen[2]);
        const QString andereLiga =
            andere.empty() ? QStringLiteral("[Liga nicht vorhanden]") : cp1252::zuQString(andere);
        gruppe->setTitle(QStringLiteral("Relegationsspiele zwischen der ") + ligaName + QStringLiteral(" und ") +
                         andereLiga);
        // ErmittleTeilnehmer runs only for a pairing that passed all checks. If it fails, it has
        // lowered PlatzVorhanden, so the error text below has a reason to give.
        if (info.geprueft() && ErmittleTeilnehmer(info)) {
            for (int k = 3 * static_cast<int>(p) + 1; k <= 3 * static_cast<int>(p) + 3; ++k) {
                Zeile& z = zeilen_[static_cast<std::size_t>(k)];
                for (QComboBox* c : {z.heim, z.gast}) {
                    const QSignalBlocker sperre(c);
                    c->clear();
                    // The blank name at index 0 comes first, so items 1 and 2 are this league's
                    // and the other league's club. Adding to an empty list selects its first item,
                    // which is why the index is set back to -1 afterwards.
                    for (const QString& name : info.Vereinsnamen) c->addItem(name);
                    c->setCurrentIndex(-1);
                }
            }
            continue;
        }
        // The search also finds nested widgets, so everything in the group except the error label
        // disappears.
        for (QWidget* kind : gruppe->findChildren<QWidget*>()) {
            if (kind != fehlerLabels_[p]) kind->hide();
        }
        // The reasons are separated by carriage returns, but the label breaks lines at line feeds.
        fehlerLabels_[p]->setText(Paarungsfehler(info).replace(QLatin1Char('\r'), QLatin1Char('\n')));
        fehlerLabels_[p]->show();
        // One undetermined pairing blocks saving for both groups, because a save rewrites the
        // matches of both together.
        speichern_->setEnabled(false);
    }
}

// Runs at the start and again after the detail editor, which works on the same season and may have
// changed the main records.
void TRelegationsspiele::LadeHauptsaetze() {
    hauptsaetze_ = LadeRelegationsBestand();
    ZeigeGespeicherteSpiele();
}

void TRelegationsspiele::ZeigeGespeicherteSpiele() {
    const bool uhrzeitDienst = Befehlsregister().hatSpielplanZusatzInfo();
    for (const TRelegationsHauptsatz& satz : hauptsaetze_.Saetze) {
        const int k = satz.Spielnummer - 1000;
        if (k < 1 || k > AnzahlRelegationsspiele) continue;
        Zeile& z = zeilen_[static_cast<std::size_t>(k)];
        const TRelegationInfo* paarung = PaarungDesSpiels(paarungen_, satz.Spielnummer);
        // The value 0 means that the stored home club no longer takes part. The lists then stay
        // without a choice, and on saving the match can turn up among the orphaned ones.
        const int heim = paarung ? TeilnehmerDesVereins(*paarung, satz.HeimVerein, satz.HeimLigaExt.sv()) : 0;
        z.datum->setEnabled(true);
        if (!satz.Datum.empty()) z.datum->setText(zuAnzeige(satz.Datum.q()));
        z.uhrzeit->setEnabled(uhrzeitDienst);
        const QString anstoss = SpielplanZusatz.AnstossText(satz.Spielnummer);
        z.uhrzeit->setText(anstoss.isEmpty() ? OhneUhrzeit : anstoss);
        if (heim != 0) {
            z.verlaengerung->setEnabled(true);
            z.elfmeter->setEnabled(true);
            z.verlaengerung->setChecked(satz.Verlaengerung == 1);
            z.elfmeter->setChecked(satz.Elfmeterschiessen == 1);
        }
        // A home club already chosen is kept, so a reload does not undo the user's choice. The
        // count is checked because the lists of a failed pairing were never filled. The index has
        // to be set before the call, since ComboBoxChange would otherwise clear the two flags set
        // just above.
        if (z.heim->currentIndex() <= 0 && heim != 0 && z.heim->count() > heim) {
            z.heim->setCurrentIndex(heim);
            ComboBoxChange(k, true);
        }
        // The merge hands the link to the details on to the new record. If the clubs could still
        // be changed, the details would end up with a different pair of clubs.
        z.heim->setEnabled(satz.ErsterDetailsatz == 0);
        z.gast->setEnabled(satz.ErsterDetailsatz == 0);
        // These lines follow ComboBoxChange because it empties and disables the goal fields of a
        // row without clubs.
        z.heimTore->setEnabled(true);
        z.gastTore->setEnabled(true);
        // Without a stored result the goal fields are left as they are, so goals typed in but not
        // yet saved survive a reload.
        if (satz.ErgebnisKennung == 1) {
            z.heimTore->setText(QString::number(satz.HeimTore));
            z.gastTore->setText(QString::number(satz.GastTore));
        }
    }
}

// Called for a user's choice and for an index set from a stored match. It first opens the rows
// that belong to the choice and then goes over all six to close what has no club.
void TRelegationsspiele::ComboBoxChange(int k, bool heimSeite) {
    Zeile& z = zeilen_[static_cast<std::size_t>(k)];
    QComboBox* quelle = heimSeite ? z.heim : z.gast;
    QComboBox* spiegel = heimSeite ? z.gast : z.heim;
    const int item = quelle->currentIndex();
    {
        const QSignalBlocker sperre(spiegel);
        // A pairing has just two clubs, so choosing one fixes the other: item 1 gives 2 and item 2
        // gives 1. Blank is mirrored as blank, and no choice as no choice.
        spiegel->setCurrentIndex(item == 1 ? 2 : item == 2 ? 1 : (item == 0 ? 0 : -1));
    }
    const bool detailDienst = Befehlsregister().hatSpielDetailEditor();
    const bool uhrzeitDienst = Befehlsregister().hatSpielplanZusatzInfo();
    // For match 5 this gives (5 - 1) / 3 * 3 + 1 = 4, so the legs 4 and 5 are opened together. For
    // match 6 the remainder is 2, which makes it a decider that is opened alone.
    const int erster = (k - 1) / 3 * 3 + 1;
    const bool entscheidung = (k - 1) % 3 == 2;
    std::vector<int> betroffen = entscheidung ? std::vector<int>{k} : std::vector<int>{erster, erster + 1};
    for (const int m : betroffen) {
        Zeile& r = zeilen_[static_cast<std::size_t>(m)];
        r.datum->setEnabled(true);
        r.uhrzeit->setEnabled(uhrzeitDienst);
        r.verlaengerung->setEnabled(true);
        r.elfmeter->setEnabled(true);
        r.details->setEnabled(detailDienst);
    }
    // This pass must come after the one above. A leg opened along with its partner but without a
    // home club of its own loses flags and details again, while its date and time buttons stay
    // open.
    for (int m = 1; m <= AnzahlRelegationsspiele; ++m) {
        Zeile& r = zeilen_[static_cast<std::size_t>(m)];
        if (r.heim->currentIndex() <= 0) {
            r.verlaengerung->setChecked(false);
            r.elfmeter->setChecked(false);
            r.verlaengerung->setEnabled(false);
            r.elfmeter->setEnabled(false);
            r.details->setEnabled(false);
        }
        for (const auto& [liste, tore] : {std::pair{r.heim, r.heimTore}, std::pair{r.gast, r.gastTore}}) {
            if (liste->currentIndex() > 0 && !liste->currentText().isEmpty()) {
                tore->setEnabled(true);
            } else {
                // Disabling alone is not enough, because UebernimmEingaben reads the text of
                // disabled fields too and would store the old goals.
                tore->clear();
                tore->setEnabled(false);
            }
        }
    }
}

void TRelegationsspiele::RadioButtonDatumClick(int k) {
    Zeile& z = zeilen_[static_cast<std::size_t>(k)];
    TMyDate picker(this);
    picker.setWindowTitle(QStringLiteral("Datum für das Relegationsspiel eingeben"));
    picker.SetzeUeberschrift(QStringLiteral("Relegationsspiel"),
                             z.heim->currentText() + QStringLiteral(" - ") + z.gast->currentText());
    picker.SetzeDatum(z.datum->text());
    if (z.datum->text() == OhneDatum) {
        // Only the first two digits of the season are used, so a season text that begins with 2023
        // gives 20. If they are not a number, the result is 0 and the picker keeps its own
        // default.
        const int jahrhundert = LigaControl.Saison.q().left(2).toInt();
        if (jahrhundert > 0) picker.VorgabeJahr = static_cast<std::uint16_t>(jahrhundert);
    }
    if (picker.exec() == QDialog::Accepted) {
        // Accepting the picker without taking over a date removes the date of the match;
        // cancelling leaves the caption as it was.
        const QString datum = picker.DatumUebernommen ? picker.HoleDatum() : QString();
        z.datum->setText(datum.isEmpty() ? OhneDatum : datum);
    }
    if (z.heimTore->isEnabled()) z.heimTore->setFocus();
    z.datum->setChecked(false);
}

void TRelegationsspiele::RadioButtonUhrzeitClick(int k) {
    Zeile& z = zeilen_[static_cast<std::size_t>(k)];
    SpielplanZusatzAufruf aufruf;
    aufruf.Modus = ZusatzModusEinzelspiel;
    aufruf.Spieltag = 0;
    aufruf.SpielNummer = RelegationsSpielnummer(k);
    aufruf.HeimName = z.heim->currentText();
    aufruf.GastName = z.gast->currentText();
    // The dialog gets the date without dots, and an empty text in place of the caption when there
    // is none.
    aufruf.Datum = z.datum->text() == OhneDatum ? QString() : QString(z.datum->text()).remove(QLatin1Char('.'));
    const std::optional<SpielplanZusatzAntwort> antwort = Befehlsregister().oeffneSpielplanZusatzInfo(this, aufruf);
    // Only a saved answer changes the row. The date is taken from the answer, since it may differ
    // from the one passed in, and the kick-off time is looked up again under the match number.
    if (antwort && antwort->Gespeichert) {
        z.datum->setText(zuAnzeige(antwort->Datum));
        const QString anstoss = SpielplanZusatz.AnstossText(aufruf.SpielNummer);
        z.uhrzeit->setText(anstoss.isEmpty() ? OhneUhrzeit : anstoss);
    }
    z.uhrzeit->setChecked(false);
    if (z.heimTore->isEnabled()) z.heimTore->setFocus();
}

// Copies the controls into plain rows and leaves the decision to the free function of the same
// name. On an error the message is shown, the focus goes to the match concerned, and `spiele`
// keeps its old content.
bool TRelegationsspiele::UebernimmEingaben(int k, RelegationsEingaben& spiele) {
    RelegationsspielZeilen zeilen;
    for (int m = 1; m <= AnzahlRelegationsspiele; ++m) {
        const Zeile& z = zeilen_[static_cast<std::size_t>(m)];
        RelegationsspielZeile& r = zeilen[static_cast<std::size_t>(m)];
        // Index -1 for no choice and index 0 for the blank item mean the same from here on.
        r.HeimWahl = std::max(z.heim->currentIndex(), 0);
        r.GastWahl = std::max(z.gast->currentIndex(), 0);
        r.HeimName = z.heim->currentIndex() >= 0 ? z.heim->currentText() : QString();
        r.GastName = z.gast->currentIndex() >= 0 ? z.gast->currentText() : QString();
        r.HeimTore = z.heimTore->text();
        r.GastTore = z.gastTore->text();
        r.DatumText = z.datum->text();
        r.Verlaengerung = z.verlaengerung->isChecked();
        r.Elfmeter = z.elfmeter->isChecked();
    }
    // The leading colons are required: inside the class the plain name would find this method
    // instead of the free function.
    const RelegationsUebernahme u = ::UebernimmEingaben(zeilen, k);
    if (u.FehlerSpiel != 0) {
        meldung::fehler(QStringLiteral("Fehlerhafte Ergebniseingabe"));
        zeilen_[static_cast<std::size_t>(u.FehlerSpiel)].heimTore->setFocus();
        return false;
    }
    spiele = u.Spiele;
    return true;
}

// Hands the contents of the row, saved or not, to the detail editor. Passing k makes the match
// arrive with number and clubs even if it has no goals and no date yet.
void TRelegationsspiele::SpeedButtonClick(int k) {
    RelegationsEingaben spiele;
    if (!UebernimmEingaben(k, spiele)) return;
    const TRelegationsEingabe& s = spiele[static_cast<std::size_t>(k)];
    TRelegationsspielDaten daten{};
    daten.SpielNummer = RelegationsSpielnummer(k);
    daten.HeimName.setQ(s.HeimName);
    daten.GastName.setQ(s.GastName);
    // The value 255 stands for a missing goal, since 0 is a valid number of goals and the field
    // cannot hold -1.
    daten.HeimTore = s.HeimTore < 0 ? 255 : static_cast<std::uint8_t>(s.HeimTore);
    daten.GastTore = s.GastTore < 0 ? 255 : static_cast<std::uint8_t>(s.GastTore);
    daten.Datum.setQ(s.Datum);
    daten.NachVerlaengerung = s.Verlaengerung ? 1 : 0;
    daten.NachElfmeterschiessen = s.Elfmeter ? 1 : 0;
    if (const TRelegationInfo* p = PaarungDesSpiels(paarungen_, daten.SpielNummer)) {
        if (s.HeimSeite == 1 || s.HeimSeite == 2) {
            const auto i = static_cast<std::size_t>(s.HeimSeite);
            daten.HeimVerein = p->Vereinsnummern[i];
            daten.HeimLigaExtension = p->LigaExtensionen[i];
            // HeimLiga receives the path of the club's crest file here, not the name of a league;
            // GastLiga is used in the same way below.
            daten.HeimLiga.setQ(p->Wappendateien[i]);
        }
        if (s.GastSeite == 1 || s.GastSeite == 2) {
            const auto i = static_cast<std::size_t>(s.GastSeite);
            daten.GastVerein = p->Vereinsnummern[i];
            daten.GastLigaExtension = p->LigaExtensionen[i];
            daten.GastLiga.setQ(p->Wappendateien[i]);
        }
    }
    SpielDetailAufruf aufruf;
    aufruf.Spielmodus = SpielmodusRelegation;
    aufruf.SpielNummer = daten.SpielNummer;
    aufruf.RelegationsSpiel = daten;
    const std::optional<SpielDetailAntwort> antwort = Befehlsregister().oeffneSpielDetailEditor(this, aufruf);
    // The check mark appears only if the editor reports a save; closing it in another way leaves
    // the pencil or an earlier mark in place.
    if (antwort && antwort->Abschluss == AbschlussGespeichert) {
        zeilen_[static_cast<std::size_t>(k)].details->setText(Gespeichert);
    }
    // The reload does not depend on the answer. It shows a stored result in the row and locks the
    // club lists of a match that now has details.
    try {
        LadeHauptsaetze();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
}

void TRelegationsspiele::SpeichernButtonClick() {
    RelegationsEingaben spiele;
    // Passing 0 singles out no match, so a row with clubs but neither goals nor a date is not
    // stored.
    if (!UebernimmEingaben(0, spiele)) return;
    const QString ligaName = LigaControl.LigaName.q();
    try {
        const RelegationsBestand bestand = LadeRelegationsBestand();
        const RelegationsSpeicherplan plan =
            MischeRelegationsspiele(bestand, spiele, paarungen_, UnveraenderteSpiele(bestand, spiele));
        // After an error in the plan the window stays open with all entries, and nothing has been
        // written at this point.
        if (!plan.Fehler.isEmpty()) {
            meldung::fehler(plan.Fehler);
            return;
        }
        SchreibeRelegationsspiele(plan);
        // Records appended by the plan had number 0, and reading the file again yields the numbers
        // they really have.
        hauptsaetze_ = LadeRelegationsBestand();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
        return;
    }
    meldung::information(QStringLiteral("Die Relegationsspiele wurden für die ") + ligaName +
                           QStringLiteral(" gespeichert."));
    // The open league is already saved here. With no other league to offer, or after a "No", the
    // dialog simply ends as accepted.
    const QString liste = AndereLigenListe(paarungen_, ligaName);
    if (liste.trimmed().isEmpty() ||
        !meldung::frageJaNein(QStringLiteral("Sollen die Relegationsspiele auch in der ") + liste +
                                QStringLiteral(" gespeichert werden ?"))) {
        accept();
        return;
    }
    RelegationsUebertragung ergebnis;
    try {
        // If this fails, the save in the open league stands; the window remains open, and pressing
        // save again repeats both steps.
        ergebnis = SpeichereInAnderenLigen(paarungen_);
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
        return;
    }
    QString text = QStringLiteral("Die Relegationsspiele wurden gespeichert.");
    if (ergebnis.SchiedsrichterFehlen) {
        text += QStringLiteral("\r\rFür einge Spielpaarungen konnten die Schiedsrichter nicht übernommen werden.\r"
                               "Bitte überprüfen Sie die Schiedsrichter in den anderen Ligen.");
    }
    // A skipped league does not stop the others, so each one is named after the general message
    // along with the reason.
    for (const QString& liga : ergebnis.UebersprungeneLigen) {
        text += QStringLiteral("\r\rIn der ") + liga +
                QStringLiteral(" wurden die Spiele nicht gespeichert: ihre Relegationspaarungen dieser Saison "
                               "verweisen nicht auf die ") +
                ligaName + QStringLiteral(".");
    }
    meldung::information(text);
    accept();
}

// Asks once for each orphaned match and returns the numbers to be kept. After a "No" the merge
// treats the match like any other: its row replaces it without clubs, or the record is freed, or
// the plan is refused if it still has details.
std::vector<std::uint16_t> TRelegationsspiele::UnveraenderteSpiele(const RelegationsBestand& bestand,
                                                                   const RelegationsEingaben& spiele) {
    std::vector<std::uint16_t> nummern;
    for (const VerwaistesRelegationsspiel& spiel : VerwaisteSpiele(bestand, spiele, paarungen_)) {
        if (meldung::frageJaNein(QStringLiteral("Das ") + spiel.Text +
                                 QStringLiteral(" wurde mit Vereinen gespeichert, die nach den Tabellen nicht mehr an "
                                                "dieser Relegationspaarung teilnehmen.\r\rSoll es unverändert "
                                                "erhalten bleiben ?\r(Bei \"Nein\" verliert es seine Vereine und sein "
                                                "Ergebnis.)"))) {
            nummern.push_back(spiel.Spielnummer);
        }
    }
    return nummern;
}

// Backspace and digits pass; other characters are swallowed (Space still ticks a check box).
bool TRelegationsspiele::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() == QEvent::KeyPress) {
        auto* taste = static_cast<QKeyEvent*>(ereignis);
        const QString text = taste->text();
        // Backspace, Tab and Enter carry a text that is not printable, and arrow keys carry none,
        // so they all pass this test.
        if (text.size() == 1 && text[0].isPrint() && !text[0].isDigit()) {
            // Returning true swallows the key. Space in a check box is the exception, since it
            // would otherwise lose its keyboard operation.
            return !(text[0] == QLatin1Char(' ') && qobject_cast<QCheckBox*>(objekt));
        }
    }
    return QDialog::eventFilter(objekt, ereignis);
}
