// What reaches a teacher or a pupil of a network exercise from PCs it does not control: the
// first byte picks the settings file (read and applied), the address file (read, an address
// chosen), a message file (collected from the folder by the teacher) or a report's text (handled
// by the teacher as a datagram's payload would be). The teacher knows one identity, so that the
// rows and the best list are reached too.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "FuzzHilfen.h"
#include "core/datei/DokumentDienste.h"
#include "core/dienste/StillerUiPort.h"
#include "core/modell/ObjektTypen.h"
#include "network/Nachrichtendatei.h"
#include "network/Netzadresse.h"
#include "network/Netzleitung.h"
#include "network/Netznachricht.h"
#include "network/Netzuebungsdatei.h"
#include "view/szene/Szene.h"

using namespace kreidolin;

namespace {

struct Lehrer {
    QTemporaryDir dir;
    StillerUiPort ui;
    Dokument dok;
    Szene szene;
    Netzleitung leitung{ui};
    Netzkanal kanal;

    Lehrer() {
        for (int i = 0; i < 3; ++i) {
            ObjDataTyp o;
            o.Typ = typ::AbfrageBeschriftung;
            o.Cap = QStringLiteral("Teil %1").arg(i);
            dok.Objekte.push_back(o);
        }
        DokumentDienste umgebung;
        kanal = {dir.path() + QStringLiteral("/"), QStringLiteral("FUZZ")};
        leitung.initiieren(dok, szene, {}, {kanal.ordner, kanal.kanal, 0, 41583}, umgebung);
        leitung.nachrichtBehandeln(QStringLiteral("PC"),
                                   QStringLiteral("TN-INIT\r\nAAAA\r\nAnna\r\n10:00:00\r\n"),
                                   QStringLiteral("u"));
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    fuzz::QtStarten();
    static Lehrer lehrer;
    if (groesse == 0) return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(daten) + 1, qsizetype(groesse - 1));
    switch (daten[0] % 4) {
    case 0:
        if (const auto v = NetzvorgabenLesen(bytes)) {
            UebDataTyp ueb;
            NetzvorgabenAnwenden(*v, ueb);
        }
        break;
    case 1:
        if (const auto a = AdressdateiLesen(bytes))
            (void)ZieladresseWaehlen(a->adressen, QString());
        break;
    case 2: {
        QFile f(lehrer.kanal.basis() + QStringLiteral("-TN-FUZZFUZZFUZZ.dat"));
        if (f.open(QIODevice::WriteOnly)) f.write(bytes);
        f.close();
        lehrer.leitung.dateienSammeln();
        break;
    }
    default:
        if (const auto n = NachrichtAusText(QString::fromLatin1(bytes)))
            lehrer.leitung.nachrichtBehandeln(n->rechner, n->zeilen.join(QStringLiteral("\r\n")),
                                              n->benutzer);
        // The best list must not grow without end over a long run.
        QFile::remove(lehrer.kanal.bestenliste());
        break;
    }
    return 0;
}
