#pragma once

#include <QMouseEvent>

namespace kreidolin {

// The mouse event behind `e`, or null for every other kind of event: an event filter sees
// them all, and only these four are QMouseEvents.
inline QMouseEvent* AlsMausereignis(QEvent* e) {
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return static_cast<QMouseEvent*>(e);
    default:
        return nullptr;
    }
}

} // namespace kreidolin
