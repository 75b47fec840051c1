#pragma once

class QMenu;

namespace kreidolin {

// On Linux a press outside an open popup menu only closes the menu. At the board the teacher
// opens the pen's menu and starts drawing at once; so for such a menu the press that closes it
// goes on to the window under the pointer, and the first stroke is not lost.
void PopupDurchgreifen(QMenu* menue);

} // namespace kreidolin
