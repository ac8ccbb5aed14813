#pragma once
// Small helpers for tests that work with files in a temporary directory.

#include <QByteArray>
#include <QString>
#include <map>

QByteArray leseDateiBytes(const QString& pfad);
void schreibeDateiBytes(const QString& pfad, const QByteArray& bytes);
// Every file below `verzeichnis` (in its subdirectories too) with its bytes, by path.
std::map<QString, QByteArray> DateienUnter(const QString& verzeichnis);
// The files below `verzeichnis` as `stand` (of DateienUnter) holds them; other files removed.
void StelleDateienWiederHer(const QString& verzeichnis, const std::map<QString, QByteArray>& stand);
// Fails the calling test when the program's font is not installed (Qt draws empty boxes then).
void erwarteEchteSchrift();

// While it lives, a test run by root acts as the user "nobody", so that permission bits bind
// it as they bind every other user (root reads and writes whatever it likes). Other runs are
// left as they are. The directories the test then reaches must be open to all users.
class AlsGewoehnlicherBenutzer {
public:
    AlsGewoehnlicherBenutzer();
    ~AlsGewoehnlicherBenutzer();
    AlsGewoehnlicherBenutzer(const AlsGewoehnlicherBenutzer&) = delete;
    AlsGewoehnlicherBenutzer& operator=(const AlsGewoehnlicherBenutzer&) = delete;

private:
    bool root_;
};
