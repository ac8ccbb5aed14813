#pragma once
// What the searches for persons in the person files of every league share: the name patterns
// the search input gives, their test on stored names, and the walk over the leagues of the
// league index.

#include <QString>
#include <functional>
#include <string>
#include <string_view>

struct TLiga;

// One criterion of a name: the key upper-cased (the letters a to z only), compared as the
// beginning of a name or as the whole name.
struct TSuchKriterium {
    QString schluessel;
    bool praefix = true;
};

// A text that ends in its only "*" is a prefix (the key without the star); any other text is
// compared exactly, a star inside included (it then fails the character check). The key is
// not cut: the name fields hold 25 characters. An empty text is the empty prefix (every name).
TSuchKriterium NamensKriterium(const QString& text);
// The first name: with the option "only persons without a first name" the empty name, compared
// exactly; otherwise as a surname.
TSuchKriterium VornamensKriterium(const QString& text, bool ohneVorname);

// A criterion ready for the stored bytes of a name (Windows-1252): a stored name passes when,
// read as text and its letters a to z upper-cased, it begins with the key (prefix) or equals it.
class TNamensMuster {
public:
    explicit TNamensMuster(const TSuchKriterium& kriterium);
    bool passt(std::string_view gespeichert) const;

private:
    std::string schluessel_;
    bool praefix_;
    bool darstellbar_;  // a key with a character no stored name can hold matches nothing
};

// Makes each league of the index that has a name, its own person files and a data directory
// that exists the current league (once each, in index order, under one path operation) and
// calls `suche`; the context is the open one again afterwards. An IoFehler of one league goes
// to `fehler` and the walk goes on with the next league; `fortschritt(k, n)` is told each league
// of the index before it is looked at.
void DurchsuchePersonenLigen(const std::function<void()>& suche, const std::function<void(const QString&)>& fehler,
                             const std::function<void(int, int)>& fortschritt);
