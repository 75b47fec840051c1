#include "tools/Notizbox.h"

namespace kreidolin {

namespace {

QStringList zahlen(int von, int bis, int schritt) {
    QStringList l;
    for (int n = von; n <= bis; n += schritt)
        l << QString::number(n);
    return l;
}

} // namespace

QStringList Notizboxauswahl::Schriftgroessen() {
    return zahlen(10, 20, 1);
}

QStringList Notizboxauswahl::Fensterbreiten() {
    return zahlen(250, 1200, 50);
}

QStringList Notizboxauswahl::Fensterhoehen() {
    return zahlen(350, 1000, 50);
}

QString TextNotizLoeschen() {
    return QStringLiteral("Notiz wirklich löschen?");
}

QString TextNotizErsetzen() {
    return QStringLiteral("Der aktuelle Text wird durch den Inhalt der zu öffnenden Datei "
                          "ersetzt.\r\nMöchten Sie fortfahren?");
}

QString TextNotizOeffnenTitel() {
    return QStringLiteral("Text- oder RTF-Datei öffnen");
}

QString NotizOeffnenFilter() {
    return QStringLiteral(
        "Rich Text Dokument (*.rtf)|*.rtf|Text (*.txt)|*.txt|Alle Dateien (*.*)|*.*");
}

} // namespace kreidolin
