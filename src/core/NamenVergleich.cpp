#include "core/NamenVergleich.h"

#include <algorithm>

QString NamenSortierschluessel(const QString& name) {
    // Plain ASCII has nothing to decompose: its key is its letters in lower case.
    if (std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x80; })) return name.toLower();
    const QString zerlegt = name.normalized(QString::NormalizationForm_KD);
    QString schluessel;
    schluessel.reserve(zerlegt.size());
    for (const QChar c : zerlegt) {
        if (c.category() == QChar::Mark_NonSpacing) continue;
        if (c == u'ß') {
            schluessel += QStringLiteral("ss");
            continue;
        }
        schluessel += c.toCaseFolded();
    }
    return schluessel;
}

int VergleicheNamen(const QString& a, const QString& b) {
    // The key of a name is the keys of its letters one after the other, and a plain ASCII letter's
    // key is itself in lower case. So where both names begin with the same ASCII letters, their
    // keys do too: the first ASCII letters that differ decide, and only from the first letter
    // outside ASCII on are the rests' keys made and compared. Sorting compares each name many
    // times, and most pairs are decided by their first letters.
    const auto klein = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + (u'a' - u'A')) : c; };
    const qsizetype n = std::min(a.size(), b.size());
    qsizetype i = 0;
    for (; i < n; ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x >= 0x80 || y >= 0x80) break;
        if (klein(x) != klein(y)) return klein(x) < klein(y) ? -1 : 1;
    }
    if (i == n && (i == a.size() || a[i].unicode() < 0x80) && (i == b.size() || b[i].unicode() < 0x80)) {
        // Equal up to the end of the shorter, whose key then ends; the other's rest (ASCII) is not empty.
        return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
    }
    return NamenSortierschluessel(a.mid(i)).compare(NamenSortierschluessel(b.mid(i)));
}

void SortiereNamen(QStringList& namen) {
    std::stable_sort(namen.begin(), namen.end(), [](const QString& a, const QString& b) { return VergleicheNamen(a, b) < 0; });
}
