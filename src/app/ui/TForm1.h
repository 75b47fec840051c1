#pragma once

#include <QImage>
#include <QMainWindow>
#include <QRandomGenerator>
#include <memory>

class QToolButton;

#include "app/Fensteraufteilung.h"
#include "app/Menuezustand.h"
#include "app/Startumgebung.h"
#include "core/datei/DokumentDienste.h"
#include "core/dienste/Herunterfahren.h"
#include "core/einstellungen/Einstellungen.h"
#include "core/einstellungen/EinstellungsSpeicher.h"
#include "core/einstellungen/ZentraleVorgaben.h"
#include "core/modell/DRechteck.h"
#include "core/modell/Dokument.h"
#include "core/zeichnen/Dekorbilder.h"
#include "view/szene/Ansichtsmodus.h"
#include "view/szene/Szene.h"
#include "view/szene/Szenenaufbau.h"
#include "view/themen/Themennavigation.h"

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;

namespace kreidolin {

class Druckplatz;
class Druckverdrahtung;
class Startinfopanel;
class TDateiordnerForm;
class TInfoForm;
class TSchriftartForm;
class TArbeitsblattForm;
class Ergebnisse;
class Serienverdrahtung;
class UebungsOptionenMenue;
class ThemenMenue;
class Titelknoepfe;
class Zeigerformen;
class LernansichtSteuerung;
class Leinwandbedienung;
class Leinwandbild;
class Puzzleverdrahtung;
class Tafelverdrahtung;
class Uebungsverdrahtung;
class Zusatzverdrahtung;

// The main window: owns the open document, the settings and the view state for the whole run
// and wires the menus and controls to the code that does the work.
class TForm1 : public QMainWindow, public DokumentDienste, public BeendenDienste {
    Q_OBJECT
public:
    explicit TForm1(Startumgebung umgebung, QWidget* parent = nullptr);
    ~TForm1() override;

    // True when the user chose not to start on an unsuitable display.
    bool startAbgebrochen() const { return startAbgebrochen_; }
    bool ersteAktivierungErledigt() const { return ersteAktivierungErledigt_; }

    const Dokument& dokument() const { return dok_; }
    const Einstellungen& einstellungen() const { return einst_; }
    const QString& themenordner() const { return themenordner_; }
    const QString& aktuellerOrdner() const { return aktuellerOrdner_; }
    const QString& startdokument() const { return startdokument_; }
    const QString& protokollStartordner() const { return protokollStartordner_; }
    int ansichtModus() const { return ansicht_.modus(); }
    int werkzeug() const;
    const Zeigerformen& zeigerformen() const { return *zeigerformen_; }
    const Farbschema& farbschema() const { return farben_; }
    const Szene& szene() const { return szene_; }
    // The one printer of the run (tests decide what is installed).
    Druckplatz& druckplatz() { return *druckplatz_; }
    LernansichtSteuerung& lernansichtSteuerung() { return *steuerung_; }

    // The windows made on first use and kept for the run.
    TDateiordnerForm& dateiordnerForm();
    TSchriftartForm& schriftartForm();

    // The menu entries' handlers.
    void Oeffnen1Click();
    void Beenden1Click();
    void Dateiordner1Click();
    void Schriftart1Click();
    void Inhalt1Click();
    void Info1Click();
    void Vollbild1Click();
    void Fenster1Click();
    void Minimieren1Click();
    void WerkzeugleisteSeite(int werkzeugPos);
    void Werkzeugleisteklappen1Click();
    void DokTitelLabClick();

signals:
    // The window was painted for the first time after its first activation's work.
    void erstmalsGezeichnet();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

    // Reading and writing a document.
    void ZeigerwerkzeugWaehlen() override;
    void ZoomUndNummernNachLesen() override;
    void GenerierteObjekteAnordnen() override;
    void AlsAktuellZeigen() override;
    void ZeigerpositionenLoeschen() override;
    void DokumentGeschlossen() override;
    qint64 BildSpeicherGrenze() const override { return BildSpeicherBytes(einst_); }
    void ArbeitsblattAnwenden(const QString& einstellungen) override;
    void AufgabeAnwenden(const QString& aufgabe) override;
    QString ArbeitsblattEinstellungen(const QString& bisher) override;

    // Closing the program.
    // The one abort question of a running exercise or sliding puzzle (ask, and on yes end it;
    // false keeps it running). The guard before a document is replaced asks it first, for the
    // topic navigation, the document links and closing the program alike.
    bool laufendeUebungAbbrechen() override;
    void netzAbbruchMelden() override;
    bool dokumentSpeichern() override;
    bool chronikFragen() override;
    void freigeben() override;

private:
    void fensterErzeugen();
    void menueErzeugen();
    void ersteAktivierung();
    void lernansichtZeigen();
    void menuesNachAnsicht();
    Menuezustand menues() const { return MenuezustandIn(ansicht_.modus()); }
    void aufteilen();
    QSize werkzeugleisteInhalt() const;
    int rollbalkenBreite() const;
    void maximiert(bool ohneRahmen);
    void titelleisteAktualisieren();
    void startInfoAktualisieren();
    void bildAnzeigen();
    void anzeigeGeaendert(const QRect& geaendert);
    bool dokumentLesen(const QString& pfad);

    void szeneAufbauen();
    void nummerierungAnwenden();
    // The start picture fills the page in the ratio of the settings.
    void startseitenRaender();
    // Filled by the network exercise once it exists: mailslots, timer, a teacher's files.
    void netzwerkAufraeumen() {}
    void schiebepuzzleErzeugen();

    Startumgebung umgebung_;
    bool startAbgebrochen_ = false;
    bool ersteAktivierungGeplant_ = false;
    bool ersteAktivierungErledigt_ = false;
    bool gezeichnetGemeldet_ = false;

    // The state of the run.
    Dokument dok_;
    Einstellungen einst_;
    EinstellungsSpeicher speicher_;
    ZentraleWerte zentral_;
    QRandomGenerator zufall_;
    Farbschema farben_;
    std::unique_ptr<Zeigerformen> zeigerformen_;
    std::unique_ptr<Druckplatz> druckplatz_; // the one printer of the run
    QImage startbild_;

    bool titelVerborgen_ = false;
    bool werkzeugleisteGeklappt_ = false;
    QString themenordner_, aktuellerOrdner_, startdokument_, protokollStartordner_;

    // The learning view: its bitmaps, zoom, layers and numbering, and what builds them.
    Szene szene_;
    Ansichtsmodus ansicht_{szene_}; // the one writer of the view mode
    std::unique_ptr<Szenenaufbau> aufbau_;
    LernansichtSteuerung* steuerung_ = nullptr;

    // Controls.
    QWidget* zentral_Pan = nullptr;
    QWidget* TitelPan = nullptr;
    QLabel* DokTitelLab = nullptr;
    QLabel* LogoImg = nullptr;
    QWidget* WerkzeugPan = nullptr;
    QScrollArea* WerkzeugScroll = nullptr; // holds `WerkzeugPan`; scrolls on low screens
    QPushButton* KlappPan = nullptr;
    QWidget* LernKartPan = nullptr;
    Leinwandbild* LernKartPicImg = nullptr;
    Startinfopanel* StartInfoPan = nullptr;

    QAction* Oeffnen1 = nullptr;
    QAction* Speichern1 = nullptr;
    QAction* Speichernunter1 = nullptr;
    QMenu* Tauschboerse1 = nullptr;
    QAction* Autorenfunktion1 = nullptr;
    QAction* Schriftart1 = nullptr;
    QAction* WerkzeugleisteRechts1 = nullptr;
    QAction* WerkzeugleisteLinks1 = nullptr;
    QAction* Werkzeugleisteklappen1 = nullptr;
    // The exercise switches and "Übungsrückmeldung..." of the options menu; owned by the menu.
    UebungsOptionenMenue* uebungsOptionen_ = nullptr;

    std::unique_ptr<TDateiordnerForm> dateiordnerForm_;
    std::unique_ptr<TSchriftartForm> schriftartForm_;
    std::unique_ptr<TInfoForm> infoForm_;

    // The pointer on the canvas: tools, fields, points and links, area, cover sheet.
    void leinwandErzeugen();
    std::unique_ptr<Leinwandbedienung> leinwand_;
    // The whiteboard's drawing tools on that canvas.
    void tafelErzeugen();
    std::unique_ptr<Tafelverdrahtung> tafel_;
    // Printing the view: the File menu's entries and the board's print button.
    void druckErzeugen();
    std::unique_ptr<Druckverdrahtung> druck_;
    // Document properties, the note box, sending the document by e-mail, the copy entry.
    void zusatzErzeugen();
    std::unique_ptr<Zusatzverdrahtung> zusatz_;
    // The worksheet window, made at start and kept for the run, and its menu entry.
    void arbeitsblattErzeugen();
    void Arbeitsblatterstellen1Click();
    std::unique_ptr<TArbeitsblattForm> arbeitsblattForm_;
    QAction* Arbeitsblatterstellen1 = nullptr;
    QToolButton* ABBtn = nullptr;

public:
    TArbeitsblattForm& arbeitsblattForm() { return *arbeitsblattForm_; }

private:
    // Exercise runs: their menu, buttons, clock and panels.
    void uebungErzeugen();
    std::unique_ptr<Uebungsverdrahtung> uebung_;
    std::unique_ptr<Puzzleverdrahtung> puzzle_;
    Ergebnisse* ergebnisse_ = nullptr; // grading, protocols and best lists of the runs
    // Exercise series and their packages; goes before the run it plugs into.
    std::unique_ptr<Serienverdrahtung> serien_;

public:
    Leinwandbedienung& leinwand() { return *leinwand_; }
    Uebungsverdrahtung& uebung() { return *uebung_; }
    Tafelverdrahtung& tafel() { return *tafel_; }
    Zusatzverdrahtung& zusatz() { return *zusatz_; }

    // Topic navigation: the folder's documents in the menu "&Themenauswahl", the title bar's
    // next / previous buttons, opening, closing and saving documents.
    Themennavigation& themen() { return *themen_; }
    ThemenMenue& themenMenue() { return *themenMenue_; }
    Titelknoepfe& titelknoepfe() { return *titelknoepfe_; }
    void Schliessen1Click();
    void Speichern1Click();
    void Speichernunter1Click();

private:
    void themenErzeugen();
    void themenlisteLesen();

    std::unique_ptr<Themennavigation> themen_;
    ThemenMenue* themenMenue_ = nullptr;
    Titelknoepfe* titelknoepfe_ = nullptr;
    QAction* Schliessen1 = nullptr;
    QAction* TafelanschriebalsKDLspeichern1 = nullptr;
};

} // namespace kreidolin
