#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <limits>
#include <optional>
#include <variant>
#include <vector>

#include "core/datei/SicheresSchreiben.h"

class QRandomGenerator;

namespace kreidolin {

struct Arbeitsordner;
class EinstellungsSpeicher;
class GeheimSpeicher;

// The editor font as stored; the editor itself always starts with Arial 10.
struct EditorSchriftartDataTyp {
    QString FontName = QStringLiteral("Arial");
    int FontSize = 10;
    bool FontFett = false;
};

// A value that is kept in the desktop's secret store instead of the settings file. What the
// store holds stays there untouched unless the value is set anew; whoever uses it reads it.
struct GeschuetzterWert {
    QString wert;
    // True when the value must be written to the secret store at the next save: it was found in
    // plain text, or the central defaults changed it.
    bool schreiben = false;
    // True when the settings file held the value in plain text; that entry goes once the value
    // is protected.
    bool klartextGefunden = false;
};

// Every value the program keeps between runs, with its default. The folder defaults depend on
// the working folders and are filled in by `EinstellungenVorgeben`.
struct Einstellungen {
    bool OptSound = true;
    bool OptUebNameEingabe = true;
    bool OptUebStatusInfo = true;
    bool OptAutoProtSpeichern = false;
    bool OptErgebBestListEintragen = false;
    bool OptUebErgebAnzeigen = true;

    QString NetzKomOrdner;
    QString NetzKomKanal = QStringLiteral("MASTER-1");
    int NetzKomVerfahren = 1;

    QString ChronikOrdner;
    QString TauschboerseOrdner;
    QString ProtOrdner;
    QString BestListOrdner;
    QString BilderGalerieOrdner;

    std::array<QString, 3> Verknuepfung;
    std::array<QString, 3> VerknuepfungName = {QStringLiteral("V1"), QStringLiteral("V2"),
                                               QStringLiteral("V3")};
    std::array<QString, 3> VerknuepfungHint = {QStringLiteral("Programmverknüpfung 1"),
                                               QStringLiteral("Programmverknüpfung 2"),
                                               QStringLiteral("Programmverknüpfung 3")};
    QString VerknuepfungT;
    QString VerknuepfungHintT = QStringLiteral("Bildschirmtastatur");

    int WerkzeugPos = 0; // 0 right, otherwise left
    bool StartUpdatePruefen = false;

    std::array<double, 5> NoteMinQuote = {0.85, 0.7, 0.55, 0.4, 0.25};
    std::array<double, 15> PunkteMinQuote = {0.25, 0.3, 0.35, 0.4, 0.45, 0.5, 0.55, 0.6,
                                             0.65, 0.7, 0.75, 0.8, 0.85, 0.9, 0.95};
    int BewertSkala = 0;

    QString Schriftart = QStringLiteral("Arial");

    // The folder whose documents the topic menu listed last; the start folder when neither the
    // command line nor the central defaults name one.
    QString LetzterThemenordner;

    QString RichtigTonDatei = QStringLiteral("richtig1.wav");
    QString FalschTonDatei = QStringLiteral("falsch1.wav");
    QString RichtigText = QStringLiteral("Richtig!");
    QString FalschText = QStringLiteral("Falsch!");
    QString MCRichtigText = QStringLiteral("Richtig:");
    QString MCFalschText = QStringLiteral("Falsch:");
    QString MCFehlendText = QStringLiteral("Fehlend:");

    // Exercise options: item indexes of the option groups as the dialogs start (first item).
    int UebOptAbfrageModus = 0;
    int UebOptZeitLimit = 0;
    int UebOptZuordnungRichtig = 0;
    int UebOptZuordnungFalsch = 0;
    int UebOptZuordnungstexte = 0;
    int UebOptZuordnungsziele = 0;
    QString UebOptZLimitMin = QStringLiteral("3");
    QString UebOptZLimitSek = QStringLiteral("0");
    bool UebOptAnzZeichenVorgeben = false;
    int UebOptFragenZuordnungFalsch = 0;
    int UebOptFragenZuordnungstexte = 0;
    int UebOptFragenZeitlimit = 0;
    int UebOptFragenZuordnungsziele = 0;
    QString UebOptFragenZLimitMin = QStringLiteral("3");
    QString UebOptFragenZLimitSek = QStringLiteral("0");
    int UebOptKorbAbfrageModus = 0;
    int UebOptKorbZeitlimit = 0;
    QString UebOptKorbZLimitMin = QStringLiteral("3");
    QString UebOptKorbZLimitSek = QStringLiteral("0");

    // Exchange-platform account: carried from run to run, used by nothing in this program.
    QString TBBenutzer;
    QString TBName;
    QString TBEmail = QStringLiteral(" ");
    GeschuetzterWert TBZugangscode;
    GeschuetzterWert TBKennwort;

    int DokSeitRatioArt = 1;
    int DokSeitRatioBreite = 10;
    int DokSeitRatioHoehe = 7;
    bool DokSeitRatioNeuesBlattVollflaeche = true;

    EditorSchriftartDataTyp EditorSchriftart;

    // Memory the decoded pictures of one document may take, in MiB.
    int BildSpeicherMB = 256;

    QString SymbolstempelZeichen = QStringLiteral("üû«JKL+-rf");
    std::array<QString, 10> SymbolstempelFontname = {
        QStringLiteral("Wingdings"), QStringLiteral("Wingdings"), QStringLiteral("Wingdings"),
        QStringLiteral("Wingdings"), QStringLiteral("Wingdings"), QStringLiteral("Wingdings"),
        QStringLiteral("Arial"),     QStringLiteral("Arial"),     QStringLiteral("Arial"),
        QStringLiteral("Arial")};
};

// One stored value: its name in the store, the field it belongs to and, for numbers, the range
// it may take. A value outside its range is neither taken at start nor written at the end: the
// default stands in for it. Fractions are kept inside 0 … 1 instead.
struct EinstellungsEintrag {
    QString name;
    std::variant<bool*, int*, QString*, double*> feld;
    int min = std::numeric_limits<int>::min();
    int max = std::numeric_limits<int>::max();
};

// The longest text a setting takes: folder paths and short texts are far shorter.
inline constexpr qsizetype kEinstellungTextMax = 4096;

// Every stored value of `e` except the two protected account values, in a fixed order.
std::vector<EinstellungsEintrag> EinstellungsTabelle(Einstellungen& e);

// Names of the protected account values.
inline const QString kTBZugangscode = QStringLiteral("TB-Zugangscode");
inline const QString kTBKennwort = QStringLiteral("TB-Kennwort");

// The prefix of a generated exchange-platform user identity.
inline const QString kTBBenutzerPraefix = QStringLiteral("KREIDOLIN");

// The defaults that depend on the machine: the working folders and the on-screen keyboard.
void EinstellungenVorgeben(Einstellungen& e, const Arbeitsordner& ordner);

// Bounds of the picture memory setting, in MiB.
inline constexpr int kMinBildSpeicherMB = 16;
inline constexpr int kMaxBildSpeicherMB = 16384;

// The picture memory setting in bytes.
qint64 BildSpeicherBytes(const Einstellungen& e);

// Takes every value of the table the store holds; a missing, unreadable or out-of-range value
// keeps its default. Grade thresholds (fractions) are kept inside 0 … 1, the picture memory
// inside its bounds. Of the protected account values only a plain entry of the file is taken
// (once); a missing user identity is generated.
void EinstellungenLaden(Einstellungen& e, const EinstellungsSpeicher& speicher,
                        QRandomGenerator& zufall);

// Puts every value of the table into the store, each inside its range, and writes it; the
// protected values go to the secret store only. Names the table does not know are not written.
Schreibergebnis EinstellungenSpeichern(Einstellungen& e, EinstellungsSpeicher& speicher,
                                       GeheimSpeicher& geheim);

// A float setting as the store holds it: the eight bytes of the double, little-endian.
QByteArray DoubleAlsBytes(double wert);
std::optional<double> DoubleAusBytes(const QByteArray& bytes);

} // namespace kreidolin
