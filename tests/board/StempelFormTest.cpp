#include <QComboBox>
#include <QTimer>
#include <gtest/gtest.h>

#include "board/Tafelwerkzeuge.h"
#include "board/ui/TStempelForm.h"
#include "core/einstellungen/Einstellungen.h"
#include "core/zeichnen/Zusatzschriften.h"

using namespace kreidolin;

namespace {

// A closed character box draws its character in the font the list draws it in: a Wingdings
// character that the installed font lacks shows its stand-in, not an empty square.
TEST(StempelForm, EachClosedBoxShowsItsCharacterInItsOwnFont) {
    TStempelForm form;
    Einstellungen einst;
    std::vector<std::pair<QString, QString>> schriften; // box, chosen entry
    QTimer::singleShot(0, &form, [&] {
        for (QComboBox* box : form.SymbolBox)
            schriften.push_back(
                {box->font().family(), box->currentData(Qt::FontRole).value<QFont>().family()});
        form.reject();
    });
    EXPECT_FALSE(form.Bearbeiten(einst));
    ASSERT_EQ(schriften.size(), size_t(kStempel));
    for (int i = 0; i < kStempel; ++i) {
        const Stempel s = StempelAus(einst, i + 1);
        const Stempeltext t = StempeltextFuer(s.zeichen, s.schrift, WingdingsHatZeichen(s.zeichen));
        EXPECT_EQ(schriften[size_t(i)].first, schriften[size_t(i)].second) << "stamp " << i + 1;
        EXPECT_EQ(schriften[size_t(i)].first, QFont(t.schrift).family()) << "stamp " << i + 1;
    }
}

} // namespace
