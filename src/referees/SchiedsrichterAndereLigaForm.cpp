/*
 * Adapts the general take-over window to referees: the constructor hands the base class its texts
 * and callbacks, and the overrides supply search, lookup, info and saving. Suche fills the left
 * list from suche_, and GefundenePerson maps a row of it back to a record of the same search. What
 * has been collected in the take-over list is turned into a plan and written by
 * SchreibeUebernahme.
 */
#include "referees/SchiedsrichterAndereLigaForm.h"

#include <QListWidget>
#include <QMimeData>
#include <QPushButton>

#include "core/LigaAuswahl.h"
#include "platform/Meldungen.h"
#include "players/KaderZiehListen.h"
#include "referees/SchiedsrichterSuchliste.h"
#include "shell/BefehlsRegister.h"

namespace {

constexpr int HilfeKontext = 3010;

}  // namespace

TSchiedsrichterAndereLiga::TSchiedsrichterAndereLiga(QWidget* eltern)
    : TAndereLigaUebernahmeMit(
          eltern, {.objektName = QStringLiteral("SchiedsrichterAndereLiga"),
                   .titel = QStringLiteral("Schiedsrichter aus einer anderen Liga übernehmen"),
                   .kopf = {.textName = QStringLiteral("Label1")},
                   .suchLaenge = 30,
                   .listenBreite = 50,
                   .datenbankText = QStringLiteral("Schiedsrichter Datenbank der\n"),
                   .infoText = QStringLiteral("Schiedsr. &Info"),
                   .infoName = QStringLiteral("SchiriInfoButton"),
                   .hilfeKontext = HilfeKontext,
                   .quellKontext =
                       [](const TLiga& liga) {
                           // The league has to be selected first, so that LigaControl describes
                           // the chosen league when it is returned as the source.
                           WaehleLiga(liga.LigaName.sv());
                           return LigaControl;
                       },
                   .zweimalText =
                       [](const QString& zeile) {
                           return QStringLiteral("Der Schiedsrichter ") + zeile +
                                  QStringLiteral("\rkann nicht zweimal ausgewählt werden.");
                       },
                   .entferntText =
                       [](const QString& zeile) {
                           return QStringLiteral("Der Schiedsrichter ") + zeile +
                                  QStringLiteral("\rwurde aus der Übernahmeliste entfernt !");
                       }}) {
    // The lists and the delete button belong to the base class, which is fully constructed by the
    // time this body runs.
    VerbindeZiehen(new KaderZiehListen(liste1_, liste2_, loeschen_, this));
}

TSchiedsrichterAndereLiga::~TSchiedsrichterAndereLiga() = default;

std::unique_ptr<QMimeData> TSchiedsrichterAndereLiga::ZiehDaten(const QString& quelle) {
    return std::unique_ptr<QMimeData>(KaderZiehListen::ZiehDaten(quelle));
}

void TSchiedsrichterAndereLiga::Suche(const QString& text) {
    const SchiedsrichterNamenssuche::Schritt schritt = ZeigeSchiedsrichterSuche(suche_, text, liste1_, [this] {
        QStringList zeilen;
        // Element returns 0 past the last hit, which ends the loop; index 0 of Liste() is
        // therefore never shown. If Element gives 4, 7 and 0 for rows 0 to 2, two lines result.
        for (int z = 0;; ++z) {
            const int element = suche_.Element(z);
            if (element == 0) break;
            zeilen << UebernahmeZeile(suche_.Liste()[static_cast<std::size_t>(element)]);
        }
        return zeilen;
    });
    // The button needs both a usable hit and a registered info command.
    info_->setEnabled(schritt.knopfAktiv && Befehlsregister().hatSchiedsrichterInfo());
}

// Returns a pointer into the list of suche_, not a copy, so it must not be kept across a new
// search or LeereSuche. A negative row, meaning no selection, gives nullptr just like a row
// without a hit.
const TSchiedsrichter* TSchiedsrichterAndereLiga::GefundenePerson(int zeile) const {
    const int element = zeile < 0 ? 0 : suche_.Element(zeile);
    return element == 0 ? nullptr : &suche_.Liste()[static_cast<std::size_t>(element)];
}

void TSchiedsrichterAndereLiga::LeereSuche() {
    suche_ = SchiedsrichterNamenssuche(SchiedsrichterNamenssuche::Abfrage::Name);
}

void TSchiedsrichterAndereLiga::ZeigeInfo(const TSchiedsrichter& schiedsrichter) {
    // Number 0 stands for no referee, so there is nothing to open.
    if (schiedsrichter.SchiedsrichterNummer == 0) return;
    MitVereinenDerLiga([&] { Befehlsregister().oeffneSchiedsrichterInfo(this, {schiedsrichter.SchiedsrichterNummer}); });
}

void TSchiedsrichterAndereLiga::SchreibeUebernahme() {
    const TSchiriUebernahme plan = PlaneUebernahme(Uebernahmeliste().Eintraege(), Ziel(), Quelle());
    // Duplicates are reported before anything is written.
    for (const QString& text : plan.Duplikate) meldung::information(text);
    // The leading :: is needed: inside the class the plain name finds this method, which takes no
    // plan.
    if (::SchreibeUebernahme(plan)) {
        meldung::information(QStringLiteral("Die neuen Schiedsrichter wurde in die \rSchiedsrichter Datenbank aufgenommen."));
    }
}
