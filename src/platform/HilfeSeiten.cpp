/*
 * Finds the help pages among the program's resources and translates between context numbers, page
 * addresses and HTML. The page list is read once and is the measure of what exists: seitenAdresse
 * falls back to context 0 for a number not in it, and kontextVon accepts only addresses of listed
 * pages. seitenHtml builds on kontextVon and appends a generated list of links to the contents
 * page.
 */
#include "platform/HilfeSeiten.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <algorithm>

namespace hilfe {

namespace {

const QString kVerzeichnis = QStringLiteral(":/hilfe/");

QString dateiName(int kontext) { return QString::number(kontext) + QStringLiteral(".html"); }

QString leseSeite(int kontext) {
    QFile datei(kVerzeichnis + dateiName(kontext));
    if (!datei.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(datei.readAll());
}

QString titelVon(const QString& html) {
    // The lazy match stops at the first closing tag; markup and entities inside the heading are
    // then turned into plain text.
    static const QRegularExpression h1(QStringLiteral("<h1[^>]*>(.*?)</h1>"),
                                       QRegularExpression::CaseInsensitiveOption |
                                           QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch treffer = h1.match(html);
    return treffer.hasMatch() ? QTextDocumentFragment::fromHtml(treffer.captured(1)).toPlainText().simplified()
                              : QString();
}

std::vector<Seite> ladeSeiten() {
    // Without leading zeros the number leads back to the same file name through dateiName, and at
    // most nine digits always fit an int. "0012.html" is skipped.
    static const QRegularExpression name(QStringLiteral("^(0|[1-9][0-9]{0,8})\\.html$"));
    std::vector<Seite> liste;
    for (const QString& datei : QDir(kVerzeichnis).entryList(QDir::Files)) {
        const QRegularExpressionMatch treffer = name.match(datei);
        if (!treffer.hasMatch()) continue;
        const int kontext = treffer.captured(1).toInt();
        liste.push_back({kontext, titelVon(leseSeite(kontext))});
    }
    // The directory listing is ordered by name, which puts "1000.html" before "200.html"; this
    // orders by number.
    std::sort(liste.begin(), liste.end(), [](const Seite& a, const Seite& b) { return a.kontext < b.kontext; });
    return liste;
}

QString inhaltsListe() {
    QString html = QStringLiteral("<h2>Inhalt</h2>\n<ul>\n");
    for (const Seite& s : seiten()) {
        if (s.kontext == 0) continue;
        // The link is a bare file name, which the browser resolves against the address of the
        // contents page.
        html += QStringLiteral("<li><a href=\"%1\">%2</a></li>\n").arg(dateiName(s.kontext),
                                                                       s.titel.toHtmlEscaped());
    }
    return html + QStringLiteral("</ul>\n");
}

}  // namespace

const std::vector<Seite>& seiten() {
    static const std::vector<Seite> liste = ladeSeiten();
    return liste;
}

bool hatSeite(int kontext) {
    return std::any_of(seiten().begin(), seiten().end(), [kontext](const Seite& s) { return s.kontext == kontext; });
}

QUrl seitenAdresse(int kontext) {
    // Context 1000 becomes "qrc:/hilfe/1000.html" if that page exists, otherwise
    // "qrc:/hilfe/0.html".
    return QUrl(QStringLiteral("qrc") + kVerzeichnis + dateiName(hatSeite(kontext) ? kontext : 0));
}

int kontextVon(const QUrl& adresse) {
    if (adresse.scheme() != QStringLiteral("qrc")) return -1;
    const QString pfad = adresse.path();
    // The path of a qrc address starts at the slash, so the colon of the directory is dropped:
    // ":/hilfe/" becomes "/hilfe/".
    const QString vorne = kVerzeichnis.mid(1);
    if (!pfad.startsWith(vorne)) return -1;
    for (const Seite& s : seiten())
        if (pfad.mid(vorne.size()) == dateiName(s.kontext)) return s.kontext;
    return -1;
}

QString seitenHtml(const QUrl& adresse) {
    const int kontext = kontextVon(adresse);
    if (kontext < 0) return {};
    const QString html = leseSeite(kontext);
    return kontext == 0 ? html + inhaltsListe() : html;
}

}  // namespace hilfe
