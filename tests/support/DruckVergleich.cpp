/*
 * Reads the texts a window shows, reads the texts a printout carries, and reports which of the
 * first are absent from the second. TexteDesFensters walks the widgets, sorts each text into an
 * Art and passes it through one lambda that normalises, splits and removes duplicates.
 * TexteDerSeite joins a page's own texts with those found by replaying its pictures into
 * TextSammler. StehtAufSeite normalises both sides alike before it searches, and
 * FehlerDesAusdrucks runs it for each window text over the pages. The Art chosen at the start
 * decides at the end whether a text must be repeated on later pages.
 */
#include "support/DruckVergleich.h"

#include <QAbstractItemView>
#include <QAbstractSeries>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QRadioButton>
#include <QSpinBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRegularExpression>
#include <QTableView>
#include <QTextDocumentFragment>
#include <QTextItem>
#include <QTreeView>
#include <QValueAxis>
#include <algorithm>
#include <climits>
#include <functional>
#include <set>
#include <utility>
#include <variant>

#include "shell/Ansichtskopf.h"

namespace druckvergleich {
namespace {

// Records the texts drawn on it; draws nothing.
class TextSammler : public QPaintDevice {
public:
    TextSammler() : maschine_(*this) {}
    ~TextSammler() override = default;
    QPaintEngine* paintEngine() const override { return &maschine_; }

    QStringList texte;

protected:
    // Fixed sizes are enough here, because the engine keeps the words of a run and neither its
    // place nor its width.
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmWidth: return 4000;
            case PdmHeight: return 4000;
            case PdmWidthMM: return 1000;
            case PdmHeightMM: return 1000;
            case PdmDepth: return 32;
            case PdmNumColors: return INT_MAX;
            case PdmDevicePixelRatio: return 1;
            case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
            default: return 96;
        }
    }

private:
    class Maschine : public QPaintEngine {
    public:
        explicit Maschine(TextSammler& s) : QPaintEngine(QPaintEngine::AllFeatures), s_(s) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        Type type() const override { return QPaintEngine::User; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        // One entry for each run, so a text the painter splits arrives in pieces; StehtAufSeite
        // joins the entries again before it searches.
        void drawTextItem(const QPointF&, const QTextItem& lauf) override { s_.texte << lauf.text(); }

    private:
        TextSammler& s_;
    };

    mutable Maschine maschine_;
};

// The text must start with a digit, after a sign at most, and go on with digits, separators,
// blanks or percent signs: "12:3", "45 %" and "2006/07" match, "3 Tore", a lone "-" and an empty
// text do not.
bool istZiffernfeld(const QString& text) {
    static const QRegularExpression zahl(QStringLiteral(R"(^[+\-]?[0-9][0-9.,:/ %+\-]*$)"));
    return zahl.match(text.trimmed()).hasMatch();
}

// Blanks and line breaks made single blanks, a hyphen at a line break and soft hyphens dropped.
QString normiert(QString text) {
    // Soft hyphens go first, so that none stands between a letter and the hyphen the pattern looks
    // for. The pattern needs a small letter after the break: "Tor-\ndifferenz" becomes
    // "Tordifferenz", while "Tor-\nDifferenz" keeps its hyphen and gets a single blank.
    text.remove(QChar(0x00AD));
    static const QRegularExpression trennung(QStringLiteral(R"((\w)-\s+(\p{Ll}))"));
    text.replace(trennung, QStringLiteral("\\1\\2"));
    return text.simplified();
}

// The walk starts at the parent, so a grid or chart view does not count as lying in itself; what
// it contains, such as its header or cell widgets, does and is passed over by TexteDesFensters.
bool liegtIn(const QWidget& w, const QWidget& fenster) {
    for (const QWidget* p = w.parentWidget(); p && p != &fenster; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QChartView*>(p)) return true;
    return false;
}

// A label is a head by its object name or by standing anywhere below an Ansichtskopf. The search
// stops before the window itself.
bool istKopf(const QLabel& l, const QWidget& fenster) {
    static const std::set<QString> kopfNamen{QStringLiteral("LabelLiga"), QStringLiteral("LabelSaison"),
                                             QStringLiteral("LigaLabel"), QStringLiteral("LigaName")};
    if (kopfNamen.count(l.objectName())) return true;
    for (const QWidget* p = l.parentWidget(); p && p != &fenster; p = p->parentWidget())
        if (qobject_cast<const Ansichtskopf*>(p)) return true;
    return false;
}

bool istEingabe(const QWidget* w) {
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QListView*>(w);
}

// A label that names the chooser or field after it in its layout ("Verein" before the list of
// clubs): it stands for the choice, which the printout shows by what was chosen.
bool benenntEingabe(const QLabel& l) {
    if (l.buddy()) return true;
    const QWidget* eltern = l.parentWidget();
    const QLayout* layout = eltern ? eltern->layout() : nullptr;
    if (!layout) return false;
    std::vector<const QWidget*> folge;
    // Flattens nested layouts into one sequence in item order. Spacers are neither widget nor
    // layout and drop out, so a stretch between a label and its field does not part them. A
    // container widget counts as itself; its own layout is not entered.
    std::function<void(const QLayout&)> sammle = [&](const QLayout& lay) {
        for (int i = 0; i < lay.count(); ++i) {
            QLayoutItem* e = lay.itemAt(i);
            if (e->widget()) folge.push_back(e->widget());
            else if (e->layout()) sammle(*e->layout());
        }
    };
    sammle(*layout);
    // A label that the parent's layout does not hold, or that comes last in it, names nothing and
    // is compared like other labels.
    const auto hier = std::find(folge.begin(), folge.end(), &l);
    return hier != folge.end() && hier + 1 != folge.end() && istEingabe(*(hier + 1));
}

// A group box that holds a choice (radio buttons and check boxes only, or a chooser list): its
// title asks, it heads no printed content.
bool istWahlgruppe(const QGroupBox& g) {
    // The first visible child that is not a radio button or check box decides: an input makes the
    // group a choice, another widget makes it content. Buttons alone make a choice, and a group
    // without visible children is none.
    bool knopf = false;
    for (const QWidget* k : g.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!k->isVisible()) continue;
        if (istEingabe(k)) return true;
        if (qobject_cast<const QRadioButton*>(k) || qobject_cast<const QCheckBox*>(k))
            knopf = true;
        else
            return false;
    }
    return knopf;
}

// Rich text (a chart title with line breaks) as its plain text.
QString alsText(const QString& text) {
    static const QRegularExpression umbruch(QStringLiteral("<br\\s*/?>"), QRegularExpression::CaseInsensitiveOption);
    // Plain text is returned untouched, because reading it as HTML would collapse its blanks and
    // line breaks. The separate test for a break tag does not depend on Qt's guess whether the
    // text is rich.
    if (!text.contains(umbruch) && !Qt::mightBeRichText(text)) return text;
    return QTextDocumentFragment::fromHtml(text).toPlainText();
}

// The class name stands in for a missing object name. An Ausnahme is matched against this same
// string, so renaming a widget affects its exceptions.
QString herkunftVon(const QObject& o) {
    return o.objectName().isEmpty() ? QString::fromLatin1(o.metaObject()->className()) : o.objectName();
}

}  // namespace

const char* Name(Art art) {
    switch (art) {
        case Art::Kopf: return "head";
        case Art::Beschriftung: return "label";
        case Art::Gruppe: return "group title";
        case Art::Spaltenkopf: return "column head";
        case Art::Summe: return "totals field";
        case Art::Legende: return "chart text";
    }
    return "";
}

// The window must be a shown top-level window: isVisible() is false for the children of a hidden
// one, and the result would be empty.
std::vector<FensterText> TexteDesFensters(const QWidget& fenster) {
    std::vector<FensterText> texte;
    // Keyed by kind and text, so the same word may be listed once as a column head and once as a
    // label.
    std::set<std::pair<int, QString>> schon;
    // Colons are removed after the blanks are normalised, and the final trim takes the blank left
    // over from "Tore :". Of equal texts the first widget stays as the origin.
    auto neu = [&](Art art, QString text, const QObject& von) {
        text = normiert(text);
        while (text.endsWith(u':')) text.chop(1);
        text = text.trimmed();
        if (text.isEmpty()) return;
        // A head "<league> Saison <season>" is printed as the league and the season, which a
        // printout may word in a title of its own ("Alle Trainer der Saison 2006/07").
        static const QRegularExpression ligaUndSaison(QStringLiteral(R"(^(.+) Saison (\d{4}(?:/\d{2})?)(.*)$)"));
        // "Bundesliga Saison 2006/07" yields "Bundesliga" and "2006/07"; words after the season
        // form a third part. The parts of a plain label become heads too, so they are also
        // required on later pages.
        if (const auto m = ligaUndSaison.match(text); (art == Art::Kopf || art == Art::Beschriftung) && m.hasMatch()) {
            for (int teil = 1; teil <= 3; ++teil)
                if (const QString t = m.captured(teil).trimmed(); !t.isEmpty() && schon.emplace(static_cast<int>(Art::Kopf), t).second)
                    texte.push_back({Art::Kopf, t, herkunftVon(von)});
            return;
        }
        if (!schon.emplace(static_cast<int>(art), text).second) return;
        texte.push_back({art, text, herkunftVon(von)});
    };
    for (QWidget* w : fenster.findChildren<QWidget*>()) {
        // Widgets in a window of their own, such as open popups or child dialogs, are also found
        // by findChildren and are dropped here.
        if (!w->isVisible() || w->window() != &fenster || liegtIn(*w, fenster)) continue;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (benenntEingabe(*l)) continue;
            QString text = alsText(l->text());
            if (l->buddy()) text.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
            // The head test comes before the digit test; a season label "2006/07" in the view's
            // head would otherwise become a totals field and no longer be required on each page.
            const Art art = istKopf(*l, fenster) ? Art::Kopf : istZiffernfeld(text) ? Art::Summe : Art::Beschriftung;
            neu(art, text, *l);
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            neu(Art::Kopf, c->currentText(), *c);
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            if (istWahlgruppe(*g)) continue;
            // Removes an '&' unless another follows: "&Tore" becomes "Tore" and "S&&T" becomes
            // "S&T".
            neu(Art::Gruppe, QString(g->title()).remove(QRegularExpression(QStringLiteral("&(?!&)"))), *g);
        } else if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model()) {
            const QHeaderView* kopf = nullptr;
            if (auto* t = qobject_cast<QTableView*>(v)) kopf = t->horizontalHeader();
            if (auto* t = qobject_cast<QTreeView*>(v)) kopf = t->header();
            // Views other than tables and trees have no header here and add nothing. Below,
            // columns go by model index, so moving them on screen does not change the order, and
            // hidden or zero-width ones are left out.
            if (!kopf || kopf->isHidden()) continue;
            for (int s = 0; s < v->model()->columnCount(); ++s)
                if (!kopf->isSectionHidden(s) && kopf->sectionSize(s) > 0)
                    neu(Art::Spaltenkopf, v->model()->headerData(s, Qt::Horizontal, Qt::DisplayRole).toString(), *v);
        } else if (auto* c = qobject_cast<QChartView*>(w); c && c->chart()) {
            QChart& chart = *c->chart();
            neu(Art::Legende, alsText(chart.title()), *c);
            if (chart.legend() && chart.legend()->isVisible())
                for (QLegendMarker* m : chart.legend()->markers())
                    if (m->isVisible()) neu(Art::Legende, alsText(m->label()), *c);
            // Of the axes the titles are taken and not the tick labels. An empty title is dropped
            // by the lambda.
            for (QAbstractAxis* a : chart.axes())
                if (a->isVisible() && a->isTitleVisible()) neu(Art::Legende, alsText(a->titleText()), *c);
        }
    }
    return texte;
}

QStringList TexteDerSeite(const report::ReportDokument& dokument, int seite) {
    const report::ReportSeite& s = dokument.seite(seite);
    QStringList texte = s.texte();
    for (const report::Eintrag& e : s.eintraege) {
        const auto* g = std::get_if<report::GrafikEintrag>(&e);
        if (!g) continue;
        TextSammler sammler;
        {
            // The inner block ends the painter before the texts are read and before its device
            // goes out of scope.
            QPainter p(&sammler);
            p.drawPicture(QPointF(0, 0), g->bild);
        }
        texte << sammler.texte;
    }
    return texte;
}

bool StehtAufSeite(const QString& text, const QStringList& seitenTexte) {
    const QString gesucht = normiert(text).toCaseFolded();
    // An empty text counts as found, so it can never become a fault.
    if (gesucht.isEmpty()) return true;
    // Joining by line breaks lets normiert treat neighbouring entries as one flow: "Tor-" followed
    // by "differenz" is found as "Tordifferenz".
    const QString strom = normiert(seitenTexte.join(u'\n')).toCaseFolded();
    auto wortgrenze = [&](qsizetype i) { return i < 0 || i >= strom.size() || !strom.at(i).isLetterOrNumber(); };
    // Each hit is tested at both ends and the search goes on one character later, so "Tor" is
    // passed over in "Torschütze" and still found in a later "Tor 3".
    for (qsizetype i = strom.indexOf(gesucht); i >= 0; i = strom.indexOf(gesucht, i + 1))
        if (wortgrenze(i - 1) && wortgrenze(i + gesucht.size())) return true;
    return false;
}

QStringList FehlerDesAusdrucks(const QString& fenster, const std::vector<FensterText>& fensterTexte,
                               const report::ReportDokument& dokument, const std::vector<Ausnahme>& ausnahmen) {
    auto ausgenommen = [&](const FensterText& t) {
        return std::any_of(ausnahmen.begin(), ausnahmen.end(), [&](const Ausnahme& a) {
            const QString name = QString::fromUtf8(a.fenster);
            // The underscore is part of the test: an exception for "TFenster" covers
            // "TFenster_Fall" but not "TFensterZwei".
            const bool dasFenster = fenster == name || fenster.startsWith(name + u'_');
            const QString text = QString::fromUtf8(a.text);
            // t.text is already normalised and split, so an exception has to be spelled that way,
            // without the final colon and with league and season apart.
            return dasFenster && t.herkunft == QString::fromUtf8(a.herkunft) && (text.isEmpty() || text == t.text);
        });
    };
    // Collected once up front, since each page replays its pictures. For a document without pages
    // none_of is true, and each text not excepted is reported.
    std::vector<QStringList> seiten;
    for (int s = 1; s <= dokument.seitenAnzahl(); ++s) seiten.push_back(TexteDerSeite(dokument, s));
    QStringList fehler;
    for (const FensterText& t : fensterTexte) {
        if (ausgenommen(t)) continue;
        const auto beschrieben = QStringLiteral("%1 \"%2\" (%3)").arg(QString::fromLatin1(Name(t.art)), t.text, t.herkunft);
        if (std::none_of(seiten.begin(), seiten.end(), [&](const QStringList& s) { return StehtAufSeite(t.text, s); })) {
            fehler << beschrieben + QStringLiteral(" is on no page");
            continue;
        }
        const bool rahmen = t.art == Art::Kopf || t.art == Art::Spaltenkopf || t.art == Art::Legende || t.art == Art::Gruppe;
        // Labels and totals may stand on a single page. A frame text that first appears on a later
        // page is no fault either; repetition is required from page 1 on.
        if (!rahmen || seiten.size() < 2 || !StehtAufSeite(t.text, seiten.front())) continue;
        // Index 1 is the second page, hence s + 1 in the message.
        for (std::size_t s = 1; s < seiten.size(); ++s)
            if (!StehtAufSeite(t.text, seiten[s]))
                fehler << beschrieben + QStringLiteral(" is on page 1 but not on page %1 of %2").arg(s + 1).arg(seiten.size());
    }
    return fehler;
}

}  // namespace druckvergleich
