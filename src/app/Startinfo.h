#pragma once

#include <QString>

namespace kreidolin {

// The start information's text. Its second part sends the teacher to the whiteboard's button
// "Neues Blatt"; it is given only when that button exists.
QString StartInfoText(bool neuesBlattVorhanden);

} // namespace kreidolin
