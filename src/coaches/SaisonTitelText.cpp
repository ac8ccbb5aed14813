/*
 * Turns the title flags of one season into a comma-separated line of text. Two tables give the
 * flags and their wordings, and their order is the order of the words in the result. The national
 * titles are worded alike in every style; the international ones have one wording per style, and
 * the style also decides whether one or several of them appear and how long the text may be.
 */
#include "coaches/SaisonTitelText.h"

#include <utility>

namespace {

// An international title as each kind of row names it.
struct TitelNamen {
    // Index into the TTitelFlags of the season, not a bit mask.
    int flag;
    const char* historie;
    const char* detail;
    const char* ueberblick;  // none: the overview does not list it
};

constexpr std::pair<int, const char*> National[] = {
    {trainertitel::Ligapokal, "Ligapokal"},
    {trainertitel::Supercup, "Superpokal"},
    {trainertitel::Meister, "Meister"},
    {trainertitel::Pokalsieger, "Pokalsieger"},
};

// The order is a ranking for the two styles that stop at the first hit: with ChampionsLeague and
// Weltpokal both set, they show only "Ch.League". Moving a row changes which title they show.
constexpr TitelNamen International[] = {
    {trainertitel::ChampionsLeague, "Ch.League", "Ch.League", "Ch.League"},
    {trainertitel::UEFACup, "UEFA Cup", "UEFACup", "UEFA Cup"},
    {trainertitel::EuropaLeague, "Europa League", "Europa League", "Europa League"},
    {trainertitel::Weltpokal, "Weltpokal", "Weltpokal", "Weltpokal"},
    {trainertitel::Landesmeisterpokal, "Europapokal Landesmeister", "Europapokal Landesmeister",
     "Europa Cup Landesmeister"},
    {trainertitel::Pokalsiegerpokal, "Europapokal Pokalsieger", "Europapokal Pokalsieger", "Europa Cup Pokalsieger"},
    {trainertitel::Europameister, "Europameister", "Europameister", nullptr},
    {trainertitel::Weltmeister, "Weltmeister", "Weltmeister", nullptr},
};

const char* name(const TitelNamen& t, TitelSchreibung schreibung) {
    switch (schreibung) {
        case TitelSchreibung::Historie: return t.historie;
        case TitelSchreibung::ChronikDetail: return t.detail;
        case TitelSchreibung::ChronikUeberblick: return t.ueberblick;
    }
    // Reached only by a value outside the enumeration; the null name then makes the title be
    // skipped.
    return nullptr;
}

}  // namespace

QString SaisonTitelText(const TTitelFlags& titel, TitelSchreibung schreibung) {
    const bool nurErster = schreibung != TitelSchreibung::ChronikUeberblick;
    QString text;
    // Appends a title and tells whether it did. A null name counts as not appended, which keeps
    // Europameister and Weltmeister out of the overview style.
    const auto hinzu = [&](int flag, const char* n) {
        if (!n || !titel[static_cast<std::size_t>(flag)]) return false;
        text += QString::fromUtf8(n) + QStringLiteral(", ");
        return true;
    };
    for (const auto& [flag, n] : National) hinzu(flag, n);
    for (const TitelNamen& t : International) {
        // `hinzu` has to stand first: it does the appending, and with the operands swapped the
        // overview style would add no international title at all.
        if (hinzu(t.flag, name(t, schreibung)) && nurErster) break;
    }
    // Cutting comes before dropping the final ", ", so the result has at most 38 or 58 characters.
    // Meister and ChampionsLeague in the Historie style give "Meister, Ch.League, " with 20
    // characters, which becomes "Meister, Ch.League". With no title set the text stays empty, as
    // chop does nothing there.
    text.truncate(nurErster ? 40 : 60);
    text.chop(2);
    return text;
}
