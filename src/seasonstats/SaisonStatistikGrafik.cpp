/*
 * Turns a club's match list into one bar chart held in two forms, `modell_` for the screen and
 * `daten_` for the printout. Setze keeps a pointer to the list, not a copy, so the list must
 * outlive this object. ZeigeBilanz rebuilds both forms from that list, at the start and after
 * every switch of the balance.
 */
#include "seasonstats/SaisonStatistikGrafik.h"

#include "seasonstats/SaisonZuschauerMannschaft.h"

void SaisonStatistikGrafik::Setze(const SaisonZuschauerMannschaft& liste, int anzahlSpieltage, const QString& verein) {
    liste_ = &liste;
    verein_ = verein;
    anzahlSpieltage_ = anzahlSpieltage;
    mitRunden_ = liste.MitRunden();
    // A club without any matches gets the home balance, which then has no bars.
    bilanzart_ = liste.Heimspiele() == 0 && liste.Auswaertsspiele() > 0 ? Auswaertsbilanz() : Heimbilanz();
    ZeigeBilanz();
}

bool SaisonStatistikGrafik::BilanzKnopfSichtbar() const {
    return liste_ && liste_->Heimspiele() > 0 && liste_->Auswaertsspiele() > 0;
}

QString SaisonStatistikGrafik::BilanzKnopfText() const {
    return bilanzart_ == Heimbilanz() ? QStringLiteral("&Auswärtsb.") : QStringLiteral("&Heimbilanz");
}

void SaisonStatistikGrafik::WechsleBilanz() {
    bilanzart_ = bilanzart_ == Heimbilanz() ? Auswaertsbilanz() : Heimbilanz();
    ZeigeBilanz();
}

void SaisonStatistikGrafik::ZeigeBilanz() {
    // Whole-number division: 34 matchdays give 17 points to a page, 38 give 19.
    punkteProSeite_ = mitRunden_ ? 16 : anzahlSpieltage_ / 2;
    const bool heim = bilanzart_ == Heimbilanz();
    daten_ = TVereinsGrafikDaten{};
    daten_.Titelzeile1 = verein_;
    daten_.Titelzeile2 = heim ? QStringLiteral("Anzahl Zuschauer bei Heimspielen")
                              : QStringLiteral("Anzahl Zuschauer bei Auswärtsspielen");
    daten_.AchseLinks = QStringLiteral("Zuschauer");
    daten_.PunkteProSeite = punkteProSeite_;
    // The rows are those drawn: a club with more matches of a kind than a page holds gets
    // further pages rather than rows beyond the chart.
    daten_.Zeilen.emplace_back();

    modell_.Leere();
    modell_.Titel = {daten_.Titelzeile1, daten_.Titelzeile2};
    modell_.AchseLinks = daten_.AchseLinks;
    modell_.AchseUnten = QStringLiteral("Spieltage");
    modell_.PunkteProSeite = punkteProSeite_;
    ModellReihe& reihe = modell_.Reihe(1);
    reihe.Aktiv = true;
    reihe.Farbe = Qt::red;
    reihe.Pfeillaenge = 20;
    if (!liste_) return;
    for (const TVereinSpielZeile& z : liste_->Zeilen()) {
        if (heim ? !z.Heim : !z.Gast) continue;
        // The cut to three characters removes the point behind a round's two-digit matchday: 25
        // becomes "25A." and then "25A", while "7." and "34." stay whole.
        const QString beschriftung =
            (QString::number(z.Spieltag) + (z.Runde ? QStringLiteral("A.") : QStringLiteral("."))).left(3);
        const auto wert = static_cast<std::int32_t>(z.Zuschauer);
        reihe.Hinzu(beschriftung, wert, Qt::red);
        // Both forms get the same bar here. `Zeilen` already holds an empty first entry, so the
        // first match stands at index 1.
        daten_.Zeilen.push_back({.Beschriftung = beschriftung, .Wert1 = wert, .Farbe1 = QColor(Qt::red)});
    }
}
