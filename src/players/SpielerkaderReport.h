#pragma once
// The printout of a club's squad: A4 landscape; on every page the league and season, the club
// ("Spielerkader: " + name), a rule and the framed column captions; one band per grid row in the
// order shown (name and first name, birth date, flag, the counters and the status word
// "Transfer", "Ausgeliehen" or "Vertrag aufgelöst"); a footer with a rule and "Seite n".

class QString;
class SpielerkaderAnzeige;

namespace report {
class Report;
}

void BaueSpielerkaderReport(report::Report& bericht, const SpielerkaderAnzeige& kader, const QString& titel,
                            const QString& vereinsName);
