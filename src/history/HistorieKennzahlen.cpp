#include "history/HistorieKennzahlen.h"

#include "core/TextRoutinen.h"

namespace historie {

QStringList Sortierungen(HistorieArt art) {
    QStringList s{QStringLiteral("Saison absteigend"), QStringLiteral("Saison aufsteigend")};
    switch (art) {
        case HistorieArt::Zuschauer:
            return s << QStringLiteral("Zuschauerzahlen") << QStringLiteral("Zuschauerschnitt");
        case HistorieArt::Elfmeter:
            return s << QStringLiteral("Gesamt Elfmeter") << QStringLiteral("Verwandelte Elfmeter")
                     << QStringLiteral("Verschossene Elfmeter");
        case HistorieArt::Karten:
            return s << QStringLiteral("Gelbe Karten") << QStringLiteral("Gelb-Rote Karten")
                     << QStringLiteral("Rote Karten");
        case HistorieArt::Tore:
            return s << QStringLiteral("Tore Gesamt") << QStringLiteral("Elfmetertore") << QStringLiteral("Eigentore");
    }
    return s;
}

QStringList Spaltentitel(HistorieArt art) {
    switch (art) {
        case HistorieArt::Zuschauer:
            return {QStringLiteral("Saison"), QStringLiteral("Zuschauer Gesamt"), QStringLiteral("Schnitt pro Spiel")};
        case HistorieArt::Elfmeter:
            return {QStringLiteral("Saison"), QStringLiteral("Gesamt Elfmeter"), QStringLiteral("Verwandelte Elfmeter"),
                    QStringLiteral("Verschossene Elfmeter")};
        case HistorieArt::Karten:
            // The card columns have no text title.
            return {QStringLiteral("Saison"), QString(), QString(), QString()};
        case HistorieArt::Tore:
            break;
    }
    return {QStringLiteral("Saison"),       QStringLiteral("Tore Gesamt"),  QStringLiteral("Elfmetertore"),
            QStringLiteral("Freistoßtore"), QStringLiteral("Kopfballtore"), QStringLiteral("Eigentore")};
}

QString SortiertNach(HistorieArt art, int k) {
    static const std::array<std::array<const char16_t*, 3>, 4> namen{{
        {u"Zuschauerzahlen", u"Zuschauerschnitt", nullptr},
        {u"gesamt Elfmeter", u"verwandelte Elfmeter", u"verschossene Elfmeter"},
        {u"Gelben Karten", u"Gelb-Roten Karten", u"Roten Karten"},
        {u"Tore Gesamt", u"Elfmetertore", u"Eigentore"},
    }};
    const auto& spalten = namen[static_cast<std::size_t>(art)];
    if (k < 0 || k > 2 || spalten[static_cast<std::size_t>(k)] == nullptr) return QStringLiteral("Saison");
    return QString::fromUtf16(spalten[static_cast<std::size_t>(k)]);
}

QString Zahl(std::int64_t wert, std::initializer_list<int> leer, bool punkte) {
    const QString text = punkte ? Tausenderpunkte(QString::number(wert)) : QString::number(wert);
    return NachStellenEingerueckt(wert, leer, text);
}

QString ZahlOderLeer(std::int64_t wert, std::initializer_list<int> leer) {
    return wert == 0 ? QStringLiteral(" ") : NachStellenEingerueckt(wert, leer);
}

QStringList SummenTexte(const std::vector<std::int64_t>& werte) {
    QStringList texte;
    for (const std::int64_t s : werte) texte << QString::number(s);
    return texte;
}

void SchreibeSummenKopf(HistorieArt art, SeitenweiseAusgabe& aus, int zeile, const QStringList& summen) {
    if (art == HistorieArt::Elfmeter) {
        aus.kopf(zeile).einfuegen(8, QStringLiteral("Gesamt Elfmeter"));
        aus.kopf(zeile).einfuegen(27, QStringLiteral("Verwandelte Elfmeter"));
        aus.kopf(zeile).einfuegen(51, QStringLiteral("Verschossene Elfmeter"));
        aus.kopf(zeile + 1).rechtsbuendig(16, summen[0]);
        aus.kopf(zeile + 1).rechtsbuendig(37, summen[1]);
        aus.kopf(zeile + 1).rechtsbuendig(61, summen[2]);
        aus.kopf(zeile + 2).einfuegen(8, QString(64, u'-'));
        aus.kopf(zeile + 4).einfuegen(6, QStringLiteral("Saison"));
        aus.kopf(zeile + 4).einfuegen(14, QStringLiteral("Gesamt Elfmeter"));
        aus.kopf(zeile + 4).einfuegen(31, QStringLiteral("Verwandelte Elfmeter"));
        aus.kopf(zeile + 4).einfuegen(53, QStringLiteral("Verschossene Elfmeter"));
        aus.kopf(zeile + 5).einfuegen(6, QString(68, u'_'));
    } else {
        aus.kopf(zeile).einfuegen(6, QStringLiteral("Gelb Karten Gesamt"));
        aus.kopf(zeile).einfuegen(27, QStringLiteral("Gelb-Rote Karten Gesamt"));
        aus.kopf(zeile).einfuegen(53, QStringLiteral("Rote Karten Gesamt"));
        aus.kopf(zeile + 1).rechtsbuendig(15, summen[0]);
        aus.kopf(zeile + 1).rechtsbuendig(38, summen[1]);
        aus.kopf(zeile + 1).rechtsbuendig(62, summen[2]);
        aus.kopf(zeile + 2).einfuegen(6, QString(65, u'-'));
        aus.kopf(zeile + 4).einfuegen(10, QStringLiteral("Saison"));
        aus.kopf(zeile + 4).einfuegen(21, QStringLiteral("Gelbe Karten"));
        aus.kopf(zeile + 4).einfuegen(36, QStringLiteral("Gelb-Rote Karten"));
        aus.kopf(zeile + 4).einfuegen(55, QStringLiteral("Rote Karten"));
        aus.kopf(zeile + 5).einfuegen(10, QString(56, u'_'));
    }
}

}  // namespace historie
