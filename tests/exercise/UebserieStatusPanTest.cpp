#include <QFontMetrics>
#include <QLabel>
#include <gtest/gtest.h>

#include "exercise/ui/UebserieStatusPan.h"

using namespace kreidolin;

// "1  von  4": the sub-exercise's number stands apart from "von" as in the status panel's rows.
TEST(UebserieStatusPan, nummerUndVonStehenAuseinander) {
    UebserieStatusPan pan(nullptr);
    pan.resize(110, 40);
    pan.setzen(1, 4);
    pan.show();
    auto* nummer = pan.findChild<QLabel*>(QStringLiteral("TeiluebungLab"));
    auto* von = pan.findChild<QLabel*>(QStringLiteral("TeilUebungAnzLab"));
    ASSERT_TRUE(nummer && von);
    const int rechts = nummer->x() + QFontMetrics(nummer->font()).horizontalAdvance(nummer->text());
    EXPECT_GE(von->x() - rechts, QFontMetrics(von->font()).horizontalAdvance(QStringLiteral(" ")));
}
