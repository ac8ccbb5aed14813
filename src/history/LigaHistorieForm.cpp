/*
 * Joins the history windows to the logic in LigaHistorie. The base class handles the jump from a
 * table row to that season's own view; the template passes the computed rows, totals and error
 * text to the widgets. BerechneStatistik fills statistik_, and FuelleTabelle then sorts and shows
 * those rows, taking the order from the radio group. The concrete windows add only an object name,
 * a count of visible rows and the command of their season view.
 */
#include "history/LigaHistorieForm.h"

#include <QSignalBlocker>

#include "core/IoFehler.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "platform/RadioGruppe.h"
#include "platform/Report.h"
#include "shell/BefehlsRegister.h"
#include "shell/SelectLigaForm.h"

TLigaHistorieAnsicht::TLigaHistorieAnsicht(Aufbau aufbau, Befehl saisonBefehl, char dateiart, HistorieArt art,
                                           QWidget* eltern)
    : THistorieAnsicht(std::move(aufbau), art, eltern), saisonBefehl_(saisonBefehl), dateiart_(dateiart) {}

bool TLigaHistorieAnsicht::SaisonDienstDa() const { return Befehlsregister().hat(saisonBefehl_); }

void TLigaHistorieAnsicht::SaisonInfoButtonClick() {
    const int k = Grid()->Row();
    // Grid rows count from 1, so with three seasons rows 1 to 3 pass. The command is tested before
    // anything is loaded, so a missing view leaves the season in memory as it was.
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
        // Without a matching entry gewaehlt keeps its initial blank season, so this one test
        // covers an empty list and an entry with a blank season.
        if (gewaehlt.Saison.q().trimmed().isEmpty()) {
            meldung::fehler(SaisonNichtGefundenText());
            return;
        }
        // The season must be in memory before its view opens. If loading throws, the view stays
        // closed and the message box below appears.
        LadeSaisonInfo(gewaehlt);
        Befehlsregister().oeffne(saisonBefehl_, this);
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
}

template <typename Zeile>
LigaHistorieFenster<Zeile>::LigaHistorieFenster(const QString& objektName, int sichtbareZeilen, Befehl saisonBefehl,
                                                QWidget* eltern)
    : TLigaHistorieAnsicht(AufbauVon<LigaHistorie<Zeile>>(objektName, sichtbareZeilen, Zeitplan::Verzoegert),
                           saisonBefehl, LigaHistorie<Zeile>::Dateiart(), LigaHistorie<Zeile>::Art, eltern) {}

template <typename Zeile>
void LigaHistorieFenster<Zeile>::BerechneStatistik(const Fortschritt& fortschritt) {
    statistik_.BerechneStatistik(fortschritt);
    // The computation leaves the rows ordered by item 1, so the choice goes back to index 0 to
    // match. Its signals are held back meanwhile, so that setting it does not count as a user's
    // choice.
    const QSignalBlocker still(Sortierung());
    Sortierung()->SetItemIndex(0);
}

template <typename Zeile>
void LigaHistorieFenster<Zeile>::FuelleTabelle() {
    // The group counts from 0 and the sort items from 1: index 2 sorts by item 3.
    statistik_.Sortiere(Sortierung()->ItemIndex() + 1);
    if constexpr (!IstZuschauerHistorie<Zeile>) {
        if constexpr (!std::is_same_v<Zeile, TLigaKartenZeile>) Summen()->SetzeUeberschrift(statistik_.ZeigeGesamtwerte());
        Summen()->Setze(statistik_.Summen());
    }
    ZeigeHistorie(statistik_);
    MeldeFehlerEinmal(statistik_.Fehler());
}

// The template's members are defined in this source file, so each row type needs its instantiation
// here; a further window type without one would not link.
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
