#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "core/modell/Dokument.h"

namespace kreidolin {

class UiPort;

// What activating a point or link needs from the main window.
struct AktivierungsDienste {
    // The info box with the point's text (and password).
    std::function<void(const ObjDataTyp& infopunkt)> infotextZeigen;
    // The guard before the open document is replaced (abort question, save prompt); false
    // keeps it.
    std::function<bool()> wechselErlaubt;
    // Reads a document as the current one (title bar and topic menu follow).
    std::function<void(const QString& pfad)> dokumentOeffnen;
    // A linked folder: it becomes the current folder and the open dialog's start, the document
    // is closed.
    std::function<void(const QString& ordner)> ordnerOeffnen;

    QString aktuellerOrdner;
    QString themenordner;
    QString programmordner;
};

// The folders a link's target is looked up in: the document's, the topic folder, the program's.
QStringList Suchordner(const Dokument& dok, const AktivierungsDienste& dienste);

// True when the link leads to a document: `Typ` 5, or a caption ending in ".kdl".
bool IstDokumentlink(const ObjDataTyp& obj);

// Activates the info point, external link, picture link or document link at `index`; other
// objects are left alone. Messages go through `ui`.
void PunktAktivieren(const Dokument& dok, int index, const AktivierungsDienste& dienste,
                     UiPort& ui);

} // namespace kreidolin
