/*
 * Shows the number of the current sub-exercise and the total in a small framed panel; the
 * constructor builds the labels and setzen() fills them.
 */
#include "exercise/ui/UebserieStatusPan.h"

#include <QLabel>
#include <QVBoxLayout>

#include "exercise/ui/Statuszeilen.h"

namespace kreidolin {

UebserieStatusPan::UebserieStatusPan(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("UebserieStatusPan"));
    setFrameShape(QFrame::StyledPanel);
    // The selector names this one object: QLabel is a QFrame too, and an unqualified rule would
    // reach the labels inside.
    setStyleSheet(QStringLiteral("#UebserieStatusPan { background: #F4F7F7; border: 1px solid "
                                 "#B8C4C4; border-radius: 4px; }"));
    auto* g = new QVBoxLayout(this);
    g->setContentsMargins(4, 4, 4, 4);
    g->setSpacing(1);
    g->addWidget(StatusBeschriftung(this, QStringLiteral("Teilübung:")));
    TeiluebungLab = StatusWert(this, "TeiluebungLab");
    TeilUebungAnzLab = new QLabel(this);
    TeilUebungAnzLab->setObjectName(QStringLiteral("TeilUebungAnzLab"));
    g->addLayout(ZahlVonZeile(TeiluebungLab, TeilUebungAnzLab));
}

// setzen(2, 5) writes "2" and "von  5"; the range is not checked.
void UebserieStatusPan::setzen(int teiluebung, int anzahl) {
    TeiluebungLab->setText(QString::number(teiluebung));
    TeilUebungAnzLab->setText(QStringLiteral("von  %1").arg(anzahl));
}

} // namespace kreidolin
