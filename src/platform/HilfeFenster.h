#pragma once
// The help window: the list of pages on the left (grouped by menu, sorted by title), the page on the right, "Zurück" and
// "Vorwärts" through the pages seen, "Inhalt" to the contents page.

#include <QTextBrowser>
#include <QWidget>

class QTreeWidget;
class QPushButton;

// Shows the help pages with the contents page's generated list of pages.
class HilfeBrowser : public QTextBrowser {
    Q_OBJECT

public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int typ, const QUrl& adresse) override;

protected:
    // Tab goes on to the next control instead of from link to link: the contents list reaches
    // every page from the keyboard.
    bool focusNextPrevChild(bool vorwaerts) override;
};

class HilfeFenster : public QWidget {
    Q_OBJECT

public:
    explicit HilfeFenster(QWidget* eltern = nullptr);

    // Shows the page of `kontext` (the contents page when it has none).
    void zeigeKontext(int kontext);
    // The context of the page shown.
    int kontext() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void seiteGewechselt(const QUrl& adresse);

    QTreeWidget* inhalt_;
    HilfeBrowser* text_;
    QPushButton* zurueck_;
    QPushButton* vorwaerts_;
};
