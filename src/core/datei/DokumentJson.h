#pragma once

#include <QJsonObject>
#include <QString>

#include "core/modell/Dokument.h"

namespace kreidolin {

class UiPort;

// How dump writes pictures: their size, alpha and hash only, or with the PNG itself so that
// build can write the same document back.
enum class BildForm { NurHash, Eingebettet };

// The open-document state as JSON: header (with the values derived after loading), table,
// objects, base picture.
QJsonObject DokumentNachJson(const Dokument& dok, const QString& magic, BildForm form);

// Fills a document from JSON; fields not given keep the defaults of a header reset and of a
// new object. Picture files are found relative to `ordner`. False with a reason on bad input.
bool DokumentAusJson(const QJsonObject& json, const QString& ordner, Dokument& dok, UiPort& ui,
                     QString& fehler);

} // namespace kreidolin
