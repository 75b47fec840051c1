#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <memory>
#include <random>

#include "core/modell/Dokument.h"
#include "core/zeichnen/Zeichnungsaufnahme.h"
#include "view/szene/Szene.h"
#include "worksheet/Arbeitsblatteinstellungen.h"

namespace kreidolin {

// The page of a worksheet in units: 62.5 to the centimetre, portrait 16 cm x 26 cm.
constexpr int kBlattKurz = 1000;
constexpr int kBlattLang = 1625;
constexpr double kEinheitenProCm = 62.5;

inline const QString kErstelltMit = QStringLiteral("Erstellt mit Kreidolin.");
inline const QString kStandardWebadresse = QStringLiteral("www.kreidolin.de");

// The configured web address as the footer prints it: without its scheme and final "/".
QString FusszeilenAdresse(const QString& webadresse);

// What a rendering reads beside the controls: the document, the learning view it was opened
// in (its page bitmap and displayed bitmap), the window's cross-connection seed.
struct ArbeitsblattQuelle {
    Dokument* dok = nullptr;
    const Szene* szene = nullptr;
    unsigned kreuzSeed = 1;
    std::mt19937* zufall = nullptr; // the cross connection's shuffle
    // The page bitmap without the generated texts and tables, for the body that lays them out
    // itself; `Hintergrundbild` when not given.
    std::function<QImage()> seiteOhneLayouts;
    QString webadresse = kStandardWebadresse;
};

// The pseudo-random generator of the answer list: s' = s * 134775813 + 1 (mod 2^32), a draw in
// 0 ... n - 1 the high half of s' * n. Seeded with 0 so every rendering has the same order.
class Blattzufall {
public:
    explicit Blattzufall(quint32 seed = 0) : s_(seed) {}
    int naechste(int n) {
        s_ = s_ * 134775813u + 1u;
        return int((quint64(s_) * quint64(std::max(0, n))) >> 32);
    }

private:
    quint32 s_;
};

// The answer list's pictures in their shown order: object indices, shuffled by Blattzufall(0).
std::vector<int> BildlisteGemischt(std::vector<int> bilder);

// A picture with its transparent parts made white, as pictures go onto paper.
QImage AufWeiss(const QImage& bild);

// Renders the sheet of the document with the settings. `orientierungGeaendert` fits the base
// picture of the placed-picture types to the page and writes size and y back; it is cleared.
std::unique_ptr<Zeichnungsaufnahme> ArbeitsblattRendern(const ArbeitsblattQuelle& quelle,
                                                        Arbeitsblatteinstellungen& e,
                                                        bool& orientierungGeaendert);

} // namespace kreidolin
