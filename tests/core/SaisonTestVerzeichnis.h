#pragma once
// A test fixture with an open season "2003/04" of league "017" whose data directory and
// player-file directory lie in a temporary directory, and with every global of the player,
// squad, detail and statistics records reset to zero bytes.

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "core/Bytes.h"
#include "core/TKaderEintrag.h"
#include "core/TLigaControl.h"
#include "core/TSpielDetails.h"
#include "core/TSpieler.h"
#include "core/TStatistikSaetze.h"
#include "support/TestDateien.h"

// The record whose bytes a fixture built.
template <typename T>
T satzAus(const QByteArray& bytes) {
    T satz;
    EXPECT_EQ(static_cast<std::size_t>(bytes.size()), sizeof(T));
    const std::size_t n = std::min(sizeof(T), static_cast<std::size_t>(bytes.size()));
    std::memcpy(static_cast<void*>(&satz), bytes.constData(), n);
    return satz;
}

class SaisonTestVerzeichnis : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp_.isValid());
        QDir(tmp_.path()).mkpath(QStringLiteral("Daten"));
        QDir(tmp_.path()).mkpath(QStringLiteral("Stamm"));
        ClearLigaControl();
        LigaControl.DatenPfad = tmp_.path() + QStringLiteral("/Daten/");
        LigaControl.StammPfad = tmp_.path() + QStringLiteral("/Stamm/");
        LigaControl.LigaExt.set("017");
        LigaControl.StammExt.set("017");
        LigaControl.Saison.set("2003/04");
        for (TSpieler& s : SaisonSpieler) nullen(s);
        nullen(SpielerPuffer);
        for (TKaderEintrag& k : Kader) nullen(k);
        nullen(SpielIndex);
        for (TDetailDatensatz& d : Aufstellungen) nullen(d);
        for (TDetailDatensatz& d : Auswechslungen) nullen(d);
        for (TDetailDatensatz& d : Ereignisse) nullen(d);
        for (TDetailDatensatz& d : BemerkungsZeilen) nullen(d);
        nullen(VerschosseneElfmeter);
        nullen(SpielSchiedsrichter);
        nullen(SpielTrainer);
        nullen(SpieltagStatistik);
        for (TStarttabellenEintrag& z : Starttabelle) nullen(z);
    }
    void TearDown() override { ClearLigaControl(); }

    QString daten(const QString& name) const { return LigaControl.DatenPfad + name; }
    QString stamm(const QString& name) const { return LigaControl.StammPfad + name; }
    QString wurzel() const { return tmp_.path(); }

private:
    QTemporaryDir tmp_;
};
