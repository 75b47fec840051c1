/*
 * Builds one tool bar button whose icon is painted by code, so no image file is needed; the shared
 * button helper receives the object name, the caption and the finished symbol.
 */
#include "app/ui/Arbeitsblattknopf.h"

#include <QPainter>
#include <QToolButton>

#include "canvas/ui/Werkzeugknoepfe.h"

namespace kreidolin {

QToolButton* ArbeitsblattKnopfErzeugen(QWidget* werkzeugleiste) {
    return WerkzeugknopfErzeugen(werkzeugleiste, "ABBtn", QStringLiteral("Arbeitsblatt erstellen"),
                                 gezeichnetesSymbol([](QPainter& p) {
                                     p.setPen(QPen(QColor(90, 90, 90), 1.2));
                                     p.setBrush(Qt::white);
                                     p.drawRect(QRectF(6, 3, 16, 22));
                                     p.setPen(QPen(QColor(40, 80, 160), 1.2));
                                     p.drawLine(QPointF(8.5, 7), QPointF(19.5, 7));
                                     p.setPen(QPen(QColor(120, 120, 120), 1.0));
                                     // These lines stop at 14, short of the header line's 19.5,
                                     // because the answer box takes the space from 15.5 to 20;
                                     // lengthening them would run them into the box.
                                     for (double y : {11.0, 14.0, 17.0})
                                         p.drawLine(QPointF(8.5, y), QPointF(14, y));
                                     p.setPen(QPen(QColor(200, 60, 40), 1.2));
                                     p.setBrush(Qt::NoBrush);
                                     p.drawRect(QRectF(15.5, 13, 4.5, 4.5));
                                 }),
                                 false);
}

} // namespace kreidolin
