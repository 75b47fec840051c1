/*
 * Checks that the position column of the best list window grows with the number of entries and
 * shrinks again for a short list.
 */
#include <gtest/gtest.h>

#include <QTableView>

#include "core/ui/Druckplatz.h"
#include "exercise/ui/BestListForm.h"
#include "support/FakeUiPort.h"

using namespace kreidolin;

// A list at its bound of 250 000 entries shows its last position whole.
TEST(BestListFormTest, PositionsColumnHoldsTheLastPosition) {
    test::FakeUiPort ui;
    Druckplatz druckplatz(ui);
    BestListForm f(ui, druckplatz);
    const BestListDataTyp eintrag{"Ida", "PC-2", QDateTime(QDate(2026, 5, 6), QTime(10, 11)),
                                  185000, 0.9};
    f.zeigen(std::vector<BestListDataTyp>(250000, eintrag), false);
    // Measured with the grid's own font, so the check holds whatever font the machine supplies.
    const QFontMetrics m = f.StringGrid1->fontMetrics();
    EXPECT_GE(f.StringGrid1->columnWidth(0), m.horizontalAdvance("250000") + 12);
    f.zeigen({eintrag}, false);
    EXPECT_EQ(f.StringGrid1->columnWidth(0), 40);
}
