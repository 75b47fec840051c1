/*
 * Puts together the German messages for file errors and shows them through the UI port. Each text
 * is the sentence with the file name, where needed the causes, then the caller's extra text.
 * Building and showing are separate, so a caller can use the wording without opening a box.
 */
#include "core/dienste/DateiMeldungen.h"

#include "core/dienste/UiPort.h"

namespace kreidolin {
namespace {

// An empty extra text adds nothing, so the message does not end in blank lines.
QString mitZusatz(QString text, const QString& zusatz) {
    if (!zusatz.isEmpty()) text += QStringLiteral("\r\n\r\n") + zusatz;
    return text;
}

// The trailing space is needed because callers append the cause directly.
QString kannNichtGeschriebenWerden(const QString& dateiname) {
    return QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden. ").arg(dateiname);
}

} // namespace

QString TextNichtGeschrieben(const QString& dateiname, const QString& zusatz) {
    return mitZusatz(kannNichtGeschriebenWerden(dateiname) +
                         QStringLiteral("Mögliche Ursachen:\r\n- Ungültiger Ordner oder "
                                        "Dateiname\r\n- Fehlende Schreibzugriffsberechtigung im "
                                        "Netzwerk"),
                     zusatz);
}

QString TextNichtGeschriebenWeil(const QString& dateiname, const QString& grund,
                                 const QString& zusatz) {
    // The reason is appended after the file name was filled in, so a "%1" inside it stays as it
    // is.
    return mitZusatz(kannNichtGeschriebenWerden(dateiname) + grund, zusatz);
}

QString TextKeinPlatz(const QString& dateiname, const QString& zusatz) {
    return TextNichtGeschriebenWeil(dateiname, QString::fromUtf16(kTextKeinPlatz), zusatz);
}

QString TextNichtGelesen(const QString& dateiname, const QString& zusatz) {
    // The name is filled in before the extra text is added, which keeps placeholders there
    // untouched.
    return mitZusatz(
        QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden. Mögliche "
                       "Ursachen:\r\n- Datei existiert nicht\r\n- Ungültiges "
                       "Dateiformat\r\n- Fehlende Lesezugriffsberechtigung im Netzwerk")
            .arg(dateiname),
        zusatz);
}

QString TextExistiertNicht(const QString& dateiname, const QString& zusatz) {
    return mitZusatz(QStringLiteral("Die Datei \"%1\" existiert nicht.").arg(dateiname), zusatz);
}

void MeldeNichtGeschrieben(UiPort& ui, const QString& dateiname, const QString& zusatz) {
    ui.fehler(TextNichtGeschrieben(dateiname, zusatz));
}

void MeldeNichtGelesen(UiPort& ui, const QString& dateiname, const QString& zusatz) {
    ui.fehler(TextNichtGelesen(dateiname, zusatz));
}

void MeldeExistiertNicht(UiPort& ui, const QString& dateiname, const QString& zusatz) {
    ui.fehler(TextExistiertNicht(dateiname, zusatz));
}

} // namespace kreidolin
