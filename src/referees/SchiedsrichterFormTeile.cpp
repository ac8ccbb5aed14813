/*
 * Builds and fills the Qt widgets that several referee windows share, as free functions plus one
 * event filter. The Baue functions create named child widgets and hand back plain structs of
 * pointers, while the parent widgets own the objects. The matching Zeige functions later write
 * data into those structs. A result list goes the same way: it is built hidden, and ZeigeZeilen
 * fills, sizes and reveals its grid. Nothing is kept here between calls, so the caller holds the
 * structs and decides when the note under a list appears.
 */
#include "referees/SchiedsrichterFormTeile.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/Datenverfuegbarkeit.h"
#include "core/IoFehler.h"
#include "core/TSchiedsrichter.h"
#include "platform/Meldungen.h"
#include "platform/MyDateForm.h"
#include "platform/MyStringGrid.h"
#include "platform/Schriftmass.h"
#include "referees/SchiedsrichterEingabe.h"
#include "referees/SchiedsrichterEinsaetze.h"
#include "referees/SchiedsrichterSymbole.h"
#include "shell/BefehlsRegister.h"

namespace schiri {

// Returning true consumes the Enter, so neither the control nor a dialog's default button reacts
// to it. Key releases and all other keys take the normal path.
bool EnterAlsTab::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() != QEvent::KeyPress) return QObject::eventFilter(objekt, ereignis);
    const auto* taste = static_cast<QKeyEvent*>(ereignis);
    if (taste->key() != Qt::Key_Return && taste->key() != Qt::Key_Enter) return QObject::eventFilter(objekt, ereignis);
    // The Tab goes to the same object and so passes this filter again; it gets through because its
    // key is not Enter. The modifiers are dropped, so Shift+Enter also moves forward.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(objekt, &tab);
    return true;
}

QRadioButton* DatumsKnopf(QWidget* eltern, const QString& objektName) {
    auto* knopf = new QRadioButton(KeinDatum, eltern);
    knopf->setObjectName(objektName);
    // Radio buttons of one parent otherwise form an exclusive group, in which the checked one
    // cannot be unchecked by setChecked(false). WaehleDatum depends on that call.
    knopf->setAutoExclusive(false);
    return knopf;
}

void WaehleDatum(QWidget* eltern, QRadioButton* knopf, const QString& titel, const QString& vorname,
                 const QString& name) {
    // The click that opened the dialog has checked the button; clearing it here keeps the mark
    // from showing while the dialog is open.
    knopf->setChecked(false);
    TMyDate dialog(eltern);
    dialog.setWindowTitle(titel);
    // The caption is the only place where the date is kept, so the dialog receives KeinDatum when
    // none has been chosen yet.
    dialog.SetzeDatum(knopf->text());
    dialog.SetzeUeberschrift(DatumsUeberschrift(vorname, name), QString());
    if (dialog.exec() == QDialog::Accepted) {
        // OK without a confirmed date gives an empty string and resets the caption to KeinDatum.
        // Cancel skips this block and leaves the old date.
        const QString datum = dialog.DatumUebernommen ? dialog.HoleDatum() : QString();
        knopf->setText(datum.isEmpty() ? KeinDatum : datum);
    }
    knopf->setChecked(false);
}

QPlainTextEdit* BemerkungsFeld(QWidget* eltern) {
    auto* memo = new QPlainTextEdit(eltern);
    memo->setTabChangesFocus(true);
    QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [memo] {
        const QString text = memo->toPlainText();
        // Converting to the record form and back yields exactly the text that can be stored.
        // Comparing it with the input shows whether something was cut.
        const QString gekuerzt = BemerkungAusSatz(BemerkungFuerSatz(text));
        if (gekuerzt == text) return;
        // This fires textChanged again; the nested call finds the text already short enough and
        // returns, which ends the recursion. Replacing the text also resets the cursor, hence the
        // move to the end, where typing can go on.
        memo->setPlainText(gekuerzt);
        memo->moveCursor(QTextCursor::End);
    });
    return memo;
}

QLabel* BildFeld(QWidget* eltern) {
    auto* bild = new QLabel(eltern);
    bild->setFixedSize(schriftmass::zeichen(bild, 12), schriftmass::zeilen(bild, 7));
    bild->setScaledContents(true);
    bild->setFrameShape(QFrame::Box);
    QSizePolicy platz = bild->sizePolicy();
    // ZeigeBild hides and shows this label at run time. Keeping its space while hidden stops the
    // neighbouring widgets from jumping.
    platz.setRetainSizeWhenHidden(true);
    bild->setSizePolicy(platz);
    bild->hide();
    return bild;
}

void ZeigeBild(QLabel* bild, const QString& bildname) {
    // Hiding first means that both early returns, no file for the name and an unreadable file,
    // leave no picture of the previous referee on screen.
    bild->hide();
    const QString datei = BildDatei(bildname);
    if (datei.isEmpty()) return;
    const QPixmap pixmap(datei);
    if (pixmap.isNull()) return;
    bild->setPixmap(pixmap);
    bild->show();
}

QLabel* WertFeld(QWidget* eltern, const char* name) {
    auto* l = new QLabel(eltern);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

Personenkarte BauePersonenkarte(QWidget* eltern, PersonenkartenArt art) {
    Personenkarte k;
    k.Box = new QGroupBox(eltern);
    k.Box->setObjectName(QStringLiteral("GroupBox1"));
    k.Bild = BildFeld(k.Box);
    k.Bild->setObjectName(QStringLiteral("SchiriBildImage"));
    k.Name = WertFeld(k.Box, "LabelName");
    QFont fett = k.Name->font();
    fett.setBold(true);
    k.Name->setFont(fett);
    k.Datum = WertFeld(k.Box, "LabelDatum");
    k.Wohnort = WertFeld(k.Box, "LabelWohnort");
    if (art.mitVerein) k.Verein = WertFeld(k.Box, "LabelVerein");
    k.Verband = WertFeld(k.Box, "LabelVerband");
    k.Raster = new QGridLayout;
    // Next free grid row. With the default art the name takes row 0 across both columns, then come
    // date 1, residence 2, club 3 and association 4; without a club the association moves up to 3.
    int r = 0;
    const auto zeile = [&k, &r](const char* titel, QLabel* feld) {
        // Verein stays null when the card has no club row; the caption is then left out too and no
        // row is used up.
        if (feld == nullptr) return;
        k.Raster->addWidget(new QLabel(QString::fromUtf8(titel), k.Box), r, 0);
        k.Raster->addWidget(feld, r++, 1);
    };
    if (art.nameMitTitel) {
        zeile("Name :", k.Name);
    } else {
        k.Raster->addWidget(k.Name, r++, 0, 1, 2);
    }
    zeile("Geburtsdatum :", k.Datum);
    zeile("Wohnort :", k.Wohnort);
    zeile("Verein :", k.Verein);
    zeile("Verband :", k.Verband);
    k.Raster->setColumnStretch(1, 1);
    k.Layout = new QHBoxLayout(k.Box);
    k.Layout->addWidget(k.Bild, 0, Qt::AlignTop);
    k.Layout->addLayout(k.Raster, 1);
    return k;
}

// Expects a card from BauePersonenkarte: every label but Verein is used without a null check.
void ZeigePersonenkarte(const Personenkarte& karte, const TSchiedsrichter& s) {
    karte.Name->setText(SchiedsrichterKartenName(s));
    karte.Datum->setText(SchiedsrichterGeburtsdatum(s));
    karte.Wohnort->setText(s.Wohnort.q());
    if (karte.Verein != nullptr) karte.Verein->setText(s.Verein.q());
    karte.Verband->setText(s.Verband.q());
    ZeigeBild(karte.Bild, s.Bild.q());
}

Einsatzzahlen BaueEinsatzzahlen(QGroupBox* box, int ziffern) {
    static constexpr std::array<const char*, 7> namen{"LabelEinsaetze", "LabelAssistent", "LabelVierter", "LabelGelb",
                                                      "LabelGelbRot",   "LabelRot",       "LabelElfmeter"};
    static constexpr std::array<const char*, 3> titel{"Schiedsrichter :", "Schiedsrichter-Assistent :",
                                                      "Vierter Offizieller :"};
    const std::vector<QPixmap> symbole = KartenZaehlerSymbole();
    auto* raster = new QGridLayout(box);
    Einsatzzahlen zahlen{};
    for (std::size_t i = 0; i < zahlen.size(); ++i) {
        zahlen[i] = WertFeld(box, namen[i]);
        zahlen[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        zahlen[i]->setMinimumWidth(schriftmass::zeichen(zahlen[i], ziffern));
        auto* beschriftung = new QLabel(box);
        if (i < titel.size()) {
            beschriftung->setText(QString::fromUtf8(titel[i]));
        } else {
            // Indices 3 to 6 take pictures 0 to 3, so KartenZaehlerSymbole must deliver at least
            // four, in the order yellow, yellow-red, red, penalties.
            beschriftung->setPixmap(symbole[i - titel.size()]);
        }
        raster->addWidget(beschriftung, static_cast<int>(i), 0);
        raster->addWidget(zahlen[i], static_cast<int>(i), 1);
    }
    return zahlen;
}

void ZeigeEinsatzzahlen(const Einsatzzahlen& zahlen, const std::array<int, 7>& werte) {
    for (std::size_t i = 0; i < zahlen.size(); ++i) zahlen[i]->setText(QString::number(werte[i]));
}

void ZeigeSymbolKopf(TMyStringGrid* grid, std::vector<QPixmap> symbole, SymbolKopf art, ZellenMaler zeilen) {
    if (art.kopfHoehe) {
        // The row gets the height of the tallest picture plus 4 pixels, but never less than the
        // grid's own minimum. This has to be measured before the pictures are moved into the
        // handler below.
        int hoehe = grid->MindestZeilenhoehe();
        for (const QPixmap& s : symbole) hoehe = std::max(hoehe, s.height() + 4);
        grid->SetRowHeights(0, hoehe);
    }
    grid->OnDrawCell = [symbole = std::move(symbole), art, zeilen = std::move(zeilen)](
                           TMyStringGrid*, int spalte, int zeile, QPainter& maler, const QRect& zelle) {
        // With ersteSpalte 4 and four pictures, column 4 gives 0 and column 7 gives 3; column 3
        // gives -1 and gets no picture.
        const int symbol = spalte - art.ersteSpalte;
        if (zeile == 0 && symbol >= 0 && symbol < static_cast<int>(symbole.size()))
            ZeichneSymbol(maler, zelle, symbole[static_cast<std::size_t>(symbol)]);
        // Called for the heading cells as well, after their picture, so the painter passed in must
        // check the row itself.
        if (zeilen) zeilen(spalte, zeile, maler, zelle);
    };
}

Ergebnisliste BaueErgebnisliste(QWidget* eltern, const QString& boxName, const QStringList& titel,
                                const QList<double>& spaltenZeichen, int sichtbar) {
    Ergebnisliste liste;
    liste.Box = new QGroupBox(eltern);
    liste.Box->setObjectName(boxName);
    liste.Grid = new TMyStringGrid(liste.Box);
    liste.Grid->setObjectName(QStringLiteral("MyStringGrid1"));
    liste.Grid->RichteListeEin(static_cast<int>(spaltenZeichen.size()), 2, titel);
    liste.Grid->RichteEin({spaltenZeichen, sichtbar});
    liste.Grid->hide();
    liste.Info = new QLabel(liste.Box);
    liste.Info->setObjectName(QStringLiteral("LabelInfoText"));
    liste.Info->setAlignment(Qt::AlignCenter);
    liste.Info->setStyleSheet(QStringLiteral("color: blue;"));
    liste.Info->hide();
    auto* layout = new QVBoxLayout(liste.Box);
    layout->addWidget(liste.Grid, 1, Qt::AlignHCenter | Qt::AlignTop);
    layout->addWidget(liste.Info, 0, Qt::AlignCenter);
    return liste;
}

void ZeigeZeilen(TMyStringGrid* grid, int anzahl, int ab, const std::function<QStringList(int zeile)>& zellen,
                 int sichtbar, std::initializer_list<SpaltenBreite> nachInhalt) {
    // One row more than anzahl, for the heading. Rows 1 to ab - 1 are not written here; the caller
    // has to fill them when ab is above 1.
    grid->SetRowCount(anzahl + 1);
    for (int i = ab; i <= anzahl; ++i) grid->FuelleZeile(i, zellen(i));
    // Needs the filled cells, since the widths follow their texts.
    for (const SpaltenBreite& b : nachInhalt) grid->SpalteNachInhalt(b.spalte, b.hoechstens);
    // With sichtbar 18, 17 rows plus the heading still fit without a bar; 18 rows make 19 and
    // switch it on. PasseGroesseAn follows only when rows, columns and bar are settled.
    grid->setVerticalScrollBarPolicy(anzahl + 1 > sichtbar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    grid->PasseGroesseAn();
    grid->show();
}

bool SpielAnsichtMoeglich() {
    return DatenVerfuegbarkeit[VerfuegbarSpielAnsichtOffen] == 0 && Befehlsregister().hatSpielAnsicht();
}

// Only IoFehler is turned into a message; any other exception reaches the caller. After the
// message the caller carries on normally.
void ZeigeSpiel(QWidget* eltern, const TSpielVerweis& spiel) {
    try {
        OeffneSpiel(eltern, spiel);
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
}

}  // namespace schiri
