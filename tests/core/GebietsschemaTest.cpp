/*
 * Checks the locale that GebietsschemaFuer returns by what it prints, a short date and a number,
 * and not by its name.
 */
#include <QDate>
#include <QDateTime>
#include <gtest/gtest.h>

#include "core/dienste/Gebietsschema.h"

namespace kreidolin {
namespace {

// "C" and "POSIX" give German; any real locale is kept.
TEST(Gebietsschema, CUndPosixGebenDeutsch) {
    struct Fall {
        const char* name;
        const char* datum; // 3 January 2027, short format
    };
    // The en_US and fr_FR rows matter: without them a function that returned German for everything
    // would pass.
    const Fall faelle[] = {{"C", "03.01.27"},
                           {"POSIX", "03.01.27"},
                           {"de_DE", "03.01.27"},
                           {"en_US", "1/3/27"},
                           {"fr_FR", "03/01/2027"}};
    for (const Fall& f : faelle) {
        const QLocale l = GebietsschemaFuer(QLocale(QString::fromLatin1(f.name)));
        EXPECT_EQ(l.toString(QDate(2027, 1, 3), QLocale::ShortFormat), QString::fromLatin1(f.datum))
            << f.name;
    }
    // 1234.5 shows both German separators, the point for thousands and the decimal comma.
    EXPECT_EQ(GebietsschemaFuer(QLocale::c()).toString(1234.5, 'f', 1), QStringLiteral("1.234,5"));
}

} // namespace
} // namespace kreidolin
