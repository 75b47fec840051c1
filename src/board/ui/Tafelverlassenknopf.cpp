/*
 * Builds the button for leaving the board, gives it the height and icon size of a neighbouring
 * button and puts it into the grid that holds that neighbour.
 */
#include "board/ui/Tafelverlassenknopf.h"

#include <QGridLayout>
#include <QPainter>
#include <QToolButton>
#include <algorithm>

#include "canvas/ui/Werkzeugknoepfe.h"

namespace kreidolin {

QToolButton* TafelverlassenKnopfErzeugen(QToolButton* nachbar) {
    QWidget* feld = nachbar->parentWidget();
    auto* knopf = WerkzeugknopfErzeugen(
        feld, "BlattVerlassenPan", QStringLiteral("Tafelanschrieb verlassen"),
        gezeichnetesSymbol([](QPainter& p) {
            // A door with an arrow leading out of it.
            p.setPen(QPen(QColor(90, 90, 90), 1.5));
            p.setBrush(QColor(230, 200, 150));
            p.drawRect(QRectF(4, 3, 12, 22));
            p.setPen(QPen(QColor(200, 60, 40), 3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(12, 14, 25, 14);
            p.drawLine(20, 9, 25, 14);
            p.drawLine(20, 19, 25, 14);
        }),
        false);
    knopf->setAccessibleName(knopf->toolTip());
    knopf->setFixedHeight(nachbar->height());
    knopf->setIconSize(nachbar->iconSize());
    // Without a parent or a grid layout the button is still returned, but not placed.
    if (auto* gitter = qobject_cast<QGridLayout*>(feld ? feld->layout() : nullptr)) {
        // The first free cell, row by row, whatever the grid's column count.
        const int spalten = std::max(1, gitter->columnCount());
        // With three columns and the first 13 cells taken, i stops at 13, which is row 4, column
        // 1. The loop ends at the latest below the last row, where itemAtPosition returns null.
        for (int i = 0;; ++i)
            if (!gitter->itemAtPosition(i / spalten, i % spalten)) {
                gitter->addWidget(knopf, i / spalten, i % spalten);
                break;
            }
    }
    return knopf;
}

} // namespace kreidolin
