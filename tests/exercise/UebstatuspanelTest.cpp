#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "exercise/ui/Uebstatuspanel.h"

namespace kreidolin {
namespace {

// Below the tool bar's other groups: on a short screen caption and value share a line instead
// of being squeezed over each other; with room they stand one above the other again.
TEST(UebstatuspanelTest, OnAShortColumnCaptionAndValueShareALine) {
    QWidget spalte;
    auto* l = new QVBoxLayout(&spalte);
    // As in the main window, whose height the screen sets, not the column's content.
    l->setSizeConstraint(QLayout::SetNoConstraint);
    auto* werkzeuge = new QWidget(&spalte);
    werkzeuge->setMinimumHeight(500);
    l->addWidget(werkzeuge);
    auto* panel = new Uebstatuspanel(&spalte);
    l->addWidget(panel);
    l->addStretch(1);
    spalte.resize(160, 1000);
    spalte.show();
    EXPECT_FALSE(panel->eng());
    spalte.resize(160, 560);
    EXPECT_TRUE(panel->eng());
    spalte.resize(160, 1000);
    EXPECT_FALSE(panel->eng());
}

} // namespace
} // namespace kreidolin
