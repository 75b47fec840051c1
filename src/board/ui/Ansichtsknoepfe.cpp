/*
 * Builds three toolbar buttons with icons painted in code and connects their clicks to the output
 * of the current view. Exporting and copying fetch the picture from the pointer control at the
 * moment of the click, so they follow the selection as it is then. Printing goes through a
 * callback that is set after construction.
 */
#include "board/ui/Ansichtsknoepfe.h"

#include <QIcon>
#include <QPainter>
#include <QToolButton>

#include "board/Ansichtsausgabe.h"
#include "canvas/Zeigersteuerung.h"
#include "canvas/ui/Werkzeugknoepfe.h"

namespace kreidolin {

namespace {

// A framed picture with a mark drawn over its lower right corner.
QIcon ansichtSymbol(const std::function<void(QPainter&)>& zeichen) {
    // The mark is captured by reference and belongs to the caller, so the painting has to be
    // finished before ansichtSymbol returns.
    return gezeichnetesSymbol([&zeichen](QPainter& p) {
        p.setPen(QPen(QColor(90, 90, 90), 1.2));
        p.setBrush(QColor(225, 240, 255));
        p.drawRect(QRectF(3, 5, 18, 14));
        p.setPen(QPen(QColor(60, 140, 60), 1.5));
        p.drawPolyline(QPolygonF({{5, 17}, {10, 11}, {14, 15}, {19, 8}}));
        // Drawn last so that it covers the picture's corner. The painter still has the green pen
        // and light blue brush here, so a mark sets its own pen and brush first.
        zeichen(p);
    });
}

} // namespace

// The toolbar is the parent and deletes this object with itself. The pointer control and the
// UiPort are kept as references and must outlive it.
Ansichtsknoepfe::Ansichtsknoepfe(QWidget* werkzeugleiste, const Zeigersteuerung& steuerung,
                                 UiPort& ui)
    : QObject(werkzeugleiste), steuerung_(steuerung), ui_(ui) {
    ExportBtn = WerkzeugknopfErzeugen(werkzeugleiste, "ExportBtn",
                                      QStringLiteral("Ansicht in Bilddatei speichern"),
                                      ansichtSymbol([](QPainter& p) {
                                          // Without a pen the two rectangles are plain areas;
                                          // otherwise the green outline from the picture's line
                                          // would surround them.
                                          p.setPen(Qt::NoPen);
                                          p.setBrush(QColor(40, 80, 160));
                                          p.drawRect(QRectF(15, 15, 11, 11));
                                          p.setBrush(Qt::white);
                                          p.drawRect(QRectF(17, 16, 7, 4));
                                      }),
                                      false);
    ClipbordBtn = WerkzeugknopfErzeugen(werkzeugleiste, "ClipbordBtn",
                                        QStringLiteral("Ansicht in Zwischenablage kopieren"),
                                        ansichtSymbol([](QPainter& p) {
                                            p.setPen(QPen(QColor(120, 80, 30), 1.2));
                                            p.setBrush(QColor(230, 200, 150));
                                            p.drawRect(QRectF(15, 13, 11, 13));
                                            p.setBrush(Qt::white);
                                            p.drawRect(QRectF(18, 11, 5, 4));
                                        }),
                                        false);
    DruckBtn = WerkzeugknopfErzeugen(werkzeugleiste, "DruckBtn", QStringLiteral("Ansicht drucken"),
                                     ansichtSymbol([](QPainter& p) {
                                         // A printer with a sheet coming out of it.
                                         p.setPen(QPen(QColor(70, 70, 70), 1.2));
                                         p.setBrush(QColor(200, 200, 205));
                                         p.drawRoundedRect(QRectF(12, 16, 15, 8), 1.5, 1.5);
                                         // Both sheets are painted after the body, which spans 16
                                         // to 24 in height: the upper one (12 to 17) overlaps its
                                         // top edge, the lower one (21 to 27) its bottom edge.
                                         p.setBrush(Qt::white);
                                         p.drawRect(QRectF(15, 12, 9, 5));
                                         p.drawRect(QRectF(15, 21, 9, 6));
                                         p.setPen(QPen(QColor(40, 80, 160), 1.0));
                                         p.drawLine(QPointF(17, 23.5), QPointF(22, 23.5));
                                     }),
                                     false);
    // The buttons must exist before this point. With this object as receiver, Qt drops the
    // connections when it is destroyed.
    connect(ExportBtn, &QToolButton::clicked, this, &Ansichtsknoepfe::ExportBtnClick);
    connect(ClipbordBtn, &QToolButton::clicked, this, &Ansichtsknoepfe::ClipbordBtnClick);
    connect(DruckBtn, &QToolButton::clicked, this, &Ansichtsknoepfe::DruckBtnClick);
}

void Ansichtsknoepfe::ExportBtnClick() {
    AnsichtExportieren(steuerung_.Bereichsbild(), ui_);
}

void Ansichtsknoepfe::ClipbordBtnClick() {
    AnsichtKopieren(steuerung_.Bereichsbild(), ui_);
}

void Ansichtsknoepfe::DruckBtnClick() {
    // As long as no callback is set, a click does nothing.
    if (ansichtDrucken) ansichtDrucken();
}

} // namespace kreidolin
