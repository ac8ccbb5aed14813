#include "coaches/Amtsdauer.h"

#include <algorithm>

#include "core/DatumRoutinen.h"

namespace {

bool nurZiffern(const QString& text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The calendar day of "JJJJMMTT", or of "JJJJMM" at day `tagImMonat`; invalid otherwise.
QDate kalendertag(const QString& datum, int tagImMonat) {
    if (!nurZiffern(datum)) return {};
    const int jahr = datum.left(4).toInt();
    const int monat = datum.mid(4, 2).toInt();
    if (datum.size() == 8) return QDate(jahr, monat, datum.mid(6, 2).toInt());
    if (datum.size() != 6 || monat < 1 || monat > 12) return {};
    return QDate(jahr, monat, std::min(tagImMonat, QDate(jahr, monat, 1).daysInMonth()));
}

// "TTMMJJJJ" of a stored date, the day of a month-only date given.
QString ttmmjjjj(const QString& datum, const QString& tagImMonat) {
    if (datum.size() == 6) return tagImMonat + datum.mid(4, 2) + datum.left(4);
    return datum.mid(6, 2) + datum.mid(4, 2) + datum.left(4);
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
    const QString von = ttmmjjjj(beginn, QStringLiteral("01"));
    const QString bis = ende.isEmpty() ? heute.toString(QStringLiteral("ddMMyyyy")) : ttmmjjjj(ende, QStringLiteral("30"));
    if (von == bis) return {0, 0, 1};
    const TDatumsDifferenz d = DatumsDifferenz(bis, von);
    TAmtsdauer dauer{d.Jahre.toInt(), d.Monate.toInt(), d.Tage.toInt()};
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
