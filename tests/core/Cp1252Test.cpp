/*
 * Checks the conversion between Windows-1252 bytes and QString in both directions, for every byte
 * value, for chosen characters and for text the code page cannot hold.
 */
#include <gtest/gtest.h>

#include "core/datei/Cp1252.h"

using namespace kreidolin;

TEST(Cp1252, EveryByteSurvivesTheRoundTrip) {
    QByteArray alle(256, Qt::Uninitialized);
    for (int i = 0; i < 256; ++i)
        alle[i] = char(i);
    const QString text = vonCp1252(alle);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(nachCp1252(text), alle);
}

TEST(Cp1252, MapsTheGermanAndTheSpecialCharacters) {
    struct Fall {
        unsigned char byte;
        char16_t zeichen;
    };
    // The bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no character in the code page and map to the
    // code point of the same number. Without that, the round trip over all 256 bytes would lose
    // them.
    const Fall faelle[] = {{0xFC, u'ü'},   {0xDF, u'ß'},   {0xC4, u'Ä'},   {0x80, u'€'},
                           {0x84, u'„'},   {0x93, u'“'},   {0x96, u'–'},   {0x81, 0x0081},
                           {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090}, {0x9D, 0x009D}};
    for (const auto& f : faelle) {
        const QByteArray b(1, char(f.byte));
        EXPECT_EQ(vonCp1252(b), QString(QChar(f.zeichen))) << int(f.byte);
        EXPECT_EQ(nachCp1252(QString(QChar(f.zeichen))), b) << int(f.byte);
    }
}

TEST(Cp1252, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    EXPECT_EQ(nachCp1252(QStringLiteral("a\u4E2Db")), QByteArray("a?b"));
    EXPECT_FALSE(inCp1252Darstellbar(QStringLiteral("\u4E2D")));
    EXPECT_TRUE(inCp1252Darstellbar(QStringLiteral("Größe €")));
}
