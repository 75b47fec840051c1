/*
 * Builds the hint on how to open a document, and adds the part on starting a new sheet only if the
 * caller says that its button exists.
 */
#include "app/Startinfo.h"

namespace kreidolin {

QString StartInfoText(bool neuesBlattVorhanden) {
    QString text = QStringLiteral("Um ein Kreidolin-Dokument anzuzeigen,\r\n\r\nrufen Sie das Menü "
                                  "\"Themenauswahl\" oder \"Datei / Öffnen\" auf.\r\n");
    if (neuesBlattVorhanden)
        text += QStringLiteral("\r\n\r\n\r\nFür einen neuen Tafelanschrieb\r\n\r\nklicken Sie auf "
                               "den Knopf \"Neues Blatt\" (rechts bei Tafelanschrieb).\r\n");
    return text;
}

} // namespace kreidolin
