#pragma once
// Finds a control of a window by its object name and clicks it as a user would.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTest>

template <class T = QWidget>
T* finde(const QWidget& fenster, const char* name) {
    auto* w = fenster.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << "no control " << name;
    return w;
}

// Near the left edge: a radio button reacts only on its indicator and its text.
inline void klicke(const QWidget& fenster, const char* name) {
    if (auto* w = finde<QAbstractButton>(fenster, name))
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
}
