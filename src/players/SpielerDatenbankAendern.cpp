#include "players/SpielerDatenbankAendern.h"

#include <array>
#include <span>
#include <vector>

#include "core/BildLookups.h"
#include "core/Cp1252.h"
#include "core/DatumRoutinen.h"
#include "core/IoFehler.h"
#include "core/LigaBackupSaison.h"
#include "core/Pfade.h"
#include "core/SpielerDatei.h"
#include "core/TLaenderClass.h"
#include "core/TLigaControl.h"
#include "core/TLigaSortClass.h"
#include "core/TMannschaft.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"
#include "players/PersonenBild.h"
#include "players/SpielerNeu.h"

namespace {

const QString KeinBild = QStringLiteral("NONE");
const QString Anzeigemaske = QStringLiteral("TT.MM.JJJJ");

const TLaender& laender() {
    static const TLaender tabelle;
    return tabelle;
}

QString positionsWort(char position) {
    switch (position) {
        case 'T': return QStringLiteral("Tor");
        case 'A': return QStringLiteral("Abwehr");
        case 'M': return QStringLiteral("Mittelfeld");
        case 'S': return QStringLiteral("Sturm");
        default: return QString();
    }
}

int positionsEintrag(char position) {
    switch (position) {
        case 'T': return 1;
        case 'A': return 2;
        case 'M': return 3;
        case 'S': return 4;
        default: return 0;
    }
}

QString knopfDatum(const QString& gespeichert, const QString& maske) {
    const QString datum = gespeichert.trimmed();
    return datum.isEmpty() ? DatumKnopfLeer : DatumUmwandeln(Anzeigemaske, maske, datum);
}

QString gespeichertesDatum(const QString& knopf, const QString& maske) {
    return knopf.isEmpty() || knopf == DatumKnopfLeer ? QString() : DatumUmwandeln(maske, Anzeigemaske, knopf);
}

std::uint16_t zahl(const QString& text) {
    const std::optional<int> n = GanzzahlAusText(text);
    return n && *n > 0 && *n <= 0xFFFF ? static_cast<std::uint16_t>(*n) : 0;
}

std::string suchText(const QString& text) { return cp1252::vonQString(GrossAscii(text)); }

}  // namespace

QString SpielerAendernListenZeile(const TSpieler& s) {
    QString zeile = s.Nachname.q();
    if (!s.Vorname.q().trimmed().isEmpty()) zeile += QStringLiteral(", ") + s.Vorname.q();
    if (!s.Geburtsdatum.q().trimmed().isEmpty())
        zeile += QStringLiteral(", ") + DatumUmwandeln(Anzeigemaske, QStringLiteral("TTMMJJJJ"), s.Geburtsdatum.q());
    const QString verein = s.LetzterVerein != 0 ? VereinsName(s.LetzterVerein) : QString();
    zeile += QStringLiteral(" (") + positionsWort(s.Spielerposition);
    const bool mitPosition = s.Spielerposition != ' ' && s.Spielerposition != '\0';
    if (mitPosition && !verein.isEmpty()) zeile += QStringLiteral(", ");
    zeile += verein + QStringLiteral(")");
    return zeile.left(70);
}

QStringList AendernPositionsEintraege() {
    return {QStringLiteral("  "), QStringLiteral("Tor"), QStringLiteral("Abwehr"), QStringLiteral("Mittelfeld"),
            QStringLiteral("Sturm")};
}

QStringList LetzterVereinEintraege() {
    QStringList namen{QStringLiteral(" ")};
    for (const TMannschaft& m : Mannschaften) {
        if (m.Name.empty()) break;
        namen << m.Name.q();
    }
    return namen;
}

TGewaehlterSpieler WaehleSpieler(const TSpieler& eintrag) {
    TGewaehlterSpieler gewaehlt{eintrag, false};
    TSpieler kopie = eintrag;
    SpielerBilderSetzen(std::span<TSpieler>(&kopie, 1));
    if (kopie.Bild.sv() != eintrag.Bild.sv()) {
        gewaehlt.spieler.Bild = kopie.Bild;
        gewaehlt.bildSeparat = true;
    }
    return gewaehlt;
}

TSpielerAenderung AenderungAusSatz(const TSpieler& s, bool bildSeparat) {
    TSpielerAenderung e;
    e.nachname = s.Nachname.q();
    e.vorname = s.Vorname.q();
    e.neuerName = s.NeuerName.q();
    e.kuenstlername = s.Kuenstlername.q();
    e.imVereinSeit = s.ImVereinSeit.q();
    e.spiele = QString::number(s.KarriereSpiele);
    e.tore = QString::number(s.KarriereTore);
    e.neuerNameAb = knopfDatum(s.NeuerNameAb.q(), QStringLiteral("JJJJMMTT"));
    e.geburtsdatum = knopfDatum(s.Geburtsdatum.q(), QStringLiteral("TTMMJJJJ"));
    if (s.Bild.sv() != "NONE") {
        e.bild = s.Bild.q();
        e.bildSeparat = bildSeparat;
    }
    e.position = positionsEintrag(s.Spielerposition);
    const QString code1 = s.Nationalitaet1.q().trimmed();
    e.nationalitaet1 = laender().NameVonKuerzel(code1.isEmpty() ? QStringLiteral("BRD") : code1);
    e.nationalitaet2 = laender().NameVonKuerzel(s.Nationalitaet2.q().trimmed());
    e.letzterVerein = s.LetzterVerein != 0 ? VereinsName(s.LetzterVerein).left(30) : QString();
    return e;
}

TAendernPruefung PruefeAenderung(const TSpielerAenderung& e) {
    using F = AendernFeld;
    if (!IstNichtLeer(e.nachname)) return {false, QStringLiteral("Bitte geben Sie einen Namen ein."), F::Edit2};
    if (!e.neuerNameAb.isEmpty() && e.neuerNameAb != DatumKnopfLeer && !IstNichtLeer(e.neuerName))
        return {false, QStringLiteral("Bitte geben Sie einen neuen Namen ein."), F::Edit4};
    if (IstNichtLeer(e.nationalitaet1) && e.nationalitaet1 == e.nationalitaet2)
        return {false, QStringLiteral("Die 1. und 2. Nationalität kann nicht identisch sein."), F::ComboBox1};
    const QString bild = e.bild.toUpper().left(20);
    if (bild.contains(QStringLiteral(".BMP")) || bild.contains(QStringLiteral(".JPG")))
        return {false, QStringLiteral("Bitte das \"Spielerbild\" ohne die Datei Erweiterung angegeben."), F::Edit6};
    if (!e.bild.isEmpty() && !IstEinfacherDateiname(e.bild)) return {false, BildnameUngueltigText(), F::Edit6};
    if (!e.imVereinSeit.isEmpty() && !SaisonGueltig(e.imVereinSeit))
        return {false, QStringLiteral("Fehlerhafte Eingabe von \"Im Verein ab Saison\"."), F::Edit7};
    return {};
}

bool NameSchonVergeben(std::uint16_t nummer, const TSpielerAenderung& e) {
    std::vector<TSpieler> gesichert(MaxSaisonSpieler + 1);
    SichereSaisonSpieler(gesichert, MaxSaisonSpieler);
    std::uint16_t anzahl = 0;
    bool vergeben = false;
    try {
        SucheSpieler(suchText(e.nachname), suchText(e.vorname),
                     cp1252::vonQString(gespeichertesDatum(e.geburtsdatum, QStringLiteral("TTMMJJJJ"))), 'N', anzahl);
        bool selbst = false;
        for (std::size_t i = 1; i <= anzahl && i <= MaxSaisonSpieler; ++i) selbst = selbst || SaisonSpieler[i].SpielerNummer == nummer;
        vergeben = anzahl > 0 && !selbst;
    } catch (...) {
        StelleSaisonSpielerWiederHer(gesichert, MaxSaisonSpieler);
        throw;
    }
    StelleSaisonSpielerWiederHer(gesichert, MaxSaisonSpieler);
    return vergeben;
}

TSpieler BaueGeaendertenSatz(const TSpieler& gespeichert, const TSpielerAenderung& e) {
    TSpieler s = gespeichert;
    s.SpielerStatus = 'A';
    s.Nachname.setQ(e.nachname.left(25));
    s.Vorname.setQ(e.vorname.left(20));
    s.NeuerName.setQ(e.neuerName.left(25));
    s.Kuenstlername.setQ(e.kuenstlername.left(20));
    const QString verein = e.letzterVerein.trimmed();
    s.LetzterVerein = verein.isEmpty() ? 0 : VereinsNummerVonName(verein);
    s.ImVereinSeit.setQ(e.imVereinSeit.left(7));
    s.NeuerNameAb.setQ(gespeichertesDatum(e.neuerNameAb, QStringLiteral("JJJJMMTT")));
    s.Nationalitaet1.setQ(laender().KuerzelVonName(e.nationalitaet1));
    s.Nationalitaet2.setQ(laender().KuerzelVonName(e.nationalitaet2));
    s.Bild.setQ(e.bild.isEmpty() || e.bildSeparat ? KeinBild : e.bild.left(20));
    s.KarriereSpiele = zahl(e.spiele);
    s.KarriereTore = zahl(e.tore);
    s.Geburtsdatum.setQ(gespeichertesDatum(e.geburtsdatum, QStringLiteral("TTMMJJJJ")));
    static const std::array<char, 5> buchstaben{' ', 'T', 'A', 'M', 'S'};
    s.Spielerposition = e.position >= 0 && e.position <= 4 ? buchstaben[static_cast<std::size_t>(e.position)] : ' ';
    return s;
}

TAenderungsErgebnis SpeichereSpielerAenderung(std::size_t auswahl, const TSpielerAenderung& e, bool bildSeparat) {
    if (auswahl < 1 || auswahl > MaxSaisonSpieler) return {};
    const TSpieler gespeichert = SaisonSpieler[auswahl];
    const std::uint16_t nummer = gespeichert.SpielerNummer;
    if (NameSchonVergeben(nummer, e)) return {};
    GespeichertOderFehler(pfad::verzeichnis(LigaControl.StammPfad).has_value(), LigaControl.StammPfad);

    SpielerPuffer = BaueGeaendertenSatz(gespeichert, e);
    SchreibeSpieler("Update");
    SaisonSpieler[auswahl] = SpielerPuffer;
    AktualisiereBildReferenz(Personenart::Spieler, nummer, e.bildSeparat, e.bild, bildSeparat);

    SortiereSaisonSpieler('N');
    TAenderungsErgebnis ergebnis{true, -1};
    for (std::size_t i = 1; i <= MaxSaisonSpieler && SaisonSpieler[i].SpielerNummer != 0; ++i) {
        if (SaisonSpieler[i].SpielerNummer == nummer) {
            ergebnis.zeile = static_cast<int>(i) - 1;
            break;
        }
    }
    return ergebnis;
}
