// The per-user settings file as the program reads it at start and writes it at the end. A file
// written back and read again must come out unchanged: whatever one start leaves, the next
// start reads as it was meant.
#include <QFile>
#include <QRandomGenerator>
#include <cstdlib>

#include "FuzzHilfen.h"
#include "core/einstellungen/Einstellungen.h"
#include "core/einstellungen/EinstellungsSpeicher.h"
#include "core/einstellungen/GeheimSpeicher.h"

using namespace kreidolin;

namespace {

// A desktop without a secret store.
class KeinGeheimSpeicher : public GeheimSpeicher {
public:
    void lesen(const QString&, std::function<void(std::optional<QString>)> fertig) override {
        fertig(std::nullopt);
    }
    bool schreiben(const QString&, const QString&) override { return false; }
};

// One start and end of the program on a copy of the file: read, taken, written back.
QByteArray startUndEnde(const QString& quelle, const QString& datei) {
    QFile::remove(datei);
    if (!QFile::copy(quelle, datei)) std::abort();
    EinstellungsSpeicher speicher(datei);
    (void)speicher.laden();
    Einstellungen e;
    QRandomGenerator zufall(1);
    EinstellungenLaden(e, speicher, zufall);
    KeinGeheimSpeicher geheim;
    if (EinstellungenSpeichern(e, speicher, geheim) != Schreibergebnis::Geschrieben) std::abort();
    QFile geschrieben(datei);
    if (!geschrieben.open(QIODevice::ReadOnly)) std::abort();
    return geschrieben.readAll();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    fuzz::QtStarten();
    const QString pfad = fuzz::AlsDatei(daten, groesse, QStringLiteral(".ini"));
    const QString erste = pfad + QStringLiteral(".1");
    const QString zweite = pfad + QStringLiteral(".2");
    const QByteArray a = startUndEnde(pfad, erste);
    const QByteArray b = startUndEnde(erste, zweite);
    if (a != b) std::abort();
    QFile::remove(erste + QStringLiteral(".defekt"));
    return 0;
}
