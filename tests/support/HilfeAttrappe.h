#pragma once
// Records every page of the help shown while it lives, instead of opening the help.

#include <QTemporaryDir>
#include <QUrl>
#include <vector>

#include "core/Programmpfade.h"
#include "platform/Hilfe.h"
#include "support/TestDateien.h"

class HilfeAttrappe {
public:
    HilfeAttrappe() : basisVorher_(BasisPfad) {
        schreibeDateiBytes(tmp_.filePath(QStringLiteral("fedrano.chm")), "ITSF");
        SetzeBasisPfad(tmp_.path());
        vorher_ = hilfe::setzeOeffner([this](const QUrl& u) {
            geoeffnet.push_back(u);
            return true;
        });
    }
    ~HilfeAttrappe() {
        hilfe::setzeOeffner(vorher_);
        SetzeBasisPfad(basisVorher_);
    }
    HilfeAttrappe(const HilfeAttrappe&) = delete;
    HilfeAttrappe& operator=(const HilfeAttrappe&) = delete;

    std::vector<QUrl> geoeffnet;

private:
    QTemporaryDir tmp_;
    QString basisVorher_;
    hilfe::Oeffner vorher_;
};
