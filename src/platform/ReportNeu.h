#pragma once
// A new report laid out by one of the report builders, which take the empty report first and
// then what it shows:
//
//   return report::neu(QPageLayout::Portrait, report::Einheit::ZehntelMm, BaueTabellenReport, statistik_);
//
// An overloaded builder is called from a lambda on the report.

#include <QPageLayout>
#include <functional>
#include <memory>

#include "platform/Report.h"

namespace report {

template <class Baue, class... Daten>
std::unique_ptr<Report> neu(QPageLayout::Orientation ausrichtung, Einheit einheit, Baue&& baue, Daten&&... daten) {
    auto bericht = std::make_unique<Report>(ausrichtung, einheit);
    std::invoke(std::forward<Baue>(baue), *bericht, std::forward<Daten>(daten)...);
    return bericht;
}

}  // namespace report
