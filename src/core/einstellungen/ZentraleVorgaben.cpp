#include "core/einstellungen/ZentraleVorgaben.h"

#include <algorithm>
#include <cmath>

#include "core/datei/IniDatei.h"
#include "core/einstellungen/Arbeitsordner.h"
#include "core/einstellungen/Einstellungen.h"

namespace kreidolin {

std::optional<double> ZahlLesen(const QString& text, const QLocale& locale) {
    QString t = text.trimmed();
    // The locale's decimal separator stands for "."; group separators are never taken, so
    // "85.000" is 85 in every locale.
    const QString komma = locale.decimalPoint();
    if (komma.size() == 1 && komma != QLatin1String(".")) t.replace(komma[0], QLatin1Char('.'));
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok || !std::isfinite(d)) return std::nullopt;
    return d;
}

namespace {

// One section of the file, read only when its switch is on.
class Abschnitt {
public:
    // Keeps references to ini and locale, so both must outlive the object.
    Abschnitt(const IniDatei& ini, const QString& name, const QLocale& locale)
        : ini_(ini), name_(name), locale_(locale) {
        const auto schalter = ini.wert(name, name + QStringLiteral("DefZentral"));
        bool ok = false;
        // toInt yields 0 on failure, so "1" and "-1" switch the section on, while "0", "ja" or a
        // missing key leave it off.
        aktiv_ = schalter && schalter->trimmed().toInt(&ok) != 0 && ok;
    }

    bool aktiv() const { return aktiv_; }

    // Takes the text untrimmed. The flag is raised but never lowered here, so the caller must
    // start it at false.
    void text(const char* schluessel, QString& ziel, bool* gesetzt = nullptr) const {
        if (const auto w = roh(schluessel)) {
            ziel = *w;
            if (gesetzt) *gesetzt = true;
        }
    }
    void ordner(const char* schluessel, QString& ziel) const {
        if (const auto w = roh(schluessel)) ziel = MitSchraegstrich(w->trimmed());
    }
    void ganzzahl(const char* schluessel, int& ziel) const {
        if (const auto w = roh(schluessel)) {
            bool ok = false;
            const int i = w->trimmed().toInt(&ok);
            if (ok) ziel = i;
        }
    }
    void schalter(const char* schluessel, bool& ziel) const {
        int i = ziel ? 1 : 0;
        bool gesetzt = false;
        if (const auto w = roh(schluessel)) {
            bool ok = false;
            i = w->trimmed().toInt(&ok);
            // An unreadable text also leaves 0 in i; without this flag it would switch the option
            // off instead of keeping the current state.
            gesetzt = ok;
        }
        if (gesetzt) ziel = i != 0;
    }
    // A percentage: 85 in the file is 0.85. Kept inside 0 … 100 %.
    void prozent(const QString& schluessel, double& ziel) const {
        // Asks ini_ directly because the key is built at run time as a QString, and so has to
        // check aktiv_ itself, which roh does for the other readers.
        const auto w = ini_.wert(name_, schluessel);
        if (!aktiv_ || !w) return;
        // "120" is cut to 100 and stored as 1.0, "-5" becomes 0.0.
        if (const auto d = ZahlLesen(*w, locale_)) ziel = std::clamp(*d, 0.0, 100.0) / 100.0;
    }

private:
    // Common gate of text, ordner, ganzzahl and schalter: an inactive section looks as if it had
    // no keys.
    std::optional<QString> roh(const char* schluessel) const {
        if (!aktiv_) return std::nullopt;
        return ini_.wert(name_, QString::fromLatin1(schluessel));
    }

    const IniDatei& ini_;
    QString name_;
    const QLocale& locale_;
    bool aktiv_ = false;
};

// The value the secret store holds is not known here, so a present key is always written.
void geschuetzt(const Abschnitt& a, const char* schluessel, GeschuetzterWert& ziel) {
    QString w;
    bool gesetzt = false;
    // Reads into a local string first, so that without the key both the value and the write mark
    // in ziel stay as they are.
    a.text(schluessel, w, &gesetzt);
    if (gesetzt) {
        ziel.wert = w;
        ziel.schreiben = true;
    }
}

} // namespace

ZentraleWerte ZentraleVorgabenAnwenden(Einstellungen& e, const IniDatei& ini,
                                       const QLocale& locale) {
    ZentraleWerte z;

    const Abschnitt proxy(ini, QStringLiteral("Proxy"), locale);
    proxy.text("ProxyServer", z.ProxyServer);
    proxy.ganzzahl("ProxyPort", z.ProxyPort);
    proxy.text("ProxyBenutzer", z.ProxyBenutzer);
    proxy.text("ProxyPasswort", z.ProxyPasswort);

    const Abschnitt ordner(ini, QStringLiteral("Ordner"), locale);
    ordner.ordner("OrdnerChronik", e.ChronikOrdner);
    ordner.ordner("OrdnerProtokoll", e.ProtOrdner);
    ordner.ordner("OrdnerBestenliste", e.BestListOrdner);
    ordner.ordner("OrdnerTauschboerse", e.TauschboerseOrdner);
    ordner.ordner("OrdnerBilderGalerie", e.BilderGalerieOrdner);

    const Abschnitt netz(ini, QStringLiteral("NetzKom"), locale);
    netz.ordner("NetzKomOrdner", e.NetzKomOrdner);
    netz.text("NetzKomKanal", e.NetzKomKanal);
    netz.ganzzahl("NetzKomVerfahren", e.NetzKomVerfahren);
    netz.ganzzahl("NetzKomPort", e.NetzKomPort);

    const Abschnitt noten(ini, QStringLiteral("Notenskala"), locale);
    for (int i = 0; i < 5; ++i)
        noten.prozent(QStringLiteral("Note") + QString::number(i + 1), e.NoteMinQuote[i]);
    for (int i = 0; i < 15; ++i)
        noten.prozent(QStringLiteral("Punkte") + QString::number(i + 1), e.PunkteMinQuote[i]);
    noten.ganzzahl("BewertSkala", e.BewertSkala);

    const Abschnitt update(ini, QStringLiteral("UpdateCheck"), locale);
    update.schalter("UpdateCheck", e.StartUpdatePruefen);

    const Abschnitt optionen(ini, QStringLiteral("Optionen"), locale);
    optionen.schalter("Tonausgabe", e.OptSound);
    optionen.schalter("Namenseingabe", e.OptUebNameEingabe);
    optionen.schalter("Statusinfo", e.OptUebStatusInfo);
    optionen.schalter("ProtokollAutospeichern", e.OptAutoProtSpeichern);
    optionen.schalter("BestenlisteAutoeintrag", e.OptErgebBestListEintragen);
    optionen.schalter("UebungsergebnisAnzeigen", e.OptUebErgebAnzeigen);
    optionen.text("Schriftart", e.Schriftart);
    optionen.ganzzahl("WerkzeugPos", e.WerkzeugPos);

    const Abschnitt rueck(ini, QStringLiteral("Uebungsrueckmeldung"), locale);
    rueck.text("RichtigTonDatei", e.RichtigTonDatei);
    rueck.text("FalschTonDatei", e.FalschTonDatei);
    rueck.text("RichtigText", e.RichtigText);
    rueck.text("FalschText", e.FalschText);
    rueck.text("MCRichtigText", e.MCRichtigText);
    rueck.text("MCFalschText", e.MCFalschText);
    rueck.text("MCFehlendText", e.MCFehlendText);

    const Abschnitt tausch(ini, QStringLiteral("Tauschboerse"), locale);
    if (tausch.aktiv()) {
        tausch.text("Name", e.TBName);
        tausch.text("Email", e.TBEmail);
        geschuetzt(tausch, "Zugangscode", e.TBZugangscode);
        geschuetzt(tausch, "Kennwort", e.TBKennwort);
        tausch.schalter("AGB_akzeptiert", z.TauschboerseAgbAkzeptiert);
        // Also when empty here: the secret store may still hold one.
        if (!z.TauschboerseAgbAkzeptiert) {
            e.TBZugangscode.wert.clear();
            e.TBZugangscode.schreiben = true;
        }
    }

    if (const auto start = ini.wert(QStringLiteral("Start"), QStringLiteral("Themenordner")))
        z.Themenordner = start->trimmed();
    if (const auto adresse = ini.wert(QStringLiteral("Start"), QStringLiteral("Webadresse"));
        adresse && !adresse->trimmed().isEmpty())
        z.Webadresse = adresse->trimmed();
    return z;
}

QString TextZentraleVorgabenZuGross(const QString& pfad) {
    return QStringLiteral("Die Datei mit den zentralen Vorgaben \"%1\" ist größer als 1 MB und "
                          "wird nicht gelesen.\r\n\r\nDas Programm startet ohne die zentralen "
                          "Vorgaben.")
        .arg(pfad);
}

} // namespace kreidolin
