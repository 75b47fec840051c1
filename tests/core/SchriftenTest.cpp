#include <gtest/gtest.h>

#include "core/zeichnen/Schriften.h"

using namespace kreidolin;

TEST(SchriftInstalliert, NameOderMetrischerZwilling) {
    struct Fall {
        const char* name;
        bool installiert;
    };
    const Fall faelle[] = {
        {"Arial", true},           // Liberation Sans
        {"arial", true},           // case does not matter
        {"Times New Roman", true}, // Liberation Serif
        {"Courier New", true},     // Liberation Mono
        {"Calibri", true},         // Carlito
        {"Cambria", true},         // Caladea
        {"DejaVu Sans", true},
        {"Liberation Sans", true},
        {"Arial Black", false}, // fontconfig falls back to another family
        {"Kein Solcher Font 42", false},
        {"", false},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(SchriftInstalliert(QString::fromUtf8(f.name)), f.installiert) << f.name;
}

TEST(SchriftHoehenFaktor, TabelleNachGenauemNamen) {
    struct Fall {
        const char* name;
        double faktor;
    };
    const Fall faelle[] = {{"Arial", 1.0},      {"Arial Black", 1.2632},  {"Arial Narrow", 1.0134},
                           {"Calibri", 1.0931}, {"Cambria Math", 4.9955}, {"Batang", 0.8953}};
    for (const Fall& f : faelle)
        EXPECT_DOUBLE_EQ(SchriftHoehenFaktor(QString::fromUtf8(f.name)), f.faktor) << f.name;
}

TEST(SchriftHoehenFaktor, GemesseneSchriftenStimmenMitDerTabelleUeberein) {
    // The free twins share the vertical metrics of the fonts in the table, so measuring them
    // must give the table's values.
    EXPECT_NEAR(SchriftHoehenFaktor("Liberation Sans"), SchriftHoehenFaktor("Arial"), 5e-5);
    EXPECT_NEAR(SchriftHoehenFaktor("Carlito"), SchriftHoehenFaktor("Calibri"), 5e-5);
    EXPECT_NEAR(SchriftHoehenFaktor("Liberation Serif"), SchriftHoehenFaktor("Times New Roman"),
                5e-5);
    EXPECT_NEAR(SchriftHoehenFaktor("Liberation Mono"), SchriftHoehenFaktor("Courier New"), 5e-5);
    // A font outside the table is measured: DejaVu Sans sets taller than Arial.
    const double dejavu = SchriftHoehenFaktor("DejaVu Sans");
    EXPECT_GT(dejavu, 1.02);
    EXPECT_LT(dejavu, 1.07);
}
