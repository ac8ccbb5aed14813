#pragma once
// Stands in for the window of a window service while it lives: it records every call (owner and
// parameters) and answers `antwort`, without showing a window. When it ends, the registration it
// replaced is back.
//
//     DienstAttrappe editor(Befehlsregister().SpielDetailEditor, SpielDetailAntwort{...});
//     klicke(details);                      // the caller opens the service
//     ASSERT_EQ(editor.aufrufe.size(), 1u);
//     EXPECT_EQ(editor.aufrufe[0].SpielNummer, 7);

#include <QPointer>
#include <QWidget>
#include <functional>
#include <type_traits>
#include <variant>
#include <vector>

#include "shell/Fensterdienst.h"

template <typename Aufruf, typename Antwort = void>
class DienstAttrappe {
public:
    using Rueckgabe = std::conditional_t<std::is_void_v<Antwort>, std::monostate, Antwort>;

    explicit DienstAttrappe(Fensterdienst<Aufruf, Antwort>& dienst, Rueckgabe antwortWert = {})
        : antwort(std::move(antwortWert)), dienst_(dienst), vorher_(dienst.fabrik()) {
        dienst_.registriere([this](QWidget* b, const Aufruf& a) -> Antwort {
            besitzer.push_back(b);
            aufrufe.push_back(a);
            if (waehrendOffen) waehrendOffen(a);
            if constexpr (!std::is_void_v<Antwort>) return antwort;
        });
    }
    ~DienstAttrappe() { dienst_.registriere(vorher_); }
    DienstAttrappe(const DienstAttrappe&) = delete;
    DienstAttrappe& operator=(const DienstAttrappe&) = delete;

    std::vector<Aufruf> aufrufe;
    std::vector<QPointer<QWidget>> besitzer;
    Rueckgabe antwort;
    // Runs while the stand-in is "open", e.g. to look at what the caller has written by then.
    std::function<void(const Aufruf&)> waehrendOffen;

private:
    Fensterdienst<Aufruf, Antwort>& dienst_;
    typename Fensterdienst<Aufruf, Antwort>::Fabrik vorher_;
};
