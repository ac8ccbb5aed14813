/*
 * Parses and formats numbers and text for display, and does the arithmetic for columns, pages and
 * screen size. The only state that changes between calls is the size function stored by
 * SetzeHauptfensterGroesse, which Bildschirmmasse calls each time it is asked. One integer parser
 * serves both QString and raw bytes, and ZentrierteSpalte rounds through RundeHalbGerade.
 */
#include "core/TextRoutinen.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/Meldungen.h"

namespace {

char16_t einheit(QChar c) { return c.unicode(); }
// Through unsigned char, a byte from 0x80 up keeps its value instead of being sign-extended where
// char is signed.
char16_t einheit(char c) { return static_cast<unsigned char>(c); }

template <typename Text>
std::optional<int> ganzzahl(const Text& text) {
    std::size_t i = 0;
    const auto zeichen = [&](std::size_t k) { return einheit(text[static_cast<decltype(text.size())>(k)]); };
    const std::size_t n = static_cast<std::size_t>(text.size());
    bool negativ = false;
    if (i < n && (zeichen(i) == u'+' || zeichen(i) == u'-')) {
        negativ = zeichen(i) == u'-';
        ++i;
    }
    if (i == n) return std::nullopt;
    long long wert = 0;
    for (; i < n; ++i) {
        const char16_t c = zeichen(i);
        if (c < u'0' || c > u'9') return std::nullopt;
        wert = wert * 10 + (c - u'0');
        // The limit is one above the largest int, because -2147483648 needs the magnitude
        // 2147483648; without a minus that value is refused after the loop. Testing after each
        // digit also keeps wert from overflowing on long input.
        if (wert > static_cast<long long>(std::numeric_limits<int>::max()) + 1) return std::nullopt;
    }
    if (negativ) wert = -wert;
    if (wert > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(wert);
}

}  // namespace

std::optional<int> GanzzahlAusText(const QString& text) { return ganzzahl(text); }

std::optional<int> GanzzahlAusBytes(std::string_view text) { return ganzzahl(text); }

QString GrossAscii(const QString& text) {
    QString ergebnis = text;
    for (QChar& c : ergebnis) {
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - u'a' + u'A');
    }
    return ergebnis;
}

bool IstZahl(const QString& text) { return GanzzahlAusText(text).has_value(); }

bool IstNichtLeer(const QString& text) { return !text.trimmed().isEmpty(); }

QString Tausenderpunkte(const QString& ziffern) {
    const QString text = ziffern.trimmed();
    if (text.isEmpty()) return QStringLiteral("0");
    QString ergebnis;
    ergebnis.reserve(10);
    SchreibeTausenderpunkte(text.constData(), static_cast<std::size_t>(text.size()),
                            [&ergebnis](QChar c) { ergebnis.append(c); });
    return ergebnis;
}

QString EntferneTausenderpunkte(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return QStringLiteral("0");
    QString ergebnis;
    int gezaehlt = 0;
    for (qsizetype i = t.size() - 1; i >= 0; --i) {
        // After three characters the next place is where a dot is expected. A dot there is
        // dropped, another character is kept, and counting starts anew: 1.234.567 becomes 1234567,
        // and 1234 stays 1234.
        if (gezaehlt == 3) {
            if (t.at(i) != u'.') ergebnis.prepend(t.at(i));
            gezaehlt = 0;
            continue;
        }
        ergebnis.prepend(t.at(i));
        ++gezaehlt;
    }
    return ergebnis.left(10);
}

namespace {

// Lower-case a to z are not accepted, so the caller applies GrossAscii first; the umlauts are
// listed in both cases because GrossAscii leaves them alone.
bool istSuchzeichen(QChar c, bool ziffernErlaubt) {
    static const QString weitere = QStringLiteral(u"ÄäÖöÜüáàéèíìóòúùçëÎß- '");
    if (c >= u'A' && c <= u'Z') return true;
    if (weitere.contains(c)) return true;
    return ziffernErlaubt && (c == u'.' || (c >= u'0' && c <= u'9'));
}

}  // namespace

bool SuchEingabeGueltig(const QString& text, bool meldungZeigen, bool ziffernErlaubt) {
    const QString t = GrossAscii(text.trimmed());
    for (QChar c : t) {
        if (!istSuchzeichen(c, ziffernErlaubt)) {
            if (meldungZeigen) {
                meldung::information(QStringLiteral("Ungültige Zeichen in der Eingabe der Suchkriterien."));
            }
            return false;
        }
    }
    return true;
}

int AnzahlSeiten(int zeilen, int zeilenErsteSeite, int zeilenProSeite) {
    if (zeilen <= 0) return 0;
    if (zeilen <= zeilenErsteSeite) return 1;
    const int rest = zeilen - std::max(zeilenErsteSeite, 0);
    const int proSeite = std::max(zeilenProSeite, 1);
    // Adding proSeite - 1 rounds the division up: 100 lines with 40 on the first page and 50 on
    // later ones leave 60, and 1 + 109 / 50 gives 3.
    return 1 + (rest + proSeite - 1) / proSeite;
}

namespace {

std::function<QSize()>& hauptfensterGroesse() {
    static std::function<QSize()> groesse;
    return groesse;
}

}  // namespace

void SetzeHauptfensterGroesse(std::function<QSize()> groesse) { hauptfensterGroesse() = std::move(groesse); }

TBildschirmmasse Bildschirmmasse(int bildschirmbreite) {
    // Stays at -1 by -1, the default of QSize, when there is neither a size function nor a screen.
    QSize groesse;
    if (hauptfensterGroesse()) {
        groesse = hauptfensterGroesse()();
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        groesse = screen->geometry().size();
    }
    return {groesse.height(), groesse.width(), bildschirmbreite >= 1280 ? 1024 : 800};
}

std::int64_t RundeHalbGerade(double wert) {
    if (std::isnan(wert)) return 0;
    constexpr double grenze = 9.2e18;  // within the range of 64 bits
    // Converting a double outside the target range is undefined, so large values and infinities
    // are pulled in first.
    wert = std::clamp(wert, -grenze, grenze);
    const double unten = std::floor(wert);
    const double rest = wert - unten;
    double gerundet = unten;
    // The fraction is measured from floor, also below zero: -2.5 gives unten -3 and rest 0.5, and
    // as -3 is odd the result is -2. fmod returns -1 there, hence the test against zero.
    if (rest > 0.5 || (rest == 0.5 && std::fmod(unten, 2.0) != 0.0)) gerundet = unten + 1.0;
    return static_cast<std::int64_t>(gerundet);
}

int ZentrierteSpalte(int erste, int breite, int laenge) {
    return erste + static_cast<int>(RundeHalbGerade((breite - laenge) / 2.0));
}

int RechtsbuendigeSpalte(int letzte, int laenge) { return letzte - laenge + 1; }

int Stellenzahl(std::int64_t wert) {
    int stellen = 1;
    // Negated as unsigned, because the smallest 64-bit number has no positive signed counterpart.
    for (std::uint64_t rest = wert < 0 ? 0 - static_cast<std::uint64_t>(wert) : static_cast<std::uint64_t>(wert);
         rest >= 10; rest /= 10)
        ++stellen;
    return stellen;
}

QString NachStellenEingerueckt(std::int64_t wert, std::initializer_list<int> leerzeichen, const QString& text) {
    const QString zahl = text.isEmpty() ? QString::number(wert) : text;
    if (leerzeichen.size() == 0) return zahl;
    // The digits are counted on wert even when text is shown instead. With the list 6, 4, 2 the
    // number 1234 has 4 digits, capped to the third entry, so it gets 2 blanks.
    const std::size_t stufe = std::min<std::size_t>(static_cast<std::size_t>(Stellenzahl(wert)), leerzeichen.size());
    const int anzahl = std::max(0, *(leerzeichen.begin() + (stufe - 1)));
    return QString(anzahl, u' ') + zahl;
}
