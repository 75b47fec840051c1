#include <gtest/gtest.h>

#include "core/datei/Beschriftungsliste.h"

using namespace kreidolin;

TEST(CapNachListe, ZeilenAlsKommaliste) {
    struct Fall {
        QString cap;
        QString liste;
    };
    const Fall faelle[] = {
        {"", ""},           // no lines
        {"\r\n", "\"\""},   // one empty line
        {"Sonne", "Sonne"}, // nothing to quote
        {"Die Sonne\r\ngeht, auf", "\"Die Sonne\",\"geht, auf\""},
        {"er sagte \"ja\"", "\"er sagte \"\"ja\"\"\""}, // quotes doubled
        {"a\rb\nc", "a,b,c"},                           // CR, LF alone break too
        {"a\r\n\r\nb", "a,,b"},                         // an empty line among others
        {QString("tab\there"), "\"tab\there\""},        // control characters are quoted
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(CapNachListe(f.cap), f.liste) << f.cap.toStdString();
}

TEST(CapAusListe, ListeZurueckInZeilen) {
    struct Fall {
        QString liste;
        QString cap;
    };
    const Fall faelle[] = {
        {"", ""},
        {"\"\"", ""},
        {"\"Die Sonne\",\"geht, auf\"", "Die Sonne\r\ngeht, auf"},
        {"  a , b ", "a\r\nb"}, // blanks between items are skipped
        {"a b", "a\r\nb"},      // an unquoted item ends at a blank
        {"\"x\"\"y\"", "x\"y"},
        {"a,,b", "a\r\n\r\nb"},
        {"a,", "a"},                          // trailing empty item, trailing break dropped
        {"\"offen", "offen"},                 // a missing closing quote takes the rest
        {QString("a") + QChar(0) + "b", "a"}, // NUL ends the list
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(CapAusListe(f.liste), f.cap) << f.liste.toStdString();
}

TEST(Beschriftungsliste, HinUndZurueckBisAufNachlaufendeUmbrueche) {
    const QString faelle[] = {"Die Sonne\r\ngeht, auf", "\"Zitat\", sagte sie\r\n\r\nEnde",
                              "eins\r\nzwei\r\n", " vorne blank", "ä,ö;ü \"ß\""};
    for (const QString& cap : faelle) {
        QString erwartet = cap;
        while (erwartet.endsWith('\n') || erwartet.endsWith('\r'))
            erwartet.chop(1);
        EXPECT_EQ(CapAusListe(CapNachListe(cap)), erwartet) << cap.toStdString();
    }
}
