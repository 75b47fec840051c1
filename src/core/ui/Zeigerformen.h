#pragma once

#include <QCursor>
#include <map>

#include "core/zeichnen/Zeigerbilder.h"

namespace kreidolin {

// The program's pointer shapes as cursors, made once when the main window is created and
// handed to whoever sets a tool's pointer.
class Zeigerformen {
public:
    Zeigerformen();
    const QCursor& zeiger(Zeigerform form) const { return zeiger_.at(form); }

private:
    std::map<Zeigerform, QCursor> zeiger_;
};

} // namespace kreidolin
