#pragma once

class QToolButton;

namespace kreidolin {

// `BlattVerlassenPan` "Tafelanschrieb verlassen": the free place after `nachbar` in the board's
// button grid, so the tool bar still fits a window of the least height.
QToolButton* TafelverlassenKnopfErzeugen(QToolButton* nachbar);

} // namespace kreidolin
