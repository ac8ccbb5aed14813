/*
 * Gathers the texts, picture files and visibility flags of a match's remarks view into one plain
 * value. BaueBemerkungsAnsicht reads the global detail groups, so the match must be loaded into
 * them before the call; it fills the referee part first, then the remark, then the missed
 * penalties. Referee names and pictures both start from a lookup by number, player names from the
 * player file of the league of the player's side. For that last step the global LigaControl may be
 * switched, and it is put back after each pass.
 */
#include "matchdetails/AnsichtBemerkung.h"

#include <QFileInfo>
#include <optional>
#include <span>
#include <vector>

#include "core/BildLookups.h"
#include "core/LigaAuswahl.h"
#include "core/PersonenLookups.h"
#include "core/SchiedsrichterDatei.h"
#include "core/SpielerDatei.h"
#include "core/TLigaControl.h"
#include "core/TSpielDetails.h"
#include "core/TSpieler.h"

namespace {

// Element 0 carries the number searched for and the answer is read from element 1, hence the two
// elements. The number is compared once more, so a reply for another referee counts as none.
std::optional<TSchiedsrichter> leseSchiedsrichter(std::uint16_t nummer) {
    if (nummer == 0) return std::nullopt;
    std::vector<TSchiedsrichter> liste(2);
    liste[0].SchiedsrichterNummer = nummer;
    std::uint16_t anzahl = 0;
    SchiedsrichterAbfrage(QString(), "SearchNummer", anzahl, liste);
    if (anzahl == 0 || liste.size() < 2 || liste[1].SchiedsrichterNummer != nummer) return std::nullopt;
    return liste[1];
}

// One person of a missed penalty, with his own side and league. A shooter's entry is followed
// directly by that of his goalkeeper, if one is stored; the texts are paired by this order, so the
// list must not be sorted.
struct Elfmeter {
    std::uint16_t spieler = 0;
    std::uint16_t verein = 0;
    std::uint8_t minute = 0;
    std::string ext;
    std::uint8_t rueckennummer = 0;
    QString name;
    QString vorname;
    bool torwart = false;
    int seite = 1;
};

QString spielerText(const Elfmeter& e) {
    QString text;
    if (e.rueckennummer != 0) text += QString::number(e.rueckennummer) + u' ';
    text += e.name;
    if (!e.vorname.isEmpty()) text += QStringLiteral(", ") + e.vorname;
    return text;
}

}  // namespace

QString SchiedsrichterName(std::uint16_t nummer, int modus, const QString& spieldatum) {
    const std::optional<TSchiedsrichter> s = leseSchiedsrichter(nummer);
    if (!s) return {};
    QString text = SchiedsrichterVollName(*s, spieldatum);
    const int auf = text.indexOf(u'(');
    if (auf < 0) return text;
    if (modus == 1) text.insert(auf, QStringLiteral("\n\r"));
    // Searched again because the insert of mode 1 moves the bracket two places. With '(' at 10 and
    // ')' at 40 the first 36 characters stay, which is the bracket and 25 more, and a new ')'
    // closes them; text behind the old one is dropped.
    const int klammer = text.indexOf(u'(');
    const int zu = text.indexOf(u')', klammer);
    if (zu - klammer > 25) text = text.left(klammer + 26) + u')';
    return text;
}

QString SchiedsrichterBild(std::uint16_t nummer) {
    std::optional<TSchiedsrichter> s = leseSchiedsrichter(nummer);
    if (!s) return {};
    if (s->Bild.sv() == "NONE") SchiedsrichterBilderSetzen(std::span(&*s, 1));
    if (LigaControl.SchiedsrichterBilderPfad.isEmpty()) return {};
    const QString datei = BildDateiJpgOderBmp(LigaControl.SchiedsrichterBilderPfad, s->Bild.q());
    if (datei.isEmpty() || !QFileInfo::exists(datei)) return {};
    return datei;
}

TBemerkungsAnsicht BaueBemerkungsAnsicht(const TBemerkungsAufruf& aufruf) {
    TBemerkungsAnsicht a;
    a.TitelHeim = QStringLiteral("Verschossene Elfmeter (") + aufruf.Vereinsnamen[1] + u')';
    a.TitelGast = QStringLiteral("Verschossene Elfmeter (") + aufruf.Vereinsnamen[2] + u')';

    // A re-saved match of older data keeps its referee lines "X" and "Y" beside an empty
    // referee-team record: those lines show unless the record names an official.
    const TSchiedsrichterDaten& team = SpielSchiedsrichter.Schiedsrichter;
    const std::uint16_t nummern[4] = {team.Schiedsrichter, team.Assistent1, team.Assistent2, team.VierterOffizieller};
    const bool mitTeam = SpielSchiedsrichter.Detailart == 'S' &&
                         (nummern[0] != 0 || nummern[1] != 0 || nummern[2] != 0 || nummern[3] != 0);
    if (mitTeam) {
        // Caption number of each official: both assistants share caption 2, which shows as soon as
        // one of them is named.
        const int titel[4] = {1, 2, 2, 3};
        for (int i = 1; i <= 4; ++i) {
            const std::uint16_t nummer = nummern[i - 1];
            if (nummer == 0) continue;
            a.TitelSichtbar[titel[i - 1]] = true;
            a.NameSichtbar[i] = true;
            a.PanelSichtbar[i] = true;
            a.Namen[i] = SchiedsrichterName(nummer, 1, aufruf.Spieldatum);
            a.Bilder[i] = SchiedsrichterBild(nummer);
        }
    } else {
        int zeile = 1;
        if (BemerkungsZeilen[1].Detailart == 'X') {
            a.TitelSichtbar[1] = true;
            a.NameSichtbar[1] = true;
            a.Namen[1] = BemerkungsZeilen[1].Bemerkung.Text.q();
            zeile = 2;
        }
        if (BemerkungsZeilen[zeile].Detailart == 'Y') {
            a.TitelSichtbar[2] = true;
            a.NameSichtbar[2] = true;
            a.Namen[2] = BemerkungsZeilen[zeile].Bemerkung.Text.q();
            ++zeile;
            if (BemerkungsZeilen[zeile].Detailart == 'Y') {
                a.NameSichtbar[3] = true;
                a.Namen[3] = BemerkungsZeilen[zeile].Bemerkung.Text.q();
            }
        }
    }

    for (const TDetailDatensatz& z : BemerkungsZeilen) {
        // Joined without a separator, because SchreibeBemerkungstext cuts the text every 50
        // characters, even inside a word.
        if (z.Detailart == 'B') a.Bemerkung += z.Bemerkung.Text.q();
    }
    a.BemerkungSichtbar = !a.Bemerkung.isEmpty();

    std::vector<Elfmeter> liste;
    if (VerschosseneElfmeter.Detailart == 'E') {
        const TElfmeterDaten& e = VerschosseneElfmeter.Elfmeter;
        for (int i = 1; i <= 6; ++i) {
            if (e.Schuetzen[i] == 0) continue;
            // The side must be 1 or 2: it indexes the league extensions, and 3 - seite gives the
            // goalkeeper's side, turning 1 into 2 and 2 into 1.
            const int seite = aufruf.Seite ? aufruf.Seite(e.VereinsNummern[i], e.Schuetzen[i])
                                           : (e.VereinsNummern[i] == aufruf.Vereinsnummern[1] ? 1 : 2);
            liste.push_back({e.Schuetzen[i], e.VereinsNummern[i], e.Minuten[i], aufruf.LigaExtensionen[seite], 0, {}, {},
                             false, seite});
            if (e.Torhueter[i] != 0) {
                liste.push_back({e.Torhueter[i], aufruf.Vereinsnummern[3 - seite], e.Minuten[i],
                                 aufruf.LigaExtensionen[3 - seite], 0, {}, {}, true, 3 - seite});
            }
        }
    }
    if (!liste.empty()) {
        // A player number is looked up in the current league, so each pass handles the entries of
        // one side's league and then puts this copy back. When both sides share a league the first
        // pass has already served every entry.
        const TLigaControl offen = LigaControl;
        for (int pass = 1; pass <= 2; ++pass) {
            const std::string& ext = aufruf.LigaExtensionen[pass];
            if (pass == 2 && ext == aufruf.LigaExtensionen[1]) break;
            if (ext != offen.LigaExt.sv() && ext != offen.StammExt.sv()) WaehleLigaNachExt(ext);
            for (Elfmeter& e : liste) {
                if (e.ext != ext) continue;
                if (const std::optional<TSpieler> s = LeseSpieler(e.spieler)) {
                    // A stage name stands alone: the first name stays empty, so spielerText adds
                    // no comma.
                    if (!s->Kuenstlername.q().trimmed().isEmpty()) {
                        e.name = s->Kuenstlername.q();
                    } else {
                        // Dates with the year first can be compared as text. A new name dated on
                        // the match day itself does not count yet.
                        const bool neu = !s->NeuerName.q().isEmpty() && s->NeuerNameAb.q() < aufruf.Spieldatum;
                        e.name = neu ? s->NeuerName.q() : s->Nachname.q();
                        e.vorname = s->Vorname.q();
                    }
                }
                if (aufruf.Rueckennummer) e.rueckennummer = aufruf.Rueckennummer(e.verein, e.spieler, e.seite);
            }
            LigaControl = offen;
        }
    }
    int heim = 0;
    int gast = 0;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const Elfmeter& e = liste[i];
        if (e.torwart) continue;
        QString text;
        if (e.minute != 0) text = u'(' + QString::number(e.minute) + QStringLiteral(". min) ");
        text += spielerText(e);
        if (i + 1 < liste.size() && liste[i + 1].torwart) {
            text += QStringLiteral(", \r") + QString(15, u' ') + QStringLiteral("gehalten von ") +
                    spielerText(liste[i + 1]);
        }
        if (e.seite == 1) {
            // The counter runs on past 3, but a fourth penalty of a side gets no label.
            if (++heim <= 3) a.Elfmeter[heim] = text;
        } else if (++gast <= 3) {
            a.Elfmeter[3 + gast] = text;
        }
    }
    return a;
}
