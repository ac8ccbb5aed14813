#pragma once
// The remarks view "Anzeigen der Bemerkungen": the referee team with their pictures, the remark
// text and the missed penalties of the match the match view has loaded, read-only. The match
// view sets clubs, names, extensions, date and its shirt-number lookup before showing it.

#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>

#include "core/Arr1.h"
#include "matchdetails/AnsichtBemerkung.h"

class QLabel;
class QGroupBox;
class QPlainTextEdit;
class QFrame;

class TSpieltagTabelleBemerkung : public QDialog {
    Q_OBJECT

public:
    explicit TSpieltagTabelleBemerkung(QWidget* eltern = nullptr);
    ~TSpieltagTabelleBemerkung() override;

    void SetzeLigaExtensionen(const std::string& heim, const std::string& gast);
    void SetzeVereinsNummern(std::uint16_t heim, std::uint16_t gast);
    void SetzeMannschaftsnamen(const QString& heim, const QString& gast);
    // "TT.MM.JJJJ"; the reference date of the names.
    void SetzeDatum(const QString& datum);
    void SetzeRueckennummern(std::function<std::uint8_t(std::uint16_t verein, std::uint16_t spieler, int seite)> lookup);
    // The side of a player of a club of the match (1 home, 2 away), from the match view.
    void SetzeSeiten(std::function<int(std::uint16_t verein, std::uint16_t spieler)> seite);

    // Fills the window from the loaded match (done when it is shown).
    void FormActivate();

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    TBemerkungsAufruf aufruf_;
    Arr1<QLabel*, 3> titel_{};
    Arr1<QLabel*, 4> namen_{};
    Arr1<QFrame*, 4> panels_{};
    Arr1<QLabel*, 4> bilder_{};
    QPlainTextEdit* memo_ = nullptr;
    QGroupBox* heim_ = nullptr;
    QGroupBox* gast_ = nullptr;
    Arr1<QLabel*, 6> elfmeter_{};
};

extern TSpieltagTabelleBemerkung* SpieltagTabelleBemerkung;
