/*
 * Turns a document into a worksheet drawing, writes it to one output file and reports the result
 * as a JSON line on stdout. Arguments are first split into paths and name/value pairs, then each
 * pair is validated and, where it concerns the worksheet settings, stored as a step to be run
 * later. Once the document is loaded, the scene is built, the session is activated, the steps run
 * in a fixed order and the sheet is rendered from the session they have changed. The rendered
 * drawing then goes either through the print path into a PDF or directly into the chosen file
 * format.
 */
#include "cli/ArbeitsblattBefehl.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <cstdio>
#include <functional>
#include <map>
#include <random>

#include "cli/KonsolenUiPort.h"
#include "cli/RenderBefehl.h"
#include "core/datei/DokumentDatei.h"
#include "core/datei/IniDatei.h"
#include "core/datei/SicheresSchreiben.h"
#include "core/einstellungen/Arbeitsordner.h"
#include "core/einstellungen/Einstellungen.h"
#include "core/einstellungen/ZentraleVorgaben.h"
#include "view/szene/LernansichtLeseschritte.h"
#include "view/szene/Szene.h"
#include "view/szene/Szenenaufbau.h"
#include "worksheet/ArbeitsblattLeseschritte.h"
#include "worksheet/Arbeitsblattausgabe.h"
#include "worksheet/Arbeitsblattsitzung.h"
#include "worksheet/Seitendruck.h"

namespace kreidolin {

namespace {

// Goes to stderr when the shape of the command line is wrong, that is, an option without a value
// or a path count other than two. Wrong values are reported through the console port instead, with
// the option's name and the accepted range.
const char* const kGebrauch =
    "Gebrauch: kreidolin-tool arbeitsblatt DATEI.kdl ZIEL.(emf|wmf|svg|pdf|png) [--mode 0..3]\n"
    "          [--orient 0|1] [--arbeitsblatt TEXT] [--name 1|0] ... [--drucken]\n"
    "          (die Optionen: README, kreidolin-tool arbeitsblatt)\n";

// Settings numbers and command line numbers share one reader, so both accept the same notation.
bool zahl(const QString& text, double& wert) {
    return EinstellungszahlLesen(text, wert);
}

// Reads the number as a double and compares it with its floor, so 1.5 is refused, and so is NaN,
// which equals nothing. The range is tested before the cast, because converting a double that does
// not fit into an int is undefined. On failure `wert` keeps its old value.
bool ganzzahl(const QString& text, int unten, int oben, int& wert) {
    double w = 0;
    if (!zahl(text, w) || w != std::floor(w) || w < unten || w > oben) return false;
    wert = int(w);
    return true;
}

} // namespace

// Returns 0 after the file is written and the JSON line is printed, and 1 on the error exits. The
// sheet is written before the JSON goes out, so those exits leave stdout without a result line.
int ArbeitsblattBefehl(const QStringList& args, KonsolenUiPort& ui) {
    QStringList pfade;
    std::vector<std::pair<QString, QString>> optionen;
    bool drucken = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--drucken")) {
            drucken = true;
        } else if (a.startsWith(QLatin1String("--"))) {
            // An option takes the next argument as its value whatever it looks like, so
            // "--basisbild-x -2" works. It also means that "--mode --drucken" makes "--drucken"
            // the value of mode, which the number check then refuses.
            if (i + 1 >= args.size()) {
                std::fputs(kGebrauch, stderr);
                return 1;
            }
            // The name is stored without its two dashes, as the tables below spell it; the
            // increment keeps the value from being read again as a path.
            optionen.emplace_back(a.mid(2), args[++i]);
        } else {
            pfade << a;
        }
    }
    if (pfade.size() != 2) {
        std::fputs(kGebrauch, stderr);
        return 1;
    }
    // The target's ending decides the format. Printing is done by a PDF writer, so with --drucken
    // any other ending is refused here, before any work is done.
    const std::optional<Blattformat> format = BlattformatAusEndung(pfade[1]);
    if (!format || (drucken && *format != Blattformat::Pdf)) {
        ui.schreibe(kEndungFalsch);
        return 1;
    }

    // Every option's value is checked before the document is read.
    const QLocale locale;
    Arbeitsblattsitzung sitzung;
    {
        // The footer's web address as the program configures it.
        Einstellungen einst;
        const Arbeitsordner ordner =
            ArbeitsordnerDesProgramms(QCoreApplication::applicationDirPath());
        sitzung.webadresse = FusszeilenAdresse(
            ZentraleVorgabenAnwenden(einst, IniDatei::lesen(ordner.configIni)).Webadresse);
    }
    // The print measures are texts in the locale's notation, like the fields of a dialog, and are
    // parsed with the same locale just before printing. They have no effect without --drucken,
    // though their options are checked either way.
    Druckfelder druck = ArbeitsblattDruckVorgabe(locale);
    Szene szene;
    std::optional<unsigned> seed;
    // Writes the message and returns 1, so that a branch can report and leave the command in a
    // single return statement.
    auto falsch = [&](const QString& name, const QString& wert, const QString& erwartet) {
        ui.schreibe(QStringLiteral("Ungültiger Wert für --%1: %2 (%3)").arg(name, wert, erwartet));
        return 1;
    };
    // The document's values come first; the options are applied after it is open.
    std::vector<std::function<void(Dokument&)>> schritte;
    // The steps capture this reference and run after the loop; that is sound because `sitzung`
    // lives until the function returns. Values belonging to one loop pass are captured by copy
    // instead.
    Arbeitsblatteinstellungen& e = sitzung.einstellungen;
    // Maps option names to members, so one branch serves all the plain on/off settings. A new
    // switch needs an entry here and its name in `reihenfolge`, otherwise it is rejected as
    // unknown.
    const std::map<QString, bool Arbeitsblatteinstellungen::*> schalter{
        {QStringLiteral("name"), &Arbeitsblatteinstellungen::name},
        {QStringLiteral("klasse"), &Arbeitsblatteinstellungen::klasse},
        {QStringLiteral("datum"), &Arbeitsblatteinstellungen::datum},
        {QStringLiteral("fach"), &Arbeitsblatteinstellungen::fach},
        {QStringLiteral("blatt-nr"), &Arbeitsblatteinstellungen::blattNr},
        {QStringLiteral("textvorgabe"), &Arbeitsblatteinstellungen::textvorgabe},
        {QStringLiteral("raender"), &Arbeitsblatteinstellungen::raender},
        {QStringLiteral("basisbild"), &Arbeitsblatteinstellungen::basisbild},
        {QStringLiteral("objekte"), &Arbeitsblatteinstellungen::objekte},
        {QStringLiteral("vollbreite"), &Arbeitsblatteinstellungen::vollbreite},
        {QStringLiteral("zeichnungen-einbinden"), &Arbeitsblatteinstellungen::zeichnungenEinbinden},
    };
    const std::map<QString, double Arbeitsblatteinstellungen::*> edits{
        {QStringLiteral("basisbild-x"), &Arbeitsblatteinstellungen::basisbildX},
        {QStringLiteral("basisbild-y"), &Arbeitsblatteinstellungen::basisbildY},
        {QStringLiteral("basisbild-groesse"), &Arbeitsblatteinstellungen::basisbildGroesse},
    };
    const std::map<QString, QString Druckfelder::*> druckfelder{
        {QStringLiteral("li-rand"), &Druckfelder::LiRand},
        {QStringLiteral("ob-rand"), &Druckfelder::ObRand},
        {QStringLiteral("breite"), &Druckfelder::Breite},
        {QStringLiteral("hoehe"), &Druckfelder::Hoehe},
    };
    // The table's order, whatever the order on the command line.
    static const QStringList reihenfolge{"arbeitsblatt",
                                         "mode",
                                         "orient",
                                         "name",
                                         "klasse",
                                         "datum",
                                         "fach",
                                         "blatt-nr",
                                         "titel-check",
                                         "titel",
                                         "aufgabe",
                                         "textvorgabe",
                                         "kaestchengroesse",
                                         "ab-frage",
                                         "raender",
                                         "max-font-size",
                                         "basisbild",
                                         "objekte",
                                         "basisbild-x",
                                         "basisbild-y",
                                         "basisbild-groesse",
                                         "vollbreite",
                                         "zeichnungen-einbinden",
                                         "spalten",
                                         "seed",
                                         "size",
                                         "li-rand",
                                         "ob-rand",
                                         "breite",
                                         "hoehe",
                                         "seit-ratio",
                                         "kopien"};
    // The sort is stable, so a repeated option keeps its command line order and the later one
    // wins. With "--titel A --arbeitsblatt T" the settings text T is applied first and the title A
    // then overrides what T set. Unknown names have index -1 and move to the front, so they are
    // reported before other options are checked.
    std::stable_sort(optionen.begin(), optionen.end(), [](const auto& a, const auto& b) {
        return reihenfolge.indexOf(a.first) < reihenfolge.indexOf(b.first);
    });
    for (const auto& option : optionen) {
        const QString& name = option.first;
        const QString wert = option.second;
        int n = 0;
        double d = 0;
        if (!reihenfolge.contains(name)) {
            ui.schreibe(QStringLiteral("Unbekannte Option: --%1").arg(name));
            return 1;
        }
        if (name == QLatin1String("arbeitsblatt")) {
            // As the reader: an empty string carries no settings.
            schritte.push_back([&e, wert](Dokument&) {
                if (!wert.isEmpty()) ArbeitsblattAnwenden(e, wert);
            });
        } else if (name == QLatin1String("mode")) {
            if (!ganzzahl(wert, 0, 3, n)) return falsch(name, wert, QStringLiteral("0 bis 3"));
            schritte.push_back([&e, n](Dokument&) { e.modus = n; });
        } else if (name == QLatin1String("orient")) {
            if (!ganzzahl(wert, 0, 1, n)) return falsch(name, wert, QStringLiteral("0 oder 1"));
            schritte.push_back([&sitzung, &e, n](Dokument&) {
                // The comparison happens when the step runs, against the orientation the document
                // or a settings text has set by then. The session's own method is used for a real
                // change, and an unchanged orientation leaves the session alone.
                if (e.querformat != (n == 1)) sitzung.orientierungWaehlen(n == 1);
            });
        } else if (schalter.count(name)) {
            if (!ganzzahl(wert, 0, 1, n)) return falsch(name, wert, QStringLiteral("1 oder 0"));
            auto feld = schalter.at(name);
            schritte.push_back([&e, feld, n](Dokument&) { e.*feld = n == 1; });
        } else if (name == QLatin1String("titel-check")) {
            if (!ganzzahl(wert, 0, 1, n)) return falsch(name, wert, QStringLiteral("1 oder 0"));
            // Unchecking answers the question about the title line with yes.
            schritte.push_back(
                [&sitzung, n](Dokument& dok) { sitzung.titelCheckSetzen(n == 1, dok, true); });
        } else if (name == QLatin1String("titel")) {
            schritte.push_back([&e, wert](Dokument&) { e.titel = wert; });
        } else if (name == QLatin1String("aufgabe")) {
            QString text = wert;
            // A shell argument rarely holds a real line break, so the two characters backslash and
            // n stand for one: "a\nb" becomes two lines separated by CR LF.
            text.replace(QLatin1String("\\n"), QLatin1String("\r\n"));
            schritte.push_back([&e, text](Dokument&) { e.aufgabe = text; });
        } else if (name == QLatin1String("kaestchengroesse")) {
            // The index is looked up while checking, so a size that is not in the list is noticed
            // here, and the step merely stores the number.
            const int k = KaestchenIndex(wert);
            if (k < 0) return falsch(name, wert, QStringLiteral("\"50 %\" bis \"200 %\""));
            schritte.push_back([&e, k](Dokument&) { e.kaestchen = k; });
        } else if (name == QLatin1String("ab-frage")) {
            if (!ganzzahl(wert, 1, kMaxAbFrage, n))
                return falsch(name, wert, QStringLiteral("1 bis 99999"));
            schritte.push_back([&e, n](Dokument&) { e.abFrage = n; });
        } else if (name == QLatin1String("max-font-size")) {
            if (!ganzzahl(wert, -kMaxFontSizeGrenze, kMaxFontSizeGrenze, n))
                return falsch(name, wert, QStringLiteral("-10 bis 10"));
            schritte.push_back([&e, n](Dokument&) { e.maxFontSize = n; });
        } else if (edits.count(name)) {
            if (!zahl(wert, d)) return falsch(name, wert, QStringLiteral("eine Zahl"));
            auto feld = edits.at(name);
            // The limits are applied after each of the three values, in the order x, y, size. Each
            // call therefore works with the values set so far, not with those still to come.
            schritte.push_back([&e, feld, d](Dokument&) {
                e.*feld = d;
                BasisbildBegrenzen(e);
            });
        } else if (name == QLatin1String("spalten")) {
            if (!ganzzahl(wert, 1, kMaxSpalten, n))
                return falsch(name, wert, QStringLiteral("1 bis 20"));
            schritte.push_back([&e, n](Dokument&) { e.spalten = n; });
        } else if (name == QLatin1String("seed")) {
            if (!ganzzahl(wert, 1, kKreuzSeedMax, n))
                return falsch(name, wert, QStringLiteral("1 bis 10000"));
            // Not a step: the number is held back until the session has been activated.
            seed = unsigned(n);
        } else if (name == QLatin1String("size")) {
            // The size goes straight into the scene, which is safe to do now because the scene is
            // not built until the options are through.
            if (!GroesseLesen(wert, szene.Leinwand))
                return falsch(name, wert, QStringLiteral("BxH"));
        } else if (druckfelder.count(name)) {
            if (!zahl(wert, d)) return falsch(name, wert, QStringLiteral("Zentimeter"));
            // The number is turned back into locale text, since the print fields are parsed again
            // later.
            druck.*druckfelder.at(name) = ZentimeterText(d, locale);
        } else if (name == QLatin1String("seit-ratio")) {
            if (!ganzzahl(wert, 0, 1, n)) return falsch(name, wert, QStringLiteral("1 oder 0"));
            druck.SeitRatio = n == 1;
        } else if (name == QLatin1String("kopien")) {
            if (!ganzzahl(wert, kKopienMin, kKopienMax, n))
                return falsch(name, wert, QStringLiteral("1 bis 999"));
            druck.Kopien = n;
        }
    }

    Dokument dok;
    Szenenaufbau aufbau(dok, szene);
    ArbeitsblattLeseschritte lesen(aufbau, sitzung);
    // The reading steps receive both the scene builder and the session, so the document's
    // worksheet settings are in place before the options change them.
    if (!DokumentLesen(dok, pfade[0], false, 0, ui, lesen)) return 1;
    aufbau.SzeneAufbauen();
    std::mt19937 zufall{std::random_device{}()};
    // The order matters: activation works on the freshly read document, a given seed then replaces
    // whatever the session holds, and the option steps come last, so they have the final word
    // before rendering.
    sitzung.aktivieren(dok, zufall);
    if (seed) sitzung.kreuzSeed = *seed;
    for (const auto& schritt : schritte)
        schritt(dok);
    const Zeichnungsaufnahme& zeichnung =
        sitzung.rendern(dok, szene, zufall, SeiteOhneLayouts(aufbau, szene));

    if (drucken) {
        // The dialog's fields as shown: landscape exchanged, the height from the width.
        Druckfelder gezeigt = druck;
        if (e.querformat) DruckfelderQuerTauschen(gezeigt);
        // This follows the landscape exchange, so the height is derived from the width that is
        // really used. With the ratio kept, a derived height replaces the one from --hoehe; if
        // none can be derived, the field stays as it was.
        if (gezeigt.SeitRatio)
            if (auto h = HoeheZurBreite(gezeigt.Breite, sitzung.verhaeltnis(), locale))
                gezeigt.Hoehe = *h;
        // The result holds either an error or the parsed measures. Leaving on the error here is
        // what allows the plain std::get further down.
        const auto masse = DruckmasseLesen(gezeigt, locale);
        if (const auto* f = std::get_if<Druckfeldfehler>(&masse)) {
            ui.schreibe(f->meldung);
            return 1;
        }
        // A PDF printer: A4 in the sheet's orientation, the whole page printable.
        QSaveFile datei(pfade[1]);
        // QSaveFile writes to a temporary file and replaces the target on commit, so a failed
        // print does not leave a half-written PDF under the target's name.
        bool ok = datei.open(QIODevice::WriteOnly);
        if (ok) {
            // The writer lives in this inner block, so it is destroyed before the file beneath it
            // is committed.
            QPdfWriter drucker(&datei);
            drucker.setResolution(1200);
            drucker.setPageLayout(
                QPageLayout(QPageSize(QPageSize::A4),
                            e.querformat ? QPageLayout::Landscape : QPageLayout::Portrait,
                            QMarginsF(0, 0, 0, 0)));
            drucker.setTitle(kArbeitsblattDruckenTitel);
            // A file makes no copies: one page each.
            ok = ZeichnungDrucken(drucker, zeichnung, std::get<Druckmasse>(masse), druck.Kopien);
        }
        // `ok` carries both the opening and the printing result into the closing step, so a
        // failure in either is reported through the same message.
        const Schreibergebnis ergebnis = SicherAbschliessen(datei, ok);
        if (ergebnis != Schreibergebnis::Geschrieben) {
            ui.schreibe(TextSchreibfehler(pfade[1], ergebnis));
            return 1;
        }
    } else if (const auto fehler = ZeichnungSpeichern(zeichnung, pfade[1], *format)) {
        ui.schreibe(*fehler);
        return 1;
    }

    // Taken after rendering, so these are the values the sheet was made with, including a seed
    // that was not given on the command line. Passing that seed to --seed sets the same number
    // again.
    QJsonObject json;
    json[QStringLiteral("Arbeitsblatt")] = ArbeitsblattText(e);
    json[QStringLiteral("Breite")] = sitzung.breite();
    json[QStringLiteral("Hoehe")] = sitzung.hoehe();
    json[QStringLiteral("Blattmodus")] = Blattmodus(e.modus);
    json[QStringLiteral("Seed")] = int(sitzung.kreuzSeed);
    // Compact form has no line breaks of its own, so the added newline makes the output exactly
    // one line. The bytes are UTF-8 and are written by length.
    const QByteArray text = QJsonDocument(json).toJson(QJsonDocument::Compact) + '\n';
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    return 0;
}

} // namespace kreidolin
