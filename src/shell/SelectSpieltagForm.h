#pragma once
// The matchday chooser: one button per matchday of the open season, in rows of twelve;
// matchdays above `MaxSpieltag` cannot be chosen. Pressing a button (or Enter or Space on it;
// the arrow keys move between the buttons) is the choice and closes the chooser with OK. The caller may show the same chooser again; while it exists it is also
// `SelectSpieltag`, through which the window opened with the chosen matchday reads it.

#include <QDialog>
#include <array>
#include <cstdint>

class QLabel;
class QToolButton;

class TSelectSpieltag : public QDialog {
    Q_OBJECT

public:
    static constexpr int AnzahlKnoepfe = 46;

    explicit TSelectSpieltag(QWidget* eltern = nullptr);
    ~TSelectSpieltag() override;

    void SetzeTitel(const QString& titel);
    void SetzeMaxSpieltag(std::uint8_t spieltag);

    std::uint8_t MaxSpieltag = 0;
    // The matchday whose button was pressed; 0 on every showing until one is pressed.
    std::uint8_t GewaehlterSpieltag = 0;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    QLabel* ligaLabel_;
    std::array<QToolButton*, AnzahlKnoepfe> knoepfe_{};
};

extern TSelectSpieltag* SelectSpieltag;
