#pragma once

#include <QString>
#include <optional>

#include "core/datei/DokumentDienste.h"
#include "core/dienste/UiPort.h"
#include "core/modell/Dokument.h"

namespace kreidolin {

inline const QString kDokumentMagic = QStringLiteral("KDL-2.19");
inline const QString kDokumentFilter = QStringLiteral(
    "Kreidolin-Dokument (*.kdl)|*.kdl|QVR-Dokument (*.qvr)|*.qvr|Alle Dateien (*.*)|*.*");
inline const QString kDokumentEndung = QStringLiteral("kdl");
inline const QString kDokumentOeffnenTitel = QStringLiteral("Dokument öffnen");
inline const QString kDokumentSpeichernTitel = QStringLiteral("Dokument speichern unter");

inline const QString kTextUngueltigesDateiformat = QStringLiteral("Ungültiges Dateiformat.");
inline const QString kTextNeuereVersion = QStringLiteral(
    "Das ausgewählte Dokument wurde mit einer neueren Programmversion erstellt und kann deshalb "
    "mit der vorliegenden Kreidolin-Version nicht geöffnet werden.");

// Which fonts the machine has and how tall they set; the reader asks it about the document
// font. The default asks fontconfig and the height factor table.
class SchriftDienst {
public:
    virtual ~SchriftDienst() = default;
    virtual bool installiert(const QString& name) const;
    virtual double hoehenFaktor(const QString& name) const;
};

// Reads the document that starts `offset` bytes into the file into `dok`. Every failure is
// reported through `ui`; a failed read leaves the document closed.
bool DokumentLesen(Dokument& dok, const QString& pfad, bool alsAktuell, qint64 offset, UiPort& ui,
                   DokumentDienste& umgebung);
bool DokumentLesen(Dokument& dok, const QString& pfad, bool alsAktuell, qint64 offset, UiPort& ui,
                   DokumentDienste& umgebung, const SchriftDienst& schriften);

// Writes the open document, replacing the file only when everything was written.
bool DokumentSchreiben(Dokument& dok, const QString& pfad, bool alsAktuell, UiPort& ui,
                       DokumentDienste& umgebung);

struct DokumentKopf {
    QString magic;
    QString vers;
    QString titel;
};

// Reads only magic, key list, code pages, `vers` and `titel`; no message, nullopt on failure.
std::optional<DokumentKopf> KopfLesen(const QString& pfad, qint64 offset = 0);

} // namespace kreidolin
