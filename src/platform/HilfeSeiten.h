#pragma once
// The pages of the built-in help: one HTML file per help context, compiled into the program as
// ":/hilfe/<context>.html" (German, UTF-8, titled by its <h1>). A window adds its page by adding
// its file to resources/hilfe. Context 0 is the contents page: the page of the main window
// followed by the list of every page.

#include <QString>
#include <QUrl>
#include <vector>

namespace hilfe {

struct Seite {
    int kontext;
    QString titel;  // the text of the page's <h1>
};

// Every page compiled into the program, ordered by context; the contents page comes first.
const std::vector<Seite>& seiten();

bool hatSeite(int kontext);

// The address of the page of `kontext`; the contents page when that context has none.
QUrl seitenAdresse(int kontext);

// The context of a page address; -1 when the address is no help page.
int kontextVon(const QUrl& adresse);

// The HTML of the page at `adresse` (the contents page with its list of pages); empty when the
// address is no help page.
QString seitenHtml(const QUrl& adresse);

}  // namespace hilfe
