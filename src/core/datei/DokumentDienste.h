#pragma once

#include <QString>

#include "core/datei/PngCodec.h"

namespace kreidolin {

// The steps of reading and writing a document that belong to other parts of the program (the
// pointer tools, the scene, the worksheet generator, the topic list). The main window hands
// its implementation to the reader and writer; the defaults do nothing.
class DokumentDienste {
public:
    virtual ~DokumentDienste() = default;

    // Before reading: a drawing tool other than the pointer gives way to the pointer.
    virtual void ZeigerwerkzeugWaehlen() {}
    // Item "HD-Arbeitsblatt": the worksheet generator applies the stored settings.
    virtual void ArbeitsblattAnwenden(const QString& einstellungen) { (void)einstellungen; }
    // Item "HD-ABAufgabe": the worksheet generator takes the task line.
    virtual void AufgabeAnwenden(const QString& aufgabe) { (void)aufgabe; }
    // After the fields are read: zoom to 100 % and renumber the query fields, without redrawing.
    virtual void ZoomUndNummernNachLesen() {}
    // Lays out the generated objects of the document type.
    virtual void GenerierteObjekteAnordnen() {}
    // The document becomes the one shown: its folder the topic folder, the start information
    // hidden, the learning view shown.
    virtual void AlsAktuellZeigen() {}
    // Forgets the two remembered pointer positions of the canvas.
    virtual void ZeigerpositionenLoeschen() {}
    // A failed read closed the document (header reset, no objects, no base picture): the start
    // picture comes back.
    virtual void DokumentGeschlossen() {}
    // Bytes that the decoded pictures of one document may take together (a setting).
    virtual qint64 BildSpeicherGrenze() const { return kStandardBildSpeicher; }
    // Before writing: the worksheet generator's current settings string.
    virtual QString ArbeitsblattEinstellungen(const QString& bisher) { return bisher; }
};

} // namespace kreidolin
