#pragma once
// The pitch of the match-detail editor: the picture "SPIELFELD" drawn upright (home half at the
// top, its goal line at the upper edge; the away half mirrored below) with the buttons of the
// line-up positions standing on their rows, and the position button itself, which the bench and
// the coaches of the editor use too.

#include <QPixmap>
#include <QPointer>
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
// button takes a smaller font and, when that is not enough, is shortened with "…"; it is shown
// whole as its tool tip. Buttons that belong together (the two coaches) show their captions in
// one font, the smallest one of them needs. Pitch buttons take the font and line break the pitch
// lays out for them, and drops, which they hand to the editor.
class Positionsknopf : public QRadioButton {
public:
    explicit Positionsknopf(QWidget* eltern);

    std::function<bool(const QMimeData*)> AblageErlaubt;
    std::function<void(const QMimeData*)> Ablegen;

    std::function<void()> BeschriftungGeaendert;

    const QString& Beschriftung() const { return voll_; }
    void SetzeBeschriftung(const QString& text);
    // The caption shown in `schrift` as `zeilen` (the caption, or the caption broken onto two
    // lines), shortened only where the button is too narrow for it.
    void SetzeDarstellung(const QFont& schrift, const QString& zeilen);
    // The size the button needs to show `beschriftung` in `schrift`: the dot, the margins and
    // the lines of the caption.
    QSize GroesseFuer(const QFont& schrift, const QString& beschriftung) const;
    QSize sizeHint() const override;

    // The buttons show their captions in one font from now on.
    static void GleicheSchrift(Positionsknopf* a, Positionsknopf* b);

protected:
    bool hitButton(const QPoint& punkt) const override { return rect().contains(punkt); }
    void resizeEvent(QResizeEvent* ereignis) override;
    void dragEnterEvent(QDragEnterEvent* ereignis) override;
    void dragMoveEvent(QDragMoveEvent* ereignis) override;
    void dropEvent(QDropEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;

private:
    void kuerze();
    // The caption in the font of its group, shortened where that is not enough.
    void zeige();
    // The largest size of the button's font, down to the smallest readable one, at which its
    // caption fits the button.
    double passendePunkte() const;
    // The caption as drawn: broken onto two lines where the pitch laid it out so, unless it had
    // to be shortened.
    QString gezeigt() const;
    void pruefe(QDragMoveEvent* ereignis);

    static constexpr double kKleinstePunkte = 6;
    QString voll_;
    QString zeilen_;  // the caption with its line break; empty for one line
    std::optional<QFont> grund_;  // the font the button was given
    double passend_ = 0;          // passendePunkte() when the caption or the size last changed
    QPointer<Positionsknopf> partner_;  // shows its caption in the same font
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
    // beyond the place as far as the row leaves room, on two lines or in a smaller font where
    // the row is full (Feldordnung.h).
    void ordne();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override { ordne(); }
    void showEvent(QShowEvent*) override { ordne(); }

private:
    // The height a pitch button's caption needs.
    int knopfHoehe() const { return probe_ == nullptr ? 16 : probe_->sizeHint().height(); }

    QPixmap bild_;
    std::map<int, Positionsknopf*> knoepfe_;
    QFont schrift_;                  // the captions' font at its largest
    QRadioButton* probe_ = nullptr;  // a captioned button, for the height a caption needs
};
