/*
 * Turns a folder of .kdl documents into a sorted topic list and derives menu captions,
 * neighbouring positions and a printable text from it. Positions are 0-based indexes into that
 * list, while displayed numbers start at 1. The functions keep no state between calls, so the
 * caller holds the list and the current position.
 */
#include "view/themen/Themenliste.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "core/datei/DokumentDatei.h"
#include "core/dienste/UiPort.h"

namespace kreidolin {

Themenliste ThemenlisteLesen(const QString& ordner, UiPort* ui) {
    Themenliste liste;
    QDir dir(ordner);
    if (ordner.isEmpty() || !dir.exists()) return liste;
    // Documents copied from Windows may carry ".KDL"; the listing is sorted so that equal
    // lower-case names keep a fixed order.
    const QFileInfoList dateien =
        dir.entryInfoList({QStringLiteral("*.kdl")},
                          QDir::Files | QDir::Hidden | QDir::System | QDir::Readable, QDir::Name);
    liste.reserve(size_t(dateien.size()));
    // Not to be cancelled: a part of the folder would be a wrong list.
    std::unique_ptr<Fortschritt> fortschritt;
    if (ui) fortschritt = ui->fortschritt(kTextThemenlisteLesen, int(dateien.size()), false);
    for (qsizetype i = 0; i < dateien.size(); ++i) {
        // Counts files, not list entries, so skipped ones still advance the progress towards its
        // total.
        if (fortschritt) fortschritt->weiter(int(i));
        const QFileInfo& info = dateien[i];
        const auto kopf = KopfLesen(info.absoluteFilePath());
        // A file whose header cannot be read is left out without a message.
        if (!kopf) continue;
        liste.push_back({kopf->titel, info.absoluteFilePath(), info.fileName().toLower()});
    }
    std::stable_sort(
        liste.begin(), liste.end(),
        [](const ThemenDataTyp& a, const ThemenDataTyp& b) { return a.Sortname < b.Sortname; });
    return liste;
}

// A title of nothing but spaces counts as missing; any other is returned untrimmed.
QString ThemenAnzeigename(const ThemenDataTyp& thema) {
    if (thema.Titel.trimmed().isEmpty()) return QFileInfo(thema.Pfad).fileName();
    return thema.Titel;
}

QString ThemenMenueText(int position, const ThemenDataTyp& thema) {
    const QString nummer = QString::number(position + 1);
    // Both values go in with one arg call, so a "%1" inside a title stays literal.
    const QString text = QStringLiteral("%1:  %2").arg(nummer, ThemenAnzeigename(thema));
    // Only one-digit numbers get a mnemonic: position 8 gives "&9:", position 9 plain "10:".
    return position <= 8 ? QStringLiteral("&") + text : text;
}

// Compares exactly, so `pfad` must be spelled as the absolute path stored on reading.
int ThemenPosition(const Themenliste& liste, const QString& pfad) {
    if (pfad.isEmpty()) return -1;
    for (size_t i = 0; i < liste.size(); ++i)
        if (liste[i].Pfad == pfad) return int(i);
    return -1;
}

// Stops at the last topic; -1 from ThemenPosition leads to 0, the first.
int NaechstesThema(int listenposition, int anzahl) {
    if (anzahl <= 0) return -1;
    return std::min(listenposition + 1, anzahl - 1);
}

int VorherigesThema(int listenposition, int anzahl) {
    if (anzahl <= 0) return -1;
    return std::max(listenposition - 1, 0);
}

QString TextThemenEingelesen(int anzahl) {
    return QStringLiteral("%1 Themendokument(e) eingelesen.\r\nWählen Sie das gewünschte "
                          "Dokument im Menü \"Themenauswahl\".")
        .arg(anzahl);
}

QString ThemenlisteDrucktext(const Themenliste& liste) {
    QString text = QStringLiteral("<TIT>Themenliste");
    for (size_t i = 0; i < liste.size(); ++i)
        text += QStringLiteral("\r\n%1: %2").arg(i + 1).arg(ThemenAnzeigename(liste[i]));
    return text;
}

} // namespace kreidolin
