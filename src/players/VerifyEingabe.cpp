/*
 * Works out the texts, candidate list, button choice and decision of the duplicate dialog without
 * touching a widget. A caller sets the mode and names and loads candidates, and the text methods
 * then derive their strings from that stored state on each call. The person being handled passes
 * through the shared SpielerPuffer: modes 3 and 4 read it for the heading, and taking a candidate
 * overwrites it. The decision starts open, is set by one of the take-over methods, and becomes a
 * cancel in Schliessen if it is still open.
 */
#include "players/VerifyEingabe.h"

#include <algorithm>

#include "core/Bytes.h"
#include "core/DatumRoutinen.h"
#include "core/PersonenLookups.h"
#include "core/VereinsLookups.h"
#include "players/KaderEintraege.h"

namespace {

const QString ImmerSpaeter = QStringLiteral("99999999");

// Converts the stored digits to the display form, target format first: "05031990" becomes
// "05.03.1990". An empty result tells the callers to leave out the separator too.
QString anzeigeDatum(const TSpieler& s) {
    const QString datum = s.Geburtsdatum.q().trimmed();
    return datum.isEmpty() ? QString() : DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("TTMMJJJJ"), datum);
}

// The name with first name as it reads once a later name applies, and " " + the birth date.
QString personenZeile(const TSpieler& s, int laenge) {
    QString zeile = SpielerAnzeigeName(s, true, ImmerSpaeter).left(laenge);
    const QString datum = anzeigeDatum(s);
    // The second cut covers name and date together, so a long name shortens the date: with laenge
    // 75 and a name of 70 characters, only 4 characters of the date remain.
    if (!datum.isEmpty()) zeile = (zeile + QStringLiteral(" ") + datum).left(laenge);
    return zeile;
}

}  // namespace

void TVerifyEingabeLogik::SetzeLigaName(const QString& name) { ligaName_ = name.left(40); }

void TVerifyEingabeLogik::SetzeAndereLigaName(const QString& name) { andereLigaName_ = name.left(40); }

void TVerifyEingabeLogik::SetzeNamenText(const QString& text) { namenText_ = text.left(75); }

void TVerifyEingabeLogik::SetzeSpieler(const TSpieler& spieler) { namenText_ = personenZeile(spieler, 75); }

void TVerifyEingabeLogik::LadeSpielerListe(std::span<const TSpieler> liste) {
    // The copy is complete before the first push_back, so a span that views kandidaten_ itself
    // stays readable when the vector reallocates.
    const std::vector<TSpieler> kopie(liste.begin(), liste.end());
    for (const TSpieler& s : kopie) {
        if (s.SpielerNummer == 0) break;
        // Candidates are appended and the old ones are not cleared, so a second load on the same
        // object extends the list.
        kandidaten_.push_back(s);
    }
}

void TVerifyEingabeLogik::LadeTrainerListe(std::span<const TTrainer> liste, std::size_t anzahl) {
    // Element 0 is unused, so the last valid index is size - 1: with anzahl 10 and 6 elements the
    // loop ends at 5. The empty case is tested first because size() - 1 would wrap to a huge
    // value.
    const std::size_t letzter = std::min(anzahl, liste.empty() ? 0 : liste.size() - 1);
    for (std::size_t i = 1; i <= letzter; ++i) {
        const TTrainer& t = liste[i];
        if (t.TrainerNummer == 0) break;
        TSpieler s;
        nullen(s);
        // Blank status and position mean "none"; KandidatenZeile treats a blank position as
        // missing.
        s.SpielerStatus = ' ';
        s.Spielerposition = ' ';
        s.SpielerNummer = t.TrainerNummer;
        s.Nachname.set(t.Nachname.sv());
        s.Vorname.set(t.Vorname.sv());
        s.Geburtsdatum.set(t.Geburtsdatum.sv());
        kandidaten_.push_back(s);
    }
}

QString TVerifyEingabeLogik::HinweisText() const {
    switch (modus_) {
        case 1:
            // The carriage returns in this text are line breaks that the window converts before
            // showing it.
            return QStringLiteral(
                "Der von Ihnen eingegebene Spieler ist bereits in der Datenbank vorhanden, bzw. ein Spieler mit einem "
                "ähnlichen Namen wurde gefunden.\r\rSie können nun den vorhanden Spieler aus der Liste, oder Ihre "
                "Eingabe, übernehmen.");
        case 2:
            return QStringLiteral("Der von Ihnen ausgewählte Spieler, ist bereits in der Datenbank der ") + ligaName_ +
                   QStringLiteral(" vorhanden. Bitte wählen Sie aus, ob der ") +
                   QStringLiteral("Spieler aus der anderen Liga transferiert werden soll.");
        case 3:
        case 4:
            return QStringLiteral("Der von Ihnen ausgewählte Spieler, ist bereits in der Datenbank der ") + ligaName_ +
                   QStringLiteral(" vorhanden. Bitte wählen Sie aus, aus") + QString(7, u' ') +
                   QStringLiteral("welcher Liga der Spieler übernommen werden soll.");
        case 5:
            return QStringLiteral(
                "Der von Ihnen eingegebene Trainer, ist bereits in der Datenbank vorhanden, bzw. ein Trainer mit einem "
                "gleichen Namen wurde gefunden. Sie haben nun die Möglichkeit Ihre Eingabe zu übernehmen oder "
                "abbrechen.");
        default:
            return QString();
    }
}

QString TVerifyEingabeLogik::UeberschriftText() const {
    switch (modus_) {
        case 1: return QStringLiteral("Spieler für ") + namenText_ + QStringLiteral(" auswählen.");
        case 2: return namenText_;
        case 3:
        case 4: {
            // SpielerPuffer must already hold the other league's player here. After
            // UebernehmeAuswahl it holds the chosen candidate, and this line would name him
            // instead.
            QString zeile = SpielerAnzeigeName(SpielerPuffer, true, ImmerSpaeter);
            const QString datum = anzeigeDatum(SpielerPuffer);
            if (!datum.isEmpty()) zeile += QStringLiteral(" ") + datum;
            return zeile;
        }
        case 5: return QStringLiteral("Gefunden Trainer in der Datenbank !");
        default: return QString();
    }
}

QString TVerifyEingabeLogik::KandidatenZeile(const TSpieler& spieler) const {
    QString zeile = SpielerAnzeigeName(spieler, true, ImmerSpaeter);
    const QString datum = anzeigeDatum(spieler);
    if (!datum.isEmpty()) zeile += QStringLiteral(", ") + datum;
    const char position = spieler.Spielerposition;
    const bool mitPosition = position != ' ' && position != '\0';
    // Coaches (mode 5) get no bracket, nor does a player with neither position nor last club. With
    // both, the line ends in the form " (position, club)".
    if (modus_ != 5 && (mitPosition || spieler.LetzterVerein != 0)) {
        zeile += QStringLiteral(" (") + PositionsWort(position);
        if (spieler.LetzterVerein != 0) {
            if (mitPosition) zeile += QStringLiteral(", ");
            // In mode 2 the club number is resolved within the league named by ligaName_, so that
            // name must be set before the lines are built.
            zeile += modus_ == 2 ? VereinsNameInLiga(spieler.LetzterVerein, cp1252::vonQString(ligaName_))
                                 : VereinsName(spieler.LetzterVerein);
        }
        zeile += QStringLiteral(")");
    }
    return zeile.left(MaxZeilenLaenge);
}

// Line i belongs to kandidaten_[i]. UebernehmeAuswahl relies on this, so sorting or filtering here
// would make it take the wrong person.
std::vector<QString> TVerifyEingabeLogik::Zeilen() const {
    std::vector<QString> zeilen;
    zeilen.reserve(kandidaten_.size());
    for (const TSpieler& s : kandidaten_) zeilen.push_back(KandidatenZeile(s));
    return zeilen;
}

TVerifyEingabeLogik::Schaltflaechen TVerifyEingabeLogik::OrdneSchaltflaechen() const {
    Schaltflaechen k;
    k.titel = QStringLiteral("Spielerauswahl");
    switch (modus_) {
        case 1:
        case 2:
            k.liste = true;
            k.eingabe = true;
            break;
        case 3:
        case 4:
            k.gefunden = true;
            k.uebernehme = true;
            k.gefundenText = QStringLiteral("&Ersetze Spieler mit dem Spieler aus ") + ligaName_;
            k.uebernehmeText = QStringLiteral("Übernehme &Spieler aus der ") + andereLigaName_;
            break;
        case 5:
            // Mode 5 shows the coaches found but offers no button to take one over: the user
            // stores the entry or cancels.
            k.eingabe = true;
            k.titel = QStringLiteral("Trainerauswahl");
            break;
        // An unset mode leaves only the cancel button, which is on by default in the struct.
        default:
            break;
    }
    return k;
}

bool TVerifyEingabeLogik::UebernehmeAuswahl(int zeile) {
    // The lower bound is tested while the row is still signed; cast to size_t, -1 would become a
    // huge index.
    if (zeile < 0 || zeile >= static_cast<int>(kandidaten_.size())) return false;
    SpielerPuffer = kandidaten_[static_cast<std::size_t>(zeile)];
    // Status and in-club-since are changed in the buffer only; the candidate in the list keeps its
    // loaded values.
    SpielerPuffer.SpielerStatus = 'A';
    SpielerPuffer.ImVereinSeit.clear();
    ergebnis_ = ErgebnisGefunden;
    return true;
}

QString TVerifyEingabeLogik::KeineAuswahlText() { return QStringLiteral("Bitte einen Spieler aus der Liste auswählen."); }

void TVerifyEingabeLogik::Schliessen() {
    // Accepting the dialog also comes through here, so a decision already taken must be left
    // alone.
    if (ergebnis_ == ErgebnisOffen) ergebnis_ = ErgebnisAbbruch;
}
