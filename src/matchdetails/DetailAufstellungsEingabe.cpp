/*
 * Connects the pitch and bench buttons with the line-up rules: clicks and drops become calls on
 * the working copy, whose results then set captions, counters and crests. The pick window stays
 * open beside the editor and reports back when it is hidden, so the tag waiting for its result is
 * remembered in between; the dialogs for substitutions and copied line-ups block until they are
 * closed. A drag between positions is prepared in Druecke, started in Ziehe and completed in
 * LegeAb.
 */
#include "matchdetails/DetailAufstellungsEingabe.h"

#include <QApplication>
#include <QDialog>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <optional>

#include "core/LigaBackupSaison.h"
#include "matchdetails/DetailAufstellung.h"
#include "matchdetails/DetailLaden.h"
#include "matchdetails/DetailSpielfeld.h"
#include "matchdetails/SpielerDialogTeile.h"
#include "matchdetails/SpielpaarungAufstellungForm.h"
#include "matchdetails/SpielpaarungAufstellungUebernehmenForm.h"
#include "matchdetails/SpielpaarungAuswechslungForm.h"
#include "platform/Meldungen.h"
#include "platform/Schriftmass.h"

namespace {

const QString PositionMimeTyp = QStringLiteral("application/x-fedrano-position");

void zeigeMeldung(const std::optional<meldung::Meldung>& m) {
    if (m) meldung::zeige(*m);
}

}  // namespace

DetailAufstellungsEingabe::DetailAufstellungsEingabe(QDialog* editor, TDetailpuffer& puffer,
                                                     const std::map<int, Positionsknopf*>& knoepfe,
                                                     const std::array<QLabel*, 2>& zaehler,
                                                     const std::array<QLabel*, 2>& wappenKlein,
                                                     const std::map<QString, QPixmap>& bilder, std::function<void()> fokus)
    : editor_(editor),
      puffer_(puffer),
      knoepfe_(knoepfe),
      zaehler_(zaehler),
      wappenKlein_(wappenKlein),
      bilder_(bilder),
      fokus_(std::move(fokus)) {}

// The tag travels as decimal text, 107 as "107", and LegeAb turns it back into a number. The
// object has no parent; the QDrag in Ziehe takes ownership of it.
QMimeData* DetailAufstellungsEingabe::PositionMimeDaten(int tag) {
    auto* daten = new QMimeData;
    daten->setData(PositionMimeTyp, QByteArray::number(tag));
    return daten;
}

void DetailAufstellungsEingabe::ZeigeAufstellungen() {
    const TAufstellungsAnzeige anzeige = ::ZeigeAufstellungen(puffer_);
    for (const auto& [tag, knopf] : knoepfe_) {
        if (!IstFeldTag(tag)) continue;
        const auto b = anzeige.Beschriftungen.find(tag);
        SetzeBeschriftung(knoepfe_, tag, b == anzeige.Beschriftungen.end() ? QString() : b->second);
    }
    for (int s = 0; s < 2; ++s) zaehler_[s]->setText(anzeige.Zaehler[s + 1]);
}

void DetailAufstellungsEingabe::ZeigeWechsel() {
    const TWechselAnzeige anzeige = ::ZeigeWechsel(puffer_);
    for (int seite = 1; seite <= 2; ++seite) {
        for (int platz = 1; platz <= 4; ++platz) {
            const int tag = (seite == 1 ? 50 : 150) + platz;
            Positionsknopf* k = knoepfe_.at(tag);
            const auto b = anzeige.Beschriftungen.find(tag);
            // A button whose property "gesperrt" is set stays empty and hidden even if a
            // substitution holds its tag.
            const bool belegt = b != anzeige.Beschriftungen.end() && !k->property("gesperrt").toBool();
            SetzeBeschriftung(knoepfe_, tag, belegt ? b->second : QString());
            k->setVisible(belegt);
        }
        const QString& klein = puffer_.Vereinswappen[seite].KleinDatei;
        const auto bild = bilder_.find(klein);
        if (anzeige.Wappen[seite] && bild != bilder_.end() && !bild->second.isNull()) {
            wappenKlein_[seite - 1]->setPixmap(bild->second);
        } else {
            wappenKlein_[seite - 1]->clear();
        }
    }
}

void DetailAufstellungsEingabe::OeffneSpielerauswahl(int tag) {
    Positionsknopf* knopf = knoepfe_.at(tag);
    if (const std::optional<meldung::Meldung> m = PruefeSpielerauswahl(puffer_, tag)) {
        knopf->setChecked(false);
        meldung::zeige(*m);
        return;
    }
    if (auswahl_ == nullptr) {
        auswahl_ = new TSpielpaarungAufstellung(puffer_, editor_);
        connect(auswahl_, &TSpielpaarungAufstellung::Verborgen, this, [this] { auswahlVerlassen(); });
    }
    // The window can still be open for another position; that button is released and the new tag
    // takes over the waiting result.
    if (wartenderTag_ != 0 && wartenderTag_ != tag) knoepfe_.at(wartenderTag_)->setChecked(false);
    wartenderTag_ = tag;
    knopf->setChecked(true);
    const int seite = SeiteDesTags(tag);
    auswahl_->setWindowTitle(QStringLiteral("Spielerkader ") + puffer_.Vereinsnamen[seite]);
    auswahl_->SpielDatum = puffer_.Spieldatum;
    auswahl_->VereinsNummer = puffer_.Vereinsnummern[seite];
    auswahl_->Seite = static_cast<std::uint8_t>(seite);
    auswahl_->Sortierung = puffer_.Sortierung;
    // A result left from the last use would otherwise be applied again when the window is closed
    // without a choice.
    auswahl_->Ergebnis.clear();
    // A visible window stays where the user put it. A hidden one is sized first, as its width sets
    // the place: with the frame's right edge at 1200, width 400 and a margin of 16 it starts at
    // 784.
    if (!auswahl_->isVisible()) {
        const QRect rahmen = editor_->frameGeometry();
        auswahl_->adjustSize();
        auswahl_->move(rahmen.right() - auswahl_->width() - schriftmass::zeichen(editor_, 2),
                       rahmen.top() + rahmen.height() / 4);
    }
    auswahl_->show();
    auswahl_->raise();
    auswahl_->activateWindow();
}

void DetailAufstellungsEingabe::auswahlVerlassen() {
    const int tag = wartenderTag_;
    // The waiting tag is cleared at once, so a further hide without a new click on a position does
    // nothing.
    wartenderTag_ = 0;
    if (tag == 0 || auswahl_ == nullptr) return;
    const QString ergebnis = auswahl_->Ergebnis;
    if (ergebnis == QStringLiteral("OK") || ergebnis == QStringLiteral("Löschen")) {
        const int seite = SeiteDesTags(tag);
        const TAuswahlErgebnis r = UebernimmSpielerauswahl(puffer_, tag, auswahl_->VereinsNummer, auswahl_->Auswahl());
        zeigeMeldung(r.Meldung);
        // The squad list goes back to the season players after the result was applied, since
        // applying it may first take over an enlarged squad from them; `GeladenerVerein` then
        // names the club they hold.
        KaderlisteInSaisonSpieler(puffer_, seite);
        puffer_.GeladenerVerein = puffer_.Vereinsnummern[seite];
        if (r.Geaendert) {
            SetzeBeschriftung(knoepfe_, tag, r.Beschriftung);
            zaehler_[seite - 1]->setText(r.Zaehler);
        }
    }
    knoepfe_.at(tag)->setChecked(false);
    fokus_();
}

bool DetailAufstellungsEingabe::NimmtAn(const QMimeData* daten) const {
    if (daten == nullptr) return false;
    if (daten->hasFormat(PositionMimeTyp)) return true;
    // Dragged player data needs the pick window, because LegeAb reads player, side and status from
    // it.
    return auswahl_ != nullptr && SpielerAusMimeDaten(daten).has_value();
}

void DetailAufstellungsEingabe::LegeAb(int zielTag, const QMimeData* daten) {
    if (!NimmtAn(daten)) return;
    Positionsknopf* ziel = knoepfe_.at(zielTag);
    if (daten->hasFormat(PositionMimeTyp)) {
        const int quellTag = daten->data(PositionMimeTyp).toInt();
        if (!IstFeldTag(quellTag)) return;
        const TVerschiebeErgebnis r = VerschiebeSpieler(puffer_, quellTag, zielTag);
        zeigeMeldung(r.Meldung);
        if (r.Verschoben) {
            SetzeBeschriftung(knoepfe_, zielTag, knoepfe_.at(quellTag)->Beschriftung());
            knoepfe_.at(quellTag)->setChecked(false);
            SetzeBeschriftung(knoepfe_, quellTag, QString());
        }
        if (r.Meldung && SeiteDesTags(zielTag) == SeiteDesTags(quellTag)) return;
    } else {
        ziel->setChecked(false);
        const int seite = auswahl_->Seite;
        puffer_.Seite = static_cast<std::uint8_t>(seite);
        if (const std::optional<meldung::Meldung> m = PruefeHaelfte(puffer_, seite, zielTag)) {
            meldung::zeige(*m);
        } else if (auswahl_->SpielerNummer == *SpielerAusMimeDaten(daten) &&
                   (auswahl_->StatusText.isEmpty() ||
                    meldung::frageJaNein(StatusFrageText(auswahl_->StatusText), meldung::Art::Information))) {
            TSpielerauswahl auswahl = auswahl_->Auswahl();
            auswahl.Ergebnis = QStringLiteral("DragDrop");
            const TAuswahlErgebnis r = UebernimmSpielerauswahl(puffer_, zielTag, auswahl_->VereinsNummer, auswahl);
            zeigeMeldung(r.Meldung);
            if (r.Geaendert) {
                SetzeBeschriftung(knoepfe_, zielTag, r.Beschriftung);
                zaehler_[seite - 1]->setText(r.Zaehler);
            }
            auswahl_->AktualisiereListe();
        }
    }
    fokus_();
    if (auswahl_ != nullptr && auswahl_->isVisible()) auswahl_->raise();
}

void DetailAufstellungsEingabe::Druecke(int tag, QPoint punkt, bool aufstellung) {
    druckPunkt_ = punkt;
    // Tag 0 means that no drag may begin. It is set before the tests, so a press on an empty
    // position or outside the line-up mode also cancels an earlier one.
    druckTag_ = 0;
    if (!aufstellung || !IstFeldTag(tag) || knoepfe_.at(tag)->Beschriftung().isEmpty()) return;
    druckTag_ = tag;
}

bool DetailAufstellungsEingabe::Ziehe(QRadioButton* knopf, int tag, const QMouseEvent& maus) {
    // The distance is the sum of both axes: from (100, 100) to (106, 105) gives 11 and begins a
    // drag where the start distance is 10, while a smaller wobble stays a click.
    if (druckTag_ == tag && (maus.buttons() & Qt::LeftButton) &&
        (maus.position().toPoint() - druckPunkt_).manhattanLength() >= QApplication::startDragDistance()) {
        // Cleared before the drag runs, so that later mouse moves of the same press cannot start a
        // second one. The button is released by hand, since the drag receives the mouse release.
        druckTag_ = 0;
        knopf->setDown(false);
        auto* ziehen = new QDrag(knopf);
        ziehen->setMimeData(PositionMimeDaten(tag));
        ziehen->exec(Qt::MoveAction);
        return true;
    }
    return false;
}

void DetailAufstellungsEingabe::AufstellungUebernehmen(int seite) {
    if (const std::optional<QString> frage = AufstellungUebernehmenFrage(puffer_, seite)) {
        if (!meldung::frageJaNein(*frage)) return;
    }
    // Taking over a line-up overwrites the shared detail records, so they are saved here and
    // restored at the end, after a cancelled dialog too. The early return above lies before the
    // saving and needs no restoring.
    const std::uint8_t seiteVorher = puffer_.Seite;
    SichereSpielDetails();
    TSpielpaarungAufstellungUebernehmen d(editor_);
    AufstellungUebernahmeAufruf aufruf{puffer_.Vereinsnamen[seite], puffer_.Vereinsnummern[seite],
                                       puffer_.Vereinsnummern[1], puffer_.Vereinsnummern[2], std::nullopt,
                                       static_cast<std::uint8_t>(seite)};
    if (puffer_.Spielmodus == SpielmodusRelegation) aufruf.RelegationsSpiel = puffer_.RelegationsSpiel;
    d.SetzeAufruf(aufruf);
    if (d.exec() == QDialog::Accepted && d.Antwort()) {
        const std::optional<meldung::Meldung> hinweis = UebernimmAufstellung(puffer_, seite, *d.Antwort());
        ZeigeAufstellungen();
        ZeigeWechsel();
        zeigeMeldung(hinweis);
    }
    puffer_.Seite = seiteVorher;
    StelleSpielDetailsWiederHer();
}

void DetailAufstellungsEingabe::BearbeiteWechsel(int tag) {
    const int seite = SeiteDesTags(tag);
    const TWechselVorlage vorlage = BereiteWechselVor(puffer_, tag, knoepfe_.at(tag)->Beschriftung().left(25));
    if (vorlage.Meldung) {
        meldung::zeige(*vorlage.Meldung);
        return;
    }
    TSpielpaarungAuswechslung d(puffer_, editor_);
    d.setWindowTitle(QStringLiteral("Auswechslung ") + puffer_.Vereinsnamen[seite]);
    d.SpielDatum = puffer_.Spieldatum;
    d.VereinsNummer = puffer_.Vereinsnummern[seite];
    d.Seite = static_cast<std::uint8_t>(seite);
    d.Sortierung = puffer_.Sortierung;
    d.AusgewechselterSpieler = vorlage.Ausgewechselt;
    d.EingewechselterSpieler = vorlage.Eingewechselt;
    d.Minute = vorlage.Minute;
    d.exec();
    if (d.KaderGeaendert) SaisonSpielerAlsKaderliste(puffer_, seite);
    // What exec returned is not looked at: UebernimmWechsel leaves the substitutions alone unless
    // the result text is "OK" or "Löschen", and bench tag 0 then spares the redrawing.
    const TWechselErgebnis r = UebernimmWechsel(puffer_, tag, vorlage, d.Eingabe());
    if (r.Bankplatz != 0) ZeigeWechsel();
}

void DetailAufstellungsEingabe::VerbergeAuswahl() {
    // The window exists from the first pick on; before that there is nothing to hide.
    if (auswahl_ != nullptr) auswahl_->hide();
}
