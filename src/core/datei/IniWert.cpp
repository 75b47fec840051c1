/*
 * Converts INI values between their written form and plain text or bytes. Reading takes two steps:
 * first quotes, escapes and loose blanks are resolved, then the leading "@" of the result is
 * examined to tell plain text from typed values. Writing runs the steps the other way round: the
 * "@" is doubled first, then the text is escaped and quoted. The functions share no state.
 */
#include "core/datei/IniWert.h"

namespace kreidolin {

namespace {

bool istHex(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// One escape after a backslash at `i`; `i` ends on its last character.
QChar escape(QStringView roh, qsizetype& i) {
    // A backslash that ends the value stands for itself, and nothing past the end is read.
    if (i + 1 >= roh.size()) return u'\\';
    const QChar c = roh[++i];
    switch (c.unicode()) {
    case u'a':
        return u'\a';
    case u'b':
        return u'\b';
    case u'f':
        return u'\f';
    case u'n':
        return u'\n';
    case u'r':
        return u'\r';
    case u't':
        return u'\t';
    case u'v':
        return u'\v';
    case u'x': {
        // Up to four hex digits, as Qt writes any character below U+10000.
        uint wert = 0;
        int ziffern = 0;
        while (ziffern < 4 && i + 1 < roh.size() && istHex(roh[i + 1])) {
            wert = wert * 16 + uint(QString(roh[++i]).toUInt(nullptr, 16));
            ++ziffern;
        }
        // "\x41" gives 4 * 16 + 1 = 65, an "A"; with no hex digit behind it the "x" is kept as a
        // plain letter.
        return ziffern == 0 ? u'x' : QChar(char16_t(wert));
    }
    default:
        break;
    }
    // Up to three octal digits: "\101" gives (1 * 8 + 0) * 8 + 1 = 65, again an "A".
    if (c >= u'0' && c <= u'7') {
        uint wert = uint(c.unicode() - u'0');
        for (int n = 1; n < 3 && i + 1 < roh.size() && roh[i + 1] >= u'0' && roh[i + 1] <= u'7';
             ++n)
            wert = wert * 8 + uint(roh[++i].unicode() - u'0');
        return QChar(char16_t(wert));
    }
    return c; // '"', '\\' and anything else stand for themselves
}

} // namespace

QString IniTextAusRoh(QStringView roh) {
    QString text;
    text.reserve(roh.size());
    qsizetype geschuetzt = 0; // text up to here came from quotes or escapes and keeps its blanks
    bool inAnfuehrung = false;
    bool elementAnfang = true;
    // Trims only what was written bare: in "a , b" the blank before the comma goes, while a blank
    // from quotes or an escape lies before `geschuetzt` and stays.
    const auto randBlankEntfernen = [&] {
        while (text.size() > geschuetzt && (text.back() == u' ' || text.back() == u'\t'))
            text.chop(1);
    };
    for (qsizetype i = 0; i < roh.size(); ++i) {
        const QChar c = roh[i];
        if (inAnfuehrung) {
            if (c == u'"') {
                inAnfuehrung = false;
                continue;
            }
            text += c == u'\\' ? escape(roh, i) : c;
            geschuetzt = text.size();
            continue;
        }
        if (c == u'"') {
            inAnfuehrung = true;
            elementAnfang = false;
            // Set at the opening quote too, so that a bare blank before an empty pair of quotes
            // survives the trimming.
            geschuetzt = text.size();
            continue;
        }
        if (c == u',') {
            randBlankEntfernen();
            text += u',';
            geschuetzt = text.size();
            elementAnfang = true;
            continue;
        }
        if (elementAnfang && (c == u' ' || c == u'\t')) continue;
        elementAnfang = false;
        if (c == u'\\') {
            text += escape(roh, i);
            geschuetzt = text.size();
        } else {
            text += c;
        }
    }
    randBlankEntfernen();
    return text;
}

std::optional<QString> IniKlartext(const QString& text) {
    if (!text.startsWith(u'@')) return text;
    // "@@home" is the plain text "@home"; a single "@" marks a typed value and gives nullopt.
    if (text.startsWith(QLatin1String("@@"))) return text.mid(1);
    return std::nullopt;
}

QString IniTextAusKlartext(const QString& klartext) {
    return klartext.startsWith(u'@') ? QLatin1Char('@') + klartext : klartext;
}

std::optional<QByteArray> IniBytes(const QString& text) {
    if (!text.startsWith(QLatin1String("@ByteArray(")) || !text.endsWith(u')')) return std::nullopt;
    // The prefix has 11 characters and the closing bracket is one more, hence 12: "@ByteArray(ab)"
    // has 14 and leaves the 2 inside. Both tests above together guarantee at least 12.
    const QStringView innen = QStringView(text).sliced(11, text.size() - 12);
    QByteArray bytes;
    bytes.reserve(innen.size());
    for (const QChar c : innen) {
        if (c.unicode() > 0xFF) return std::nullopt;
        bytes += char(c.unicode());
    }
    return bytes;
}

QByteArray IniRohAusText(const QString& text) {
    QByteArray roh;
    roh.reserve(text.size() + 8);
    QString lauf; // plain characters, written as UTF-8 together so that surrogate pairs stay whole
    const auto ausgeben = [&](const QByteArray& zeichen) {
        roh += lauf.toUtf8();
        lauf.clear();
        roh += zeichen;
    };
    bool anfuehren = false;
    bool hexFolgtNicht = false; // a hex digit after "\x.." must be escaped too
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u';' || u == u',' || u == u'=') anfuehren = true;
        // U+0001 followed by "A" would be written "\x1A" and read back as one character, so the
        // "A" becomes "\x41". The flag stays set, since a further hex digit would extend that
        // escape as well.
        if (hexFolgtNicht && istHex(c)) {
            ausgeben("\\x" + QByteArray::number(uint(u), 16));
            continue;
        }
        hexFolgtNicht = false;
        if (u == u'\n') {
            ausgeben("\\n");
        } else if (u == u'\r') {
            ausgeben("\\r");
        } else if (u == u'\t') {
            ausgeben("\\t");
        } else if (u == u'"' || u == u'\\') {
            ausgeben(QByteArray(1, '\\') + char(u));
        } else if (u <= 0x1F || u == 0x7F) {
            ausgeben("\\x" + QByteArray::number(uint(u), 16));
            hexFolgtNicht = true;
        } else {
            lauf += c;
        }
    }
    ausgeben({});
    // Bare outer blanks would be trimmed on reading, so they need quotes. Tabs are already escaped
    // here, and an empty text stays empty.
    if (anfuehren || (!roh.isEmpty() && (roh.front() == ' ' || roh.back() == ' ')))
        roh = '"' + roh + '"';
    return roh;
}

} // namespace kreidolin
