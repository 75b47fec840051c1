/*
 * Offers a font and one of the characters 1 to 255 for each stamp and writes the chosen pairs back
 * to the settings. Bearbeiten loads the stored stamps, has zeichenFuellen build each row's list,
 * runs the dialog modally and calls uebernehmen after OK. Beside the widgets, schrift_ and
 * geaendert_ decide for each row whether the stored font name or the font box's choice counts. The
 * lists stay empty until Bearbeiten fills them.
 */
#include "board/ui/TStempelForm.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "board/Tafelwerkzeuge.h"
#include "core/einstellungen/Einstellungen.h"
#include "core/zeichnen/Zusatzschriften.h"

namespace kreidolin {

TStempelForm::TStempelForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TStempelForm"));
    setWindowTitle(QStringLiteral("Symbolstempel"));
    auto* spalte = new QVBoxLayout(this);
    auto* gitter = new QGridLayout;
    spalte->addLayout(gitter);
    for (int i = 0; i < kStempel; ++i) {
        gitter->addWidget(new QLabel(QStringLiteral("Stempel %1").arg(i + 1), this), i, 0);
        FontBox[size_t(i)] = new QFontComboBox(this);
        FontBox[size_t(i)]->setObjectName(QStringLiteral("FontBox%1").arg(i + 1));
        FontBox[size_t(i)]->setFontFilters(QFontComboBox::ScalableFonts);
        SymbolBox[size_t(i)] = new QComboBox(this);
        SymbolBox[size_t(i)]->setObjectName(QStringLiteral("SymbolBox%1").arg(i + 1));
        SymbolBox[size_t(i)]->setMaxVisibleItems(16);
        gitter->addWidget(FontBox[size_t(i)], i, 1);
        gitter->addWidget(SymbolBox[size_t(i)], i, 2);
        // This also fires when code changes the index, so Bearbeiten's setCurrentIndex updates the
        // closed box's font as a user's choice does.
        connect(SymbolBox[size_t(i)], &QComboBox::currentIndexChanged, this,
                [this, i] { kastenschriftSetzen(i); });
        connect(FontBox[size_t(i)], &QFontComboBox::currentFontChanged, this, [this, i] {
            geaendert_[size_t(i)] = true;
            zeichenFuellen(i);
        });
    }
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    spalte->addWidget(knoepfe);
}

void TStempelForm::zeichenFuellen(int zeile) {
    QComboBox* box = SymbolBox[size_t(zeile)];
    // An empty box reports index -1, which becomes 0; otherwise the row keeps its character when
    // the font changes.
    const int gewaehlt = std::max(0, box->currentIndex());
    const QString schrift = geaendert_[size_t(zeile)]
                                ? FontBox[size_t(zeile)]->currentFont().family()
                                : schrift_[size_t(zeile)];
    QFont f(schrift);
    f.setPointSize(14);
    // clear() and the first addItem change the index and would call kastenschriftSetzen on a
    // half-built list. It is therefore called once by hand at the end.
    box->blockSignals(true);
    box->clear();
    box->setFont(f);
    // Character z sits at index z - 1, for example 65 at 64. setItemData below and Bearbeiten's
    // setCurrentIndex both rely on this.
    for (int z = 1; z <= 255; ++z) {
        const Stempeltext t = StempeltextFuer(z, schrift, WingdingsHatZeichen(z));
        box->addItem(t.text, z);
        // Every entry names its font: the list does not follow the closed box's font.
        box->setItemData(z - 1, t.schrift != schrift ? QFont(t.schrift, 14) : f, Qt::FontRole);
    }
    box->setCurrentIndex(gewaehlt);
    box->blockSignals(false);
    kastenschriftSetzen(zeile);
}

void TStempelForm::kastenschriftSetzen(int zeile) {
    // The closed box draws its text in its own font: a character drawn in a stand-in font
    // takes that font there too, or the box shows an empty square.
    QComboBox* box = SymbolBox[size_t(zeile)];
    // With nothing selected the data is invalid and the box keeps its font.
    const QVariant f = box->currentData(Qt::FontRole);
    if (f.isValid()) box->setFont(f.value<QFont>());
}

bool TStempelForm::Bearbeiten(Einstellungen& einst) {
    for (int i = 0; i < kStempel; ++i) {
        const Stempel s = StempelAus(einst, i + 1);
        schrift_[size_t(i)] = s.schrift;
        geaendert_[size_t(i)] = false;
        // Without the block, loading a stamp would set geaendert_, and a font that is not
        // installed would lose its name to a substitute.
        FontBox[size_t(i)]->blockSignals(true);
        FontBox[size_t(i)]->setCurrentFont(QFont(s.schrift));
        FontBox[size_t(i)]->blockSignals(false);
        zeichenFuellen(i);
        // Must follow zeichenFuellen, which restores the index the row had before.
        SymbolBox[size_t(i)]->setCurrentIndex(s.zeichen - 1);
    }
    if (exec() != QDialog::Accepted) return false;
    uebernehmen(einst);
    return true;
}

void TStempelForm::uebernehmen(Einstellungen& einst) const {
    for (int i = 0; i < kStempel; ++i)
        StempelSetzen(einst, i + 1,
                      {SymbolBox[size_t(i)]->currentData().toInt(),
                       geaendert_[size_t(i)] ? FontBox[size_t(i)]->currentFont().family()
                                             : schrift_[size_t(i)]});
}

} // namespace kreidolin
