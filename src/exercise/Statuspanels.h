#pragma once

namespace kreidolin {

// Which status panels beside the view are shown: the exercise's in a run, the puzzle's while it
// runs, the series' in a sub-exercise of a series; none when the status switch is off.
struct Statuspanels {
    bool uebung = false;
    bool puzzle = false;
    bool serie = false;
};

Statuspanels StatuspanelsIn(int ansichtModus, bool statusInfo, bool serieLaeuft);

} // namespace kreidolin
