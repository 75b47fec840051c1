/*
 * Maps RTF character sets to code page numbers and decodes bytes of such a page to text. Decoding
 * turns the number into a codec name and asks Qt for it; when Qt has no such codec, or the bytes
 * don't fit it, the 1252 table takes over, so a caller gets text and no error.
 */
#include "core/datei/RtfCodepage.h"

#include <QStringDecoder>

#include "core/datei/Cp1252.h"

namespace kreidolin {

namespace {

QByteArray decoderName(int cp) {
    switch (cp) {
    case 65001:
        return "UTF-8";
    case 10000:
        return "macintosh";
    case 932:
        return "Shift_JIS";
    case 936:
        return "GBK";
    case 949:
        return "EUC-KR";
    case 950:
        return "Big5";
    case 437:
        return "IBM437";
    case 850:
        return "IBM850";
    case 874:
        return "windows-874";
    // Pages named by their number need no case of their own: 1251 becomes "windows-1251".
    default:
        return "windows-" + QByteArray::number(cp);
    }
}

} // namespace

// The code page of a font's \fcharset; 0 for the document's own.
int RtfCodepageDesZeichensatzes(int zeichensatz) {
    switch (zeichensatz) {
    case 77:
        return 10000;
    case 128:
        return 932;
    case 129:
        return 949;
    case 130:
        return 1361;
    case 134:
        return 936;
    case 136:
        return 950;
    case 161:
        return 1253;
    case 162:
        return 1254;
    case 163:
        return 1258;
    case 177:
        return 1255;
    case 178:
        return 1256;
    case 186:
        return 1257;
    case 204:
        return 1251;
    case 222:
        return 874;
    case 238:
        return 1250;
    case 254:
        return 437;
    case 255:
        return 850;
    default:
        // A set not listed leaves the choice to the caller, which then uses the document's page.
        return 0;
    }
}

// Bytes of the given code page; the one 1252 table for 1252 and for pages the platform lacks.
QString RtfDekodieren(QByteArrayView bytes, int cp) {
    if (cp != kRtfStandardCodepage) {
        QStringDecoder d(decoderName(cp).constData());
        if (d.isValid()) {
            QString s = d.decode(bytes);
            // A decoding error drops the whole result, so one text never mixes two code pages.
            if (!d.hasError()) return s;
        }
    }
    return vonCp1252(bytes);
}

} // namespace kreidolin
