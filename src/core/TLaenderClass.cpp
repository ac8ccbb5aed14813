/*
 * Serves a fixed country table and keeps two further things: a list of names for choosers and a
 * cache of flag pictures. The constructor copies the table into Qt strings once, and the list
 * methods and lookups scan that copy from top to bottom. FlaggenBitmap() fills the cache from the
 * directory given to SetzeFlaggenPfad(), which must therefore be called first, and
 * KuerzelVonBitmap() finds a code again through the same cache. The name list is shared state:
 * each list method replaces what the previous one left, and ListenEintrag() reads whatever is
 * there.
 */
#include "core/TLaenderClass.h"

#include <QImage>
#include <QImageReader>
#include <iterator>

#include "core/Pfade.h"

std::unique_ptr<TLaender> Laender;

namespace {

struct Landeintrag {
    const char16_t* name;
    const char16_t* kuerzel;
    std::uint8_t kontinent;
};

// The table in its fixed order; every list of the class keeps this order.
const Landeintrag laenderTabelle[] = {
    {u"Ägypten", u"EGY", TLaender::Afrika},
    {u"Äthiopien", u"ETH", TLaender::Afrika},
    {u"Äquatorialguinea", u"GNQ", TLaender::Afrika},
    {u"Algerien", u"ALG", TLaender::Afrika},
    {u"Angola", u"ANG", TLaender::Afrika},
    {u"Benin", u"BEN", TLaender::Afrika},
    {u"Burkina Faso", u"BUR", TLaender::Afrika},
    {u"Burundi", u"BDI", TLaender::Afrika},
    {u"Demok. Republik Kongo", u"COD", TLaender::Afrika},
    {u"Elfenbeinküste", u"EBK", TLaender::Afrika},
    {u"Eritrea", u"ERI", TLaender::Afrika},
    {u"Gabun", u"GAB", TLaender::Afrika},
    {u"Gambia", u"GAM", TLaender::Afrika},
    {u"Ghana", u"GHA", TLaender::Afrika},
    {u"Guinea", u"GUI", TLaender::Afrika},
    {u"Guinea-Bissau", u"GNB", TLaender::Afrika},
    {u"Kamerun", u"KAM", TLaender::Afrika},
    {u"Kap Verde", u"CPV", TLaender::Afrika},
    {u"Kenia", u"KEN", TLaender::Afrika},
    {u"Liberia", u"LBR", TLaender::Afrika},
    {u"Libyen", u"LBY", TLaender::Afrika},
    {u"Marokko", u"MAR", TLaender::Afrika},
    {u"Mali", u"MAL", TLaender::Afrika},
    {u"Malawi", u"MWI", TLaender::Afrika},
    {u"Mauretanien", u"MRT", TLaender::Afrika},
    {u"Mauritius", u"MUS", TLaender::Afrika},
    {u"Mosambik", u"MOZ", TLaender::Afrika},
    {u"Namibia", u"NAM", TLaender::Afrika},
    {u"Niger", u"NER", TLaender::Afrika},
    {u"Nigeria", u"NIA", TLaender::Afrika},
    {u"Republik Kongo", u"COG", TLaender::Afrika},
    {u"Reunion", u"REU", TLaender::Afrika},
    {u"Ruanda", u"RWA", TLaender::Afrika},
    {u"Sambia", u"ZMB", TLaender::Afrika},
    {u"Senegal", u"SEN", TLaender::Afrika},
    {u"Seychellen", u"SEY", TLaender::Afrika},
    {u"Sierra Leone", u"SEL", TLaender::Afrika},
    {u"Simbabwe", u"ZIM", TLaender::Afrika},
    {u"Somalia", u"SOM", TLaender::Afrika},
    {u"Sri Lanka", u"LKA", TLaender::Afrika},
    {u"Südafrika", u"ZAF", TLaender::Afrika},
    {u"Togo", u"TOG", TLaender::Afrika},
    {u"Tunesien", u"TUN", TLaender::Afrika},
    {u"Uganda", u"UGA", TLaender::Afrika},
    {u"Zentralafrikanische Republik", u"CAF", TLaender::Afrika},

    {u"Afghanistan", u"AFG", TLaender::Asien},
    {u"Bangladesch", u"BGD", TLaender::Asien},
    {u"China", u"CHN", TLaender::Asien},
    {u"Hongkong", u"HKG", TLaender::Asien},
    {u"Indien", u"IND", TLaender::Asien},
    {u"Indonesien", u"IDN", TLaender::Asien},
    {u"Iran", u"IRA", TLaender::Asien},
    {u"Irak", u"IRK", TLaender::Asien},
    {u"Japan", u"JPN", TLaender::Asien},
    {u"Jordanien", u"JOR", TLaender::Asien},
    {u"Kambodscha", u"KHM", TLaender::Asien},
    {u"Kirgisistan", u"KIR", TLaender::Asien},
    {u"Libanon", u"LIB", TLaender::Asien},
    {u"Mongolei", u"MNG", TLaender::Asien},
    {u"Nordkorea", u"KOR", TLaender::Asien},
    {u"Pakistan", u"PAK", TLaender::Asien},
    {u"Palästina", u"PSE", TLaender::Asien},
    {u"Saudi-Arabien", u"SAU", TLaender::Asien},
    {u"Südkorea", u"ROK", TLaender::Asien},
    {u"Syrien", u"SYR", TLaender::Asien},
    {u"Tadschikistan", u"TJK", TLaender::Asien},
    {u"Thailand", u"THA", TLaender::Asien},
    {u"Vietnam", u"VNM", TLaender::Asien},

    {u"Albanien", u"ALB", TLaender::Europa},
    {u"Armenien", u"ARM", TLaender::Europa},
    {u"Aserbaidschan", u"ASE", TLaender::Europa},
    {u"Belgien", u"BEL", TLaender::Europa},
    {u"Bosnien-Herzegowina", u"BIH", TLaender::Europa},
    {u"Bulgarien", u"BUL", TLaender::Europa},
    {u"Dänemark", u"DEN", TLaender::Europa},
    {u"Deutschland", u"BRD", TLaender::Europa},
    {u"England", u"ENG", TLaender::Europa},
    {u"Estland", u"EST", TLaender::Europa},
    {u"Färöer", u"FRO", TLaender::Europa},
    {u"Finnland", u"FIN", TLaender::Europa},
    {u"Frankreich", u"FRA", TLaender::Europa},
    {u"Georgien", u"GEO", TLaender::Europa},
    {u"Griechenland", u"GRE", TLaender::Europa},
    {u"Irland", u"IRL", TLaender::Europa},
    {u"Island", u"ISL", TLaender::Europa},
    {u"Israel", u"ISR", TLaender::Europa},
    {u"Italien", u"ITA", TLaender::Europa},
    {u"Kasachstan", u"KAS", TLaender::Europa},
    {u"Kosovo", u"KOS", TLaender::Europa},
    {u"Kroatien", u"CRO", TLaender::Europa},
    {u"Lettland", u"LVA", TLaender::Europa},
    {u"Litauen", u"LIT", TLaender::Europa},
    {u"Lichtenstein", u"LIE", TLaender::Europa},
    {u"Luxemburg", u"LUX", TLaender::Europa},
    {u"Malta", u"MLT", TLaender::Europa},
    {u"Mazedonien", u"MAZ", TLaender::Europa},
    {u"Moldawien", u"MOL", TLaender::Europa},
    {u"Montenegro", u"MON", TLaender::Europa},
    {u"Niederlande", u"NED", TLaender::Europa},
    {u"Nordirland", u"NIL", TLaender::Europa},
    {u"Norwegen", u"NOR", TLaender::Europa},
    {u"Österreich", u"AUT", TLaender::Europa},
    {u"Polen", u"POL", TLaender::Europa},
    {u"Portugal", u"POR", TLaender::Europa},
    {u"Russland", u"RUS", TLaender::Europa},
    {u"Rumänien", u"RUM", TLaender::Europa},
    {u"Schottland", u"SCO", TLaender::Europa},
    {u"Schweden", u"SWE", TLaender::Europa},
    {u"Schweiz", u"SUI", TLaender::Europa},
    {u"Serbien", u"SRB", TLaender::Europa},
    {u"Slowenien", u"SLO", TLaender::Europa},
    {u"Slowakei", u"SLW", TLaender::Europa},
    {u"Spanien", u"ESP", TLaender::Europa},
    {u"Tschechien", u"TCH", TLaender::Europa},
    {u"Türkei", u"TRK", TLaender::Europa},
    {u"Ukraine", u"UKR", TLaender::Europa},
    {u"Ungarn", u"HUN", TLaender::Europa},
    {u"Wales", u"WAL", TLaender::Europa},
    {u"Weisrussland", u"WRU", TLaender::Europa},
    {u"Zypern", u"ZYP", TLaender::Europa},

    {u"DDR", u"DDR", TLaender::HistorischeStaaten},
    {u"Jugoslawien", u"JUG", TLaender::HistorischeStaaten},
    {u"Tschechoslowakei", u"CSR", TLaender::HistorischeStaaten},

    {u"Dominikanische Republik", u"DOM", TLaender::NordUndMittelamerika},
    {u"Jamaika", u"JAM", TLaender::NordUndMittelamerika},
    {u"El Salvador", u"SLV", TLaender::NordUndMittelamerika},
    {u"Guatemala", u"GTM", TLaender::NordUndMittelamerika},
    {u"Kaimaninseln", u"CAY", TLaender::NordUndMittelamerika},
    {u"Kanada", u"CAN", TLaender::NordUndMittelamerika},
    {u"Kuba", u"KUB", TLaender::NordUndMittelamerika},
    {u"Mexiko", u"MEX", TLaender::NordUndMittelamerika},
    {u"Niederländische Antillen", u"NLA", TLaender::NordUndMittelamerika},
    {u"Panama", u"PAN", TLaender::NordUndMittelamerika},
    {u"Puerto Rico", u"PRI", TLaender::NordUndMittelamerika},
    {u"USA", u"USA", TLaender::NordUndMittelamerika},

    {u"Argentinien", u"ARG", TLaender::Suedamerika},
    {u"Bolivien", u"BOL", TLaender::Suedamerika},
    {u"Brasilien", u"BRA", TLaender::Suedamerika},
    {u"Chile", u"CHL", TLaender::Suedamerika},
    {u"Costa Rica", u"CRI", TLaender::Suedamerika},
    {u"Curacao", u"CUW", TLaender::Suedamerika},
    {u"Ecuador", u"ECU", TLaender::Suedamerika},
    {u"Guadeloupe", u"GUA", TLaender::Suedamerika},
    {u"Grenada", u"GRD", TLaender::Suedamerika},
    {u"Honduras", u"HND", TLaender::Suedamerika},
    {u"Haiti", u"HTI", TLaender::Suedamerika},
    {u"Kolumbien", u"KOL", TLaender::Suedamerika},
    {u"Martinique", u"MQU", TLaender::Suedamerika},
    {u"Peru", u"PER", TLaender::Suedamerika},
    {u"Paraguay", u"PAR", TLaender::Suedamerika},
    {u"Saint Lucia", u"LCA", TLaender::Suedamerika},
    {u"Suriname", u"SME", TLaender::Suedamerika},
    {u"St. Vincent und Grenadinen", u"VCT", TLaender::Suedamerika},
    {u"Trinidad-Tobago", u"TTO", TLaender::Suedamerika},
    {u"Uruguay", u"URY", TLaender::Suedamerika},
    {u"Venezuela", u"VEN", TLaender::Suedamerika},

    {u"Australien", u"AUS", TLaender::Ozeanien},
    {u"Neuseeland", u"NEU", TLaender::Ozeanien},
    {u"Papua-Neuguinea", u"PNG", TLaender::Ozeanien},
    {u"Philippinen", u"PHI", TLaender::Ozeanien},
};

// A code and its masculine singular adjective. NationalitaetMitLand() forms the plural by swapping
// the last letter for n, so a new entry must end in r or, if it stays the same in both forms, be
// exactly three letters long.
struct Adjektiv {
    const char16_t* kuerzel;
    const char16_t* einzahl;
};

const Adjektiv adjektive[] = {
    {u"ALB", u"Albanischer"},
    {u"BEL", u"Belgischer"},
    {u"BIH", u"Bosnischer"},
    {u"BUL", u"Bulgarischer"},
    {u"DDR", u"DDR"},
    {u"DEN", u"Dänischer"},
    {u"BRD", u"Deutscher"},
    {u"ENG", u"Englischer"},
    {u"FIN", u"Finnischer"},
    {u"FRA", u"Französischer"},
    {u"GEO", u"Georgischer"},
    {u"GRE", u"Griechischer"},
    {u"IRL", u"Irischer"},
    {u"ISL", u"Isländischer"},
    {u"ITA", u"Italienischer"},
    {u"KAS", u"Kasachstanischer"},
    {u"CRO", u"Kroatischer"},
    {u"LIT", u"Litauischer"},
    {u"LIE", u"Lichtensteinischer"},
    {u"LUX", u"Luxenburgischer"},
    {u"MAZ", u"Mazedonischer"},
    {u"NED", u"Niederländischer"},
    {u"NOR", u"Norwegischer"},
    {u"AUT", u"Österreichischer"},
    {u"POL", u"Polnischer"},
    {u"POR", u"Portugisischer"},
    {u"RUS", u"Russischer"},
    {u"RUM", u"Rumänischer"},
    {u"SCO", u"Schottischer"},
    {u"SWE", u"Schwedischer"},
    {u"SUI", u"Schweizerischer"},
    {u"SRB", u"Serbischer"},
    {u"SLO", u"Slowenischer"},
    {u"SLW", u"Slowakischer"},
    {u"ESP", u"Spanischer"},
    {u"TCH", u"Tschechischer"},
    {u"TRK", u"Türkischer"},
    {u"UKR", u"Ukrainischer"},
    {u"HUN", u"Ungarischer"},
    {u"WAL", u"Walisischer"},
    {u"WRU", u"Weisrussischer"},
    {u"NIA", u"Nigerischer"},
};

// A code read from a data file names a flag file only when it is a plain file name.
bool istSchlichterDateiname(const QString& kuerzel) {
    // Two dots are refused anywhere in the code, not just at its start; a single dot passes. The
    // empty code is refused because it would ask for a file named just ".gif".
    if (kuerzel.isEmpty() || kuerzel.contains(QStringLiteral(".."))) return false;
    for (const QChar c : kuerzel) {
        // Both separators are refused on every platform, since either could turn the code into a
        // path to another directory. Control characters lie below 0x20.
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20) return false;
    }
    return true;
}

}  // namespace

TLaender::TLaender() {
    // tabelle_ is filled only here, so the reference given out by Tabelle() keeps its contents for
    // the life of the object.
    tabelle_.reserve(std::size(laenderTabelle));
    for (const Landeintrag& e : laenderTabelle) {
        tabelle_.push_back({QString::fromUtf16(e.name), QString::fromUtf16(e.kuerzel), e.kontinent});
    }
}

// The cache is left alone: flags already loaded from the old directory are still served until
// FlaggenCacheFreigeben() is called.
void TLaender::SetzeFlaggenPfad(const QString& verzeichnis) { flaggenPfad_ = verzeichnis; }

// The outer loop runs over the request, so {Europa, Asien} puts Albanien before Afghanistan
// although the table has Asia first. A continent given twice, or together with AlleLaender, adds
// its names again, and an empty request leaves an empty list. AnzahlListe() reports the size in
// one byte, so a list must stay at 255 names or fewer.
void TLaender::ListeFuerKontinente(const std::vector<std::uint8_t>& kontinente) {
    liste_.clear();
    for (const std::uint8_t k : kontinente) {
        for (const TLand& land : tabelle_) {
            if (k == AlleLaender || land.Kontinent == k) liste_.push_back(land.Name);
        }
    }
}

void TLaender::ListeEuropa() {
    liste_.clear();
    for (const TLand& land : tabelle_) {
        if (land.Kontinent == Europa) liste_.push_back(land.Name);
    }
    // A separate pass keeps the historic states behind Europe whatever their place in the table.
    for (const TLand& land : tabelle_) {
        if (land.Kontinent == HistorischeStaaten) liste_.push_back(land.Name);
    }
    // Nigeria is filed under Afrika, so it is picked by its code and not by continent; changing
    // that code in the table would drop it here without an error.
    for (const TLand& land : tabelle_) {
        if (land.Kuerzel == u"NIA") liste_.push_back(land.Name);
    }
}

QString TLaender::ListenEintrag(int position) const {
    // Checked before the cast to an unsigned index, where position 0 would become a huge number.
    // Position 1 is liste_[0].
    if (position < 1 || position > static_cast<int>(liste_.size())) return {};
    return liste_[static_cast<std::size_t>(position - 1)];
}

// Walks the table and takes the first hit. Case counts, so "BRD" gives "Deutschland" and "brd"
// nothing.
QString TLaender::NameVonKuerzel(const QString& kuerzel) const {
    for (const TLand& land : tabelle_) {
        if (land.Kuerzel == kuerzel) return land.Name;
    }
    return {};
}

QString TLaender::KuerzelVonName(const QString& name) const {
    for (const TLand& land : tabelle_) {
        if (land.Name == name) return land.Kuerzel;
    }
    return {};
}

QString TLaender::NationalitaetMitLand(const QString& kuerzel, char modus) const {
    QString adjektiv;
    for (const Adjektiv& a : adjektive) {
        if (kuerzel == QStringView(a.kuerzel)) {
            // The cut to 25 characters comes before the plural step; the longest entry has 18, so
            // nothing is lost.
            adjektiv = QString::fromUtf16(a.einzahl).left(25);
            break;
        }
    }
    // A modus other than Einzahl counts as plural. The length test lets "DDR" through, which would
    // otherwise become "DDn".
    if (adjektiv.isEmpty() || modus == Einzahl || adjektiv.size() == 3) return adjektiv;
    // Drops the r: "Deutscher" becomes "Deutsche", then "Deutschen".
    adjektiv.chop(1);
    return adjektiv + u'n';
}

// Answers from the cache, or loads, scales and caches. A failure gives a null pixmap and is not
// remembered, so a later call tries the file again. QPixmap needs a QGuiApplication, so this is
// for use after that has been created.
QPixmap TLaender::FlaggenBitmap(const QString& kuerzel, std::uint8_t breite, std::uint8_t hoehe) {
    for (const Flagge& f : cache_) {
        // Code and height make up the key; keep one width per height, as breite takes no part in
        // the match.
        if (f.kuerzel == kuerzel && f.bild.height() == hoehe) return f.bild;
    }
    // Testing after the cache lookup is enough, since a code gets into the cache only past this
    // line.
    if (!istSchlichterDateiname(kuerzel) || flaggenPfad_.isEmpty()) return {};
    const QString datei = pfad::datei(flaggenPfad_, kuerzel + QStringLiteral(".gif"));
    if (!pfad::istDatei(datei)) return {};
    QImageReader leser(datei, "gif");
    const QImage gelesen = leser.read();
    if (gelesen.isNull()) return {};
    // Both sides are stretched on their own: a 30 x 20 picture asked for as 24 x 12 fills that
    // size exactly.
    const QPixmap bild =
        QPixmap::fromImage(gelesen.scaled(breite, hoehe, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    if (bild.isNull()) return {};
    // The returned pixmap shares its data with the cache entry, and with it the cacheKey() that
    // KuerzelVonBitmap() looks for.
    cache_.push_back({kuerzel, bild});
    return bild;
}

QString TLaender::KuerzelVonBitmap(const QPixmap& bild) const {
    if (bild.isNull()) return {};
    for (const Flagge& f : cache_) {
        // Equal keys mean the same pixmap data, not merely the same look: a copy of a returned
        // pixmap matches until one of them is altered, and a flag loaded afresh has a new key.
        if (f.bild.cacheKey() == bild.cacheKey()) return f.kuerzel;
    }
    return {};
}

// Pixmaps already handed out stay valid through Qt's shared data, but KuerzelVonBitmap() no longer
// finds their codes. The next FlaggenBitmap() reads the file anew, from the directory then set.
void TLaender::FlaggenCacheFreigeben() { cache_.clear(); }
