#pragma once

class QToolButton;
class QWidget;

namespace kreidolin {

// The tool bar's button `ABBtn` ("Arbeitsblatt erstellen") with its picture: a sheet with a
// header line, text lines and an answer box.
QToolButton* ArbeitsblattKnopfErzeugen(QWidget* werkzeugleiste);

} // namespace kreidolin
