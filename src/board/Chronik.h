#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>
#include <optional>
#include <vector>

namespace kreidolin {

class UiPort;

// One picture stored in the chronicle during this run.
struct Chronikeintrag {
    QString datei;
    QString beschriftung; // "Nr. 003 - 10:15 Uhr"
};

// The file of the counter's picture stored at `zeit`: date, time and three-digit counter.
QString ChronikDateiname(const QString& ordner, const QDateTime& zeit, int zaehler);
QString ChronikBeschriftung(const QDateTime& zeit, int zaehler);
// The exit question for n pictures stored in the folder.
QString ChronikFrage(int anzahl, const QString& ordner);

// The board pictures stored during the lesson: the counter and the files in storing order.
// The files stay in the folder unless the teacher deletes them at exit.
class Chronik {
public:
    // Stores a copy of the picture as the next file; nothing on failure (the user was told).
    std::optional<Chronikeintrag> Ablegen(const QImage& bild, const QString& ordner,
                                          const QDateTime& zeit, UiPort& ui);
    const std::vector<Chronikeintrag>& eintraege() const { return eintraege_; }
    int zaehler() const { return zaehler_; }
    // At exit: asks whether to delete this run's pictures. False when the user cancels.
    bool Beenden(const QString& ordner, UiPort& ui);

private:
    int zaehler_ = 0;
    std::vector<Chronikeintrag> eintraege_;
};

} // namespace kreidolin
