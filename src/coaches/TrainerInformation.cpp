/*
 * Turns the records of one coach into the texts of the information window and its outputs. Lese()
 * queries the coach, splits his successes into entries of one title and then builds the rows of
 * the three grids, the success rows from the split lists. The label methods and the text export
 * only read what Lese() has stored, so it has to run first; before it, or for an unknown coach,
 * they work on empty records. The free functions hold the formatting rules and use no state of the
 * class.
 */
#include "coaches/TrainerInformation.h"

#include <array>

#include "coaches/TrainerListen.h"
#include "core/BildLookups.h"
#include "core/DatumRoutinen.h"
#include "core/PersonenLookups.h"
#include "core/SeitenweiseAusgabe.h"
#include "core/TLaenderClass.h"
#include "core/TextRoutinen.h"
#include "core/TrainerDatei.h"
#include "core/VereinsLookups.h"
#include "coaches/TrainerAnzeige.h"

namespace {

using namespace trainertitel;

// The order here is the order in which several titles of one success are listed, not the order of
// the flags. A title that is in neither array never reaches a list.
constexpr std::array<int, 4> NationaleFolge{Ligapokal, Supercup, Pokalsieger, Meister};
constexpr std::array<int, 12> InternationaleFolge{FifaKlubWm,    Weltpokal,     ChampionsLeague,
                                                  UefaCup,       UefaSupercup,  EuropaLeague,
                                                  Landesmeister, EuropapokalPokalsieger,
                                                  Europameister, VizeEuropameister,
                                                  Weltmeister,   VizeWeltmeister};
constexpr int ErfolgsText = 40;

constexpr int Breite = 90;
constexpr int SeitenZeilen = 60;

// The entry of one title of a success.
TTrainerErfolg eintrag(const TTrainerErfolg& erfolg, int titel) {
    // Starting from zeros leaves a single flag set, which lets titelVon() find the title again by
    // taking the first flag that is not 0.
    TTrainerErfolg e{};
    e.Jahr = erfolg.Jahr;
    e.VereinsNummer = erfolg.VereinsNummer;
    e.Ausland = erfolg.Ausland;
    e.Titel[titel] = 1;
    return e;
}

int titelVon(const TTrainerErfolg& e) {
    for (int t = 0; t < 16; ++t) {
        if (e.Titel[t] != 0) return t;
    }
    return -1;
}

// One line of the export: texts at their columns.
using Zeile = std::vector<std::pair<int, QString>>;

}  // namespace

// Goes through the successes twice, so each list keeps the stored order. A success at home with
// both a national and an international title yields an entry in either list; a national title won
// abroad yields none, as the check of Ausland stands in the first pass only.
TTrainerErfolgsListen SammleErfolge(const TTrainerErfolge& erfolge) {
    TTrainerErfolgsListen listen;
    for (const TTrainerErfolg& erfolg : erfolge.Erfolge) {
        if (erfolg.Ausland != 0) continue;
        for (const int t : NationaleFolge) {
            if (erfolg.Titel[t] != 0) listen.National.push_back(eintrag(erfolg, t));
        }
    }
    for (const TTrainerErfolg& erfolg : erfolge.Erfolge) {
        for (const int t : InternationaleFolge) {
            if (erfolg.Titel[t] != 0) listen.International.push_back(eintrag(erfolg, t));
        }
    }
    return listen;
}

QString TrainerTitelText(int titel) {
    static const std::array<const char*, 16> texte{
        "Meister",          "Pokalsieger",        "Ligapokal",     "Superpokal",
        "Champions League", "UEFA Cup",           "Weltpokal",     "Europapokal Landesmeister",
        "Europapokal Pokalsieger", "Europameister", "Vize Europameister", "Weltmeister",
        "Vize Weltmeister", "Europa League",      "UEFA Supercup", "FIFA Klub WM"};
    if (titel < 0 || titel >= 16) return {};
    return QString::fromUtf8(texte[static_cast<std::size_t>(titel)]);
}

std::vector<QStringList> NationaleErfolgsZeilen(const std::vector<TTrainerErfolg>& liste, const QString& adjektiv,
                                                const TVereinsNamen& vereinsName) {
    std::vector<QStringList> zeilen;
    QString letzter;
    for (const TTrainerErfolg& e : liste) {
        const QString verein = vereinsName(e.VereinsNummer);
        // Neighbouring rows of the same club share one heading: clubs A, A, B, A give the first
        // cells A, empty, B, A.
        const QString gruppe = verein != letzter ? verein : QString();
        letzter = verein;
        QString text = e.Jahr.q() + QStringLiteral(" - ");
        if (!adjektiv.isEmpty()) text += adjektiv + u' ';
        text += TrainerTitelText(titelVon(e));
        // With the adjective Deutscher the text reads "1998 - Deutscher Meister", 24 characters,
        // so the cut at 40 is reached only by a much longer adjective.
        zeilen.push_back({gruppe, text.left(ErfolgsText)});
    }
    return zeilen;
}

std::vector<QStringList> InternationaleErfolgsZeilen(const std::vector<TTrainerErfolg>& liste,
                                                     const TVereinsNamen& vereinsName) {
    std::vector<QStringList> zeilen;
    QString letzter;
    for (const TTrainerErfolg& e : liste) {
        QString gruppe;
        if (e.Ausland == 1) {
            gruppe = QStringLiteral("Mit einem Verein im Ausland");
        } else {
            const QString verein = vereinsName(e.VereinsNummer);
            if (verein != letzter) gruppe = verein;
            letzter = verein;
        }
        const QString text = e.Jahr.q() + QStringLiteral(" - ") + TrainerTitelText(titelVon(e));
        zeilen.push_back({gruppe, text.left(ErfolgsText)});
    }
    return zeilen;
}

std::vector<QStringList> StationsZeilen(const TTrainerStationen& stationen, const TVereinsNamen& vereinsName) {
    std::vector<QStringList> zeilen;
    for (const TTrainerStation& s : stationen.Stationen) {
        if (s.Beginn.q().trimmed().isEmpty()) continue;
        zeilen.push_back({ZeitraumText(s.Beginn.q(), s.Ende.q()), vereinsName(s.VereinsNummer),
                          TrainerFunktionText(s.Trainerfunktion), TrainerAbgangText(s.Trainerabgang)});
    }
    return zeilen;
}

QStringList TrainerBemerkungsZeilen(const QString& bemerkung) {
    QStringList zeilen;
    QString zeile = QStringLiteral(" ");
    // Counts only characters of the remark, not the leading blank. A carriage return closes the
    // line even at 0, so empty lines survive as a single blank; the check after the loop avoids
    // one more line when the text ends right after a break.
    int zeichen = 0;
    const auto schliesse = [&] {
        zeilen << zeile;
        zeile = QStringLiteral(" ");
        zeichen = 0;
    };
    for (const QChar c : bemerkung) {
        if (c == u'\n') continue;
        if (c == u'\r') {
            schliesse();
            continue;
        }
        zeile += c;
        ++zeichen;
        // Breaking only behind a blank keeps words whole. A blank as the 70th character does not
        // end the line yet, as the 71st it does, and a long word runs on beyond that.
        if (c == u' ' && zeichen > 70) schliesse();
    }
    if (zeichen > 0) schliesse();
    return zeilen;
}

QString ExportZeitraum(const QString& zeitraum) {
    const qsizetype strich = zeitraum.indexOf(u'-');
    // indexOf counts from 0, so 11 is column 12 and the text is already aligned. In "01.07.1998-
    // 30.06.2000" the dash is at 10; the second date is then taken from index 12, and the result
    // has its dash at 11.
    if (strich < 0 || strich == 11) return zeitraum;
    return zeitraum.left(10) + QStringLiteral(" - ") + zeitraum.mid(strich + 2, 10);
}

void TrainerInformation::Lese() {
    // Cleared before the query, so that an unknown number, or a query that throws, does not leave
    // the previous coach in the records.
    trainer_ = TTrainer{};
    stationen_ = TTrainerStationen{};
    erfolge_ = TTrainerErfolge{};
    gefunden_ = false;
    std::vector<TTrainer> trainer(1);
    // Element 0 carries the number to search for, and the hit is expected in element 1. The vector
    // starts with one element, so the query has to enlarge it; the size check below guards the
    // access to trainer[1]. Number 0 is not looked up at all.
    trainer[0].TrainerNummer = nummer_;
    std::vector<TTrainerStationen> stationen(2);
    std::vector<TTrainerErfolge> erfolge(2);
    std::uint16_t anzahl = 0;
    if (nummer_ != 0) TrainerAbfrage(QString(), "SearchTrainerNr", anzahl, trainer, stationen, erfolge);
    if (anzahl > 0 && trainer.size() > 1) {
        gefunden_ = true;
        trainer_ = trainer[1];
        stationen_ = stationen[1];
        erfolge_ = erfolge[1];
        TrainerBilderSetzen(std::span<TTrainer>(&trainer_, 1));
    }
    const TVereinsNamen namen = vereinsName_ ? vereinsName_ : TVereinsNamen([](std::uint16_t v) { return VereinsName(v); });
    // The flag tells an adjective set to empty from one never set: the first writes the titles
    // without an adjective, the second falls back to LandesAdjektiv().
    const QString adjektiv = mitAdjektiv_ ? adjektiv_ : LandesAdjektiv();
    listen_ = SammleErfolge(erfolge_);
    // The :: is needed because inside the class the plain name finds the member without
    // parameters, which hides the free function.
    stationsZeilen_ = ::StationsZeilen(stationen_, namen);
    nationaleZeilen_ = NationaleErfolgsZeilen(listen_.National, adjektiv, namen);
    internationaleZeilen_ = InternationaleErfolgsZeilen(listen_.International, namen);
}

QString TrainerInformation::NamensText() const {
    if (!gefunden_) return {};
    QString text = trainer_.Nachname.q();
    if (!trainer_.Vorname.q().isEmpty()) text += QStringLiteral(", ") + trainer_.Vorname.q();
    if (!trainer_.Spitzname.q().isEmpty()) text += QStringLiteral(" (") + trainer_.Spitzname.q() + u')';
    return text;
}

QString TrainerInformation::GeburtsText() const {
    const QString datum = trainer_.Geburtsdatum.q();
    if (datum.trimmed().isEmpty()) return {};
    return u'(' + DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("TTMMJJJJ"), datum) + u')';
}

QString TrainerInformation::LandText() const {
    const QString kuerzel = trainer_.Nationalitaet.q();
    if (kuerzel.trimmed().isEmpty() || !Laender) return {};
    return Laender->NameVonKuerzel(kuerzel);
}

int TrainerInformation::SchreibeTextExport(const QString& ligaText) const {
    // The page's lines below its head, in order; each becomes the next line of the export.
    std::vector<Zeile> inhalt;
    const auto leer = [&inhalt](int anzahl) {
        for (int i = 0; i < anzahl; ++i) inhalt.emplace_back();
    };
    const auto zentriert = [](const QString& text) { return Zeile{{(Breite - static_cast<int>(text.size())) / 2 + 1, text}}; };

    leer(1);  // line 4
    QString name = trainer_.Nachname.q();
    if (!trainer_.Vorname.q().isEmpty()) name += QStringLiteral(", ") + trainer_.Vorname.q();
    if (!trainer_.Geburtsdatum.q().isEmpty()) {
        name += QStringLiteral(" (") +
                DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("TTMMJJJJ"), trainer_.Geburtsdatum.q()) + u')';
    }
    inhalt.push_back(zentriert(name));  // line 5
    if (!trainer_.Nationalitaet.q().trimmed().isEmpty()) {
        inhalt.push_back(zentriert(u'(' + LandText() + u')'));
    } else {
        // Keeps the line free, so that what follows starts on the same line with or without a
        // nationality.
        leer(1);
    }
    const QString bemerkung = trainer_.Bemerkung.q();
    if (!bemerkung.trimmed().isEmpty()) {
        leer(1);
        inhalt.push_back({{1, QStringLiteral("Bemerkung :")}});  // line 8
        leer(1);
        for (const QString& z : TrainerBemerkungsZeilen(bemerkung)) inhalt.push_back({{1, z}});
        leer(2);
    } else {
        leer(1);
    }
    inhalt.push_back({{1, QStringLiteral("Trainerstationen :")}});
    leer(1);
    inhalt.push_back({{1, QStringLiteral("Zwischen")},
                      {26, QStringLiteral("Verein")},
                      {58, QStringLiteral("Tätigkeit")},
                      {77, QStringLiteral("Bemerkung")}});
    inhalt.push_back({{1, QString(Breite, u'-')}});
    for (const QStringList& s : stationsZeilen_) {
        inhalt.push_back({{1, ExportZeitraum(s.value(0))},
                          {26, s.value(1)},
                          {58, s.value(2)},
                          {77, TrainerAbgangExportText(s.value(3))}});
    }
    const auto erfolge = [&](const QString& titel, const std::vector<QStringList>& zeilen) {
        // A coach without such successes gets no heading and no blank lines for it either.
        if (zeilen.empty()) return;
        leer(3);
        inhalt.push_back({{1, titel}});
        leer(1);
        inhalt.push_back({{1, QStringLiteral("Verein")}, {31, QStringLiteral("Jahr / Erfolg")}});
        inhalt.push_back({{1, QString(60, u'-')}});
        for (const QStringList& z : zeilen) inhalt.push_back({{1, z.value(0)}, {31, z.value(1)}});
    };
    erfolge(QStringLiteral("Nationale Erfolge :"), nationaleZeilen_);
    erfolge(QStringLiteral("Internationale Erfolge :"), internationaleZeilen_);

    TSeitenFormat f;
    f.Breite = Breite;
    f.Kopfzeilen = 3;
    f.LetzteEintragszeile = SeitenZeilen - 2;
    f.RegelLaenge = Breite;
    f.SeitenSpalte = 84;
    f.SchlussLetzteSeite = SeitenZeilen - 1;
    f.LeerzeileVorFolgeseite = false;
    SeitenweiseAusgabe aus(f);
    aus.kopf(1).einfuegen(1, ligaText);
    aus.kopf(2).einfuegen(1, QStringLiteral("Trainer Information"));
    aus.kopf(3).einfuegen(1, QString(Breite, u'_'));
    for (const Zeile& z : inhalt) {
        AusgabeZeile& zeile = aus.neueZeile();
        for (const auto& [spalte, text] : z) zeile.einfuegen(spalte, text);
    }
    return aus.abschliessen();
}
