// The two INI files the program reads: the central defaults beside the program (in a German
// and the C locale) and the per-user settings file through its store.
#include <QRandomGenerator>

#include "FuzzHilfen.h"
#include "core/datei/IniDatei.h"
#include "core/einstellungen/Einstellungen.h"
#include "core/einstellungen/EinstellungsSpeicher.h"
#include "core/einstellungen/ZentraleVorgaben.h"

using namespace kreidolin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    fuzz::QtStarten();
    const QByteArray bytes(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    const IniDatei ini = IniDatei::ausBytes(bytes);
    for (const QLocale& locale : {QLocale(QLocale::German), QLocale::c()}) {
        Einstellungen e;
        ZentraleVorgabenAnwenden(e, ini, locale);
    }
    EinstellungsSpeicher speicher(fuzz::AlsDatei(daten, groesse, QStringLiteral(".ini")));
    speicher.laden();
    Einstellungen e;
    QRandomGenerator zufall(1);
    EinstellungenLaden(e, speicher, zufall);
    return 0;
}
