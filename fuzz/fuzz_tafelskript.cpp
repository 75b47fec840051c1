// A board script of kreidolin-tool tafel, as a teacher may have written it: read and checked, then
// carried out on a small white sheet by the board's engine (saving left out).
#include <QJsonArray>
#include <QJsonDocument>

#include "FuzzHilfen.h"
#include "cli/Tafelskript.h"
#include "core/einstellungen/Einstellungen.h"

using namespace kreidolin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    fuzz::QtStarten();
    const QJsonDocument json = QJsonDocument::fromJson(
        QByteArray::fromRawData(reinterpret_cast<const char*>(daten), qsizetype(groesse)));
    if (!json.isArray()) return 0;
    QString fehler;
    const auto aktionen = TafelskriptLesen(json.array(), fehler);
    if (!aktionen) return 0;
    const Einstellungen einst;
    Tafelsitzung sitzung(QSize(320, 200), einst, QString());
    sitzung.LeeresBlatt();
    for (const Tafelaktion& a : *aktionen) {
        // A file written on every input, or a canvas of 8192 pixels, would only slow the search.
        if (a.art == Tafelaktion::Art::Speichern) continue;
        if (a.art == Tafelaktion::Art::Groesse &&
            a.groesse.width() * a.groesse.height() > 640 * 400)
            continue;
        if (!sitzung.Ausfuehren(a, fehler)) break;
    }
    (void)sitzung.Bericht();
    return 0;
}
