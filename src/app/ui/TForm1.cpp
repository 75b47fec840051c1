/*
 * Builds the main window, owns the document, the scene and the wiring objects of the features, and
 * passes control between them through callbacks. The constructor creates the widgets and then the
 * features in a fixed order; settings, command line and first document follow in
 * ersteAktivierung(), once the window is shown or activated. After that, changes of document, size
 * or tool bar mostly meet in lernansichtZeigen(), which lays out the window and rebuilds the
 * scene. The window also hands itself to the functions that read and save documents and end the
 * program, and these call back into its methods.
 */
#include "app/ui/TForm1.h"

#include <QToolButton>

#include "app/ui/Arbeitsblattknopf.h"
#include "app/ui/Druckverdrahtung.h"
#include "app/ui/Netzverdrahtung.h"
#include "app/ui/Puzzleverdrahtung.h"
#include "app/ui/Tafelverdrahtung.h"
#include "app/ui/Uebungsverdrahtung.h"
#include "app/ui/Zusatzverdrahtung.h"
#include "board/Tafelspeichern.h"
#include "board/Tafelstrich.h"
#include "board/ui/Ansichtsknoepfe.h"
#include "board/ui/Blattmenue.h"
#include "board/ui/Chronikmenue.h"
#include "board/ui/Tafelwerkzeugleiste.h"
#include "exercise/Uebungslauf.h"
#include "view/layout/Kreuzverbindung.h"
#include "worksheet/ui/TArbeitsblattForm.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

#include "app/Tastenbefehl.h"
#include "app/Titelleiste.h"
#include "app/ui/Serienverdrahtung.h"
#include "app/ui/Startinfopanel.h"
#include "canvas/ui/Leinwandbedienung.h"
#include "canvas/ui/Leinwandbild.h"
#include "core/datei/Bilddatei.h"
#include "core/datei/DokumentDatei.h"
#include "core/datei/IniDatei.h"
#include "core/datei/SicheresSchreiben.h"
#include "core/dienste/Anzeigepruefung.h"
#include "core/dienste/Systemdienste.h"
#include "core/dienste/UiPort.h"
#include "core/einstellungen/DokumentStartwerte.h"
#include "core/einstellungen/Kommandozeile.h"
#include "core/ui/DialogAussehen.h"
#include "core/ui/Druckplatz.h"
#include "core/ui/TDateiordnerForm.h"
#include "core/ui/TInfoForm.h"
#include "core/ui/TSchriftartForm.h"
#include "core/ui/Zeigerformen.h"
#include "core/zeichnen/Startbild.h"
#include "core/zeichnen/Zusatzschriften.h"
#include "exercise/ui/Ergebnisse.h"
#include "exercise/ui/UebungsOptionenMenue.h"
#include "exercise/ui/UebungsStartFenster.h"
#include "properties/Seitenraender.h"
#include "view/ui/LernansichtSteuerung.h"
#include "view/ui/ThemenMenue.h"
#include "view/ui/Titelknoepfe.h"

namespace kreidolin {

namespace {

// Gives the colour as "#rrggbb", the form the style sheets below need.
QString alsFarbe(Farbe f) {
    return zuQColor(f).name();
}

} // namespace

// Builds everything with default settings. The stored settings are read later, in
// ersteAktivierung().
TForm1::TForm1(Startumgebung umgebung, QWidget* parent)
    : QMainWindow(parent), umgebung_(std::move(umgebung)), speicher_(umgebung_.einstellungsDatei) {
    setObjectName(QStringLiteral("Form1"));

    // Display check: a warning only, but "Nein" ends the program before anything else.
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const QSize g = s->geometry().size();
        if (const auto warnung = AnzeigeWarnung(g.width(), g.height(), s->depth()))
            if (!umgebung_.ui.bestaetigung(*warnung)) {
                // The constructor stops here with the widgets and features still null. event()
                // tests this flag and plans no first activation, and aufteilen() returns when
                // there is no central widget.
                startAbgebrochen_ = true;
                return;
            }
    }

    setWindowTitle(kProgrammTitel);
    EinstellungenVorgeben(einst_, umgebung_.ordner);
    dok_.Listenposition = -1;
    szene_.NummerModus = nummermodus::Geordnet;
    // Both callbacks use widgets that fensterErzeugen() creates further down, so the scene must
    // not be built before that.
    aufbau_ = std::make_unique<Szenenaufbau>(
        dok_, szene_,
        SzenenDienste{[this] { StartInfoPan->hide(); },
                      [this](const QRect& geaendert) { anzeigeGeaendert(geaendert); }});

    zeigerformen_ = std::make_unique<Zeigerformen>();
    druckplatz_ = std::make_unique<Druckplatz>(umgebung_.ui);
    ZusatzschriftenRegistrieren();
    zufall_.seed(quint32(QDateTime::currentMSecsSinceEpoch() ^ QCoreApplication::applicationPid()));

    startbild_ = Startbild();
    dok_.Basisbild = startbild_;
    farben_ = ProgrammFarbschema();
    // Each step builds on earlier ones. The menus need the tool bar panel, the board needs
    // leinwand_, printing needs the board, the worksheet needs printing and the board, and the
    // puzzle after them needs the exercise wiring. Moving a step up would dereference a null
    // pointer.
    fensterErzeugen();
    menueErzeugen();
    themenErzeugen();
    leinwandErzeugen();
    tafelErzeugen();
    druckErzeugen();
    zusatzErzeugen();
    arbeitsblattErzeugen();
    uebungErzeugen();

    szene_.ZoomStufe = 0;
    szene_.Ausschnitt = {0.0, 0.0, 1.0, 1.0};
    schiebepuzzleErzeugen();

    // Puts the empty start page into a defined state. The margins come after the header reset,
    // since they are computed from the header and stored in it.
    KopfZuruecksetzen(dok_);
    startseitenRaender();
    dok_.ZuvorGezeigt.clear();
    titelleisteAktualisieren();
    // Needs leinwand_, so it cannot move above the creation steps.
    ZeigerpositionenLoeschen();
    ZeigerwerkzeugWaehlen();

    // Every control stays reachable (the tool bar scrolls), and the first window fits the
    // screen it opens on.
    setMinimumSize(FensterMindestgroesse(werkzeugleisteInhalt(), Aufteilungsvorgaben{}.titelHoehe,
                                         menuBar()->sizeHint().height(), rollbalkenBreite()));
    if (const QScreen* s = screen())
        setGeometry(StartfensterLage(s->availableGeometry(), minimumSize()));
    // Gives the widgets their first geometry; the stored tool bar side is applied at the first
    // activation.
    aufteilen();
}

// Without a layout this is an invalid size of -1 by -1.
QSize TForm1::werkzeugleisteInhalt() const {
    return WerkzeugPan->layout() ? WerkzeugPan->layout()->minimumSize() : QSize();
}

// Asks for the size hint, so the width is known even while the bar is hidden.
int TForm1::rollbalkenBreite() const {
    return WerkzeugScroll->verticalScrollBar()->sizeHint().width();
}

// ergebnisse_ is a child of this window, and Qt would delete it after the members, when uebung_ is
// already gone. So the run first lets go of it, and it is deleted here by hand. Both pointers may
// be null after an aborted start.
TForm1::~TForm1() {
    // The results watch the run, so they go before it does.
    if (uebung_) uebung_->endfensterSetzen(nullptr);
    delete ergebnisse_;
}

void TForm1::fensterErzeugen() {
    zentral_Pan = new QWidget(this);
    zentral_Pan->setObjectName(QStringLiteral("ZentralPan"));
    zentral_Pan->setAutoFillBackground(true);
    QPalette pal = zentral_Pan->palette();
    pal.setColor(QPalette::Window, zuQColor(farben_.umgebung));
    zentral_Pan->setPalette(pal);
    setCentralWidget(zentral_Pan);
    // eventFilter() watches this widget for changes of size, the title label for clicks and the
    // canvas for its first paint.
    zentral_Pan->installEventFilter(this);

    TitelPan = new QWidget(zentral_Pan);
    TitelPan->setObjectName(QStringLiteral("TitelPan"));
    TitelPan->setAttribute(Qt::WA_StyledBackground, true);
    const QColor u = zuQColor(farben_.umgebung);
    TitelPan->setStyleSheet(
        QStringLiteral("#TitelPan { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                       "stop:0 %1, stop:1 %2); }")
            .arg(u.lighter(135).name(), u.darker(115).name()));
    DokTitelLab = new QLabel(TitelPan);
    DokTitelLab->setObjectName(QStringLiteral("DokTitelLab"));
    DokTitelLab->setCursor(Qt::PointingHandCursor);
    DokTitelLab->setStyleSheet(QStringLiteral("color: white; padding-left: 12px;"));
    QFont f = DokTitelLab->font();
    f.setPointSizeF(f.pointSizeF() * 1.35);
    f.setBold(true);
    DokTitelLab->setFont(f);
    DokTitelLab->installEventFilter(this);
    LogoImg = new QLabel(TitelPan);
    LogoImg->setObjectName(QStringLiteral("LogoImg"));
    LogoImg->setPixmap(QIcon(QStringLiteral(":/kreidolin/kreidolin.svg")).pixmap(32, 32));

    LernKartPan = new QWidget(zentral_Pan);
    LernKartPan->setObjectName(QStringLiteral("LernKartPan"));
    LernKartPan->setAutoFillBackground(true);
    QPalette weiss = LernKartPan->palette();
    weiss.setColor(QPalette::Window, Qt::white);
    LernKartPan->setPalette(weiss);
    LernKartPicImg = new Leinwandbild(LernKartPan);
    LernKartPicImg->setObjectName(QStringLiteral("LernKartPicImg"));
    // The canvas gets the address of the scene's picture, which must therefore stay in place for
    // as long as the widget can paint.
    LernKartPicImg->anzeigeSetzen(&szene_.Anzeigebild);
    LernKartPicImg->szeneSetzen(&szene_);
    LernKartPicImg->installEventFilter(this);
    StartInfoPan = new Startinfopanel(LernKartPan);

    WerkzeugScroll = new QScrollArea(zentral_Pan);
    WerkzeugScroll->setObjectName(QStringLiteral("WerkzeugScroll"));
    WerkzeugScroll->setFrameShape(QFrame::NoFrame);
    WerkzeugScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    WerkzeugScroll->setFocusPolicy(Qt::NoFocus);
    WerkzeugScroll->setWidgetResizable(true);
    // Created without a parent, because setWidget() makes the scroll area its owner.
    WerkzeugPan = new QWidget;
    WerkzeugPan->setObjectName(QStringLiteral("WerkzeugPan"));
    WerkzeugScroll->setWidget(WerkzeugPan);
    // A control that gets the focus by the keyboard scrolls into view.
    connect(qApp, &QApplication::focusChanged, WerkzeugScroll, [this](QWidget*, QWidget* jetzt) {
        if (jetzt && WerkzeugPan->isAncestorOf(jetzt)) WerkzeugScroll->ensureWidgetVisible(jetzt);
    });
    // During a run or a puzzle its status and "Übung abbrechen" stand at the column's foot: on a
    // small screen the column shows them (also when the status panel appears later), and the
    // learning view's controls again afterwards.
    QScrollBar* leiste = WerkzeugScroll->verticalScrollBar();
    // The scroll bar is also the context object, so the connection ends with it.
    connect(&ansicht_, &Ansichtsmodus::gewechselt, leiste, [leiste](int, int jetzt) {
        leiste->setValue(jetzt == ansicht::Lernansicht ? leiste->minimum() : leiste->maximum());
    });
    // Catches growth after the change of view: if the range rises from 300 to 420 during a run,
    // the value follows to 420. In the learning view the user's position is left alone.
    connect(leiste, &QScrollBar::rangeChanged, this, [this, leiste](int, int hoechster) {
        if (!ansicht_.ist(ansicht::Lernansicht)) leiste->setValue(hoechster);
    });
    WerkzeugPan->setAttribute(Qt::WA_StyledBackground, true);
    // The second rule depends on the property "links", which aufteilen() sets when the tool bar
    // changes sides.
    WerkzeugPan->setStyleSheet(
        QStringLiteral("#WerkzeugPan { background: %1; border-left: 1px solid %2; }"
                       "#WerkzeugPan[links=\"true\"] { border-left: none; "
                       "border-right: 1px solid %2; }")
            .arg(alsFarbe(farben_.dialog), u.darker(120).name()));
    KlappPan = new QPushButton(zentral_Pan);
    KlappPan->setObjectName(QStringLiteral("KlappPan"));
    KlappPan->setFlat(true);
    KlappPan->setCursor(Qt::PointingHandCursor);
    KlappPan->setStyleSheet(
        QStringLiteral("#KlappPan { background: %1; color: %2; border: 1px solid %2; "
                       "border-radius: 4px; font-weight: bold; font-size: 16px; }")
            .arg(alsFarbe(kKnopfFarbe), u.darker(130).name()));
    connect(KlappPan, &QPushButton::clicked, this, &TForm1::Werkzeugleisteklappen1Click);
}

void TForm1::menueErzeugen() {
    // Makes an entry with name, optional shortcut and handler. The names are more than labels:
    // findChild() looks menus and actions up by them, so renaming one cuts off the code that
    // searches for it.
    auto eintrag = [this](QMenu* menue, const QString& name, const QString& text,
                          void (TForm1::*handler)(), QKeySequence taste = {}) {
        QAction* a = menue->addAction(text);
        a->setObjectName(name);
        if (!taste.isEmpty()) a->setShortcut(taste);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };

    QMenu* datei = menuBar()->addMenu(QStringLiteral("&Datei"));
    datei->setObjectName(QStringLiteral("Datei1"));
    Oeffnen1 = eintrag(datei, QStringLiteral("Oeffnen1"), QStringLiteral("Ö&ffnen..."),
                       &TForm1::Oeffnen1Click, QKeySequence::Open);
    // Created without a handler. The connections of this entry and the next are made in
    // themenErzeugen().
    Speichern1 = datei->addAction(QStringLiteral("&Speichern"));
    Speichern1->setObjectName(QStringLiteral("Speichern1"));
    Speichernunter1 = datei->addAction(QStringLiteral("Speichern &unter..."));
    Speichernunter1->setObjectName(QStringLiteral("Speichernunter1"));
    datei->addSeparator();
    Tauschboerse1 = datei->addMenu(QStringLiteral("Tausch&börse"));
    Tauschboerse1->setObjectName(QStringLiteral("Tauschboerse1"));
    Tauschboerse1->addAction(QStringLiteral("Internet-&Tauschbörse öffnen..."));
    Tauschboerse1->addAction(QStringLiteral("Aktuelles Dokument &hochladen..."));
    Autorenfunktion1 = datei->addAction(QStringLiteral("Aut&orenfunktion"));
    Autorenfunktion1->setObjectName(QStringLiteral("Autorenfunktion1"));
    datei->addSeparator();
    eintrag(datei, QStringLiteral("Beenden1"), QStringLiteral("B&eenden"), &TForm1::Beenden1Click,
            QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* anzeige = menuBar()->addMenu(QStringLiteral("An&zeige"));
    anzeige->setObjectName(QStringLiteral("Anzeige1"));
    eintrag(anzeige, QStringLiteral("Vollbild1"), QStringLiteral("&Vollbild"),
            &TForm1::Vollbild1Click, QKeySequence(Qt::Key_F11));
    eintrag(anzeige, QStringLiteral("Fenster1"), QStringLiteral("&Fenster"),
            &TForm1::Fenster1Click);
    eintrag(anzeige, QStringLiteral("Minimieren1"), QStringLiteral("&Minimieren"),
            &TForm1::Minimieren1Click);
    steuerung_ = new LernansichtSteuerung(szene_, *aufbau_, WerkzeugPan, anzeige, this);

    QMenu* optionen = menuBar()->addMenu(QStringLiteral("&Optionen"));
    optionen->setObjectName(QStringLiteral("Optionen1"));
    eintrag(optionen, QStringLiteral("Dateiordner1"), QStringLiteral("&Dateiordner..."),
            &TForm1::Dateiordner1Click);
    Schriftart1 = eintrag(optionen, QStringLiteral("Schriftart1"), QStringLiteral("Schrift&art..."),
                          &TForm1::Schriftart1Click);
    optionen->addSeparator();
    QMenu* leiste = optionen->addMenu(QStringLiteral("&Werkzeugleiste"));
    leiste->setObjectName(QStringLiteral("Werkzeugleiste1"));
    // An action group is exclusive by default, so checking one side unchecks the other.
    auto* seiten = new QActionGroup(this);
    WerkzeugleisteRechts1 = leiste->addAction(QStringLiteral("&Rechts"));
    WerkzeugleisteRechts1->setObjectName(QStringLiteral("WerkzeugleisteRechts1"));
    WerkzeugleisteLinks1 = leiste->addAction(QStringLiteral("&Links"));
    WerkzeugleisteLinks1->setObjectName(QStringLiteral("WerkzeugleisteLinks1"));
    for (QAction* a : {WerkzeugleisteRechts1, WerkzeugleisteLinks1}) {
        a->setCheckable(true);
        seiten->addAction(a);
    }
    WerkzeugleisteRechts1->setChecked(true);
    // triggered comes from the user, not from setChecked(). Restoring the stored side at the start
    // therefore does not run this handler.
    connect(WerkzeugleisteRechts1, &QAction::triggered, this, [this] { WerkzeugleisteSeite(0); });
    connect(WerkzeugleisteLinks1, &QAction::triggered, this, [this] { WerkzeugleisteSeite(1); });
    Werkzeugleisteklappen1 =
        eintrag(optionen, QStringLiteral("Werkzeugleisteklappen1"),
                QStringLiteral("Werkzeugleiste zu&klappen"), &TForm1::Werkzeugleisteklappen1Click);
    uebungsOptionen_ =
        new UebungsOptionenMenue(optionen, einst_, umgebung_.ui, umgebung_.ordner.sound, this);

    QMenu* hilfe = menuBar()->addMenu(QStringLiteral("&Hilfe"));
    hilfe->setObjectName(QStringLiteral("Hilfe1"));
    // F1 opens the page of the window it is pressed in (HilfeTaste), this entry the index.
    eintrag(hilfe, QStringLiteral("Inhalt1"), QStringLiteral("&Inhalt"), &TForm1::Inhalt1Click);
    hilfe->addSeparator();
    eintrag(hilfe, QStringLiteral("Info1"), QStringLiteral("In&fo..."), &TForm1::Info1Click);
}

// Lets the base class handle the event first, then plans the one-time start work at the first show
// or activation.
bool TForm1::event(QEvent* e) {
    const bool ergebnis = QMainWindow::event(e);
    // Some platforms never activate a window (offscreen, a busy desktop): the first show
    // counts then.
    // Run from the event loop, so that a message of this work opens over a window that is on
    // the screen.
    if (!ersteAktivierungGeplant_ && !startAbgebrochen_ &&
        (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show)) {
        // Set before the timer fires, so that show and activation arriving together plan the work
        // once.
        ersteAktivierungGeplant_ = true;
        // The second flag is set after the work is done, and the update that follows requests a
        // paint. eventFilter() waits for both to report the first real drawing.
        QTimer::singleShot(0, this, [this] {
            ersteAktivierung();
            ersteAktivierungErledigt_ = true;
            LernKartPicImg->update();
        });
    }
    return ergebnis;
}

// Reads in layers: the settings file, then the central defaults on top, then the values derived
// from the result. Changing this order would let derived values come from settings that are still
// replaced afterwards.
void TForm1::ersteAktivierung() {
    // An unreadable file leads to a warning, not to an end; the start goes on.
    if (const EinstellungenGelesen gelesen = speicher_.laden(); gelesen.unlesbar())
        umgebung_.ui.warnung(TextEinstellungenUnlesbar(speicher_.dateipfad(), gelesen));
    EinstellungenLaden(einst_, speicher_, zufall_);
    const IniDatei zentral = IniDatei::lesen(umgebung_.ordner.configIni);
    if (zentral.zuGross())
        umgebung_.ui.warnung(TextZentraleVorgabenZuGross(umgebung_.ordner.configIni));
    // Works on the settings just loaded, so it has to follow EinstellungenLaden(). The result is
    // kept, because the topic folder and the web address are read from it later.
    zentral_ = ZentraleVorgabenAnwenden(einst_, zentral);
    BildleserGrenzeSetzen(einst_.BildSpeicherMB);
    StartwerteUebernehmen(einst_, dok_);
    // Computed again, because the start values taken over just before may have changed the header.
    startseitenRaender();

    protokollStartordner_ = einst_.ProtOrdner;

    Speichern1->setEnabled(true);
    Speichernunter1->setEnabled(true);
    Tauschboerse1->setEnabled(false);
    Autorenfunktion1->setEnabled(false);

    szene_.ZoomStufe = 0;
    nummerierungAnwenden();
    // The whiteboard's tools start at their defaults (`Tafelwerkzeuge`), set where they live.
    ZeigerwerkzeugWaehlen();
    (einst_.WerkzeugPos == 0 ? WerkzeugleisteRechts1 : WerkzeugleisteLinks1)->setChecked(true);

    // Lays out the window and builds the start page before the command line is evaluated, so that
    // a document opened by it meets a canvas with its real size.
    lernansichtZeigen();

    // The evaluation gets the central topic folder, the program folder and the last folder used
    // besides the arguments.
    const StartAuswahl start =
        KommandozeileAuswerten(umgebung_.argumente, zentral_.Themenordner,
                               umgebung_.ordner.programm, einst_.LetzterThemenordner);
    themen_->Starten(start);

    // The text depends on whether a blank sheet can be offered, so it is set here, before the
    // panel's state is renewed.
    StartInfoPan->textSetzen(leinwand_->weissesBlattMoeglich());
    startInfoAktualisieren();

    themenlisteLesen();

    // A package opened from the file manager runs once the window stands.
    if (!start.serienpaket.isEmpty())
        QTimer::singleShot(0, this, [this, p = start.serienpaket] { serien_->paketAusfuehren(p); });
}

// The common way back to the learning view, also used after a change of size. The mode is set
// first, then the layout, because szeneAufbauen() takes its size from the canvas widget.
// bildAnzeigen() puts something on the canvas before the scene is built.
void TForm1::lernansichtZeigen() {
    ansicht_.setzen(ansicht::Lernansicht);
    aufteilen();
    menuesNachAnsicht();
    bildAnzeigen();
    szeneAufbauen();
}

// The null checks cover features that are created later than the menus.
void TForm1::menuesNachAnsicht() {
    const Menuezustand z = menues();
    Oeffnen1->setEnabled(z.oeffnen);
    Schriftart1->setEnabled(z.schriftart);
    if (druck_) druck_->freigeben(z.lernansicht);
    if (Arbeitsblatterstellen1) Arbeitsblatterstellen1->setEnabled(z.lernansicht);
    // Schliessen1 is made in the same step as themenMenue_, so this one test covers both.
    if (!themenMenue_) return;
    Schliessen1->setEnabled(z.schliessen);
    themenMenue_->menue()->menuAction()->setEnabled(z.themenauswahl);
}

// Collects sizes and states, lets FensterAufteilen() compute the rectangles and applies them. It
// does not rebuild the scene; where the canvas size matters, szeneAufbauen() has to follow.
void TForm1::aufteilen() {
    // Null after a start that was aborted at the display check.
    if (!zentral_Pan) return;
    Aufteilungsvorgaben v;
    v.flaeche = zentral_Pan->size();
    v.titelSichtbar = menues().titelleiste;
    v.werkzeugLinks = einst_.WerkzeugPos != 0;
    v.geklappt = werkzeugleisteGeklappt_;
    v.werkzeugInhaltBreite = werkzeugleisteInhalt().width();
    v.werkzeugInhaltHoehe = werkzeugleisteInhalt().height();
    v.rollbalkenBreite = rollbalkenBreite();
    const Fensteraufteilung a = FensterAufteilen(v);
    TitelPan->setGeometry(a.titelleiste);
    TitelPan->setVisible(v.titelSichtbar);
    // The strip is handed on: the title buttons take their part and return the rest, the
    // additional buttons do the same, and the label gets what remains.
    QRect titel = titelknoepfe_ ? titelknoepfe_->anordnen(a.titelPanel) : a.titelPanel;
    if (zusatz_) titel = zusatz_->anordnen(titel);
    DokTitelLab->setGeometry(titel);
    LogoImg->setGeometry(a.logo);
    // The panel's edge line faces the canvas on either side.
    if (WerkzeugPan->property("links").toBool() != v.werkzeugLinks) {
        // Qt does not evaluate style rules again when a property changes, so the widget is
        // unpolished and polished. This is done on a real change of side, not at each layout.
        WerkzeugPan->setProperty("links", v.werkzeugLinks);
        WerkzeugPan->style()->unpolish(WerkzeugPan);
        WerkzeugPan->style()->polish(WerkzeugPan);
    }
    WerkzeugScroll->setGeometry(a.werkzeugleiste);
    // The layout has already decided whether the bar is needed and reckoned with its width. Qt's
    // automatic policy could decide differently and shift the contents.
    WerkzeugScroll->setVerticalScrollBarPolicy(a.werkzeugleisteRollt ? Qt::ScrollBarAlwaysOn
                                                                     : Qt::ScrollBarAlwaysOff);
    WerkzeugScroll->setVisible(a.werkzeugleisteSichtbar);
    LernKartPan->setGeometry(a.lernKartPan);
    LernKartPicImg->setGeometry(a.lernKartPicImg);
    // Given in the coordinates of its parent LernKartPan, hence the origin at 0, 0.
    StartInfoPan->setGeometry(QRect(QPoint(0, 0), a.lernKartPan.size()));
    KlappPan->setGeometry(a.klappKnopf);
    KlappPan->setText(a.klappPfeil);
    KlappPan->setToolTip(a.klappHinweis);
    if (Werkzeugleisteklappen1) Werkzeugleisteklappen1->setText(a.klappMenueText);
    // Raised so that the canvas and the tool bar, its siblings, cannot cover it.
    KlappPan->raise();
    bildAnzeigen();
}

// Copies the canvas size into the scene before building. An empty canvas builds nothing. The view
// controls are renewed last, since they show values of the finished scene.
void TForm1::szeneAufbauen() {
    szene_.Leinwand = LernKartPicImg->size();
    if (szene_.Leinwand.isEmpty()) return;
    aufbau_->SzeneAufbauen();
    steuerung_->zustandZeigen();
}

// Applies the numbering mode that the scene already holds once more, without changing it.
void TForm1::nummerierungAnwenden() {
    aufbau_->NummerModusSetzen(szene_.NummerModus, false);
}

// The way by which scene building and board strokes reach the screen; the changed rectangle is
// passed on with the notice.
void TForm1::anzeigeGeaendert(const QRect& geaendert) {
    LernKartPicImg->anzeigeGeaendert(geaendert);
    if (menues().leinwandbild) LernKartPicImg->show();
}

void TForm1::bildAnzeigen() {
    // Once the scene has a picture, a repaint is enough, because the canvas reads that picture
    // itself.
    if (!szene_.Anzeigebild.isNull()) {
        LernKartPicImg->update();
        if (menues().leinwandbild) LernKartPicImg->show();
        return;
    }
    // Until the scene is built, the canvas shows the page's picture as it is, fitted.
    const QImage& bild = dok_.Basisbild.isNull() ? startbild_ : dok_.Basisbild;
    const QSize platz = LernKartPicImg->size();
    if (bild.isNull() || platz.isEmpty()) return;
    // Fits the picture without distortion: 1600 by 900 on a canvas of 800 by 600 becomes 800 by
    // 450.
    LernKartPicImg->ersatzbildSetzen(
        bild.scaled(platz, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// One calculation gives window title, label and hint, so the three cannot drift apart.
// titelVerborgen_ is switched by a click on the label.
void TForm1::titelleisteAktualisieren() {
    const Titeltexte t = TitelBerechnen(dok_, titelVerborgen_);
    setWindowTitle(t.fenster);
    DokTitelLab->setText(t.label);
    DokTitelLab->setToolTip(t.hinweis);
}

void TForm1::startInfoAktualisieren() {
    StartInfoPan->zustandZeigen(dok_.offen());
    KlappPan->raise();
}

bool TForm1::dokumentLesen(const QString& pfad) {
    return themen_->DokumentOeffnen(pfad);
}

// Only watches: each event still goes on to the base class.
bool TForm1::eventFilter(QObject* objekt, QEvent* e) {
    if (objekt == zentral_Pan && e->type() == QEvent::Resize) {
        // In the learning view a new size needs a newly built scene. In other views the layout
        // alone is renewed and the scene stays as it is.
        if (menues().lernansicht)
            lernansichtZeigen();
        else
            aufteilen();
    } else if (objekt == DokTitelLab && e->type() == QEvent::MouseButtonPress)
        DokTitelLabClick();
    else if (objekt == LernKartPicImg && e->type() == QEvent::Paint && ersteAktivierungErledigt_ &&
             !gezeichnetGemeldet_) {
        // Set at once, because further paints can arrive before the queued call runs and would
        // plan it again.
        gezeichnetGemeldet_ = true;
        // Queued, so that the paint this event starts has finished.
        QTimer::singleShot(0, this, &TForm1::erstmalsGezeichnet);
    }
    return QMainWindow::eventFilter(objekt, e);
}

// HauptfensterTaste() decides from document, view mode and key; this method carries the decision
// out. Keys with a command end here, the others go on to the base class.
void TForm1::keyPressEvent(QKeyEvent* e) {
    const Tastenbefehl befehl = HauptfensterTaste(dok_, ansicht_.modus(), e->key(), e->modifiers());
    switch (befehl.art) {
    case Tastenbefehl::Art::Frage:
        // The new question number takes effect when the objects are drawn, hence the redraw
        // straight after it.
        dok_.AktFrageNummer = befehl.frage;
        aufbau_->ObjekteNeuZeichnen();
        return;
    case Tastenbefehl::Art::ZoomRein:
        steuerung_->ZoomRein();
        return;
    case Tastenbefehl::Art::ZoomRaus:
        steuerung_->ZoomRaus();
        return;
    case Tastenbefehl::Art::VorigesDokument:
        themen_->VorherigesDokument();
        return;
    case Tastenbefehl::Art::NaechstesDokument:
        themen_->NaechstesDokument();
        return;
    case Tastenbefehl::Art::Grundstellung:
        // Leaves the maximised or minimised state before a size is set. setGeometry() places the
        // area inside the frame, move() the frame itself, so the second call brings a title bar
        // pushed off the top back onto the screen.
        showNormal();
        setGeometry(QRect(QPoint(0, 0), kGrundgroesse));
        move(0, 0);
        return;
    case Tastenbefehl::Art::Keiner:
        break;
    }
    QMainWindow::keyPressEvent(e);
}

// ProgrammBeenden() gets this window for the steps it needs. If it says no, the event is ignored
// and the window stays open.
void TForm1::closeEvent(QCloseEvent* e) {
    if (ProgrammBeenden(dok_, umgebung_.ui, *this))
        e->accept();
    else
        e->ignore();
}

void TForm1::Oeffnen1Click() {
    themen_->Oeffnen();
}

// Goes through closeEvent(), so the menu entry and the window's own close button ask the same
// questions.
void TForm1::Beenden1Click() {
    close();
}

TDateiordnerForm& TForm1::dateiordnerForm() {
    if (!dateiordnerForm_)
        dateiordnerForm_ = std::make_unique<TDateiordnerForm>(umgebung_.ui, this);
    return *dateiordnerForm_;
}

TSchriftartForm& TForm1::schriftartForm() {
    if (!schriftartForm_) schriftartForm_ = std::make_unique<TSchriftartForm>(dok_, this);
    return *schriftartForm_;
}

// Cancelling changes nothing. After acceptance the start folder for protocols follows the new
// settings at once.
void TForm1::Dateiordner1Click() {
    TDateiordnerForm& f = dateiordnerForm();
    f.setOrdner(OrdnerDerEinstellungen(einst_));
    if (f.exec() != QDialog::Accepted) return;
    OrdnerUebernehmen(einst_, f.ordner());
    protokollStartordner_ = einst_.ProtOrdner;
}

// The scene is rebuilt in the learning view only; elsewhere the chosen font waits for the next
// build.
void TForm1::Schriftart1Click() {
    if (schriftartForm().exec() == QDialog::Accepted && menues().lernansicht) szeneAufbauen();
}

void TForm1::Inhalt1Click() {
    // Nothing is put between folder and file name, so the help folder has to end with a separator.
    const QString ziel =
        QStringLiteral("file://") + umgebung_.ordner.hilfe + QStringLiteral("index.html");
    MitSystemOeffnen(ziel, umgebung_.ui);
}

void TForm1::Info1Click() {
    if (!infoForm_)
        infoForm_ = std::make_unique<TInfoForm>(kProgrammTitel, umgebung_.version, this);
    infoForm_->exec();
}

// Full screen is a maximised window without a frame here, so the frameless flag tells whether it
// is on, not Qt's window state.
void TForm1::Vollbild1Click() {
    // F11 leaves full screen again.
    if (windowFlags() & Qt::FramelessWindowHint) {
        Fenster1Click();
        return;
    }
    maximiert(true);
}

void TForm1::Fenster1Click() {
    maximiert(false);
}

void TForm1::maximiert(bool ohneRahmen) {
    // Changing a window flag hides the window in Qt. It must be shown again afterwards, then
    // raised and activated to come back to the front.
    setWindowFlag(Qt::FramelessWindowHint, ohneRahmen);
    showMaximized();
    raise();
    activateWindow();
    aufteilen();
}

void TForm1::Minimieren1Click() {
    showMinimized();
}

// Outside the learning view just the setting and the check mark change; the tool bar moves at the
// next layout.
void TForm1::WerkzeugleisteSeite(int werkzeugPos) {
    einst_.WerkzeugPos = werkzeugPos;
    (werkzeugPos == 0 ? WerkzeugleisteRechts1 : WerkzeugleisteLinks1)->setChecked(true);
    if (menues().lernansicht) lernansichtZeigen();
}

// The collapsed state is a member of the window and not a value in einst_, unlike the side.
void TForm1::Werkzeugleisteklappen1Click() {
    werkzeugleisteGeklappt_ = !werkzeugleisteGeklappt_;
    if (menues().lernansicht) lernansichtZeigen();
}

void TForm1::DokTitelLabClick() {
    titelVerborgen_ = !titelVerborgen_;
    titelleisteAktualisieren();
}

void TForm1::ZeigerwerkzeugWaehlen() {
    leinwand_->steuerung().ZeigerwerkzeugWaehlen();
}

// Drops the board's drawing before the scene takes over zoom and numbers of the newly read
// document, so that old strokes do not appear on it.
void TForm1::ZoomUndNummernNachLesen() {
    // The board of the document that was open stays with it.
    if (tafel_) tafel_->strich().AnschriebVerwerfen();
    aufbau_->NachLesenZoomUndNummern();
}

// The size must be set first, since the objects are arranged for the canvas as it is now.
void TForm1::GenerierteObjekteAnordnen() {
    szene_.Leinwand = LernKartPicImg->size();
    aufbau_->NachLesenAnordnen();
}

void TForm1::AlsAktuellZeigen() {
    startInfoAktualisieren();
    titelleisteAktualisieren();
    lernansichtZeigen();
}

void TForm1::ZeigerpositionenLoeschen() {
    leinwand_->steuerung().NachDokumentOeffnen();
    leinwand_->DokumentGewechselt();
}

// Besides the margins this clears the change mark. Otherwise preparing the page could lead to a
// save prompt for a document nobody has edited.
void TForm1::startseitenRaender() {
    dok_.Header.RandErw = RaenderBerechnen(dok_.Header, startbild_.width(), startbild_.height());
    dok_.Header.Geaendert = false;
}

// Brings back the start page. The base picture and the margins are replaced before the scene is
// built, because the build works on dok_; the board's drawing is dropped before that too.
void TForm1::DokumentGeschlossen() {
    leinwand_->DokumentGewechselt();
    if (tafel_) tafel_->strich().AnschriebVerwerfen();
    dok_.Basisbild = startbild_;
    startseitenRaender();
    titelleisteAktualisieren();
    startInfoAktualisieren();
    szeneAufbauen();
}

bool TForm1::laufendeUebungAbbrechen() {
    return uebung_->lauf().abbruchVorDokumentwechsel();
}

// Creates the exercise wiring first, then results, series and network, which take references to
// it. The callbacks look up members when they are called, not now.
void TForm1::uebungErzeugen() {
    UebungsfensterDienste d;
    d.lernansichtZeigen = [this] { lernansichtZeigen(); };
    d.aufteilen = [this] {
        aufteilen();
        menuesNachAnsicht();
    };
    d.punktAktivieren = [this](int i) { leinwand_->punktAktivieren(i); };
    d.ordnerDialog = [this] { Dateiordner1Click(); };
    uebung_ = std::make_unique<Uebungsverdrahtung>(
        Uebungsfenster{this, LernKartPan, LernKartPicImg, WerkzeugPan, KlappPan}, dok_, ansicht_,
        *aufbau_, einst_, umgebung_.ordner, umgebung_.ui, std::move(d));
    connect(uebungsOptionen_, &UebungsOptionenMenue::statusGeschaltet, uebung_.get(),
            &Uebungsverdrahtung::statusSichtbarkeit);
    ergebnisse_ = new Ergebnisse(dok_, einst_, umgebung_.ui, *druckplatz_, this);
    uebung_->endfensterSetzen(ergebnisse_);
    // Both the run's assembly and the menus are needed here. The options menu is found by its
    // object name.
    ergebnisse_->einhaengen(uebung_->aufbau(), uebung_->menue(),
                            menuBar()->findChild<QMenu*>(QStringLiteral("Optionen1")));
    SerienfensterDienste serie;
    serie.dokumentLaden = [this](const QString& pfad, qint64 offset) {
        // Offset 0 means a document file, which takes the normal way through topic navigation.
        // Another offset is a place inside a package and is read directly, past the navigation.
        if (offset == 0) return dokumentLesen(pfad);
        // A document inside a series package has no file of its own to be saved to.
        const bool gelesen = DokumentLesen(dok_, pfad, true, offset, umgebung_.ui, *this);
        if (gelesen) dok_.Header.Dateiname.clear();
        return gelesen;
    };
    serie.dokumentenOrdner = [this] { return themen_->listenordner(); };
    serie.startseiteZeigen = [this] { themen_->Schliessen(); };
    serien_ = std::make_unique<Serienverdrahtung>(*uebung_, *ergebnisse_, einst_, umgebung_.ui,
                                                  std::move(serie), this);
    connect(uebungsOptionen_, &UebungsOptionenMenue::statusGeschaltet, serien_.get(),
            &Serienverdrahtung::statusSichtbarkeit);
    NetzDienste netz;
    netz.wechselErlaubt = [this] { return themen_->WechselErlaubt(); };
    netz.bestenlisteZeigen = [this] { ergebnisse_->BestenlistezurNetzwerkuebung1Click(); };
    // The window passes itself as the DokumentDienste, so a document received from the channel
    // goes through the same steps as one opened from a file.
    netz_ = std::make_unique<Netzverdrahtung>(this, dok_, szene_, einst_, umgebung_.ui,
                                              *druckplatz_, *this, *uebung_, std::move(netz));
}

// Separate from uebungErzeugen(), but dependent on it: the puzzle uses the panel, menu and clock
// of uebung_.
void TForm1::schiebepuzzleErzeugen() {
    puzzle_ = std::make_unique<Puzzleverdrahtung>(*uebung_, einst_, umgebung_.ui);
    connect(uebungsOptionen_, &UebungsOptionenMenue::statusGeschaltet, puzzle_.get(),
            &Puzzleverdrahtung::statusSichtbarkeit);
}

// Without a network wiring, as after an aborted start, there is nothing to report. The same holds
// for the clean-up below.
void TForm1::netzAbbruchMelden() {
    if (netz_) netz_->abbruchMelden();
}

void TForm1::netzwerkAufraeumen() {
    if (netz_) netz_->aufraeumen();
}

bool TForm1::dokumentSpeichern() {
    return themen_->Speichern();
}

// Without a board there is nothing to ask, and that counts as consent.
bool TForm1::chronikFragen() {
    return !tafel_ || tafel_->chronik().Beenden();
}

// The start font and the last topic folder are put into the settings before these are written;
// later they would be lost. A failed write is reported, but does not hold up the end.
void TForm1::freigeben() {
    szene_.BilderFreigeben();
    netzwerkAufraeumen();
    StartschriftMerken(dok_, einst_);
    einst_.LetzterThemenordner = themen_->listenordner();
    if (const Schreibergebnis e = EinstellungenSpeichern(einst_, speicher_, umgebung_.geheim);
        e != Schreibergebnis::Geschrieben)
        MeldeSchreibfehler(umgebung_.ui, speicher_.dateipfad(), e);
}

// Prepares the services of the canvas. The zoom keeps going through steuerung_, so canvas and view
// controls share one state. The board is made later, so the callback for the blank sheet tests it
// first.
void TForm1::leinwandErzeugen() {
    LeinwandDienste d;
    d.wechselErlaubt = [this] { return themen_->WechselErlaubt(); };
    d.dokumentOeffnen = [this](const QString& pfad) { dokumentLesen(pfad); };
    d.ordnerOeffnen = [this](const QString& ordner) { themen_->OrdnerOeffnen(ordner); };
    d.aktuellerOrdner = [this] { return aktuellerOrdner_; };
    d.themenordner = [this] { return themenordner_; };
    d.zoomen = [this](bool hinein) { hinein ? steuerung_->ZoomRein() : steuerung_->ZoomRaus(); };
    d.programmordner = umgebung_.ordner.programm;
    d.weissesBlatt = [this] {
        if (tafel_) tafel_->blatt().WeissesBlatt();
    };
    leinwand_ = std::make_unique<Leinwandbedienung>(
        LeinwandFenster{this, LernKartPicImg, StartInfoPan, WerkzeugPan, menuBar()}, dok_, szene_,
        *aufbau_, umgebung_.ui, *druckplatz_, *zeigerformen_, std::move(d));
}

void TForm1::tafelErzeugen() {
    // A stroke repaints only the rectangle it changed.
    BlattDienste blatt;
    blatt.wechselErlaubt = [this] { return themen_->WechselErlaubt(); };
    blatt.dokumentLeeren = [this] { themen_->DokumentSchliessen(); };
    blatt.startinfoVerbergen = [this] { StartInfoPan->hide(); };
    blatt.bildgroesse = [this] { return LernKartPicImg->size(); };
    blatt.titelZeigen = [this] { titelleisteAktualisieren(); };
    // A blank sheet has to end with the start information hidden, so this comes after title and
    // scene.
    blatt.szeneAufbauen = [this] {
        titelleisteAktualisieren();
        szeneAufbauen();
        StartInfoPan->hide();
    };
    tafel_ = std::make_unique<Tafelverdrahtung>(
        this, LernKartPicImg, WerkzeugPan, *leinwand_, dok_, szene_, *aufbau_, einst_, umgebung_.ui,
        [this](const QRect& geaendert) { anzeigeGeaendert(geaendert); }, std::move(blatt));
    TafelverlassenDienste verlassen;
    // isHidden() asks whether the panel itself was hidden. isVisible() would also be false when
    // just the window around it is not on the screen.
    verlassen.startinfoSichtbar = [this] { return !StartInfoPan->isHidden(); };
    verlassen.schliessen = [this] { return themen_->Schliessen(); };
    verlassen.zuvorGezeigtOeffnen = [this] { themen_->ZuvorGezeigtesDokument(); };
    verlassen.frageZeigen = [this] { aufbau_->ObjekteNeuZeichnen(); };
    tafel_->verlassenEinrichten(dok_, umgebung_.ui, std::move(verlassen));

    TafelspeichernDienste speichern;
    speichern.ordner = [this] { return themen_->listenordner(); };
    speichern.objektZeichnen = [this](int index) { aufbau_->ObjektNeuZeichnen(index); };
    // Saving may change the whole picture, so the full rectangle is reported instead of a part.
    speichern.anzeigeErneuern = [this] {
        anzeigeGeaendert(QRect(QPoint(), szene_.Anzeigebild.size()));
    };
    speichern.themenlisteLesen = [this] { themen_->Lesen(); };
    speichern.grundbild = [this] { return TafelGrundbild(dok_, szene_, tafel_->strich()); };
    TafelanschriebalsKDLspeichern1 =
        new QAction(QStringLiteral("&Tafelanschrieb als KDL speichern..."), this);
    TafelanschriebalsKDLspeichern1->setObjectName(QStringLiteral("TafelanschriebalsKDLspeichern1"));
    if (auto* datei = menuBar()->findChild<QMenu*>(QStringLiteral("Datei1"))) {
        // Places the entry directly below "Speichern unter...": with that at index 3, it goes
        // before index 4. Past the end, value() gives null and Qt appends.
        const QList<QAction*> eintraege = datei->actions();
        datei->insertAction(eintraege.value(eintraege.indexOf(Speichernunter1) + 1),
                            TafelanschriebalsKDLspeichern1);
    }
    // The services are moved into the handler and live as long as the connection; the local
    // variable is gone by then.
    connect(TafelanschriebalsKDLspeichern1, &QAction::triggered, this,
            [this, d = std::move(speichern)] {
                TafelAlsDokumentSpeichern(dok_, szene_, umgebung_.ui, *this, d);
            });
}

void TForm1::druckErzeugen() {
    druck_ = std::make_unique<Druckverdrahtung>(
        this, menuBar()->findChild<QMenu*>(QStringLiteral("Datei1")), Speichernunter1,
        leinwand_->steuerung(), dok_, *druckplatz_, umgebung_.ui);
    // Set afterwards, because the board is created before the printing it refers to.
    tafel_->ansicht().ansichtDrucken = [this] { druck_->Drucken1Click(); };
}

void TForm1::zusatzErzeugen() {
    ZusatzDienste d;
    d.speichernNachfrage = [this] {
        return SpeichernNachfrage(dok_, umgebung_.ui, [this] { return themen_->Speichern(); });
    };
    d.titelAuffrischen = [this] { titelleisteAktualisieren(); };
    d.ansichtKopieren = [this] { tafel_->ansicht().ClipbordBtnClick(); };
    // Read at call time, since the central defaults are not loaded until the first activation.
    d.webadresse = [this] { return zentral_.Webadresse; };
    d.setupOrdner = umgebung_.ordner.setup;
    zusatz_ = std::make_unique<Zusatzverdrahtung>(
        this, TitelPan, menuBar()->findChild<QMenu*>(QStringLiteral("Datei1")),
        Tauschboerse1->menuAction(), menuBar()->findChild<QMenu*>(QStringLiteral("Optionen1")),
        dok_, umgebung_.ui, *druckplatz_, std::move(d));
}

void TForm1::arbeitsblattErzeugen() {
    arbeitsblattForm_ = std::make_unique<TArbeitsblattForm>(dok_, szene_, *aufbau_, *druckplatz_,
                                                            umgebung_.ui, this);
    arbeitsblattForm_->handZeiger = zeigerformen_->zeiger(Zeigerform::Hand);
    Arbeitsblatterstellen1 = new QAction(QStringLiteral("&Arbeitsblatt erstellen..."), this);
    Arbeitsblatterstellen1->setObjectName(QStringLiteral("Arbeitsblatterstellen1"));
    Arbeitsblatterstellen1->setToolTip(QStringLiteral("Arbeitsblatt erstellen"));
    if (auto* datei = menuBar()->findChild<QMenu*>(QStringLiteral("Datei1"))) {
        // A group of its own after the printing entries.
        QAction* nach = druck_ ? druck_->Druckereinrichtung1 : nullptr;
        // Skips the one entry after the printer setup: with that at index 7, the worksheet goes
        // before index 9 and its separator follows it. Past the end both are appended.
        const QList<QAction*> eintraege = datei->actions();
        QAction* vor = eintraege.value(eintraege.indexOf(nach) + 2);
        datei->insertAction(vor, Arbeitsblatterstellen1);
        datei->insertSeparator(vor);
    }
    connect(Arbeitsblatterstellen1, &QAction::triggered, this,
            &TForm1::Arbeitsblatterstellen1Click);
    // In the board's button grid; the tool bar is hidden outside the learning view.
    ABBtn = ArbeitsblattKnopfErzeugen(WerkzeugPan);
    tafel_->leiste().knoepfeAnfuegen({ABBtn});
    // The button is not switched off together with the action, so a click asks the action whether
    // worksheets are allowed now.
    connect(ABBtn, &QToolButton::clicked, this, [this] {
        if (Arbeitsblatterstellen1->isEnabled()) Arbeitsblatterstellen1Click();
    });
}

void TForm1::Arbeitsblatterstellen1Click() {
    if (!Arbeitsblatterstellen1->isEnabled()) return;
    // Renewed at each opening, because the form is kept and the address comes from the central
    // defaults.
    arbeitsblattForm_->sitzung().webadresse = FusszeilenAdresse(zentral_.Webadresse);
    arbeitsblattForm_->Zeigen();
    if (dok_.Header.DokTyp == dok::Kreuzverbindung) {
        // The sheet shuffled the right column; the learning view gets its rows back.
        StelleKreuzverbindungHer(dok_);
        // If the abort action exists, triggering it brings the learning view back by the usual
        // way. Otherwise the scene is rebuilt here, so that the restored rows become visible.
        if (auto* abbrechen = findChild<QAction*>(QStringLiteral("Lernkarte1")))
            abbrechen->trigger();
        else
            szeneAufbauen();
    }
}

void TForm1::ArbeitsblattAnwenden(const QString& einstellungen) {
    if (arbeitsblattForm_) arbeitsblattForm_->ArbeitsblattAnwenden(einstellungen);
}

void TForm1::AufgabeAnwenden(const QString& aufgabe) {
    if (arbeitsblattForm_) arbeitsblattForm_->AufgabeAnwenden(aufgabe);
}

// Without the form the text passed in is returned unchanged, so existing settings are not lost.
QString TForm1::ArbeitsblattEinstellungen(const QString& bisher) {
    if (!arbeitsblattForm_) return bisher;
    return kreidolin::ArbeitsblattText(arbeitsblattForm_->sitzung().einstellungen);
}

int TForm1::werkzeug() const {
    return leinwand_->steuerung().werkzeug();
}

// Topic navigation.

void TForm1::themenErzeugen() {
    // The steps that topic navigation needs from the window. They are set up before the menu and
    // the title buttons exist, which is why the refresh tests both pointers.
    ThemenDienste schritte;
    schritte.laufendeUebungAbbrechen = [this] { return laufendeUebungAbbrechen(); };
    // Passes on the flag for topic selection, the same one that enables the topics menu.
    schritte.lernansicht = [this] { return menues().themenauswahl; };
    schritte.titelleisteAktualisieren = [this] { titelleisteAktualisieren(); };
    schritte.menueAuffrischen = [this] {
        if (themenMenue_) themenMenue_->Auffrischen();
        if (titelknoepfe_) titelknoepfe_->auffrischen();
    };
    schritte.menueWiederOeffnen = [this] { themenMenue_->WiederOeffnen(menuBar()); };
    schritte.seitenraenderBerechnen = [this] { startseitenRaender(); };
    themen_ = std::make_unique<Themennavigation>(
        dok_, umgebung_.ui, *this, Themenordner{themenordner_, aktuellerOrdner_, startdokument_},
        startbild_, std::move(schritte));
    themenMenue_ = new ThemenMenue(*themen_, umgebung_.ui, *druckplatz_, this);
    const QList<QAction*> menues = menuBar()->actions();
    // Index 1 is the second menu at this time, so the topics go between "Datei" and "Anzeige". If
    // there were no second menu, value() would give null and the menu would be appended.
    menuBar()->insertMenu(menues.value(1), themenMenue_->menue());
    titelknoepfe_ = new Titelknoepfe(*themen_, TitelPan);

    Schliessen1 = new QAction(QStringLiteral("Sch&ließen"), this);
    Schliessen1->setObjectName(QStringLiteral("Schliessen1"));
    if (auto* datei = menuBar()->findChild<QMenu*>(QStringLiteral("Datei1")))
        datei->insertAction(Speichern1, Schliessen1);
    connect(Schliessen1, &QAction::triggered, this, &TForm1::Schliessen1Click);
    // Completes the entries that menueErzeugen() left without handlers, now that themen_ exists to
    // carry them out.
    Speichern1->setShortcut(QKeySequence::Save);
    connect(Speichern1, &QAction::triggered, this, &TForm1::Speichern1Click);
    connect(Speichernunter1, &QAction::triggered, this, &TForm1::Speichernunter1Click);
}

void TForm1::themenlisteLesen() {
    themen_->Lesen();
}

void TForm1::Schliessen1Click() {
    themen_->Schliessen();
}

void TForm1::Speichern1Click() {
    themen_->Speichern();
}

void TForm1::Speichernunter1Click() {
    themen_->SpeichernUnter();
}

} // namespace kreidolin
