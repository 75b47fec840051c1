#include "core/datei/BildPasswort.h"

namespace kreidolin {

namespace {
// Any non-zero byte keeps the password from standing in the file as plain text.
constexpr char kSchluessel = char(0x5A);
} // namespace

QByteArray PasswortVerwuerfeln(QByteArray bytes) {
    for (char& c : bytes)
        c = char(c ^ kSchluessel);
    return bytes;
}

} // namespace kreidolin
