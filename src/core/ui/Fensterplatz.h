#pragma once

class QWidget;

namespace kreidolin {

// Puts a window opened from another one where the pupil can reach it: centred on the window
// of its parent (frames included), its title bar on the screen's available area.
void AufElternPlatzieren(QWidget& fenster);

} // namespace kreidolin
