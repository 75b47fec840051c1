#pragma once

#include <QIcon>
#include <QString>
#include <functional>

class QPainter;
class QToolButton;
class QWidget;

namespace kreidolin {

// A button of the tool bar's tool grid, in the size they all share.
QToolButton* WerkzeugknopfErzeugen(QWidget* leiste, const char* name, const QString& hinweis,
                                   const QIcon& symbol, bool pruefbar);

// A 28 × 28 button picture drawn antialiased on a transparent ground, at one and two device
// pixels per point.
QIcon gezeichnetesSymbol(const std::function<void(QPainter&)>& zeichnen);

// Puts a bold caption and a group of buttons into the tool bar's column, after what is there
// and before its closing stretch.
void WerkzeuggruppeEinfuegen(QWidget* leiste, const QString& titel, QWidget* gruppe);

} // namespace kreidolin
