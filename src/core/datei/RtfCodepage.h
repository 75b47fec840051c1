#pragma once

#include <QByteArrayView>
#include <QString>

namespace kreidolin {

// RTF text comes in the code page of the document (\ansicpg) or of its font (\fcharset).
constexpr int kRtfStandardCodepage = 1252;

// The code page of a font's \fcharset; 0 for the document's own.
int RtfCodepageDesZeichensatzes(int zeichensatz);

// Bytes of the given code page; the one 1252 table for 1252 and for pages the platform lacks.
QString RtfDekodieren(QByteArrayView bytes, int cp);

} // namespace kreidolin
