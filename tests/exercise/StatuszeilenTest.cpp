/*
 * Checks in two status panels that the text of a count ends at least one space width before the
 * label that starts with "von". Each test fills its panel first and then hands it to the helper,
 * which shows it at a small size and measures.
 */
#include <QFontMetrics>
#include <QLabel>
#include <gtest/gtest.h>

#include "exercise/Puzzlelauf.h"
#include "exercise/ui/Puzzlestatuspanel.h"
#include "exercise/ui/UebserieStatusPan.h"

using namespace kreidolin;

namespace {

// The count stands apart from "von" in a panel's tight layout, as in the status panel's rows.
void zahlUndVonAuseinander(QWidget& pan, const char* zahlName, const char* vonName) {
    pan.resize(110, 160);
    pan.show();
    auto* zahl = pan.findChild<QLabel*>(QString::fromLatin1(zahlName));
    auto* von = pan.findChild<QLabel*>(QString::fromLatin1(vonName));
    ASSERT_TRUE(zahl && von);
    // A label's box can be wider than its text, so the right edge is taken from the text's own
    // advance.
    const int rechts = zahl->x() + QFontMetrics(zahl->font()).horizontalAdvance(zahl->text());
    EXPECT_GE(von->x() - rechts, QFontMetrics(von->font()).horizontalAdvance(QStringLiteral(" ")))
        << zahlName;
}

} // namespace

TEST(Statuszeilen, teiluebungUndVonStehenAuseinander) {
    UebserieStatusPan pan(nullptr);
    pan.setzen(1, 4);
    zahlUndVonAuseinander(pan, "TeiluebungLab", "TeilUebungAnzLab");
}

TEST(Statuszeilen, puzzleRichtigUndVonStehenAuseinander) {
    Puzzlestatuspanel pan(nullptr);
    PuzzleStatuswerte w;
    w.richtig = QStringLiteral("0");
    w.gesamt = QStringLiteral("von  9");
    pan.zeigen(w);
    zahlUndVonAuseinander(pan, "SPuzzleRichtigLab", "SPuzzleGesLab");
}
