/*
 * Works on copies of SaisonDaten and Spieltage: the club's matches are annulled and its slot moved
 * there, and the new file contents are built from the copies. The globals take them over only once
 * the transaction has saved every planned file, so a failure before that leaves memory as it was.
 * Reloading the rulings and taking off the statistics come afterwards and cannot undo the
 * withdrawal; if they fail, the result carries an error text although gespeichert is true.
 */
#include "clubs/Rueckzug.h"

#include <QFile>
#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

#include "core/IoFehler.h"
#include "core/KaderDatei.h"
#include "core/OffeneSaisonDatei.h"
#include "core/RecordDatei.h"
#include "core/Saisondatei.h"
#include "core/TKaderEintrag.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TSportgerichtClass.h"

namespace {

// Empty when dateiImVerzeichnis yields no path, which the caller tests before using it.
std::optional<QString> saisonPfad(char art, std::string_view ext) {
    return dateiImVerzeichnis(LigaControl.DatenPfad,
                              cp1252::zuQString(SaisondateinameZumSchreiben(SaisonDaten.Saison.sv(), art, ext)));
}

// A file that cannot be opened throws, so that an empty array is not taken for its old content.
QByteArray leseGanz(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) throw IoFehler(pfad, f.errorString());
    return f.readAll();
}

// The records of `bytes` for which `behalten` holds, in order.
template <typename T, typename F>
QByteArray filtere(const QByteArray& bytes, F behalten) {
    QByteArray neu;
    // The division rounds down, so a remainder shorter than one record is not carried into the
    // result.
    const qsizetype n = bytes.size() / static_cast<qsizetype>(sizeof(T));
    for (qsizetype i = 0; i < n; ++i) {
        T satz;
        std::memcpy(&satz, bytes.constData() + i * static_cast<qsizetype>(sizeof(T)), sizeof(T));
        if (behalten(satz)) haengeAn(neu, satz);
    }
    return neu;
}

QString datumText(const PString<8>& d) {
    // Only a full eight-character date is split: "24081991" becomes "24.08.1991", any other length
    // gives an empty text.
    if (d.size() != 8) return {};
    const QString t = d.q();
    return t.left(2) + u'.' + t.mid(2, 2) + u'.' + t.right(4);
}

// The open season's ruling store reads the rulings file the withdrawal filtered, so that the
// tables and the rulings list no longer apply or show the club's rulings.
void ladeUrteileNeu(RueckzugErgebnis& ergebnis) {
    try {
        Sportgericht.Oeffnen(LigaControl.Saison.sv(), LigaControl.LigaExt.sv(), LigaControl.DatenPfad);
    } catch (const IoFehler& f) {
        // gespeichert stays true here, because the files were saved before this call; only the
        // text reports the failure.
        ergebnis.fehler = f.meldung() +
                          QStringLiteral("\r\rDer Rückzug der Mannschaft ist gespeichert, die Sportgerichtsurteile der "
                                         "Saison konnten aber nicht neu gelesen werden. Bitte öffnen Sie die Saison "
                                         "erneut.");
    }
}

}  // namespace

int AktiverVereinsPlatz(std::uint16_t verein) {
    // Withdrawn clubs sit in the slots behind AnzahlVereine and are not searched, so a club
    // already withdrawn gives 0 and cannot be withdrawn a second time.
    const int n = std::min<int>(SaisonDaten.AnzahlVereine, 24);
    for (int s = 1; s <= n; ++s) {
        if (SaisonDaten.VereinsNummern[s] == verein) return s;
    }
    return 0;
}

RueckzugErgebnis ZieheVereinZurueck(std::uint16_t verein, bool insolvenz, bool statistikLoeschen,
                                    Dateitransaktion::Schreiber schreiber) {
    RueckzugErgebnis ergebnis;
    const int platz = AktiverVereinsPlatz(verein);
    // Number 0 stands for an unused slot, so it is refused even if the search found one.
    if (platz == 0 || verein == 0) {
        ergebnis.fehler = QStringLiteral("Die Mannschaft ist kein aktiver Verein der Saison.");
        return ergebnis;
    }
    const QString nichtGemacht = QStringLiteral("Die Mannschaft wurde nicht aus der Saison gelöscht.");

    // Annul every match of the club, listing the played ones.
    auto spieltage = std::make_unique<decltype(Spieltage)>(Spieltage);
    TSaisonDaten saison = SaisonDaten;
    if ((*spieltage)[1].Spieltagnummer != 0) {
        const int tage = std::min<int>(saison.AnzahlSpieltage, 46);
        const int spiele = std::min<int>(saison.SpieleProSpieltag, 12);
        for (int t = 1; t <= tage; ++t) {
            for (int s = 1; s <= spiele; ++s) {
                TSpielpaarung& p = (*spieltage)[t].Paarungen[s];
                if (p.HeimVerein != verein && p.GastVerein != verein) continue;
                if (p.Spielstatus == 1) {
                    // Gathered before the status is overwritten below, since afterwards a played
                    // match can no longer be told from an unplayed one. The shown date falls back
                    // to the match's own date; the last field keeps the schedule's date even when
                    // it is empty.
                    const QString datum = SpieldatumImSpielplan(static_cast<std::uint8_t>(t), p.Spielnummer);
                    ergebnis.gespielt.push_back({static_cast<std::uint8_t>(t), p.Spielnummer, p.HeimVerein,
                                                 p.GastVerein, datum.isEmpty() ? datumText(p.Datum) : datum, datum});
                }
                p.Spielstatus = 2;
                p.HeimTore = 0;
                p.GastTore = 0;
            }
        }
    }

    // Behind the active clubs.
    const int n = std::min<int>(saison.AnzahlVereine, 24);
    // Keeps the count from before the first withdrawal; a later one finds it set and leaves it.
    // With 18 clubs and the club in slot 5, slots 6 to 18 move to 5 to 17, the club goes to slot
    // 18 and AnzahlVereine becomes 17. The next club withdrawn lands in slot 17, in front of the
    // first.
    if (saison.ZweiteVereinsanzahl == 0) saison.ZweiteVereinsanzahl = saison.AnzahlVereine;
    for (int k = platz + 1; k <= n; ++k) {
        saison.VereinsNummern[k - 1] = saison.VereinsNummern[k];
        saison.VereinsStatus[k - 1] = saison.VereinsStatus[k];
    }
    saison.VereinsNummern[n] = verein;
    saison.VereinsStatus[n] = insolvenz ? 'I' : 'R';
    saison.AnzahlVereine = static_cast<std::uint8_t>(n - 1);

    Dateitransaktion t(std::move(schreiber));
    const std::string saisonName = SaisonDaten.Saison.str();
    try {
        const std::optional<QString> c = saisonPfad(Saisondateiart::Saisondatei, SaisonDaten.LigaExt.sv());
        const std::optional<QString> e = saisonPfad(Saisondateiart::Spielplandatei, SaisonDaten.LigaExt.sv());
        if (!c || !e || !QFile::exists(*c) || !QFile::exists(*e)) {
            ergebnis.fehler = QStringLiteral("Die Dateien der Saison sind nicht vorhanden.\r") + nichtGemacht;
            return ergebnis;
        }
        QByteArray neuC;
        haengeAn(neuC, saison);
        t.plane(*c, cp1252::zuQString(SaisonTmpName(saisonName, 'C')), leseGanz(*c), neuC);
        // The matchday file keeps every byte but the annulled results.
        const QByteArray altE = leseGanz(*e);
        QByteArray neuE = altE;
        // Record 0 of the file is matchday 1 in memory, hence the i + 1 below. A file with fewer
        // matchdays than the array is not lengthened.
        const qsizetype tageImFile = std::min<qsizetype>(altE.size() / static_cast<qsizetype>(sizeof(TSpieltag)), 46);
        for (qsizetype i = 0; i < tageImFile; ++i) {
            std::memcpy(neuE.data() + i * static_cast<qsizetype>(sizeof(TSpieltag)), &(*spieltage)[i + 1],
                        sizeof(TSpieltag));
        }
        t.plane(*e, cp1252::zuQString(SaisonTmpName(saisonName, 'E')), altE, neuE);
        // The club's rulings go whether or not the statistics are taken off.
        const std::optional<QString> g = dateiImVerzeichnis(
            LigaControl.DatenPfad,
            cp1252::zuQString(Saisondateiname(saisonName, Saisondateiart::Sportgerichtsdatei, SaisonDaten.LigaExt.sv())));
        // A season without a rulings file is no error; nothing is planned for it then.
        if (g && QFile::exists(*g)) {
            const QByteArray alt = leseGanz(*g);
            t.plane(*g, cp1252::zuQString(SaisonTmpName(saisonName, 'G')), alt, filtere<TUrteil>(alt, [&](const TUrteil& u) {
                        return u.Verein1 != verein && u.Verein2 != verein;
                    }));
        }
    } catch (const IoFehler& f) {
        ergebnis.fehler = f.meldung() + QStringLiteral("\r\r") + nichtGemacht;
        return ergebnis;
    }
    const Dateitransaktion::Ergebnis r = t.Ausfuehren();
    if (!r.ok) {
        ergebnis.fehler = Dateitransaktion::fehlertext(r, nichtGemacht);
        return ergebnis;
    }
    SaisonDaten = saison;
    Spieltage = *spieltage;
    ergebnis.gespeichert = true;
    ladeUrteileNeu(ergebnis);
    if (!statistikLoeschen) return ergebnis;

    // The upkeep takes the players' careers off through the clubs' squads: the club's squad
    // entries go only after its matches.
    try {
        for (const TDetailSpiel& spiel : ergebnis.gespielt) LoescheSpielDetailsMitStatistik(spiel);
        // The entries are blanked in place, so the other entries of Kader keep their positions.
        for (TKaderEintrag& k : Kader) {
            if (k.VereinsNummer != verein) continue;
            k.KaderStatus = 'D';
            k.SpielerNummer = 0;
            k.VereinsNummer = 0;
        }
        SpeichereKader();
    } catch (const IoFehler& f) {
        ergebnis.statistikUnvollstaendig = true;
        // The text may already hold the message about the rulings, so the second one is appended
        // and both reach the user.
        if (!ergebnis.fehler.isEmpty()) ergebnis.fehler += QStringLiteral("\r\r");
        ergebnis.fehler += f.meldung() +
                           QStringLiteral("\r\rDer Rückzug der Mannschaft ist gespeichert, die Statistiken sind aber nicht "
                                          "vollständig angepasst. Bitte führen Sie die Neuberechnung der Statistiken durch.");
    }
    return ergebnis;
}
