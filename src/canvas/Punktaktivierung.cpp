/*
 * Carries out what a click on a point or link leads to. `PunktAktivieren` picks the action by
 * type: info text, system open, or the document path, which in turn splits into folder and file.
 * The effects go through the callbacks in `AktivierungsDienste`, and an unset callback is skipped.
 */
#include "canvas/Punktaktivierung.h"

#include <QDir>
#include <QFileInfo>

#include "canvas/Zielaufloesung.h"
#include "core/dienste/UiPort.h"
#include "core/modell/ObjektTypen.h"

namespace kreidolin {

QStringList Suchordner(const Dokument& dok, const AktivierungsDienste& dienste) {
    QStringList ordner;
    // Without an open document there is no folder of its own to search.
    if (dok.offen()) ordner << QFileInfo(PfadNormalisieren(dok.Header.Dateiname)).absolutePath();
    ordner << dienste.themenordner << dienste.programmordner;
    return ordner;
}

bool IstDokumentlink(const ObjDataTyp& obj) {
    // Case and outer blanks do not matter, so an external link captioned "Plan.KDL " counts too.
    return obj.Typ == typ::DokumentLink ||
           obj.Cap.trimmed().toLower().endsWith(QStringLiteral(".kdl"));
}

namespace {

void ordnerlinkOeffnen(const QString& cap, const AktivierungsDienste& dienste) {
    QString ordner = VorhandenerPfad(cap);
    if (ordner.isEmpty() || !QFileInfo(ordner).isDir()) {
        // Second try: the caption taken relative to the current folder.
        const QString relativ = VorhandenerPfad(
            QDir(PfadNormalisieren(dienste.aktuellerOrdner)).filePath(PfadNormalisieren(cap)));
        ordner = !relativ.isEmpty() && QFileInfo(relativ).isDir() ? relativ : QString();
    }
    // A folder that is not there leaves the current folder as it was.
    if (ordner.isEmpty()) ordner = dienste.aktuellerOrdner;
    if (!ordner.endsWith(QLatin1Char('/'))) ordner += QLatin1Char('/');
    if (dienste.ordnerOeffnen) dienste.ordnerOeffnen(ordner);
}

void dokumentlinkOeffnen(const Dokument& dok, const ObjDataTyp& obj,
                         const AktivierungsDienste& dienste, UiPort& ui) {
    // Asked before the target is looked up, so a refusal ends here without any message.
    if (dienste.wechselErlaubt && !dienste.wechselErlaubt()) return;
    const QString cap = obj.Cap.trimmed();
    // A trailing separator marks a folder link. Only `typ::DokumentLink` objects can get here with
    // one, as the other way in requires the ending ".kdl".
    if (cap.endsWith(QLatin1Char('\\')) || cap.endsWith(QLatin1Char('/'))) {
        ordnerlinkOeffnen(cap, dienste);
        return;
    }
    const QString ziel = ZielAufloesen(cap, Suchordner(dok, dienste));
    if (!QFileInfo(ziel).isFile()) {
        ui.fehler(QStringLiteral("Die Datei \"%1\" existiert nicht.").arg(obj.Cap));
        return;
    }
    if (dienste.dokumentOeffnen) dienste.dokumentOeffnen(ziel);
}

} // namespace

void PunktAktivieren(const Dokument& dok, int index, const AktivierungsDienste& dienste,
                     UiPort& ui) {
    // An index outside the list, such as -1, does nothing.
    if (index < 0 || index >= int(dok.Objekte.size())) return;
    const ObjDataTyp& obj = dok.Objekte[size_t(index)];
    switch (obj.Typ) {
    case typ::Infopunkt:
        if (dienste.infotextZeigen) dienste.infotextZeigen(obj);
        return;
    case typ::ExternerLink:
    case typ::BildLink:
    case typ::TabelleBildLink:
    case typ::DokumentLink: {
        // Tested ahead of the system open, so that documents are opened in this program whichever
        // link type they have.
        if (IstDokumentlink(obj)) {
            dokumentlinkOeffnen(dok, obj, dienste, ui);
            return;
        }
        const QString ziel = ZielAufloesen(obj.Cap.trimmed(), Suchordner(dok, dienste));
        if (!ui.mitSystemOeffnen(ziel))
            ui.fehler(QStringLiteral("Die Datei oder Internet-Adresse \"%1\" kann nicht geöffnet "
                                     "werden.")
                          .arg(ziel));
        return;
    }
    default:
        return;
    }
}

} // namespace kreidolin
