#pragma once
// Tabs that show their captions whole: the tab bar takes the room of all its tabs (its window
// grows with it) instead of scrolling them or shortening a caption.
//
//     seiten_ = new QTabWidget(this);
//     ReiterGanz(*seiten_);
//
// A window whose rows of tabs share the width of the largest window (FensterGroesse.h) with
// grids beside them takes narrow tabs where the style's room beside each caption is more than
// the window has: each tab as wide as its caption and half an average character of the bar's
// font (a tab widget already set up may be made narrow later).

class QTabWidget;

enum class Reiterbreite { Stil, Schmal };

void ReiterGanz(QTabWidget& seiten, Reiterbreite breite = Reiterbreite::Stil);
