#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>

namespace kreidolin::fuzz {

// Starts the offscreen Qt application once per process: fonts are measured and pictures drawn
// as in the program.
void QtStarten();

// Writes the bytes into this process's scratch file with the given extension (".kdl", ".png",
// ...) and returns its path; the readers under test take paths.
QString AlsDatei(const uint8_t* daten, size_t groesse, const QString& endung);

} // namespace kreidolin::fuzz
