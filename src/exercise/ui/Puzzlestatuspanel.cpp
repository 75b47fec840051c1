/*
 * Builds a framed column of captions and bold values for a running puzzle, whose labels are
 * created once in the constructor and then overwritten by zeigen with texts that arrive ready
 * formatted.
 */
#include "exercise/ui/Puzzlestatuspanel.h"

#include <QLabel>
#include <QVBoxLayout>

#include "exercise/ui/Statuszeilen.h"

namespace kreidolin {

Puzzlestatuspanel::Puzzlestatuspanel(QWidget* eltern) : QFrame(eltern) {
    setObjectName(QStringLiteral("SPuzzleStatusPan"));
    setFrameShape(QFrame::StyledPanel);
    // The selector matches the object name set above, so the border and background stay off the
    // child labels. Renaming the panel means changing both.
    setStyleSheet(QStringLiteral("#SPuzzleStatusPan { background: #F4F7F7; border: 1px solid "
                                 "#B8C4C4; border-radius: 4px; }"));
    auto* g = new QVBoxLayout(this);
    g->setContentsMargins(4, 4, 4, 4);
    g->setSpacing(1);
    g->addWidget(StatusBeschriftung(this, QStringLiteral("Richtig:")));
    richtig_ = StatusWert(this, "SPuzzleRichtigLab");
    ges_ = new QLabel(this);
    ges_->setObjectName(QStringLiteral("SPuzzleGesLab"));
    g->addLayout(ZahlVonZeile(richtig_, ges_));
    struct Zeile {
        const char* text;
        const char* name;
        QLabel** wert;
    };
    // Each entry carries the address of a label member, which the loop fills. The members have no
    // initial value in the class, so dropping an entry would leave zeigen writing through an unset
    // pointer.
    for (const Zeile& z : {Zeile{"Falsch:", "SPuzzleFalschLab", &falsch_},
                           Zeile{"Züge:", "SPuzzleZuegeLab", &zuege_},
                           Zeile{"Lösungsquote:", "SPuzzleQuoteLab", &quote_},
                           Zeile{"Benötigte Zeit:", "SPuzzleZeitLab", &zeit_}}) {
        g->addWidget(StatusBeschriftung(this, QString::fromUtf8(z.text)));
        *z.wert = StatusWert(this, z.name);
        g->addWidget(*z.wert);
    }
}

void Puzzlestatuspanel::zeigen(const PuzzleStatuswerte& werte) {
    ges_->setText(werte.gesamt);
    richtig_->setText(werte.richtig);
    falsch_->setText(werte.falsch);
    quote_->setText(werte.quote);
    zuege_->setText(werte.zuege);
    if (zeit_->text() != werte.zeit) zeit_->setText(werte.zeit);
}

} // namespace kreidolin
