/*
 * Composes lines of single-byte characters in memory and writes them out as one text file. QString
 * text is converted to Windows-1252 before a column is worked out, so columns count stored bytes,
 * and no operation leaves a line longer than maxLaenge. Views and SchreibeTextDatei share the
 * buffer AusgabeZeilen, so it must be filled before the write and released only after it.
 */
#include "core/TextExport.h"

#include <QByteArray>
#include <QFileInfo>
#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/Cp1252.h"
#include "core/RecordDatei.h"

AusgabeZeilenListe AusgabeZeilen;

namespace {

std::size_t begrenzt(int n) { return static_cast<std::size_t>(std::clamp(n, 0, AusgabeZeile::maxLaenge)); }

}  // namespace

void AusgabeZeile::fuelleLeer(int breite) { zeichen_.assign(begrenzt(breite), ' '); }

void AusgabeZeile::einfuegen(int spalte, const QString& text) { einfuegenBytes(spalte, cp1252::vonQString(text)); }

void AusgabeZeile::einfuegenBytes(int spalte, std::string_view bytes) {
    // Turns the column into an offset no larger than the line: columns 0 and 1 both give offset 0,
    // and column 50 in a line of 10 characters gives 10, which appends.
    const std::size_t stelle = std::min(static_cast<std::size_t>(std::max(spalte, 1) - 1), zeichen_.size());
    if (stelle >= static_cast<std::size_t>(maxLaenge)) return;
    zeichen_.insert(stelle, bytes.substr(0, maxLaenge - stelle));
    // The inserted text was already cut to the room left, 5 bytes at offset 170; this drops the
    // old characters it pushed past the limit.
    if (zeichen_.size() > static_cast<std::size_t>(maxLaenge)) zeichen_.resize(maxLaenge);
}

void AusgabeZeile::rechtsbuendig(int letzteSpalte, const QString& text) {
    const std::string bytes = cp1252::vonQString(text);
    einfuegenBytes(std::max(1, letzteSpalte - static_cast<int>(bytes.size()) + 1), bytes);
}

void AusgabeZeile::kuerzen(int breite) {
    if (zeichen_.size() > begrenzt(breite)) zeichen_.resize(begrenzt(breite));
}

void AusgabeZeile::setze(const QString& text) {
    zeichen_ = cp1252::vonQString(text);
    if (zeichen_.size() > static_cast<std::size_t>(maxLaenge)) zeichen_.resize(maxLaenge);
}

QString AusgabeZeile::text() const { return cp1252::zuQString(zeichen_); }

void AusgabeZeilenListe::setzeLaenge(int elemente) { zeilen_.resize(static_cast<std::size_t>(std::max(elemente, 0))); }

void AusgabeZeilenListe::vorbereiten(int zeilen, int breite) {
    setzeLaenge(zeilen + 1);
    for (AusgabeZeile& z : zeilen_) z.fuelleLeer(breite);
}

void AusgabeZeilenListe::kuerzen(int breite) {
    for (AusgabeZeile& z : zeilen_) z.kuerzen(breite);
}

void AusgabeZeilenListe::freigeben() { zeilen_.clear(); }

AusgabeZeile& AusgabeZeilenListe::operator[](int i) {
    // The object is not const here, so casting the result back is allowed, and the range check
    // stays in one place.
    return const_cast<AusgabeZeile&>(std::as_const(*this)[i]);
}

const AusgabeZeile& AusgabeZeilenListe::operator[](int i) const {
    if (i < 0 || i >= laenge()) {
        throw std::out_of_range("export line " + std::to_string(i) + " outside 0.." + std::to_string(laenge() - 1));
    }
    return zeilen_[static_cast<std::size_t>(i)];
}

void SchreibeTextDatei(const QString& dateiname, int n) {
    // An empty buffer still allows n = 0. Otherwise n must be a valid index: 61 elements allow at
    // most 60 lines.
    if (n < 0 || (n > 0 && n >= AusgabeZeilen.laenge())) {
        throw std::out_of_range("export of " + std::to_string(n) + " lines from a buffer of " +
                                std::to_string(AusgabeZeilen.laenge()) + " elements");
    }
    QByteArray inhalt;
    for (int i = 1; i <= n; ++i) {
        const std::string& zeile = AusgabeZeilen[i].bytes();
        // Without a zero character find gives npos, the largest value, so min picks the whole
        // line.
        inhalt.append(zeile.data(), static_cast<qsizetype>(std::min(zeile.find('\0'), zeile.size())));
        inhalt.append("\r\n", 2);
    }
    ersetzeDatei(dateiname, QLatin1Char('.') + QFileInfo(dateiname).fileName() + QStringLiteral(".tmp"), inhalt);
}
