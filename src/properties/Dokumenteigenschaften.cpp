/*
 * Turns a document's header into the display values of the properties window and works out the
 * size at which its logo is drawn. Header fields become text or list indexes, while size and date
 * are read from the file on disk. The choice lists are built here too, and their lengths must
 * agree with the limits used when the indexes are checked.
 */
#include "properties/Dokumenteigenschaften.h"

#include <QDateTime>
#include <QFileInfo>
#include <algorithm>

#include "core/modell/Dokument.h"

namespace kreidolin {

namespace {

// An index of a list of choices; a damaged value shows the first.
int auswahl(int wert, int anzahl) {
    // With three entries 0 to 2 pass unchanged, while -1 and 3 both become 0.
    return wert >= 0 && wert < anzahl ? wert : 0;
}

} // namespace

QStringList NummerierungTexte() {
    return {QStringLiteral("Zahlen: 1, 2, 3, ..."), QStringLiteral("Buchstaben: A, B, C, ...")};
}

QStringList GeordnetTexte() {
    return {QStringLiteral("von oben nach unten"), QStringLiteral("alphabetisch")};
}

QStringList AusrichtungTexte() {
    return {QStringLiteral("linksbündig"), QStringLiteral("mittig"),
            QStringLiteral("rechtsbündig")};
}

Dokumenteigenschaften EigenschaftenErmitteln(const Dokument& dok, const QLocale& locale) {
    const HeaderDataTyp& k = dok.Header;
    Dokumenteigenschaften e;
    if (!k.Dateiname.isEmpty()) {
        const QFileInfo info(k.Dateiname);
        e.datei = info.fileName();
        const QString pfad = QFileInfo(info.absoluteFilePath()).path();
        // A file directly in the root folder already yields a path ending in "/", which must not
        // be doubled; "/a/b" yields "/a" and becomes "/a/".
        e.ordner = pfad.endsWith(u'/') ? pfad : pfad + u'/';
        if (info.isFile()) {
            e.groesse = locale.toString(info.size()) + QStringLiteral(" Bytes");
            const QDateTime geaendert = info.lastModified();
            if (geaendert.isValid()) e.datum = locale.toString(geaendert, QLocale::ShortFormat);
        }
    }
    e.dokTyp = DokTypName(k);
    e.titel = k.titel;
    e.autor = k.autor;
    e.bemerkung = k.bemerkung;
    // The second argument is the length of the matching list, so a new entry in
    // NummerierungTexte() is shown as the first one until the 2 is raised as well.
    e.numArt = auswahl(k.NumArt, 2);
    e.geordnetArt = auswahl(k.GeordnetArt, 2);
    e.passwort = k.BilderPasswort.isEmpty() ? QStringLiteral("Passwort nicht gesetzt")
                                            : QStringLiteral("Passwort gesetzt");
    // Six significant digits in 'g' format drop trailing zeros: 0.25 is shown as "25".
    e.logoGroesse = locale.toString(k.LogoGroesse * 100.0, 'g', 6);
    e.logoAusricht = auswahl(k.LogoAusricht, 3);
    e.fusszeileAusricht = auswahl(k.FusszeileAusricht, 3);
    e.fusszeile = k.Fusszeile;
    return e;
}

QSize LogoAnzeigegroesse(QSize bild, QSize box) {
    if (bild.isEmpty() || box.isEmpty()) return {};
    if (bild.width() <= box.width() && bild.height() <= box.height()) return bild;
    QSize s = bild.scaled(box, Qt::KeepAspectRatio);
    // Integer scaling can bring a very flat picture down to nothing: 1000 x 1 in a box of 236 x
    // 116 gives 236 x 0, which is raised to 236 x 1 so that it does not count as empty.
    return s.expandedTo(QSize(1, 1));
}

} // namespace kreidolin
