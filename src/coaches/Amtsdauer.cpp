#include "coaches/Amtsdauer.h"

#include <algorithm>

#include "core/DatumRoutinen.h"

namespace {

bool nurZiffern(const QString& text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The number of the digits from `von` on (the caller knows they are digits).
int zahl(const QString& text, qsizetype von, qsizetype anzahl) {
    int z = 0;
    for (qsizetype i = von; i < von + anzahl; ++i) z = z * 10 + (text.at(i).unicode() - u'0');
    return z;
}

// The calendar day of "JJJJMMTT", or of "JJJJMM" at day `tagImMonat`; invalid otherwise.
QDate kalendertag(const QString& datum, int tagImMonat) {
    if ((datum.size() != 6 && datum.size() != 8) || !nurZiffern(datum)) return {};
    const int jahr = zahl(datum, 0, 4);
    const int monat = zahl(datum, 4, 2);
    if (datum.size() == 8) return QDate(jahr, monat, zahl(datum, 6, 2));
    if (monat < 1 || monat > 12) return {};
    return QDate(jahr, monat, std::min(tagImMonat, QDate(jahr, monat, 1).daysInMonth()));
}

// Day, month and year of a date as the difference takes them: a stored date with the day of a
// month-only date given.
struct Tagesangabe {
    int tag;
    int monat;
    int jahr;
    friend bool operator==(const Tagesangabe&, const Tagesangabe&) = default;
};

Tagesangabe tagesangabe(const QString& datum, int tagImMonat) {
    return {datum.size() == 6 ? tagImMonat : zahl(datum, 6, 2), zahl(datum, 4, 2), zahl(datum, 0, 4)};
}

// Years, months and days from `frueher` to `bezug` by the rule of DatumsDifferenz.
TAmtsdauer differenz(const Tagesangabe& bezug, const Tagesangabe& frueher) {
    const TDatumsAbstand a =
        DatumsAbstand(bezug.tag, bezug.monat, bezug.jahr, frueher.tag, frueher.monat, frueher.jahr);
    return {a.Jahre, a.Monate, a.Tage};
}

// An open term up to a day whose year has not four digits, measured through the texts
// "TTMMJJJJ" of both days as DatumsDifferenz reads them.
TAmtsdauer nachTexten(const QString& beginn, const QDate& heute) {
    const QString von = beginn.size() == 6 ? QStringLiteral("01") + beginn.mid(4, 2) + beginn.left(4)
                                           : beginn.mid(6, 2) + beginn.mid(4, 2) + beginn.left(4);
    const QString bis = heute.toString(QStringLiteral("ddMMyyyy"));
    if (von == bis) return {0, 0, 1};
    const TDatumsDifferenz d = DatumsDifferenz(bis, von);
    TAmtsdauer dauer{d.Jahre.toInt(), d.Monate.toInt(), d.Tage.toInt()};
    if (dauer.Monate == 11 && dauer.Tage >= 30) dauer = {dauer.Jahre + 1, 0, 0};
    return dauer;
}

}  // namespace

QDate StationsDatum(const QString& datum) { return kalendertag(datum, 1); }

TAmtsdauer Amtsdauer(const QString& beginn, const QString& ende, const QDate& heute) {
    if (beginn.size() != 6 && beginn.size() != 8) return {};
    if (!ende.isEmpty() && ende.size() != 6 && ende.size() != 8) return {};
    const QDate start = kalendertag(beginn, 1);
    // A month-only end runs to the 30th (the last day of a shorter month when it is compared).
    const QDate schluss = ende.isEmpty() ? heute : kalendertag(ende, 30);
    if (!start.isValid() || !schluss.isValid() || start > heute || schluss < start) return {};
    const Tagesangabe von = tagesangabe(beginn, 1);
    Tagesangabe bis{};
    if (!ende.isEmpty()) {
        bis = tagesangabe(ende, 30);
    } else if (heute.year() >= 1000 && heute.year() <= 9999) {
        bis = {heute.day(), heute.month(), heute.year()};
    } else {
        return nachTexten(beginn, heute);
    }
    if (von == bis) return {0, 0, 1};
    TAmtsdauer dauer = differenz(bis, von);
    if (dauer.Monate == 11 && dauer.Tage >= 30) dauer = {dauer.Jahre + 1, 0, 0};
    return dauer;
}

QString AmtsdauerText(const TAmtsdauer& dauer) {
    const QString jahre = QString::number(dauer.Jahre);
    const QString monate = QString::number(dauer.Monate);
    if (dauer.Jahre == 0 && dauer.Monate == 0 && dauer.Tage > 0) {
        const QString tage = QString::number(dauer.Tage);
        return dauer.Tage == 1 ? QString(12, u' ') + tage + QStringLiteral(" Tag")
                               : QString(10, u' ') + tage + QStringLiteral(" Tage");
    }
    QString text;
    if (dauer.Jahre == 0) {
        text = QString(8, u' ');
    } else if (dauer.Jahre == 1) {
        text = QStringLiteral("  ") + jahre + QStringLiteral(" Jahr   ");
    } else if (dauer.Jahre < 10) {
        text = QStringLiteral("  ") + jahre + QStringLiteral(" Jahre ");
    } else {
        text = jahre + QStringLiteral(" Jahre  ");
    }
    if (dauer.Monate == 0) {
        text = QString(9, u' ') + text;
    } else if (dauer.Monate == 1) {
        text += QStringLiteral("  ") + monate + QStringLiteral(" Monat");
    } else if (dauer.Monate < 10) {
        text += QStringLiteral("  ") + monate + QStringLiteral(" Monate");
    } else {
        text += monate + QStringLiteral(" Monate");
    }
    return text.left(60);
}

QString AmtsdauerExportText(const TAmtsdauer& dauer) {
    if (dauer.Jahre == 0 && dauer.Monate == 0) {
        if (dauer.Tage == 0) return {};
        return QString::number(dauer.Tage) + (dauer.Tage == 1 ? QStringLiteral(" Tag") : QStringLiteral(" Tage"));
    }
    QString text;
    if (dauer.Jahre == 1) {
        text = QStringLiteral("1 Jahr ");
    } else if (dauer.Jahre > 1) {
        text = QString::number(dauer.Jahre) + QStringLiteral(" Jahre ");
    }
    if (dauer.Monate >= 1 && dauer.Monate <= 9) {
        text += u' ' + QString::number(dauer.Monate) + (dauer.Monate == 1 ? QStringLiteral(" Monat") : QStringLiteral(" Monate"));
    } else if (dauer.Monate >= 10) {
        text += QString::number(dauer.Monate) + QStringLiteral(" Monate");
    }
    return text;
}
