#pragma once

class QPushButton;
class QWidget;

namespace kreidolin {

// `BlattVerlassenPan` "Tafelanschrieb verlassen" at the foot of the tool bar's column.
QPushButton* TafelverlassenKnopfErzeugen(QWidget* leiste);

} // namespace kreidolin
