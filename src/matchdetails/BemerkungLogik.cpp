/*
 * Moves the data of the remarks editor between the detail buffer and the form's lists, rows and
 * texts. On the way in, the referees are read, sorted and split by function, the squads become
 * player and goalkeeper lists, and the stored penalties become six rows. On the way out,
 * PruefeBemerkung returns the first objection or none, and SchreibeBemerkung turns list items back
 * into numbers. Items count from 1 and 0 stands for nobody, so writing must use the same lists, in
 * the same order, from which the form was filled.
 */
#include "matchdetails/BemerkungLogik.h"

#include <algorithm>

#include "core/Datenverfuegbarkeit.h"
#include "core/PersonenLookups.h"
#include "core/SchiedsrichterDatei.h"
#include "matchdetails/DetailLaden.h"

namespace {

meldung::Meldung fehler(const QString& text) { return {meldung::Art::Fehler, text, meldung::Knoepfe::Ok, {}}; }

bool enthaelt(const std::vector<TSchiedsrichter>& liste, std::uint16_t nummer) {
    return std::any_of(liste.begin(), liste.end(),
                       [&](const TSchiedsrichter& s) { return s.SchiedsrichterNummer == nummer; });
}

// Pads by the number of digits: 7 gives two spaces, the digit and a space, 23 gives the digits and
// a space. For 0 and for 100 and above the field is five spaces.
QString rueckennummerText(std::uint8_t nummer) {
    if (nummer >= 1 && nummer <= 9) return QStringLiteral("  ") + QString::number(nummer) + QStringLiteral(" ");
    if (nummer >= 10 && nummer <= 99) return QString::number(nummer) + QStringLiteral(" ");
    return QStringLiteral("     ");
}

bool frei(const TDetailDatensatz& satz) { return satz.Detailart == ' ' || satz.Detailart == '\0'; }

}  // namespace

// Offers the active referees plus the officials already entered for this match, so that one who is
// no longer active can still be shown and kept. The result is sorted by name and counts from 0,
// unlike the query lists, whose records start at index 1.
std::vector<TSchiedsrichter> LeseSchiedsrichterAuswahl(const TSchiedsrichterDaten& team) {
    std::vector<TSchiedsrichter> alle;
    // Without referee data the choice is empty, and the officials of the match are not looked up
    // either.
    if (DatenVerfuegbarkeit[VerfuegbarSchiedsrichter] != 1) return alle;
    std::uint16_t anzahl = 0;
    std::vector<TSchiedsrichter> liste(1);
    SchiedsrichterAbfrage(QString(), "AktiveSchiri", anzahl, liste);
    for (std::size_t i = 1; i <= anzahl && i < liste.size(); ++i) {
        if (liste[i].Hauptsatz == 0) alle.push_back(liste[i]);
    }
    for (const std::uint16_t nummer : {team.Schiedsrichter, team.Assistent1, team.Assistent2, team.VierterOffizieller}) {
        // Checking against the growing list also keeps an official with two posts from being added
        // twice.
        if (nummer == 0 || enthaelt(alle, nummer)) continue;
        std::vector<TSchiedsrichter> kette(1);
        kette[0].SchiedsrichterNummer = nummer;
        SchiedsrichterAbfrage(QString(), "SearchNummer", anzahl, kette);
        if (anzahl >= 1 && kette.size() > 1) alle.push_back(kette[1]);
    }
    // The sort works on a list whose records start at index 1, so an empty element goes in front
    // and is left out of the result. With no referees that element is alone and the result is
    // empty.
    std::vector<TSchiedsrichter> sortiert(1);
    sortiert.insert(sortiert.end(), alle.begin(), alle.end());
    SortiereSchiedsrichterNachName(sortiert, alle.size());
    return {sortiert.begin() + 1, sortiert.end()};
}

// 'S' goes to the referees, 'L' to the assistants and 'B' to both; each of the three may be fourth
// official. A record with another function appears in no list. The order of the input is kept, so
// the lists stay sorted.
TSchiedsrichterListen TeileSchiedsrichter(const std::vector<TSchiedsrichter>& alle) {
    TSchiedsrichterListen l;
    for (const TSchiedsrichter& s : alle) {
        const char f = s.SchiedsrichterFunktion;
        if (f == 'S' || f == 'B') l.Schiedsrichter.push_back(s);
        if (f == 'L' || f == 'B') l.Assistenten.push_back(s);
        if (f == 'S' || f == 'L' || f == 'B') l.Vierte.push_back(s);
    }
    return l;
}

// Item 0 stands for nobody and also for a number missing from the list; a referee at index 4 is
// item 5.
int SchiedsrichterItem(const std::vector<TSchiedsrichter>& liste, std::uint16_t nummer) {
    if (nummer == 0) return 0;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        if (liste[i].SchiedsrichterNummer == nummer) return static_cast<int>(i) + 1;
    }
    return 0;
}

QString Bemerkungstext(const TDetailpuffer& puffer) {
    QString text;
    for (const TDetailBemerkung& b : puffer.Bemerkungen) {
        if (b.Art == 'B') text += b.Text;
    }
    return text;
}

// Cuts the text into lines of 50 characters, after emptying the old ones so that no rest of a
// longer text remains. A text of 120 characters starts lines at 0, 50 and 100, the last with 20
// characters; what exceeds the available lines is dropped.
bool SchreibeBemerkungstext(TDetailpuffer& puffer, const QString& text, const TDetailDatensatz& gespeicherteErste) {
    for (TDetailBemerkung& b : puffer.Bemerkungen) b = TDetailBemerkung{};
    int zeile = 1;
    for (qsizetype von = 0; von < text.size() && zeile < MaxBemerkungen; von += 50, ++zeile) {
        puffer.Bemerkungen[static_cast<std::size_t>(zeile)] = {'B', text.mid(von, 50)};
    }
    for (int i = MaxBemerkungen; i >= 1 && puffer.Bemerkungen[static_cast<std::size_t>(i)].Text.isEmpty(); --i) {
        puffer.Bemerkungen[static_cast<std::size_t>(i)] = TDetailBemerkung{};
    }
    // Counts as unchanged only if the first line is blank now and the stored first record is free.
    // A text that was opened and saved as it stood therefore counts as a change, and so does a
    // deleted one.
    return !(puffer.Bemerkungen[1].Art == ' ' && frei(gespeicherteErste));
}

// Builds the choice of one side's players in squad order, leaving out entries without a number.
// The texts are cut to 50 characters, shirt number field included.
std::vector<TElfmeterSpieler> ElfmeterSpieler(const TDetailpuffer& puffer, int seite) {
    std::vector<TElfmeterSpieler> liste;
    const std::uint16_t verein = puffer.Vereinsnummern[seite];
    for (const TSpieler& s : puffer.Kaderlisten[seite]) {
        if (s.SpielerNummer == 0) continue;
        QString name;
        if (!s.Kuenstlername.q().trimmed().isEmpty()) {
            // The stage name comes first, then a new name dated before the match day, then the
            // surname. The first name is added in all three cases, unlike in the remarks view.
            name = s.Kuenstlername.q();
        } else if (!s.NeuerName.q().trimmed().isEmpty() && s.NeuerNameAb.q() < puffer.Spieldatum) {
            name = s.NeuerName.q();
        } else {
            name = s.Nachname.q();
        }
        if (!s.Vorname.q().trimmed().isEmpty()) name += QStringLiteral(", ") + s.Vorname.q();
        const QString text = rueckennummerText(puffer.Rueckennummer(verein, s.SpielerNummer, seite)) + name;
        liste.push_back({s.SpielerNummer, text.left(50)});
    }
    return liste;
}

// Each goalkeeper is listed under the side that shoots against him: one from the home squad gets
// side 2 and the away club's number. Readers can thus compare his side directly with the
// shooter's.
std::vector<TTorwart> Torwarte(const TDetailpuffer& puffer) {
    std::vector<TTorwart> torwarte;
    for (int seite = 1; seite <= 2; ++seite) {
        const std::vector<TElfmeterSpieler> spieler = ElfmeterSpieler(puffer, seite);
        // Counts in step with ElfmeterSpieler, which skips the same entries without a number. If
        // one of the two loops skipped differently, goalkeepers would get the texts of other
        // players.
        std::size_t k = 0;
        for (const TSpieler& s : puffer.Kaderlisten[seite]) {
            if (s.SpielerNummer == 0) continue;
            if (s.Spielerposition == 'T')
                torwarte.push_back({s.SpielerNummer, puffer.Vereinsnummern[3 - seite], spieler[k].Text, 3 - seite});
            ++k;
        }
    }
    return torwarte;
}

// Rows 0 to 2 belong to the home side and rows 3 to 5 to the away side, each filled from its top
// in stored order. Further penalties of a side are not shown.
TElfmeterZeilen ZeigeFehlelfmeter(const TDetailpuffer& puffer, const std::array<std::vector<TElfmeterSpieler>, 2>& spieler,
                                  const std::vector<TTorwart>& torwarte) {
    TElfmeterZeilen zeilen{};
    // With equal club numbers the number no longer separates the sides, so the squad of the
    // shooter decides.
    const bool gleicheVereine = puffer.Vereinsnummern[1] == puffer.Vereinsnummern[2];
    for (int seite = 1; seite <= 2; ++seite) {
        const std::vector<TElfmeterSpieler>& liste = spieler[static_cast<std::size_t>(seite - 1)];
        int zeile = (seite - 1) * 3;
        for (const TDetailFehlelfmeter& f : puffer.Fehlelfmeter) {
            if (zeile >= seite * 3) break;
            if (f.Schuetze == 0 || f.VereinsNummer != puffer.Vereinsnummern[seite]) continue;
            if (gleicheVereine && SeiteDesSpielers(puffer, f.Schuetze) != seite) continue;
            TElfmeterZeile& z = zeilen[static_cast<std::size_t>(zeile++)];
            for (std::size_t k = 0; k < liste.size(); ++k) {
                if (liste[k].Spieler == f.Schuetze) z.Schuetze = static_cast<int>(k) + 1;
            }
            if (f.Minute != 0) z.Minute = QString::number(f.Minute);
            for (const TTorwart& t : torwarte) {
                if (t.Spieler == f.Torhueter && f.Torhueter != 0 && t.Seite == seite) {
                    z.Torwart = t.Text;
                    break;
                }
            }
        }
    }
    return zeilen;
}

// Checks run from top to bottom and stop at the first objection, which names the field to focus
// and, for a penalty, its row. Officials are compared by their displayed text, because the same
// person can have different item numbers in different lists.
std::optional<TBemerkungEinwand> PruefeBemerkung(const TBemerkungEingabe& e) {
    if (e.Team[1] > 0 && e.Teamtext[1] == e.Teamtext[2]) {
        return TBemerkungEinwand{fehler(QStringLiteral("Es wurden die selben Schiedsrichter-Assistenten ausgewählt.")),
                                 BemerkungFokus::Assistent1};
    }
    if (e.Team[3] > 0 && (e.Teamtext[3] == e.Teamtext[0] || e.Teamtext[3] == e.Teamtext[1] ||
                          e.Teamtext[3] == e.Teamtext[2])) {
        return TBemerkungEinwand{
            fehler(QStringLiteral("Der Vierte Mann wurde bereits als Schiedsrichter oder Assistenten ausgewählt.")),
            BemerkungFokus::Vierter};
    }
    for (int i = 0; i < 6; ++i) {
        const TElfmeterZeile& z = e.Elfmeter[static_cast<std::size_t>(i)];
        const QString minute = z.Minute.trimmed();
        // A row without a minute is passed over, so the shooter is demanded only where a minute
        // was entered. Minute 125 is still accepted, 126 is not.
        if (minute.isEmpty()) continue;
        if (minute.toInt() > 125) {
            return TBemerkungEinwand{fehler(QStringLiteral("Die Minuten-Angabe darf maximal 125 Minuten sein.")),
                                     BemerkungFokus::Minute, i};
        }
        if (z.Schuetze < 0) {
            return TBemerkungEinwand{fehler(QStringLiteral("Es muß ein Elfmeterschütze ausgewählt werden.")),
                                     BemerkungFokus::Schuetze, i};
        }
    }
    return std::nullopt;
}

// Puts the form into the buffer and tells whether this counts as a change. The officials are
// compared with the stored record, whereas the remark and the penalties count as changed as soon
// as they have content, even if it is the same as before.
bool SchreibeBemerkung(TDetailpuffer& puffer, const TBemerkungEingabe& e, const TSchiedsrichterListen& listen,
                       const QString& text, const std::array<std::vector<TElfmeterSpieler>, 2>& spieler,
                       const std::vector<TTorwart>& torwarte, const TDetailDatensatz& gespeichertesTeam,
                       const TDetailDatensatz& gespeicherteErsteBemerkung) {
    bool geaendert = false;
    for (TDetailFehlelfmeter& f : puffer.Fehlelfmeter) {
        f.VereinsNummer = 0;
        f.Schuetze = 0;
        f.Minute = 0;
    }
    // The reverse of SchiedsrichterItem: item 1 is index 0, and an item outside the list gives
    // number 0.
    const auto nummer = [&](const std::vector<TSchiedsrichter>& liste, int item) -> std::uint16_t {
        if (item <= 0 || item > static_cast<int>(liste.size())) return 0;
        return liste[static_cast<std::size_t>(item - 1)].SchiedsrichterNummer;
    };
    TSchiedsrichterDaten& team = puffer.Schiedsrichterteam;
    team.Schiedsrichter = nummer(listen.Schiedsrichter, e.Team[0]);
    team.Assistent1 = nummer(listen.Assistenten, e.Team[1]);
    team.Assistent2 = nummer(listen.Assistenten, e.Team[2]);
    team.VierterOffizieller = nummer(listen.Vierte, e.Team[3]);
    const TSchiedsrichterDaten& alt = gespeichertesTeam.Schiedsrichter;
    if (team.Schiedsrichter != alt.Schiedsrichter || team.Assistent1 != alt.Assistent1 ||
        team.Assistent2 != alt.Assistent2 || team.VierterOffizieller != alt.VierterOffizieller) {
        geaendert = true;
    }

    if (SchreibeBemerkungstext(puffer, text, gespeicherteErsteBemerkung)) geaendert = true;

    // Raised before use, so slots start at 1. A row with a negative item takes no slot, while item
    // 0 takes one and empties it: items 3, -1, 5 land in slots 1 and 2, but 3, 0, 5 use slots 1 to
    // 3.
    std::size_t slot = 0;
    for (int i = 0; i < 6; ++i) {
        const TElfmeterZeile& z = e.Elfmeter[static_cast<std::size_t>(i)];
        if (z.Schuetze < 0) continue;
        TDetailFehlelfmeter& f = puffer.Fehlelfmeter[++slot];
        geaendert = true;
        if (z.Schuetze == 0) {
            f = TDetailFehlelfmeter{};
            continue;
        }
        const int seite = i < 3 ? 1 : 2;
        const std::vector<TElfmeterSpieler>& liste = spieler[static_cast<std::size_t>(seite - 1)];
        if (z.Schuetze > static_cast<int>(liste.size())) continue;
        f.VereinsNummer = puffer.Vereinsnummern[seite];
        f.Schuetze = liste[static_cast<std::size_t>(z.Schuetze - 1)].Spieler;
        // Text that is no number gives minute 0. The limit keeps the conversion to 8 bits from
        // wrapping, as 300 would otherwise become 44.
        f.Minute = static_cast<std::uint8_t>(std::clamp(z.Minute.trimmed().toInt(), 0, 255));
        f.Torhueter = 0;
        if (!z.Torwart.trimmed().isEmpty()) {
            // The form holds the goalkeeper as text, so he is found again by exactly the text that
            // Torwarte built, among those listed for the shooter's side. An unknown text leaves 0,
            // no goalkeeper.
            for (const TTorwart& t : torwarte) {
                if (t.Seite == seite && t.Text == z.Torwart) {
                    f.Torhueter = t.Spieler;
                    break;
                }
            }
        }
    }
    return geaendert;
}
