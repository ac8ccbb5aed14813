#pragma once
// Answers a modal window from inside its event loop. Arm it before the click or call that
// opens the window: as soon as a window of type T is the active modal widget, `aktion` runs
// with it (and should close it); the opening call then returns. Handles up to `anzahl`
// windows, each once.

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

template <class T>
class ModalHelfer {
public:
    explicit ModalHelfer(std::function<void(T*)> aktion, int anzahl = 1) : aktion_(std::move(aktion)), rest_(anzahl) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { pruefe(); });
        timer_.start();
    }
    ModalHelfer(const ModalHelfer&) = delete;
    ModalHelfer& operator=(const ModalHelfer&) = delete;

    int treffer() const { return treffer_; }

private:
    void pruefe() {
        auto* fenster = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!fenster || fenster == zuletzt_) return;
        zuletzt_ = fenster;
        ++treffer_;
        if (--rest_ <= 0) timer_.stop();
        aktion_(fenster);
    }

    std::function<void(T*)> aktion_;
    int rest_;
    int treffer_ = 0;
    QPointer<T> zuletzt_;
    QTimer timer_;
};
