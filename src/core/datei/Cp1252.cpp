/*
 * Translates between Unicode text and Windows-1252 bytes. Both directions share one table for the
 * block 0x80 to 0x9F and take other bytes as the code point of the same value. One byte
 * corresponds to one UTF-16 unit, so lengths stay equal.
 */
#include "core/datei/Cp1252.h"

#include <array>

namespace kreidolin {
namespace {

// 0x80 ... 0x9F; the undefined bytes keep their own value as a C1 control.
constexpr std::array<char16_t, 32> kObererBlock = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

int byteFuer(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
    // The position in the table gives the byte: the euro sign 0x20AC is at index 0 and becomes
    // 0x80. A result of -1 means there is no byte for the character.
    for (int i = 0; i < 32; ++i)
        if (kObererBlock[i] == c) return 0x80 + i;
    return -1;
}

} // namespace

QString vonCp1252(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* ziel = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        // Byte 0x93 picks index 19 and becomes the quotation mark 0x201C.
        ziel[i] = (b >= 0x80 && b < 0xA0) ? QChar(kObererBlock[b - 0x80]) : QChar(b);
    }
    return text;
}

QByteArray nachCp1252(const QString& text) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int b = byteFuer(text[i].unicode());
        // A character stored as a surrogate pair becomes two question marks, one for each half.
        bytes[i] = static_cast<char>(b < 0 ? '?' : b);
    }
    return bytes;
}

bool inCp1252Darstellbar(const QString& text) {
    // Uses the same lookup as nachCp1252, so true means that encoding replaces nothing. An empty
    // text gives true.
    for (QChar c : text)
        if (byteFuer(c.unicode()) < 0) return false;
    return true;
}

} // namespace kreidolin
