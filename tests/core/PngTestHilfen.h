#pragma once

#include <QByteArray>
#include <vector>

namespace kreidolin::test {

// A PNG written by libpng from raw samples, so that every colour type, bit depth and
// interlacing can be fed to the reader.
struct RohPng {
    int breite = 0;
    int hoehe = 0;
    int farbtyp = 0; // PNG_COLOR_TYPE_*
    int tiefe = 8;
    bool interlaced = false;
    std::vector<unsigned char> zeilen;    // rows packed as the PNG stores them, big-endian
    std::vector<unsigned char> palette;   // r, g, b per entry
    std::vector<unsigned char> trnsAlpha; // palette transparency
    bool trnsFarbe = false;
    unsigned short trnsR = 0, trnsG = 0, trnsB = 0, trnsGrau = 0;
};

QByteArray pngErzeugen(const RohPng& vorgabe);

// A chunk with its length and CRC.
QByteArray pngChunk(const char typ[4], const QByteArray& daten);

} // namespace kreidolin::test
