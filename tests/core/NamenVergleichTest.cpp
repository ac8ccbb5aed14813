#include <gtest/gtest.h>

#include "core/NamenVergleich.h"

namespace {

int vorzeichen(int n) { return (n > 0) - (n < 0); }

TEST(VergleicheNamen, IgnoresCaseAndSortsUmlautsAsTheirBaseLetters) {
    const std::tuple<const char16_t*, const char16_t*, int> faelle[] = {
        {u"Müller", u"MULLER", 0},    {u"Straße", u"STRASSE", 0}, {u"Gómez", u"gomez", 0},
        {u"Özil", u"Pele", -1},        {u"Ärger", u"Zoe", -1},      {u"Zoe", u"Ärger", 1},
        {u"abc", u"abd", -1},          {u"Meier", u"Meier", 0},     {u"Muster", u"Müller", 1},
        {u"Strasse", u"Straßen", -1},  {u"", u"A", -1},
        // Equal first letters, then a letter outside ASCII in one of them or in both.
        {u"Mayer", u"Möller", -1},     {u"Mua", u"Mü", 1},          {u"Mu", u"Mü", 0},
        {u"Schmitz", u"SCHMIDT", 1},   {u"Zoë", u"zoe", 0},         {u"Bär", u"Bass", -1},
        // A name that ends where the other goes on with a mark alone, which has no key.
        {u"Rene", u"Rene\u0301", 0},   {u"Ren", u"Rene\u0301", -1}, {u"Straß", u"Strass", 0},
    };
    for (const auto& [a, b, erwartet] : faelle) {
        EXPECT_EQ(vorzeichen(VergleicheNamen(QString::fromUtf16(a), QString::fromUtf16(b))), erwartet)
            << QString::fromUtf16(a).toStdString() << " / " << QString::fromUtf16(b).toStdString();
    }
}

TEST(SortiereNamen, OrdersAsTheComparisonAndKeepsEqualNamesInTheirOrder) {
    QStringList namen{QStringLiteral("Zell FC"), QStringLiteral("MULLER"), QStringLiteral("Ölberg SV"),
                      QStringLiteral("Müller"), QStringLiteral("aachen")};
    SortiereNamen(namen);
    EXPECT_EQ(namen, (QStringList{QStringLiteral("aachen"), QStringLiteral("MULLER"), QStringLiteral("Müller"),
                                  QStringLiteral("Ölberg SV"), QStringLiteral("Zell FC")}));
}

}  // namespace
