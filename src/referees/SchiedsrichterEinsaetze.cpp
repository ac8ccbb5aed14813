#include "referees/SchiedsrichterEinsaetze.h"

#include <array>
#include <span>

#include "core/Cp1252.h"
#include "core/LigaAuswahl.h"
#include "core/ListenSaison.h"
#include "core/Pfade.h"
#include "core/PersonenLookups.h"
#include "core/RelegationsDatei.h"
#include "core/Saisondatei.h"
#include "core/TLigaControl.h"
#include "core/TextRoutinen.h"
#include "core/ZPfad.h"

std::uint8_t SchiedsrichterRolle(std::uint16_t nummer) {
    if (nummer == 0) return 0;
    const TSchiedsrichterDaten& team = SpielSchiedsrichter.Schiedsrichter;
    if (team.Schiedsrichter == nummer) return EinsatzSchiedsrichter;
    if (team.Assistent1 == nummer || team.Assistent2 == nummer) return EinsatzAssistent;
    if (team.VierterOffizieller == nummer) return EinsatzVierter;
    return 0;
}

QString Zahlfeld(std::int64_t wert, const QString& null, std::initializer_list<int> leerzeichen) {
    return wert == 0 ? null : NachStellenEingerueckt(wert, leerzeichen);
}

QString SortierDatum(const PString<8>& datum) {
    const QString d = datum.q();
    if (d.isEmpty()) return {};
    return d.mid(4, 4) + d.mid(2, 2) + d.left(2);
}

VereinsKartenDerSaison::VereinsKartenDerSaison() {
    const TLigaControl& lc = LigaControl;
    if (!SaisonDateiVorhanden(lc.DatenPfad, lc.Saison.sv(), Saisondateiart::Verwarnungsdatei, lc.LigaExt.sv())) return;
    datei_ = std::make_unique<TVerwarnungenVerein>(lc.Saison.sv(), lc.LigaExt.sv(), lc.DatenPfad);
}

TVerwarnungsSummen VereinsKartenDerSaison::Summen(std::uint16_t spielNummer) const {
    TVerwarnungsSummen summen{0, 0, 0};
    if (datei_) datei_->Summen(spielNummer, summen.Gelb, summen.GelbRot, summen.Rot);
    return summen;
}

TVereinsVerwarnung VereinsKartenDerSaison::ErsterEintrag(std::uint16_t spielNummer) const {
    TVereinsVerwarnung satz{};
    if (datei_) datei_->SucheSpiel(spielNummer, satz);
    return satz;
}

std::vector<TRelegationsHauptsatz> RelegationsspieleDerSaison() { return RelegationsHauptsaetzeLesen(); }

bool LadeRelegationsspielDetails(std::uint16_t spielNummer, TRelegationsHauptsatz* haupt) {
    ClearSpielDetails();
    DetailAnzahlen anzahlen{};
    std::array<TRelegationsHauptsatz, 2> saetze{};
    DetailSatznummern nummern{};
    std::array<std::uint16_t, 2> positionen{};
    RelegationsAbfrage("Detaildaten", spielNummer, anzahlen, saetze, nummern, positionen);
    if (haupt) *haupt = saetze[1];
    return positionen[1] != 0 && anzahlen[5] > 0;
}

TSchiedsrichterJahre SchiedsrichterJahre(const TSchiedsrichter& kopf) {
    const TEinsatzZeitraum zeitraum = SchiedsrichterEinsatzZeitraum(kopf);
    TSchiedsrichterJahre jahre;
    jahre.Von = zeitraum.ErstesJahr;
    if (zeitraum.LetztesJahr == QStringLiteral("0000")) {
        jahre.Bis = QStringLiteral("65535");
    } else {
        jahre.Bis = zeitraum.LetztesJahr;
        jahre.OhneZweijahresSaisonInBis = true;
    }
    return jahre;
}

SchiedsrichterSaisonGang::SchiedsrichterSaisonGang(const TSchiedsrichter& kopf)
    : vorgang_(std::make_unique<pfad::Vorgang>()) {
    const TSchiedsrichterJahre jahre = SchiedsrichterJahre(kopf);
    TLigaSaisonList liste(LigaControl);
    liste.VonJahr = jahre.Von;
    liste.BisJahr = jahre.Bis;
    liste.Suchen(QStringLiteral("*D."));
    for (int k = 1; k <= liste.AnzahlSaisons(); ++k) {
        const TLigaSaisonEintrag e = liste.Eintrag(k);
        if (jahre.OhneZweijahresSaisonInBis && e.Saison.size() == 7 && e.Saison.q().left(4) == jahre.Bis) continue;
        eintraege_.push_back(e);
    }
    if (eintraege_.empty()) vorgang_.reset();
}

SchiedsrichterSaisonGang::~SchiedsrichterSaisonGang() = default;

TLigaSaisonEintrag SchiedsrichterSaisonGang::Eintrag(int k) const {
    if (k < 1 || k > Anzahl()) return {};
    return eintraege_[static_cast<std::size_t>(k - 1)];
}

TSchiedsrichterGangSchritt SchiedsrichterSaisonGang::Naechster() {
    TSchiedsrichterGangSchritt schritt;
    if (Fertig()) return schritt;
    schritt.eintrag = eintraege_[static_cast<std::size_t>(naechster_++)];
    schritt.geladen = LadeListenSaison(schritt.eintrag);
    WaehleLigaNachExt(schritt.eintrag.LigaExt.sv());
    LigaControl.Saison = schritt.eintrag.Saison;
    if (Fertig()) vorgang_.reset();
    return schritt;
}
