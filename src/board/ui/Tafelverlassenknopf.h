#pragma once

class QToolButton;

namespace kreidolin {

// `BlattVerlassenPan` "Tafelanschrieb verlassen": the first free place of the board's button
// grid that holds `nachbar`, so the tool bar still fits a window of the least height.
QToolButton* TafelverlassenKnopfErzeugen(QToolButton* nachbar);

} // namespace kreidolin
