// The name patterns of the person searches on stored names (Windows-1252 bytes): prefix and
// whole name, the letters a to z without regard to case and every other character as stored,
// names of full length, and a key no stored name can hold.

#include <gtest/gtest.h>

#include <string>

#include "core/PersonenSuche.h"

namespace {

TEST(PersonenSuche, PatternsOnStoredNames) {
    struct Fall {
        const char* eingabe;  // as typed (UTF-8)
        bool ohneVorname;     // the option "only persons without a first name"
        std::string name;     // stored bytes
        bool passt;
    };
    const std::string lang = "Abcdefghijklmnopqrstuvwxy";  // 25 characters
    const Fall faelle[] = {
        {"Mül*", false, "M\xfcller", true},
        {"mül*", false, "M\xfcller", true},
        {"MÜL*", false, "M\xfcller", false},  // only a to z are compared without regard to case
        {"Müller", false, "M\xfcller", true},
        {"Müller", false, "M\xfcllerin", false},
        {"Müll", false, "M\xfcller", false},
        {"M*ller", false, "M*ller", true},  // a star inside is compared as typed
        {"", false, "Beliebig", true},
        {"", false, "", true},
        {"*", false, "Beliebig", true},
        {"Hans", true, "", true},  // the option: the empty name alone
        {"Hans", true, "Hans", false},
        {"Abcdefghijklmnopqrstuvwxy", false, lang, true},
        {"ABCDEFGHIJKLMNOPQRSTUVWXY", false, lang, true},
        {"Abcdefghijklmnopqrstuvwx*", false, lang, true},
        {"Abcdefghijklmnopqrstuvwxyz", false, lang, false},
        {"Łódź", false, "?\xf3\x64\x9f", false},  // no stored name holds "Ł"
        {"Ł*", false, "?", false},
        {"\xe2\x80\x9e*", false, "\x84Zitat", true},  // „ is a Windows-1252 character
    };
    for (const Fall& f : faelle) {
        const TNamensMuster muster(VornamensKriterium(QString::fromUtf8(f.eingabe), f.ohneVorname));
        EXPECT_EQ(muster.passt(f.name), f.passt) << f.eingabe << " on " << f.name;
    }
}

TEST(PersonenSuche, KeysOfTheInput) {
    struct Fall {
        const char* eingabe;
        const char* schluessel;
        bool praefix;
    };
    const Fall faelle[] = {
        {"  mül*  ", "MüL", true}, {"Müller", "MüLLER", false}, {"M*ller", "M*LLER", false},
        {"", "", true},          {"**", "**", false},
    };
    for (const Fall& f : faelle) {
        const TSuchKriterium k = NamensKriterium(QString::fromUtf8(f.eingabe));
        EXPECT_EQ(k.schluessel, QString::fromUtf8(f.schluessel)) << f.eingabe;
        EXPECT_EQ(k.praefix, f.praefix) << f.eingabe;
    }
}

}  // namespace
