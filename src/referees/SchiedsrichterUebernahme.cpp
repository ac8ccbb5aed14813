/*
 * Collects referees chosen from another league and turns them into new records for the own
 * league's referee file. PlaneUebernahme reads both files and builds the records in memory with
 * their final numbers; SchreibeUebernahme then hands them over in one call, so an exception while
 * planning leaves the own file as it was. Both work through the global LigaControl, which a
 * finished plan leaves on the own league, where writing needs it. The numbers fit only while
 * nothing else is appended to the own file between the two calls.
 */
#include "referees/SchiedsrichterUebernahme.h"

#include <limits>

#include "core/IoFehler.h"
#include "core/PersonenLookups.h"
#include "core/Pfade.h"
#include "core/SchiedsrichterDatei.h"
#include "core/TextRoutinen.h"

namespace {

const QString Ewig = QStringLiteral("99999999");

// Makes a context current for a step and the own one current again on every way out.
class KontextSchritt {
public:
    // Keeps a reference to `danach`, not a copy: that context must outlive the guard and must not
    // be LigaControl itself, which this constructor overwrites.
    KontextSchritt(const TLigaControl& schritt, const TLigaControl& danach) : danach_(danach) { LigaControl = schritt; }
    ~KontextSchritt() { LigaControl = danach_; }
    KontextSchritt(const KontextSchritt&) = delete;
    KontextSchritt& operator=(const KontextSchritt&) = delete;

private:
    const TLigaControl& danach_;
};

// Counts up first and returns the new number, so 120 gives 121. At 65535 it throws, since wrapping
// round would give 0, which in Folgesatz means "no continuation".
std::uint16_t weiter(std::uint16_t& nummer) {
    if (nummer == std::numeric_limits<std::uint16_t>::max()) {
        throw IoFehler(LigaControl.StammPfad, QStringLiteral("Die Schiedsrichterdatei hat keinen Platz für einen "
                                                             "weiteren Satz. Es wurde nichts geschrieben."));
    }
    return ++nummer;
}

}  // namespace

QString UebernahmeZeile(const TSchiedsrichter& s) {
    return SchiedsrichterVollName(s, Ewig) +
           (s.SchiedsrichterFunktion == 'L' ? QStringLiteral(" - (Assistent)") : QStringLiteral(" - (Schiedsr.)"));
}

// Compares the referee number alone, so one person held under two numbers can be in the list
// twice; PlaneUebernahme sorts that out.
bool SchiedsrichterUebernahmeListe::Fuege(const TSchiedsrichter& s) {
    for (std::size_t i = 1; i < eintraege_.size(); ++i) {
        if (eintraege_[i].SchiedsrichterNummer == s.SchiedsrichterNummer) return false;
    }
    eintraege_.push_back(s);
    SortiereSchiedsrichterNachName(eintraege_, eintraege_.size() - 1);
    return true;
}

bool SchiedsrichterUebernahmeListe::Entferne(int zeile) {
    if (zeile < 0 || zeile >= Anzahl()) return false;
    // The last entry takes the place of the removed one, then the list is sorted again.
    eintraege_[static_cast<std::size_t>(zeile) + 1] = eintraege_.back();
    eintraege_.pop_back();
    SortiereSchiedsrichterNachName(eintraege_, eintraege_.size() - 1);
    return true;
}

QStringList SchiedsrichterUebernahmeListe::Zeilen() const {
    QStringList zeilen;
    for (std::size_t i = 1; i < eintraege_.size(); ++i) zeilen << UebernahmeZeile(eintraege_[i]);
    return zeilen;
}

QString DuplikatText(const TSchiedsrichter& vorhanden, const QString& eigeneLiga) {
    return QStringLiteral("Der Schiedsrichter ") + SchiedsrichterVollName(vorhanden, Ewig) +
           QStringLiteral("\rist bereits in der Schiedsrichter Datenbank der\r") + eigeneLiga +
           QStringLiteral(" vorhanden.");
}

TSchiriUebernahme PlaneUebernahme(std::span<const TSchiedsrichter> eintraege, const TLigaControl& eigene,
                                  const TLigaControl& andere) {
    LigaControl = eigene;
    TSchiriUebernahme plan;
    std::vector<TSchiedsrichter> eigeneListe(1);
    std::uint16_t n = 0;
    SchiedsrichterAbfrage(QString(), "Anzahl", n, eigeneListe);
    // One place per counted record behind the unused element 0, as the name search below fills
    // this list. With 120 records the first new one gets number 121.
    eigeneListe.resize(static_cast<std::size_t>(n) + 1);
    std::uint16_t naechste = n;

    for (std::size_t e = 1; e < eintraege.size(); ++e) {
        const TSchiedsrichter& eintrag = eintraege[e];
        ClearSchiedsrichterListe(eigeneListe);
        std::uint16_t gefunden = 0;
        // The upper-cased name only narrows the candidates; gleichePerson decides by name, first
        // name and birth date together.
        SchiedsrichterAbfrage(GrossAscii(eintrag.Name.q()), "SearchName", gefunden, eigeneListe);
        const auto gleichePerson = [&eintrag](const TSchiedsrichter& v) {
            return v.Name == eintrag.Name && v.Vorname == eintrag.Vorname && v.Geburtsdatum == eintrag.Geburtsdatum;
        };
        bool doppelt = false;
        for (std::size_t f = 1; f <= gefunden; ++f) {
            const TSchiedsrichter& v = eigeneListe[f];
            if (gleichePerson(v)) {
                plan.Duplikate << DuplikatText(v, eigene.LigaName.q());
                doppelt = true;
            }
        }
        // The other league may hold one person under two numbers, and both may be chosen: the
        // referee this take-over already writes counts as present too.
        for (std::size_t f = 1; f < plan.Neu.size(); ++f) {
            const TSchiedsrichter& v = plan.Neu[f];
            // Continuation records, known by a Hauptsatz other than 0, carry no name and are
            // passed over.
            if (v.Hauptsatz == 0 && gleichePerson(v)) {
                plan.Duplikate << DuplikatText(v, eigene.LigaName.q());
                doppelt = true;
            }
        }
        if (doppelt) continue;

        // Starts empty and copies field by field: the other league's numbers and links would point
        // to the wrong records in the own file.
        TSchiedsrichter kopf{};
        kopf.Satznummer = weiter(naechste);
        kopf.SchiedsrichterNummer = kopf.Satznummer;
        kopf.SchiedsrichterStatus = 'A';
        kopf.SchiedsrichterFunktion = eintrag.SchiedsrichterFunktion;
        kopf.DoktorTitel = eintrag.DoktorTitel;
        kopf.Name = eintrag.Name;
        kopf.Vorname = eintrag.Vorname;
        kopf.Geburtsdatum = eintrag.Geburtsdatum;
        kopf.NeuerName = eintrag.NeuerName;
        kopf.NeuerNameAb = eintrag.NeuerNameAb;
        kopf.Wohnort = eintrag.Wohnort;
        kopf.Verband = eintrag.Verband;
        kopf.Verein = eintrag.Verein;
        kopf.Bild = eintrag.Bild;
        kopf.Bemerkung = eintrag.Bemerkung;
        plan.Neu.push_back(kopf);

        if (eintrag.Folgesatz == 0) continue;
        std::vector<TSchiedsrichter> kette(3);
        std::uint16_t glieder = 0;
        {
            // The continuation lies in the other league's file. The inner block ends the guard at
            // once, so the next turn searches the own file again.
            KontextSchritt schritt(andere, eigene);
            ClearSchiedsrichterListe(kette);
            // Element 0 carries the number to search for, so it is set after the clearing. A
            // continuation arrives as element 2; with fewer than two hits the head stays without
            // one.
            kette[0].SchiedsrichterNummer = eintrag.SchiedsrichterNummer;
            SchiedsrichterAbfrage(QString(), "SearchNummer", glieder, kette);
        }
        if (glieder < 2) continue;
        TSchiedsrichter folge{};
        folge.Satznummer = weiter(naechste);
        folge.SchiedsrichterNummer = kopf.SchiedsrichterNummer;
        folge.Wohnort = kette[2].Wohnort;
        folge.Verband = kette[2].Verband;
        folge.Verein = kette[2].Verein;
        folge.Hauptsatz = kopf.Satznummer;
        // Must come before the push_back, while back() is still the head: head 121 gets Folgesatz
        // 122, and record 122 has Hauptsatz 121.
        plan.Neu.back().Folgesatz = folge.Satznummer;
        plan.Neu.push_back(folge);
    }
    return plan;
}

bool SchreibeUebernahme(const TSchiriUebernahme& plan) {
    if (plan.Neu.size() < 2) return false;
    GespeichertOderFehler(pfad::verzeichnis(LigaControl.StammPfad).has_value(), LigaControl.StammPfad);
    SchreibeSchiedsrichter("Neu", plan.Neu);
    return true;
}
