/*
 * Loads a document, builds its scene at a chosen canvas size and writes the outcome, either as a
 * picture file or as a JSON dump with the laid-out fields. Both commands parse their arguments
 * into locals and straight into szene.Leinwand, read the document through a Szenenaufbau tied to
 * the same Dokument and Szene, and then call SzeneAufbauen. The order matters: changes to document
 * or scene must come after reading and before the build, and the picture or the working fields may
 * be taken only after it.
 */
#include "cli/RenderBefehl.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <cstdio>

#include "cli/KonsolenUiPort.h"
#include "core/datei/Bilddatei.h"
#include "core/datei/DokumentDatei.h"
#include "core/datei/DokumentJson.h"
#include "core/modell/DeckStatus.h"
#include "view/szene/LernansichtLeseschritte.h"
#include "view/szene/Nummerierung.h"
#include "view/szene/Szene.h"
#include "view/szene/Szenenaufbau.h"

namespace kreidolin {

namespace {

const char* const kRenderGebrauch =
    "Gebrauch: kreidolin-tool render DATEI.kdl ZIEL.png [--size BxH] [--zoom STUFE] [--uncover]\n"
    "          [--question N] [--layers 0123] [--numbering 0|1|2]\n";
const char* const kDumpGebrauch =
    "Gebrauch: kreidolin-tool dump DATEI.kdl --laid-out BxH [--offset N] [--embed-pictures]\n";

// Returns the exit code, so that callers can print the usage and leave in one statement.
int gebrauch(const char* text) {
    std::fputs(text, stderr);
    return 1;
}

// Both limits are inclusive. wert is overwritten even on failure, with 0 for text that is no
// number, so callers must not go on with it after false.
bool zahlLesen(const QString& text, int unten, int oben, int& wert) {
    bool ok = false;
    wert = text.toInt(&ok);
    return ok && wert >= unten && wert <= oben;
}

// Shared by both commands; render passes offset 0, dump the value of --offset.
bool lesen(Dokument& dok, Szenenaufbau& aufbau, const QString& pfad, qint64 offset,
           KonsolenUiPort& ui) {
    LernansichtLeseschritte schritte(aufbau);
    return DokumentLesen(dok, pfad, false, offset, ui, schritte);
}

// The working fields of the objects after the scene was built, added to the plain dump.
void arbeitsfelderErgaenzen(QJsonObject& json, const Dokument& dok) {
    // JSON values are copies, so each changed object is put back into the array and the array back
    // into json; otherwise the additions would be lost. Entry i is taken to belong to
    // dok.Objekte[i], and the loop stops at the shorter of the two lists.
    QJsonArray objekte = json.value(QStringLiteral("objects")).toArray();
    for (int i = 0; i < objekte.size() && i < int(dok.Objekte.size()); ++i) {
        const ObjDataTyp& o = dok.Objekte[size_t(i)];
        QJsonObject j = objekte[i].toObject();
        j[QStringLiteral("Nummer")] = o.Nummer;
        j[QStringLiteral("DeckStatus")] = o.DeckStatus;
        j[QStringLiteral("Umriss")] =
            QJsonArray{o.Umriss.links, o.Umriss.oben, o.Umriss.rechts, o.Umriss.unten};
        j[QStringLiteral("KAusrAkt")] = o.KAusrAkt;
        j[QStringLiteral("ZielX")] = o.ZielX;
        j[QStringLiteral("ZielY")] = o.ZielY;
        j[QStringLiteral("UebWert3")] = o.UebWert3;
        objekte[i] = j;
    }
    json[QStringLiteral("objects")] = objekte;
}

} // namespace

// "800x600" gives 800 by 600. Five digits at most keep both numbers within int. Text that does not
// match leaves groesse alone, while "0x600" matches, is stored and then yields false, so the
// result must be checked before groesse is used.
bool GroesseLesen(const QString& text, QSize& groesse) {
    static const QRegularExpression muster(QStringLiteral("^(\\d{1,5})[xX](\\d{1,5})$"));
    const auto m = muster.match(text);
    if (!m.hasMatch()) return false;
    groesse = QSize(m.captured(1).toInt(), m.captured(2).toInt());
    return groesse.width() >= 1 && groesse.height() >= 1;
}

int RenderBefehl(const QStringList& args, KonsolenUiPort& ui) {
    QStringList pfade;
    Szene szene;
    // -1 means that the document keeps its own question or numbering mode. --question accepts -1
    // explicitly with the same effect.
    int zoom = 0, frage = -1, nummerModus = -1;
    bool aufdecken = false;
    std::optional<EbenenSchalter> ebenen;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool wert = i + 1 < args.size();
        if (a == QLatin1String("--size") && wert) {
            if (!GroesseLesen(args[++i], szene.Leinwand)) {
                ui.schreibe(QStringLiteral("Ungültige Größe: %1").arg(args[i]));
                return 1;
            }
        } else if (a == QLatin1String("--zoom") && wert) {
            if (!zahlLesen(args[++i], 0, 4, zoom)) {
                ui.schreibe(QStringLiteral("Ungültige Zoomstufe: %1 (0 bis 4)").arg(args[i]));
                return 1;
            }
        } else if (a == QLatin1String("--uncover")) {
            aufdecken = true;
        } else if (a == QLatin1String("--question") && wert) {
            if (!zahlLesen(args[++i], -1, 1 << 20, frage)) {
                ui.schreibe(QStringLiteral("Ungültige Fragenummer: %1").arg(args[i]));
                return 1;
            }
        } else if (a == QLatin1String("--layers") && wert) {
            static const QRegularExpression muster(QStringLiteral("^[0-3]*$"));
            // An empty value matches as well and switches all four layers off, which differs from
            // leaving the option out.
            if (!muster.match(args[++i]).hasMatch()) {
                ui.schreibe(QStringLiteral("Ungültige Ebenen: %1 (Ziffern 0 bis 3)").arg(args[i]));
                return 1;
            }
            EbenenSchalter e{false, false, false, false};
            // The pattern let only 0 to 3 through, so the index fits the four switches. "02" turns
            // on the first and third layer; a repeated digit changes nothing.
            for (QChar c : args[i])
                e[size_t(c.digitValue())] = true;
            ebenen = e;
        } else if (a == QLatin1String("--numbering") && wert) {
            if (!zahlLesen(args[++i], 0, 2, nummerModus)) {
                ui.schreibe(
                    QStringLiteral("Ungültige Nummerierung: %1 (0, 1 oder 2)").arg(args[i]));
                return 1;
            }
        } else if (!a.startsWith(QLatin1String("--"))) {
            pfade << a;
        } else {
            return gebrauch(kRenderGebrauch);
        }
    }
    // The order decides: the first path is the document, the second the picture to write.
    if (pfade.size() != 2) return gebrauch(kRenderGebrauch);

    Dokument dok;
    Szenenaufbau aufbau(dok, szene);
    if (!lesen(dok, aufbau, pfade[0], 0, ui)) return 1;
    // Applied only now, so that nothing set while reading can replace what the command line asked
    // for.
    if (ebenen) szene.Ebenen = *ebenen;
    if (frage >= 0) dok.AktFrageNummer = frage;
    if (nummerModus >= 0) aufbau.NummerModusSetzen(nummerModus, false);
    if (aufdecken)
        for (auto& o : dok.Objekte)
            o.DeckStatus = DeckStatus::Sichtbar;
    szene.ZoomStufe = zoom;
    aufbau.SzeneAufbauen();
    return BildSpeichern(szene.Anzeigebild, pfade[1], ui) ? 0 : 1;
}

// --laid-out is mandatory here, because the working fields depend on the canvas size the scene is
// built for. A second path or an unknown option ends in the usage text.
int DumpAngeordnetBefehl(const QStringList& args, KonsolenUiPort& ui) {
    QString pfad;
    qint64 offset = 0;
    BildForm form = BildForm::NurHash;
    Szene szene;
    bool angeordnet = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--laid-out") && i + 1 < args.size()) {
            if (!GroesseLesen(args[++i], szene.Leinwand)) {
                ui.schreibe(QStringLiteral("Ungültige Größe: %1").arg(args[i]));
                return 1;
            }
            angeordnet = true;
        } else if (a == QLatin1String("--offset") && i + 1 < args.size()) {
            bool ok = false;
            offset = args[++i].toLongLong(&ok);
            if (!ok || offset < 0) {
                ui.schreibe(QStringLiteral("Ungültiger Offset: %1").arg(args[i]));
                return 1;
            }
        } else if (a == QLatin1String("--embed-pictures")) {
            form = BildForm::Eingebettet;
        } else if (pfad.isEmpty() && !a.startsWith(QLatin1String("--"))) {
            pfad = a;
        } else {
            return gebrauch(kDumpGebrauch);
        }
    }
    if (pfad.isEmpty() || !angeordnet) return gebrauch(kDumpGebrauch);

    Dokument dok;
    Szenenaufbau aufbau(dok, szene);
    if (!lesen(dok, aufbau, pfad, offset, ui)) return 1;
    aufbau.SzeneAufbauen();
    // The header is read separately, at the same offset, just for its magic text; if that fails
    // the dump is still written, with an empty string in its place.
    const auto kopf = KopfLesen(pfad, offset);
    QJsonObject json = DokumentNachJson(dok, kopf ? kopf->magic : QString(), form);
    arbeitsfelderErgaenzen(json, dok);
    const QByteArray text = QJsonDocument(json).toJson(QJsonDocument::Indented);
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    return 0;
}

} // namespace kreidolin
