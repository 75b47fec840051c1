#pragma once

#include <QImage>

namespace kreidolin {

// The built-in start picture shown while no document is open: a board with chalk and cards.
QImage Startbild();

} // namespace kreidolin
