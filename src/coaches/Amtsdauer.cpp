#include "coaches/Amtsdauer.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/Cp1252.h"
#include "core/DatumRoutinen.h"

namespace {

// Year, month and day (0 for six digits) of "JJJJMMTT" or "JJJJMM" (`datum` has six or eight
// bytes); false where a byte is no digit. Stored dates are read by their bytes: a digit is the
// same byte in the file and the same character in a text. The eight bytes (a six-digit date
// padded with '0'), the first one lowest in a number, are checked at once: a digit is one of 0x30
// to 0x39, the only bytes whose high half is 3 both before and after 6 is added; with every high
// half 3 the addition carries into no other byte, and each byte's low half is its digit. The
// number is put together in registers, and the parts are handed back through `z`: no part of
// the work is stored in pieces and read back whole.
struct Ziffern {
    int jahr;
    int monat;
    int tag;
};
bool ziffernVon(std::string_view datum, Ziffern& z) {
    const auto byte = [&datum](std::size_t i) { return std::uint64_t{static_cast<unsigned char>(datum[i])}; };
    std::uint64_t w = 0;
    for (std::size_t i = 0; i < 6; ++i) w |= byte(i) << (8 * i);
    w |= datum.size() == 8 ? (byte(6) << 48) | (byte(7) << 56) : 0x3030000000000000ull;
    constexpr std::uint64_t Hoch = 0xF0F0F0F0F0F0F0F0ull;
    constexpr std::uint64_t Drei = 0x3030303030303030ull;
    if ((w & Hoch) != Drei || ((w + 0x0606060606060606ull) & Hoch) != Drei) return false;
    const auto d = [w](std::size_t i) { return static_cast<int>((w >> (8 * i)) & 0x0F); };
    z = {d(0) * 1000 + d(1) * 100 + d(2) * 10 + d(3), d(4) * 10 + d(5), d(6) * 10 + d(7)};
    return true;
}

// The calendar day of "JJJJMMTT", or of "JJJJMM" at day `tagImMonat`; invalid otherwise.
QDate kalendertag(std::string_view datum, int tagImMonat) {
    if (datum.size() != 6 && datum.size() != 8) return {};
    Ziffern z{};
    if (!ziffernVon(datum, z)) return {};
    if (datum.size() == 8) return QDate(z.jahr, z.monat, z.tag);
    if (z.monat < 1 || z.monat > 12) return {};
    return QDate(z.jahr, z.monat, std::min(tagImMonat, QDate(z.jahr, z.monat, 1).daysInMonth()));
}

// A number for a calendar day that orders as the days do.
std::int64_t folgeVon(std::int64_t jahr, int monat, int tag) { return jahr * 10000 + monat * 100 + tag; }

// Day, month and year of a date as the difference takes them: a stored date with the day of a
// month-only date given.
struct Tagesangabe {
    int tag;
    int monat;
    int jahr;
    friend bool operator==(const Tagesangabe&, const Tagesangabe&) = default;
};

// A stored date read once: a number for the day kalendertag gives (ordered as the days are), and
// its day, month and year with the given day of a month-only date.
struct GelesenerTag {
    std::int64_t folge;
    Tagesangabe angabe;
};

// Reads `datum` into `gelesen`; false where kalendertag gives an invalid day. The calendar has no
// year 0; a stored year has four digits, so it is not before 1.
bool liesTag(std::string_view datum, int tagImMonat, GelesenerTag& gelesen) {
    if (datum.size() != 6 && datum.size() != 8) return false;
    Ziffern z{};
    if (!ziffernVon(datum, z)) return false;
    if (z.jahr == 0 || z.monat < 1 || z.monat > 12) return false;
    static constexpr std::array<int, 12> kTage{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool schaltjahr = z.jahr % 4 == 0 && (z.jahr % 100 != 0 || z.jahr % 400 == 0);
    const int tageImMonat = kTage[static_cast<std::size_t>(z.monat - 1)] + (z.monat == 2 && schaltjahr ? 1 : 0);
    const bool monatAllein = datum.size() == 6;
    const int tag = monatAllein ? std::min(tagImMonat, tageImMonat) : z.tag;
    if (tag < 1 || tag > tageImMonat) return false;
    gelesen = {folgeVon(z.jahr, z.monat, tag), {monatAllein ? tagImMonat : tag, z.monat, z.jahr}};
    return true;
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

QDate StationsDatum(const QString& datum) { return kalendertag(cp1252::vonQString(datum), 1); }

QDate StationsDatumGespeichert(std::string_view datum) { return kalendertag(datum, 1); }

TAmtsdauer Amtsdauer(const QString& beginn, const QString& ende, const QDate& heute) {
    return AmtsdauerGespeichert(cp1252::vonQString(beginn), cp1252::vonQString(ende), heute);
}

TAmtsdauer AmtsdauerGespeichert(std::string_view beginn, std::string_view ende, const QDate& heute) {
    return AmtsdauerBis(heute)(beginn, ende);
}

AmtsdauerBis::AmtsdauerBis(const QDate& heute) : heute_(heute) {
    if (heute_.isValid()) heute_.getDate(&jahr_, &monat_, &tag_);
}

TAmtsdauer AmtsdauerBis::operator()(std::string_view beginn, std::string_view ende) const {
    if (beginn.size() != 6 && beginn.size() != 8) return {};
    if (!ende.empty() && ende.size() != 6 && ende.size() != 8) return {};
    // No day is after an invalid today, and an open term has no length up to it.
    if (!heute_.isValid()) return {};
    GelesenerTag start{};
    const bool mitStart = liesTag(beginn, 1, start);
    const std::int64_t bisHeute = folgeVon(jahr_, monat_, tag_);
    // A month-only end runs to the 30th (the last day of a shorter month when it is compared).
    GelesenerTag schluss{};
    const bool mitSchluss = !ende.empty();
    if (mitSchluss && !liesTag(ende, 30, schluss)) return {};
    if (!mitStart || start.folge > bisHeute || (mitSchluss && schluss.folge < start.folge)) return {};
    const Tagesangabe von = start.angabe;
    Tagesangabe bis{};
    if (mitSchluss) {
        bis = schluss.angabe;
    } else if (jahr_ >= 1000 && jahr_ <= 9999) {
        bis = {tag_, monat_, jahr_};
    } else {
        return nachTexten(cp1252::zuQString(beginn), heute_);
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
        text += u' ' + QString::number(dauer.Monate) +
                (dauer.Monate == 1 ? QStringLiteral(" Monat") : QStringLiteral(" Monate"));
    } else if (dauer.Monate >= 10) {
        text += QString::number(dauer.Monate) + QStringLiteral(" Monate");
    }
    return text;
}
