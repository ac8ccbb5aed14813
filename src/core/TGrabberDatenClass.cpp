/*
 * Turns the import file of one match into lists of records, sorted by the letter in their first
 * byte. Both constructors end in leseBytes(): one first finds and reads the file, the other is
 * handed the bytes. Each list starts with a zero-filled element, so hole() can answer a wrong
 * index with element 0. File names depend on the league and season held in LigaControl at the time
 * of the call.
 */
#include "core/TGrabberDatenClass.h"

#include <QFile>

#include "core/IoFehler.h"
#include "core/Pfade.h"
#include "core/Programmpfade.h"
#include "core/TLigaControl.h"

namespace {

constexpr std::uint8_t MaxAnzahl = 255;

void zaehle(std::uint8_t& anzahl) {
    if (anzahl < MaxAnzahl) ++anzahl;
}

}  // namespace

QString GrabberMeldungstext(std::uint8_t code) {
    switch (code) {
        case 1: return QStringLiteral("Spieler nicht im Spielerkader gefunden.");
        case 2: return QStringLiteral("Einwechselspieler nicht im Spielerkader gefunden.");
        case 3: return QStringLiteral("Auswechselspieler nicht im Spielerkader gefunden.");
        case 4: return QStringLiteral("Fehlende Minutenangabe bei der Einwechslung.");
        case 5: return QStringLiteral("Zuschauerzahl nicht gefunden.");
        case 6: return QStringLiteral("Spielort nicht gefunden.");
        case 7: return QStringLiteral("Unterschiedliche Trainer.");
        case 8: return QStringLiteral("Unbekannter Schiedsrichter.");
        case 9: return QStringLiteral("Schiedsrichter falsche Funktion (Schiedsrichter / Assistent).");
        case 21: return QStringLiteral("Anzahl Gelber Karten für Spieler ist unterschiedlich.");
        case 23: return QStringLiteral("Fehlende Minutenangabe bei Verwarnung.");
        case 24: return QStringLiteral("Unterschiedliche Anzahl Verwarnungen (Kicker / Weltfussball).");
        case 25: return QStringLiteral("Schiedsrichter ist inaktive.");
        case 26: return QStringLiteral("Unterschied bei der Torart bei Kicker und Weltfussball (Eigentor ?\?).");
        default: return {};
    }
}

ImportDateiBeschaedigt::ImportDateiBeschaedigt(const QString& datei)
    : std::runtime_error(datei.toStdString() + ": damaged import file"), datei_(datei) {}

QString ImportDateiBeschaedigt::meldung() const {
    return QStringLiteral("Die Importdatei ") + datei_ + QStringLiteral(" ist beschädigt und wird nicht übernommen.");
}

QString TGrabberDaten::DateiName(std::uint16_t spielNummer) {
    return QStringLiteral("Spiel_") + LigaControl.Saison.q().left(4) + QLatin1Char('_') + QString::number(spielNummer) +
           QLatin1Char('.') + LigaControl.LigaExt.q();
}

QString TGrabberDaten::Verzeichnis() { return pfad::finde(pfad::mitTrenner(BasisPfad) + QStringLiteral("GrabberDaten")); }

QString TGrabberDaten::ImportDatei(std::uint16_t spielNummer) {
    return pfad::datei(Verzeichnis(), DateiName(spielNummer));
}

TGrabberDaten::TGrabberDaten(std::uint16_t spielNummer)
    : spielNummer_(spielNummer), F_(1), V_(1), C_(1), A_(1), E_(1), T_(1), S_(1) {
    // Verzeichnis() gives a spelling even for a directory that does not exist; this lookup tells
    // the two cases apart.
    const auto verzeichnis = pfad::verzeichnis(pfad::mitTrenner(BasisPfad) + QStringLiteral("GrabberDaten"));
    if (!verzeichnis) return;
    const auto datei = pfad::dateiIn(*verzeichnis, DateiName(spielNummer));
    if (!datei || !pfad::istDatei(*datei)) return;
    // Set before opening, so that the exceptions name the file on disk; Datei() stays empty when
    // nothing was found.
    datei_ = *datei;
    QFile f(datei_);
    if (!f.open(QIODevice::ReadOnly)) throw IoFehler(datei_, f.errorString());
    const QByteArray inhalt = f.readAll();
    // readAll() may return only a part on failure, so the error state is checked before the bytes
    // are split.
    if (f.error() != QFileDevice::NoError) throw IoFehler(datei_, f.errorString());
    leseBytes(inhalt);
}

TGrabberDaten::TGrabberDaten(std::uint16_t spielNummer, const QByteArray& inhalt)
    : spielNummer_(spielNummer), F_(1), V_(1), C_(1), A_(1), E_(1), T_(1), S_(1) {
    leseBytes(inhalt);
}

void TGrabberDaten::leseBytes(const QByteArray& inhalt) {
    // Checked before the first record is taken: 176 bytes give two records, 100 leave a remainder
    // of 12 and throw, an empty file passes. Bytes handed in directly have no path, so the error
    // names the expected file.
    if (inhalt.size() % static_cast<qsizetype>(sizeof(TGrabberSatz)) != 0)
        throw ImportDateiBeschaedigt(datei_.isEmpty() ? DateiName(spielNummer_) : datei_);
    for (qsizetype pos = 0; pos < inhalt.size(); pos += sizeof(TGrabberSatz)) {
        TGrabberSatz satz;
        std::memcpy(static_cast<void*>(&satz), inhalt.constData() + pos, sizeof satz);
        auto anhaengen = [&satz](std::vector<TGrabberSatz>& liste, std::uint8_t& anzahl) {
            // Records of a kind beyond the 255th are dropped, which keeps the list size at count +
            // 1.
            if (anzahl >= MaxAnzahl) return;
            liste.push_back(satz);
            ++anzahl;
        };
        switch (satz.Satzart) {
            case 'A': anhaengen(A_, AnzahlA); break;
            case 'E': anhaengen(E_, AnzahlE); break;
            case 'V': anhaengen(V_, AnzahlV); break;
            case 'T': anhaengen(T_, AnzahlT); break;
            case 'S': anhaengen(S_, AnzahlS); break;
            case 'C': anhaengen(C_, AnzahlC); break;
            case 'F': anhaengen(F_, AnzahlF); break;
            // A later record replaces the earlier one, yet the count still rises up to 255.
            case 'I': I_ = satz; zaehle(AnzahlI); break;
            case 'B': B_ = satz; zaehle(AnzahlB); break;
            default: break;
        }
    }
}

// Element 0 exists because both constructors size the lists to 1. With three records the size is
// 4, so 3 is the last valid index.
TGrabberSatz TGrabberDaten::hole(const std::vector<TGrabberSatz>& liste, int i) {
    if (i < 1 || static_cast<std::size_t>(i) >= liste.size()) return liste[0];
    return liste[static_cast<std::size_t>(i)];
}
