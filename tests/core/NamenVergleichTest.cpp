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
    };
    for (const auto& [a, b, erwartet] : faelle) {
        EXPECT_EQ(vorzeichen(VergleicheNamen(QString::fromUtf16(a), QString::fromUtf16(b))), erwartet)
            << QString::fromUtf16(a).toStdString() << " / " << QString::fromUtf16(b).toStdString();
    }
}

}  // namespace
