#pragma once
// The size of a window whose contents were filled after it was shown.

class QWidget;

// Resizes the window to the size its filled contents want, within the screen's available area.
void WachseMitInhalt(QWidget* fenster);
