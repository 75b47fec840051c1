#pragma once

#include <QByteArray>

namespace kreidolin {

// The picture password is stored with every byte XOR-combined with one fixed key byte; the
// same operation turns the stored bytes back.
QByteArray PasswortVerwuerfeln(QByteArray bytes);

} // namespace kreidolin
