#include "exercise/ui/UebserieStatusPan.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kreidolin {

UebserieStatusPan::UebserieStatusPan(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("UebserieStatusPan"));
    setFrameShape(QFrame::StyledPanel);
    setStyleSheet(QStringLiteral("#UebserieStatusPan { background: #F4F7F7; border: 1px solid "
                                 "#B8C4C4; border-radius: 4px; }"));
    auto* g = new QVBoxLayout(this);
    g->setContentsMargins(4, 4, 4, 4);
    g->setSpacing(1);
    auto* titel = new QLabel(QStringLiteral("Teilübung:"), this);
    QFont klein = titel->font();
    klein.setPointSizeF(klein.pointSizeF() * 0.85);
    titel->setFont(klein);
    titel->setStyleSheet(QStringLiteral("color: #4A5050;"));
    g->addWidget(titel);
    auto* zeile = new QHBoxLayout;
    // The outer layout's tight spacing would glue the number to "von".
    zeile->setSpacing(QFontMetrics(font()).horizontalAdvance(QStringLiteral("  ")));
    TeiluebungLab = new QLabel(this);
    TeiluebungLab->setObjectName(QStringLiteral("TeiluebungLab"));
    QFont fett = TeiluebungLab->font();
    fett.setBold(true);
    TeiluebungLab->setFont(fett);
    TeilUebungAnzLab = new QLabel(this);
    TeilUebungAnzLab->setObjectName(QStringLiteral("TeilUebungAnzLab"));
    zeile->addWidget(TeiluebungLab);
    zeile->addWidget(TeilUebungAnzLab, 1);
    g->addLayout(zeile);
}

void UebserieStatusPan::setzen(int teiluebung, int anzahl) {
    TeiluebungLab->setText(QString::number(teiluebung));
    TeilUebungAnzLab->setText(QStringLiteral("von  %1").arg(anzahl));
}

} // namespace kreidolin
