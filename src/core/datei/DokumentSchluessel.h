#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace kreidolin {

// The key list the writer stores: the names of every optional field, each followed by "|".
QByteArray DokumentSchluesselListe();

// A key counts as present when its name occurs anywhere in the stored list.
bool SchluesselVorhanden(QByteArrayView liste, QByteArrayView schluessel);

} // namespace kreidolin
