/*
 * Converts date texts by cutting them at fixed positions and joining the parts anew, and derives
 * weekdays, periods and differences from them. DatumUmwandeln is the base for the display
 * routines, which bring their input to a known mask first. Both difference routines read day,
 * month and year from "TTMMJJJJ" and leave the arithmetic to DatumsAbstand, one working on
 * QString, the other on bytes; their texts have to stay alike. Parts that are no number count as 0
 * there, while WochentagKurz and SaisonGueltig reject them.
 */
#include "core/DatumRoutinen.h"

#include <QDate>
#include <charconv>

#include "core/TextRoutinen.h"
#include "platform/Meldungen.h"

namespace {

struct Datumsteile {
    QString tag;
    QString monat;
    QString jahr;
};

// Day, month and year at the positions of the mask; an unknown mask gives empty parts.
Datumsteile teileNachMaske(const QString& maske, const QString& wert) {
    // The positions are taken on trust: a value shorter than its mask yields short or empty parts,
    // since mid does not fail beyond the end.
    if (maske == u"TTMMJJJJ") return {wert.mid(0, 2), wert.mid(2, 2), wert.mid(4, 4)};
    if (maske == u"TT.MM.JJJJ") return {wert.mid(0, 2), wert.mid(3, 2), wert.mid(6, 4)};
    if (maske == u"TTMMJJ") return {wert.mid(0, 2), wert.mid(2, 2), wert.mid(4, 2)};
    if (maske == u"TT.MM.JJ") return {wert.mid(0, 2), wert.mid(3, 2), wert.mid(6, 2)};
    if (maske == u"JJJJMMTT") return {wert.mid(6, 2), wert.mid(4, 2), wert.mid(0, 4)};
    return {};
}

// "1991" becomes "91"; a year that already has two characters passes unchanged, as does one of any
// other length but four.
QString zweistelligesJahr(const QString& jahr) { return jahr.size() == 4 ? jahr.right(2) : jahr; }

int zahlOderNull(const QString& text) { return GanzzahlAusText(text).value_or(0); }

QString mitFuehrenderNull(int zahl) {
    return zahl < 10 ? QStringLiteral("0") + QString::number(zahl) : QString::number(zahl);
}

}  // namespace

QString DatumUmwandeln(const QString& zielMaske, const QString& quellMaske, const QString& wert) {
    if (wert.isEmpty()) return {};
    const Datumsteile t = teileNachMaske(quellMaske, wert);
    QString ergebnis;
    if (zielMaske == u"TTMMJJJJ") {
        ergebnis = t.tag + t.monat + t.jahr;
    } else if (zielMaske == u"TTMMJJ") {
        ergebnis = t.tag + t.monat + zweistelligesJahr(t.jahr);
    } else if (zielMaske == u"TT.MM.JJJJ") {
        ergebnis = t.tag + u'.' + t.monat + u'.' + t.jahr;
    } else if (zielMaske == u"TT.MM.JJ") {
        ergebnis = t.tag + u'.' + t.monat + u'.' + zweistelligesJahr(t.jahr);
    } else if (zielMaske == u"JJJJMMTT") {
        ergebnis = t.jahr + t.monat + t.tag;
    }
    // Trimming makes a result of nothing but blanks count as empty too. The message does not stop
    // the conversion; the caller still receives that result.
    if (ergebnis.trimmed().isEmpty()) {
        meldung::information(QStringLiteral("Unbekannte Datumsmaske ") + zielMaske +
                             QStringLiteral(" für Eingabewert ") + wert);
    }
    return ergebnis;
}

QString WochentagKurz(const QString& datum) {
    // A text without a dot is taken as "TTMMJJJJ": "24121990" becomes "24.12.1990". One of the
    // wrong length does not reach ten characters with dots at positions 2 and 5 and is turned away
    // by the next check.
    const QString gepunktet =
        datum.contains(u'.') ? datum : DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("TTMMJJJJ"), datum);
    if (gepunktet.size() != 10 || gepunktet.at(2) != u'.' || gepunktet.at(5) != u'.') return {};
    const auto tag = GanzzahlAusText(gepunktet.mid(0, 2));
    const auto monat = GanzzahlAusText(gepunktet.mid(3, 2));
    const auto jahr = GanzzahlAusText(gepunktet.mid(6, 4));
    if (!tag || !monat || !jahr) return {};
    const QDate d(*jahr, *monat, *tag);
    // QDate refuses days the calendar lacks, such as 30.02. Without this check dayOfWeek would
    // give 0 and the index below would be -1.
    if (!d.isValid()) return {};
    static const char* const namen[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    // dayOfWeek counts Monday as 1 and Sunday as 7, so the table starts with Monday and the index
    // is one less.
    return QString::fromLatin1(namen[d.dayOfWeek() - 1]);
}

QString MonatsName(int monat) {
    static const char16_t* const namen[] = {u"Jan",  u"Feb", u"März", u"April", u"Mai", u"Juni",
                                            u"Juli", u"Aug", u"Sep",  u"Okt",   u"Nov", u"Dez"};
    // Guards the index monat - 1. Callers that read the month with zahlOderNull rely on it, as
    // unreadable text reaches this place as 0.
    if (monat < 1 || monat > 12) return QStringLiteral("  ");
    return QString::fromUtf16(namen[monat - 1]);
}

QString MonatJahrText(const QString& datum) {
    const int monat = zahlOderNull(datum.mid(4, 2));
    // The number of blanks goes by the month, not by the length of its name: "Jan" gets 4, "Feb"
    // 3, "März" 1 and "April" 2. A month that is no number gets two blanks for its name and these
    // 3 at the end.
    int blanks = 3;
    if (monat == 1 || monat == 6 || monat == 7) {
        blanks = 4;
    } else if (monat == 3) {
        blanks = 1;
    } else if (monat == 4) {
        blanks = 2;
    }
    return MonatsName(monat) + u' ' + datum.left(4) + QString(blanks, u' ');
}

QString ZeitraumText(const QString& von, const QString& bis) {
    constexpr int hoechstens = 30;
    QString text;
    // The length alone tells the form of the date. A lone year is filled up to 14 characters; an
    // empty or odd-sized start becomes a single blank, so an end date can still follow.
    switch (von.size()) {
        case 4: text = von + QString(10, u' '); break;
        case 6: text = MonatJahrText(von); break;
        case 8: text = DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("JJJJMMTT"), von); break;
        default: text = QStringLiteral(" "); break;
    }
    text.truncate(hoechstens);
    switch (bis.size()) {
        case 4: text += QStringLiteral(" - ") + bis; break;
        case 6: text += QStringLiteral(" - ") + MonatsName(zahlOderNull(bis.mid(4, 2))) + u' ' + bis.left(4); break;
        case 8:
            text += QStringLiteral(" - ") +
                    DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("JJJJMMTT"), bis);
            break;
        default: break;
    }
    // The longest text the branches build has 27 characters, a padded year (14), " - " (3) and a
    // full date (10), so the limit takes effect only if a form grows.
    text.truncate(hoechstens);
    return text;
}

TDatumsAbstand DatumsAbstand(int tagB, int monatB, int jahrB, int tagA, int monatA, int jahrA) {
    int jahre = jahrB - jahrA;
    int monate = monatB - monatA;
    // With `frueher` on the 12th, day 10 counts as reached (10 + 2 >= 12), day 9 does not.
    const bool toleranz = tagB + 2 >= tagA;
    if (monatA > monatB) {
        jahre -= 1;
        // The month difference is negative here, so a year is borrowed. From 12.11.1990 to
        // 10.02.2000 it starts as 10 years and -9 months and becomes 9 years and 3 months; on
        // 09.02.2000 it would be 2 months.
        monate += toleranz ? 12 : 11;
    } else if (monatA == monatB) {
        monate = 0;
        if (!toleranz) {
            // Same month but the day not reached: the last year is incomplete, so 20.05.1990 to
            // 10.05.2000 gives 9 years and 11 months.
            monate = 11;
            jahre -= 1;
        }
    } else if (!toleranz) {
        // The difference is at least 1 in this branch, so it cannot fall below 0.
        monate -= 1;
    }
    int tage = 0;
    if (tagB < tagA) {
        tage = tagB - tagA + 31;
    } else if (tagB > tagA) {
        tage = tagB - tagA + 1;
    }
    return {jahre, monate, tage};
}

TDatumsDifferenz DatumsDifferenz(const QString& bezug, const QString& frueher) {
    const TDatumsAbstand a =
        DatumsAbstand(zahlOderNull(bezug.mid(0, 2)), zahlOderNull(bezug.mid(2, 2)), zahlOderNull(bezug.mid(4, 4)),
                      zahlOderNull(frueher.mid(0, 2)), zahlOderNull(frueher.mid(2, 2)), zahlOderNull(frueher.mid(4, 4)));
    return {mitFuehrenderNull(a.Jahre), mitFuehrenderNull(a.Monate), mitFuehrenderNull(a.Tage)};
}

namespace {

// What zahlOderNull gives for text.mid(von, anzahl), on bytes.
int teilOderNull(std::string_view text, std::size_t von, std::size_t anzahl) {
    // substr throws when its start lies beyond the end, unlike QString::mid; the capped start
    // gives an empty part instead, which counts as 0.
    return GanzzahlAusBytes(text.substr(std::min(von, text.size()), anzahl)).value_or(0);
}

// Appends mitFuehrenderNull(zahl).
void haengeMitFuehrenderNullAn(std::string& text, int zahl) {
    if (zahl < 10) text += '0';
    // Sixteen characters hold any 32-bit int with its sign (at most 11), so the error code of
    // to_chars needs no check.
    char ziffern[16];
    const auto ende = std::to_chars(std::begin(ziffern), std::end(ziffern), zahl).ptr;
    text.append(ziffern, ende);
}

}  // namespace

std::string DatumsDifferenzText(std::string_view bezug, std::string_view frueher) {
    const TDatumsAbstand a =
        DatumsAbstand(teilOderNull(bezug, 0, 2), teilOderNull(bezug, 2, 2), teilOderNull(bezug, 4, 4),
                      teilOderNull(frueher, 0, 2), teilOderNull(frueher, 2, 2), teilOderNull(frueher, 4, 4));
    std::string text;
    haengeMitFuehrenderNullAn(text, a.Jahre);
    haengeMitFuehrenderNullAn(text, a.Monate);
    haengeMitFuehrenderNullAn(text, a.Tage);
    return text;
}

bool SaisonGueltig(const QString& saison) {
    if (saison.size() == 4) return GanzzahlAusText(saison).has_value();
    if (saison.size() != 7) return false;
    const auto erstesJahr = GanzzahlAusText(saison.mid(0, 4));
    const auto zweitesJahr = GanzzahlAusText(saison.mid(5, 2));
    if (!erstesJahr || !zweitesJahr) return false;
    // The turn of the century breaks the rule below, as 99 + 1 is 100 and not 0.
    if (saison == u"1999/00") return true;
    // Compares the last two digits of the first year with the second: "1991/92" passes because 92
    // is 91 + 1, "1991/93" does not.
    const auto mitte = GanzzahlAusText(saison.mid(2, 2));
    return saison.at(4) == u'/' && mitte && *zweitesJahr == *mitte + 1;
}
