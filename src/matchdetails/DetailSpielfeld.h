#pragma once
// The pitch of the match-detail editor: the picture "SPIELFELD" drawn upright (home half at the
// top, its goal line at the upper edge; the away half mirrored below) with the buttons of the
// line-up positions standing on their rows, and the position button itself, which the bench and
// the coaches of the editor use too.

#include <QPixmap>
#include <QRadioButton>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class QMimeData;

// True for the tag of a pitch position: 1 to 50 (home side) and 101 to 150 (away side).
bool IstFeldTag(int tag);

// A pitch, bench or coach button. The whole button takes a click, also while it has no caption
// (a radio button alone takes it only on its circle and caption); a caption longer than the
// button is shortened with "…" and shown whole as its tool tip. Pitch buttons also take
// drops, which they hand to the editor.
class Positionsknopf : public QRadioButton {
public:
    explicit Positionsknopf(QWidget* eltern);

    std::function<bool(const QMimeData*)> AblageErlaubt;
    std::function<void(const QMimeData*)> Ablegen;

    std::function<void()> BeschriftungGeaendert;

    const QString& Beschriftung() const { return voll_; }
    void SetzeBeschriftung(const QString& text);
    // The width the button needs to show its whole caption.
    int VolleBreite() const { return breiteMit(voll_); }
    // The part of that width that is not caption text: the dot and the margins.
    int Randbreite() const { return breiteMit(QString()); }

protected:
    bool hitButton(const QPoint& punkt) const override { return rect().contains(punkt); }
    void resizeEvent(QResizeEvent* ereignis) override;
    void dragEnterEvent(QDragEnterEvent* ereignis) override;
    void dragMoveEvent(QDragMoveEvent* ereignis) override;
    void dropEvent(QDropEvent* ereignis) override;

private:
    void kuerze();
    int breiteMit(const QString& beschriftung) const;
    void pruefe(QDragMoveEvent* ereignis);

    static constexpr double kKleinstePunkte = 6;
    QString voll_;
    std::optional<QFont> grund_;  // the font the button was given
};

// Sets the caption of the button `tag` of `knoepfe`; nothing where there is none.
void SetzeBeschriftung(const std::map<int, Positionsknopf*>& knoepfe, int tag, const QString& text);

// The pitch with the pitch buttons standing on their rows.
class DetailSpielfeld : public QWidget {
public:
    explicit DetailSpielfeld(QWidget* eltern);

    // The tags of the pitch positions in the order their buttons are made: row by row from the
    // home goal line, each home position followed by the away one (its tag plus 100).
    static std::vector<int> FeldTags();

    // The pitch buttons by tag, children of the pitch, which stand where their tags' places are
    // and are placed again whenever a caption changes; `schrift` is the font of their captions.
    void setzeKnoepfe(std::map<int, Positionsknopf*> knoepfe, const QFont& schrift);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

    // Each button stands with its dot at the left of its place; its caption reaches to the right
    // beyond the place as far as the row leaves room (see packe).
    void ordne();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override { ordne(); }
    void showEvent(QShowEvent*) override { ordne(); }

private:
    struct Platz {
        Positionsknopf* knopf;
        int links;
        int breite;
    };

    // Captioned buttons of a row take the width of their whole caption: each starts at its place
    // or right of the one before, and the row moves left where its last caption would leave the
    // pitch. Only a row whose captions together are wider than the pitch shortens them.
    // Buttons without a caption keep their place.
    void packe(std::vector<Platz>& plaetze) const;

    // The height a pitch button's caption needs.
    int knopfHoehe() const { return probe_ == nullptr ? 16 : probe_->sizeHint().height(); }

    QPixmap bild_;
    std::map<int, Positionsknopf*> knoepfe_;
    QRadioButton* probe_ = nullptr;  // a captioned button, for the height a caption needs
};
