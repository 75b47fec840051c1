#pragma once

#include <QImage>
#include <QString>
#include <functional>

#include "view/themen/ThemenSeiten.h"
#include "view/themen/Themenliste.h"

namespace kreidolin {

struct Dokument;
class DokumentDienste;
struct StartAuswahl;
class UiPort;

// The folders the topic list works with; the main window owns them.
struct Themenordner {
    QString& themenordner;    // the start folder; the open document's folder once one is shown
    QString& aktuellerOrdner; // read when no document is open; the open dialog starts there
    QString& startdokument;   // named on the command line
};

// What the topic navigation needs from the rest of the program.
struct ThemenDienste {
    // The exercise engine's abort question (see `WechselDienste`); false keeps the document.
    std::function<bool()> laufendeUebungAbbrechen = [] { return true; };
    // True in the learning view; next, previous and the previous document work only there.
    std::function<bool()> lernansicht = [] { return true; };
    std::function<void()> titelleisteAktualisieren = [] {};
    // The list or its page changed: the menu shows the new state.
    std::function<void()> menueAuffrischen = [] {};
    // After paging, the topic menu opens again.
    std::function<void()> menueWiederOeffnen = [] {};
    // The page margins for the start picture that closing makes the base picture.
    std::function<void()> seitenraenderBerechnen = [] {};
    // The best list of the open document is forgotten.
    std::function<void()> bestenlisteVergessen = [] {};
};

// The topic list of the folder with its menu page and the document commands: opening,
// closing, stepping through the list, choosing and re-reading the folder, saving.
class Themennavigation {
public:
    Themennavigation(Dokument& dok, UiPort& ui, DokumentDienste& umgebung, Themenordner ordner,
                     QImage startbild, ThemenDienste schritte = {});

    const Themenliste& liste() const { return liste_; }
    const ThemenSeiten& seiten() const { return seiten_; }
    int anzahl() const { return int(liste_.size()); }
    // Position of the open document in the list, −1 when it is not listed.
    int listenposition() const;
    // The folder the list is read from.
    QString listenordner() const;

    // The command line's choice at start: its topic folder becomes the current folder too; a
    // document named there is read as current and remembered as the start document.
    void Starten(const StartAuswahl& start);
    // Reads the list from the open document's folder or the current folder.
    void Lesen();
    void ThemaOeffnen(int position);
    void NaechstesDokument();
    void VorherigesDokument();
    void Vorherige60();
    void Naechste60();
    void Startseite();
    void ZuvorGezeigtesDokument();
    void OrdnerNeuEinlesen();
    void OrdnerWaehlen();
    void Oeffnen();
    // False when the save question was cancelled.
    bool Schliessen();

    // Reads a document as current, makes its folder the topic folder and follows it with the
    // list; a read that fails on an existing file closes the document. True when it was read.
    bool DokumentOeffnen(const QString& pfad);
    // Closing without questions: start picture, no objects, reset header, list re-read.
    void DokumentSchliessen();

    // The guard before the open document is replaced: the exercise's abort question, then the
    // save prompt with "&Speichern". True to go on.
    bool WechselErlaubt();
    // "&Speichern": under its name, or asks for one when it has none. True when written.
    bool Speichern();
    // "Speichern &unter...": always asks for a name.
    bool SpeichernUnter();

    // Sets the current folder (with a trailing separator), as choosing a folder does.
    void AktuellerOrdnerSetzen(const QString& ordner);
    // A link to a folder: it becomes the current folder, the document is closed without
    // questions and the start page lists the folder.
    void OrdnerOeffnen(const QString& ordner);

    static QString OrdnerWaehlenTitel() { return QStringLiteral("Aktuellen Ordner wählen"); }

private:
    void seiteDerPosition();

    Dokument& dok_;
    UiPort& ui_;
    DokumentDienste& umgebung_;
    Themenordner ordner_;
    QImage startbild_;
    ThemenDienste schritte_;
    Themenliste liste_;
    ThemenSeiten seiten_;
};

} // namespace kreidolin
