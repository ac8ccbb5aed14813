/*
 * Turns what a window shows into lines of text that can be compared, and works its controls as a
 * user would. Erfasse writes a line or more for each visible part, headed by its path from Ort,
 * and Unterschied lists the lines two such states do not share. Wahlen collects the controls that
 * offer a choice, AndereWerte proposes other values for one of them, and Setze applies a value and
 * tells whether it was taken. A Wahl points at the live widget, so it must not outlast the window;
 * Finde gets the same choice from another list by its path. LeseDateistand and Geaendert do the
 * comparison for the files of a folder.
 */
#include "Fensterzustand.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QBarSet>
#include <QBarSeries>
#include <QButtonGroup>
#include <QCategoryAxis>
#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPieSeries>
#include <QPieSlice>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QTreeView>
#include <QValidator>
#include <QValueAxis>
#include <QXYSeries>

#include "platform/MyStringGrid.h"

namespace fensterzustand {

namespace {

// Parts inside these are their own business (a list's scroll bars, a drop-down list's field).
bool innenteil(const QWidget& teil, const QWidget& fenster) {
    // Starts at the parent, so a list or drop-down list is not counted as a part of itself.
    for (const QWidget* w = teil.parentWidget(); w && w != &fenster; w = w->parentWidget()) {
        if (qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QComboBox*>(w) ||
            qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QGraphicsView*>(w) ||
            qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w))
            return true;
    }
    return false;
}

// findChildren also returns the parts of dialogs owned by the window, which the window() test
// leaves out. isVisibleTo asks whether the part would show if the window did, so a window not yet
// shown can be read too.
bool sichtbar(const QWidget& teil, const QWidget& fenster) {
    return teil.window() == &fenster && teil.isVisibleTo(&fenster) && !innenteil(teil, fenster);
}

// Size and pixel hash of a picture, empty if there is none. The common 32-bit format comes first,
// so that equal pictures held in different formats give equal bytes. The hash is for comparing
// states, not for storing: Qt does not promise the same values from one version to the next.
QString bildKennung(const QPixmap& bild) {
    if (bild.isNull()) return QString();
    const QImage b = bild.toImage().convertToFormat(QImage::Format_ARGB32);
    return QStringLiteral("%1x%2:%3")
        .arg(b.width())
        .arg(b.height())
        .arg(qHashBits(b.constBits(), static_cast<std::size_t>(b.sizeInBytes())), 0, 16);
}

// Writes rows joined by ';' and cells by '|', with a row's children in braces behind it: a row a|b
// with one child c|d gives "a|b;{c|d}". Children hang on column 0. Called with depth 0 it goes
// four levels deep, which also ends the walk in a model that nests without end.
QString modellZeilen(const QAbstractItemModel& m, const QModelIndex& eltern, int tiefe) {
    QStringList zeilen;
    for (int r = 0; r < m.rowCount(eltern); ++r) {
        QStringList zellen;
        for (int c = 0; c < m.columnCount(eltern); ++c) zellen << m.index(r, c, eltern).data().toString();
        zeilen << zellen.join(u'|');
        if (tiefe < 3 && m.hasChildren(m.index(r, 0, eltern)))
            zeilen << QStringLiteral("{") + modellZeilen(m, m.index(r, 0, eltern), tiefe + 1) + QStringLiteral("}");
    }
    return zeilen.join(u';');
}

// Lists the title, then each series with its type number, name, visibility and values, then the
// axes. Bar sets and pie slices read "label:values". Series of other kinds give their heading line
// only.
QString diagramm(const QChart& c) {
    QStringList teile{c.title()};
    for (const QAbstractSeries* s : c.series()) {
        teile << QStringLiteral("S%1 %2 %3").arg(s->type()).arg(s->name()).arg(s->isVisible());
        if (const auto* xy = qobject_cast<const QXYSeries*>(s)) {
            QStringList punkte;
            for (const QPointF& p : xy->points()) punkte << QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
            teile << punkte.join(u' ');
        } else if (const auto* balken = qobject_cast<const QAbstractBarSeries*>(s)) {
            for (const QBarSet* b : balken->barSets()) {
                QStringList werte;
                for (int i = 0; i < b->count(); ++i) werte << QString::number(b->at(i));
                teile << b->label() + u':' + werte.join(u' ');
            }
        } else if (const auto* torte = qobject_cast<const QPieSeries*>(s)) {
            for (const QPieSlice* t : torte->slices()) teile << t->label() + u':' + QString::number(t->value());
        }
    }
    for (const QAbstractAxis* a : c.axes()) {
        teile << QStringLiteral("A%1 %2").arg(a->orientation()).arg(a->titleText());
        // The casts are needed because Qt declares these getters non-const; nothing is changed
        // through them.
        if (auto* k = qobject_cast<QBarCategoryAxis*>(const_cast<QAbstractAxis*>(a))) teile << k->categories().join(u',');
        if (auto* k = qobject_cast<QCategoryAxis*>(const_cast<QAbstractAxis*>(a))) teile << k->categoriesLabels().join(u',');
        // A QCategoryAxis is a QValueAxis as well, so it gives both its labels and its range.
        if (const auto* w = qobject_cast<const QValueAxis*>(a)) teile << QStringLiteral("%1..%2").arg(w->min()).arg(w->max());
    }
    return teile.join(u'\n');
}

// Describes one widget by what the user sees of it, empty for kinds it does not know. The order
// matters: the string grid is tested before the general item view, because it would match there
// too and lose its own form.
QString zeile(const QWidget& w) {
    if (const auto* g = qobject_cast<const TMyStringGrid*>(&w)) {
        // The heading holds rows, columns and current row, such as "3x2 Zeile 1"; the rows follow,
        // fixed ones included.
        QStringList zeilen{QStringLiteral("%1x%2 Zeile %3").arg(g->RowCount()).arg(g->ColCount()).arg(g->Row())};
        for (int r = 0; r < g->RowCount(); ++r) {
            QStringList zellen;
            for (int c = 0; c < g->ColCount(); ++c) zellen << g->Cells(c, r);
            zeilen << zellen.join(u'|');
        }
        return zeilen.join(u'\n');
    }
    if (const auto* v = qobject_cast<const QAbstractItemView*>(&w)) {
        if (!v->model()) return QStringLiteral("leer");
        // A folder tree: the folder chosen (the folders' times and contents are the machine's).
        if (const auto* dateien = qobject_cast<const QFileSystemModel*>(v->model()))
            return QStringLiteral("Ordner ") + dateien->filePath(v->currentIndex());
        QStringList gewaehlt;
        // selectedRows() counts a row only when the whole of it is selected.
        if (v->selectionModel())
            for (const QModelIndex& i : v->selectionModel()->selectedRows()) gewaehlt << QString::number(i.row());
        QString kopf;
        if (const auto* baum = qobject_cast<const QTreeView*>(v); baum && !baum->isHeaderHidden()) {
            QStringList k;
            for (int c = 0; c < v->model()->columnCount(); ++c) k << v->model()->headerData(c, Qt::Horizontal).toString();
            kopf = k.join(u'|') + u'\n';
        }
        // -1 stands for no current row. The rows are read from the view's root index, so a view
        // that shows a branch of its model gives that branch.
        return QStringLiteral("%1aktuell %2 gewählt %3 %4\n")
                   .arg(kopf)
                   .arg(v->currentIndex().isValid() ? v->currentIndex().row() : -1)
                   .arg(gewaehlt.join(u','))
                   .arg(v->isEnabled()) +
               modellZeilen(*v->model(), v->rootIndex(), 0);
    }
    if (const auto* c = qobject_cast<const QComboBox*>(&w)) {
        QStringList eintraege;
        for (int i = 0; i < c->count(); ++i) eintraege << c->itemText(i);
        // The shown text stands beside the index, as in an editable list it can differ from the
        // entry.
        return QStringLiteral("%1 \"%2\" %3 [%4]")
            .arg(c->currentIndex())
            .arg(c->currentText())
            .arg(c->isEnabled())
            .arg(eintraege.join(u';'));
    }
    if (const auto* e = qobject_cast<const QLineEdit*>(&w))
        return QStringLiteral("\"%1\" %2 %3").arg(e->text()).arg(e->isEnabled()).arg(e->isReadOnly());
    if (const auto* e = qobject_cast<const QPlainTextEdit*>(&w)) return e->toPlainText();
    if (const auto* e = qobject_cast<const QTextEdit*>(&w)) return e->toPlainText();
    if (const auto* e = qobject_cast<const QAbstractSpinBox*>(&w)) return e->text() + u' ' + QString::number(e->isEnabled());
    if (const auto* k = qobject_cast<const QAbstractButton*>(&w)) {
        // An enabled button "OK" that cannot be checked gives "OK" in quotes and 1; a checkable
        // one has its state as a second number. The icon's size and hash come last.
        return QStringLiteral("\"%1\" %2%3 %4")
            .arg(k->text())
            .arg(k->isEnabled())
            .arg(k->isCheckable() ? QStringLiteral(" ") + QString::number(k->isChecked()) : QString())
            .arg(bildKennung(k->icon().pixmap(16, 16)));
    }
    if (const auto* l = qobject_cast<const QLabel*>(&w)) {
        // The blank keeps this from being empty, so even a label without text or picture gets its
        // line.
        return l->text() + u' ' + bildKennung(l->pixmap());
    }
    if (const auto* g = qobject_cast<const QGroupBox*>(&w)) {
        return QStringLiteral("\"%1\"%2")
            .arg(g->title())
            .arg(g->isCheckable() ? QStringLiteral(" ") + QString::number(g->isChecked()) : QString());
    }
    if (const auto* b = qobject_cast<const QTabBar*>(&w)) {
        QStringList reiter;
        for (int i = 0; i < b->count(); ++i) reiter << b->tabText(i);
        return QStringLiteral("%1 [%2]").arg(b->currentIndex()).arg(reiter.join(u';'));
    }
    if (const auto* c = qobject_cast<const QChartView*>(&w)) return c->chart() ? diagramm(*c->chart()) : QString();
    return QString();
}

// The field inside a drop-down list or spin box belongs to that control and is no choice of its
// own.
bool istWahlfeld(const QLineEdit& e) {
    return !e.isReadOnly() && !qobject_cast<const QComboBox*>(e.parentWidget()) &&
           !qobject_cast<const QAbstractSpinBox*>(e.parentWidget());
}

// The radio buttons that exclude each other with `r` (its group, or its siblings).
std::vector<QRadioButton*> gruppeVon(QRadioButton& r) {
    // The order of this list gives each button its number. Wahlen, AndereWerte and Setze all count
    // by it, so it must come out the same for any button of the group.
    std::vector<QRadioButton*> gruppe;
    if (r.group()) {
        for (QAbstractButton* k : r.group()->buttons())
            if (auto* rk = qobject_cast<QRadioButton*>(k)) gruppe.push_back(rk);
        return gruppe;
    }
    // A button that excludes no other forms a group of one, which Wahlen then passes over.
    if (!r.autoExclusive() || !r.parentWidget()) return {&r};
    for (QRadioButton* k : r.parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        if (k->autoExclusive() && !k->group()) gruppe.push_back(k);
    return gruppe;
}

void klicke(QWidget& w, const QPoint& punkt) {
    QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier, punkt);
}

}  // namespace

// Path from the window down to the part, each step as class#name[k]. k counts the earlier siblings
// of the same class and name, so the second unnamed QLineEdit of a parent is "QLineEdit#[1]". Two
// windows built alike give the same paths, which lets their states be compared line by line.
QString Ort(const QWidget& teil, const QWidget& fenster) {
    QStringList weg;
    for (const QWidget* w = &teil; w && w != &fenster; w = w->parentWidget()) {
        int k = 0;
        if (const QObject* eltern = w->parent()) {
            for (const QObject* geschwister : eltern->children()) {
                if (geschwister == w) break;
                if (geschwister->metaObject() == w->metaObject() && geschwister->objectName() == w->objectName()) ++k;
            }
        }
        weg.prepend(QStringLiteral("%1#%2[%3]").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName()).arg(k));
    }
    return weg.join(u'/');
}

Zustand Erfasse(const QWidget& fenster) {
    // The program directory, a copy of its own for each window, by its name.
    const QString ordner = QDir::cleanPath(qEnvironmentVariable("FEDRANO_HOME"));
    const auto ohneOrdner = [&ordner](QString text) {
        // An empty folder would match between all characters and "." would match every full stop,
        // even those in a date, so neither is replaced.
        if (!ordner.isEmpty() && ordner != QStringLiteral(".")) {
            text.replace(ordner, QStringLiteral("<Programmordner>"));
            text.replace(QDir::toNativeSeparators(ordner), QStringLiteral("<Programmordner>"));
        }
        return text;
    };
    Zustand z;
    z.zeilen << QStringLiteral("Titel ") + ohneOrdner(fenster.windowTitle());
    for (const QWidget* w : fenster.findChildren<QWidget*>()) {
        if (!sichtbar(*w, fenster)) continue;
        const QString text = zeile(*w);
        if (text.isEmpty()) continue;
        const QString ort = Ort(*w, fenster);
        const QStringList teile = text.split(u'\n');
        // The first line carries the plain path, the next ones path.1, path.2 and so on. For a
        // grid the heading is the plain one and .1 is row 0, so a difference names its row.
        for (int i = 0; i < teile.size(); ++i)
            z.zeilen << (i == 0 ? ort : ort + u'.' + QString::number(i)) + QStringLiteral(": ") + ohneOrdner(teile[i]);
    }
    return z;
}

// Looks up each line in the other state, so order and repeats do not count. Each side shows at
// most `hoechstens` lines, cut to 600 characters after the comparison; lines that differ further
// on look alike here. The two headings are there even when nothing differs, so the text cannot be
// tested for emptiness.
QString Unterschied(const Zustand& ist, const Zustand& soll, int hoechstens) {
    QStringList nurIst, nurSoll;
    for (const QString& z : ist.zeilen)
        if (!soll.zeilen.contains(z) && nurIst.size() < hoechstens) nurIst << z.left(600);
    for (const QString& z : soll.zeilen)
        if (!ist.zeilen.contains(z) && nurSoll.size() < hoechstens) nurSoll << z.left(600);
    return QStringLiteral("shown:\n  ") + nurIst.join(QStringLiteral("\n  ")) + QStringLiteral("\nexpected:\n  ") +
           nurSoll.join(QStringLiteral("\n  "));
}

// True when no visible string grid has text below its fixed rows. Fixed columns count as content,
// and a window without such a grid also gives true.
bool ZeigtKeinErgebnis(const QWidget& fenster) {
    for (const TMyStringGrid* g : fenster.findChildren<TMyStringGrid*>()) {
        if (!sichtbar(*g, fenster)) continue;
        for (int r = g->FixedRows(); r < g->RowCount(); ++r)
            for (int c = 0; c < g->ColCount(); ++c)
                if (!g->Cells(c, r).trimmed().isEmpty()) return false;
    }
    return true;
}

std::vector<Wahl> Wahlen(QWidget& fenster, bool auchGesperrte) {
    std::vector<Wahl> wahlen;
    // Buttons whose group has been dealt with, so that a group gives one choice, held by the first
    // usable button met.
    std::vector<const QRadioButton*> gesehen;
    const auto bedienbar = [&](const QWidget& w) { return sichtbar(w, fenster) && (auchGesperrte || w.isEnabled()); };
    for (QWidget* w : fenster.findChildren<QWidget*>()) {
        if (!bedienbar(*w)) continue;
        if (auto* c = qobject_cast<QComboBox*>(w)) {
            // A list with a single entry offers nothing else to choose.
            if (c->count() > 1) wahlen.push_back({Art::Liste, c, Ort(*c, fenster), QString::number(c->currentIndex())});
        } else if (auto* r = qobject_cast<QRadioButton*>(w)) {
            if (std::find(gesehen.begin(), gesehen.end(), r) != gesehen.end()) continue;
            const std::vector<QRadioButton*> gruppe = gruppeVon(*r);
            gesehen.insert(gesehen.end(), gruppe.begin(), gruppe.end());
            int bedienbare = 0;
            // The value is the checked button's place in the whole group, hidden and disabled
            // buttons included; -1 means none is checked. The group counts as a choice only if at
            // least two of its buttons can be used.
            QString gewaehlt = QStringLiteral("-1");
            for (std::size_t i = 0; i < gruppe.size(); ++i) {
                if (bedienbar(*gruppe[i])) ++bedienbare;
                if (gruppe[i]->isChecked()) gewaehlt = QString::number(i);
            }
            if (bedienbare > 1) wahlen.push_back({Art::Radio, r, Ort(*r, fenster), gewaehlt});
        } else if (auto* h = qobject_cast<QCheckBox*>(w)) {
            wahlen.push_back({Art::Haken, h, Ort(*h, fenster), QString::number(h->isChecked())});
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            if (istWahlfeld(*e)) wahlen.push_back({Art::Feld, e, Ort(*e, fenster), e->text()});
        } else if (auto* g = qobject_cast<TMyStringGrid*>(w)) {
            // Needs two rows below the fixed ones. The value is the grid's own row number, which
            // counts the fixed rows.
            if (g->selectionMode() != QAbstractItemView::NoSelection && g->RowCount() - g->FixedRows() > 1)
                wahlen.push_back({Art::Gitterzeile, g, Ort(*g, fenster), QString::number(g->Row())});
        } else if (auto* l = qobject_cast<QListView*>(w)) {
            if (l->model() && l->selectionMode() != QAbstractItemView::NoSelection && l->model()->rowCount(l->rootIndex()) > 1) {
                const QModelIndexList sel = l->selectionModel() ? l->selectionModel()->selectedRows() : QModelIndexList{};
                // With no row or several rows selected the value is -1, which no row has, so
                // AndereWerte then offers every row.
                wahlen.push_back(
                    {Art::Zeilenwahl, l, Ort(*l, fenster), sel.size() == 1 ? QString::number(sel.front().row()) : QStringLiteral("-1")});
            }
        }
    }
    return wahlen;
}

QStringList AndereWerte(const Wahl& wahl) {
    QStringList werte;
    // Goes once round the values, starting behind the current one and leaving it out. With four
    // entries and 2 current it gives 3, 0, 1; with -1 current and three entries 0, 1, 2. For a
    // grid `erstes` is the first row below the fixed ones: one fixed row, three others and row 3
    // current give 1, 2. Adding `anzahl` keeps the remainder from going negative.
    const auto reihum = [&](int anzahl, int erstes) {
        const int jetzt = wahl.wert.toInt();
        for (int i = 1; i <= anzahl; ++i) {
            const int w = erstes + ((jetzt - erstes + i) % anzahl + anzahl) % anzahl;
            if (w != jetzt) werte << QString::number(w);
        }
    };
    switch (wahl.art) {
        // The casts here and in Setze rely on `art` naming the widget's real class, as Wahlen
        // pairs them.
        case Art::Liste: reihum(static_cast<QComboBox*>(wahl.teil)->count(), 0); break;
        case Art::Radio: reihum(static_cast<int>(gruppeVon(*static_cast<QRadioButton*>(wahl.teil)).size()), 0); break;
        case Art::Haken: werte << (wahl.wert == QStringLiteral("1") ? QStringLiteral("0") : QStringLiteral("1")); break;
        case Art::Feld: {
            const auto* e = static_cast<QLineEdit*>(wahl.teil);
            // Tries letters, numbers and the empty text and keeps what the field would let in. A
            // field with room for one character, no validator and "3" in it gets "M", "S" and the
            // empty text. `t` is a copy because validate() may change the text it is given. An
            // intermediate result passes, since typing would get that far as well.
            for (QString t : {QStringLiteral("M"), QStringLiteral("12"), QStringLiteral("S"), QStringLiteral("3"), QString()}) {
                int pos = 0;
                const bool passt = t.size() <= e->maxLength() &&
                                   (!e->validator() || e->validator()->validate(t, pos) != QValidator::Invalid);
                if (passt && t != wahl.wert) werte << t;
            }
            break;
        }
        case Art::Zeilenwahl: {
            const auto* l = static_cast<QListView*>(wahl.teil);
            reihum(l->model()->rowCount(l->rootIndex()), 0);
            break;
        }
        case Art::Gitterzeile: {
            const auto* g = static_cast<TMyStringGrid*>(wahl.teil);
            reihum(g->RowCount() - g->FixedRows(), g->FixedRows());
            break;
        }
    }
    return werte;
}

// Applies a value the way a user would and returns false when the control is disabled, the value
// is out of range or the control does not end up showing it. The drop-down list is the exception:
// there true means that the entry was set and the signals sent, without a second look.
bool Setze(const Wahl& wahl, const QString& wert) {
    switch (wahl.art) {
        case Art::Liste: {
            auto* c = static_cast<QComboBox*>(wahl.teil);
            const int i = wert.toInt();
            if (i < 0 || i >= c->count() || !c->isEnabled()) return false;
            // As the drop-down list's choice does it: the entry becomes current, then it is activated.
            c->setFocus(Qt::MouseFocusReason);
            c->setCurrentIndex(i);
            // setCurrentIndex does not send these two signals, which Qt keeps for a choice by the
            // user; code connected to them would otherwise not run.
            emit c->activated(i);
            emit c->textActivated(c->itemText(i));
            return true;
        }
        case Art::Radio: {
            const std::vector<QRadioButton*> gruppe = gruppeVon(*static_cast<QRadioButton*>(wahl.teil));
            const int i = wert.toInt();
            // Numbers from AndereWerte cover the whole group, so they can name a button that is
            // hidden or disabled.
            if (i < 0 || i >= static_cast<int>(gruppe.size()) || !gruppe[std::size_t(i)]->isEnabled() ||
                !gruppe[std::size_t(i)]->isVisible())
                return false;
            if (!gruppe[std::size_t(i)]->isChecked()) klicke(*gruppe[std::size_t(i)], gruppe[std::size_t(i)]->rect().center());
            return gruppe[std::size_t(i)]->isChecked();
        }
        case Art::Haken: {
            auto* h = static_cast<QCheckBox*>(wahl.teil);
            if (!h->isEnabled()) return false;
            // A click toggles the box, so it is clicked only when its state differs from the
            // wanted one.
            if (h->isChecked() != (wert == QStringLiteral("1"))) klicke(*h, h->rect().center());
            return h->isChecked() == (wert == QStringLiteral("1"));
        }
        case Art::Feld: {
            auto* e = static_cast<QLineEdit*>(wahl.teil);
            if (!e->isEnabled() || e->isReadOnly()) return false;
            e->setFocus(Qt::MouseFocusReason);
            // Selects and deletes the old text, then types key by key, so that the validator and
            // the editing signals act as they do for a user. An empty value sends no further keys
            // and leaves the field cleared.
            QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(e, Qt::Key_Backspace);
            QTest::keyClicks(e, wert);
            return e->text() == wert;
        }
        case Art::Zeilenwahl: {
            auto* l = static_cast<QListView*>(wahl.teil);
            const int i = wert.toInt();
            if (!l->isEnabled() || i < 0 || i >= l->model()->rowCount(l->rootIndex())) return false;
            const QModelIndex index = l->model()->index(i, 0, l->rootIndex());
            // Scrolls first, because a row outside the view has no place that a click could reach.
            // The click goes to the viewport, whose coordinates visualRect uses.
            l->scrollTo(index);
            klicke(*l->viewport(), l->visualRect(index).center());
            return l->currentIndex().row() == i;
        }
        case Art::Gitterzeile: {
            auto* g = static_cast<TMyStringGrid*>(wahl.teil);
            const int i = wert.toInt();
            if (!g->isEnabled() || i < g->FixedRows() || i >= g->RowCount()) return false;
            // The model does not hold the fixed rows: with one of them, grid row 3 is model row 2.
            // Without a current column the click goes to the first.
            const QModelIndex index = g->model()->index(i - g->FixedRows(), std::max(g->currentColumn(), 0));
            g->scrollTo(index);
            klicke(*g->viewport(), g->visualRect(index).center());
            return g->Row() == i;
        }
    }
    return false;
}

// The result points into `wahlen` and holds only while that vector lives unchanged; nullptr if no
// choice has this path.
const Wahl* Finde(const std::vector<Wahl>& wahlen, const QString& ort) {
    for (const Wahl& w : wahlen)
        if (w.ort == ort) return &w;
    return nullptr;
}

QString Name(const Wahl& wahl) {
    // Indexed by the number of the Art value, so the words must stay in the order of that
    // enumeration.
    static const char* arten[] = {"list", "radio group", "check box", "field", "list row", "grid row"};
    QString text;
    // For a radio group this is the text of the button that stands for it, not of the one checked.
    if (const auto* k = qobject_cast<const QAbstractButton*>(wahl.teil)) text = QStringLiteral(" \"") + k->text() + u'"';
    return QStringLiteral("%1 %2%3").arg(QString::fromLatin1(arten[static_cast<int>(wahl.art)]), wahl.ort, text);
}

// Reads each file below the folder, hidden ones too, with its whole content. The keys are relative
// paths, so the states of two copies in different places can be compared. A file that cannot be
// opened is kept with "?" and so does not look removed.
Dateistand LeseDateistand(const QString& ordner) {
    Dateistand stand;
    QDirIterator it(ordner, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString datei = it.next();
        QFile f(datei);
        stand[QDir(ordner).relativeFilePath(datei)] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("?");
    }
    return stand;
}

// Names removed and changed files first, then added ones. From a and b to a changed b and a new c
// it gives "a (removed)", "b", "c (added)"; equal states give an empty list.
QStringList Geaendert(const Dateistand& vorher, const Dateistand& nachher) {
    QStringList namen;
    for (const auto& [name, bytes] : vorher) {
        const auto it = nachher.find(name);
        if (it == nachher.end()) namen << name + QStringLiteral(" (removed)");
        else if (it->second != bytes) namen << name;
    }
    for (const auto& [name, bytes] : nachher)
        if (!vorher.count(name)) namen << name + QStringLiteral(" (added)");
    return namen;
}

}  // namespace fensterzustand
