/*
 * Hosts exercise runs in the main window and passes control both ways. Button clicks, menu entries
 * and clock ticks go to the engine `lauf_`, which answers through the `Uebungswirt` methods that
 * switch views, run the clock and repaint. A repaint updates the scene first and then the panel
 * that lies over the canvas. Showing the exercise view locks the other tool bar controls, and
 * returning to the learning view releases them.
 */
#include "app/ui/Uebungsverdrahtung.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "canvas/Trefferpruefung.h"
#include "core/einstellungen/Einstellungen.h"
#include "core/modell/Dokument.h"
#include "core/modell/ObjektTypen.h"
#include "exercise/Statuspanels.h"
#include "exercise/Uebungsaufbau.h"
#include "exercise/Uebungslauf.h"
#include "exercise/ui/Uebstatuspanel.h"
#include "exercise/ui/UebungsStartFenster.h"
#include "exercise/ui/Uebungsflaechenpanel.h"
#include "view/szene/Szene.h"
#include "view/szene/Szenenaufbau.h"

namespace kreidolin {

// The order is fixed: the engine's setup takes the start window and this object as host, and the
// panel takes the engine. While the setup runs, the panel, clock and buttons are still null, so it
// must not call host methods that use them. `lauf_` is borrowed from `aufbau_`, not owned.
Uebungsverdrahtung::Uebungsverdrahtung(Uebungsfenster fenster, Dokument& dok,
                                       Ansichtsmodus& ansicht, Szenenaufbau& aufbau,
                                       Einstellungen& einst, const Arbeitsordner& ordner,
                                       UiPort& ui, UebungsfensterDienste dienste, QObject* parent)
    : QObject(parent), fenster_(fenster), dok_(dok), szene_(ansicht.szene()), szenenaufbau_(aufbau),
      einst_(einst), dienste_(std::move(dienste)) {
    start_ = std::make_unique<UebungsStartFenster>(einst_, fenster_.hauptfenster);
    aufbau_ = std::make_unique<Uebungsaufbau>(
        dok_, ansicht, einst_, Uebungsordner{ordner.programm, ordner.sound}, ui, *start_, *this);
    lauf_ = &aufbau_->lauf();

    panel_ = new Uebungsflaechenpanel(*lauf_, dok_, szene_, fenster_.bildPanel);
    panel_->hide();
    lauf_->panelSetzen(panel_);
    // A negative index means that nothing was hit. A hit counts as active if the object is of an
    // exercise point type and takes part in the exercise.
    panel_->istAktiverPunkt = [this](QPointF p) {
        const int i = Trefferpruefung(dok_, p, lauf_->ansichtModus(), szene_.Ebenen);
        if (i < 0) return false;
        const ObjDataTyp& o = dok_.Objekte[std::size_t(i)];
        return istUebungsPunktTyp(o.Typ) && o.PunktInUebung == 1;
    };
    // Repeats the hit test and passes on the object's index, without the type check of
    // `istAktiverPunkt`.
    connect(panel_, &Uebungsflaechenpanel::punktAktivieren, this, [this](QPointF p) {
        const int i = Trefferpruefung(dok_, p, lauf_->ansichtModus(), szene_.Ebenen);
        if (i >= 0 && dienste_.punktAktivieren) dienste_.punktAktivieren(i);
    });

    ZeitTimer = new QTimer(this);
    ZeitTimer->setObjectName(QStringLiteral("ZeitTimer"));
    // In milliseconds, so about ten ticks a second once `uhrLaufen` starts the clock.
    ZeitTimer->setInterval(100);
    connect(ZeitTimer, &QTimer::timeout, this, [this] { lauf_->ZeitTimerTick(); });

    knoepfeErzeugen();
    menueErzeugen();
    // Installed last, because `eventFilter` uses the panel and the engine.
    fenster_.bildPanel->installEventFilter(this);
}

Uebungsverdrahtung::~Uebungsverdrahtung() {
    // The status panel is a child of the tool bar and can outlive this object. The engine still
    // exists here, as members are destroyed after this body.
    if (status_) lauf_->beobachterAbmelden(status_);
}

Uebungslauf& Uebungsverdrahtung::lauf() {
    return *lauf_;
}

// `setChecked` does not emit `clicked`, so setting the button from the engine does not start or
// stop a run.
void Uebungsverdrahtung::uebungenKnopfSetzen(bool gedrueckt) {
    UebungenBtn->setChecked(gedrueckt);
}

void Uebungsverdrahtung::uhrLaufen(bool an) {
    // Starting a clock that already runs begins its interval anew.
    if (an)
        ZeitTimer->start();
    else
        ZeitTimer->stop();
}

void Uebungsverdrahtung::objektNeuZeichnen(int objekt) {
    szenenaufbau_.ObjektNeuZeichnen(objekt);
    // Guards the lookup of the outline; with an index out of range the panel is left as it is.
    if (objekt >= 0 && std::size_t(objekt) < dok_.Objekte.size())
        panel_->bildAktualisiert(dok_.Objekte[std::size_t(objekt)].Umriss);
}

void Uebungsverdrahtung::objekteNeuZeichnen() {
    szenenaufbau_.ObjekteNeuZeichnen();
    panel_->bildAktualisiert();
}

void Uebungsverdrahtung::frageWechselZeichnen(int alteFrage) {
    const QRect r = szenenaufbau_.FrageWechselZeichnen(alteFrage);
    const QSizeF s = szene_.Szenenbild.size();
    // Turns pixels of the scene image into fractions of its size, given as left, top, right,
    // bottom. `QRect::right()` is the last pixel inside, hence the + 1: in an 800 x 600 image, a
    // 400 x 300 area at (200, 150) has right 599 and bottom 449 and gives 0.25, 0.25, 0.75, 0.75.
    // An empty image is skipped, as it would divide by zero.
    if (!r.isEmpty() && !s.isEmpty())
        panel_->bildAktualisiert({r.left() / s.width(), r.top() / s.height(),
                                  (r.right() + 1) / s.width(), (r.bottom() + 1) / s.height()});
}

void Uebungsverdrahtung::ordnerDialog() {
    if (dienste_.ordnerDialog) dienste_.ordnerDialog();
}

void Uebungsverdrahtung::knoepfeErzeugen() {
    QWidget* leiste = fenster_.werkzeugleiste;
    auto* spalte = qobject_cast<QVBoxLayout*>(leiste->layout());
    if (!spalte) spalte = new QVBoxLayout(leiste);
    auto knopf = [leiste](const char* name, const QString& text, const QString& hinweis) {
        auto* k = new QPushButton(text, leiste);
        k->setObjectName(QString::fromLatin1(name));
        k->setToolTip(hinweis);
        // Clicking a button leaves the keyboard focus where it was.
        k->setFocusPolicy(Qt::NoFocus);
        k->setMinimumHeight(30);
        k->setStyleSheet(
            QStringLiteral("QPushButton { font-weight: bold; font-size: 11px; } "
                           "QPushButton:checked { background: #466FBB; "
                           "color: white; border: 1px solid #2F4F87; border-radius: 3px; }"));
        return k;
    };
    UebungenBtn =
        knopf("UebungenBtn", QStringLiteral("Übung"), QStringLiteral("Individual-Übung starten"));
    UebungenBtn->setCheckable(true);
    LernKartBtn = knopf("LernKartBtn", QStringLiteral("Lernansicht"),
                        QStringLiteral("Zurück zur Lernansicht"));
    status_ = new Uebstatuspanel(leiste);
    status_->hide();
    lauf_->beobachterAnmelden(status_);
    // Below what the tool bar holds, above its closing stretch.
    int pos = spalte->count();
    // With five items, the last a stretch, `pos` goes from 5 to 4; the three widgets take places 4
    // to 6 and the stretch moves to 7.
    if (pos > 0 && spalte->itemAt(pos - 1)->spacerItem()) --pos;
    spalte->insertWidget(pos, UebungenBtn);
    spalte->insertWidget(pos + 1, LernKartBtn);
    spalte->insertWidget(pos + 2, status_);
    // Clicked, so that the engine checks and unchecks the button itself.
    connect(UebungenBtn, &QPushButton::clicked, this, [this] {
        // Qt has already toggled the button when `clicked` arrives. This puts it back to the true
        // state of the run, so it stays right if the engine changes nothing.
        UebungenBtn->setChecked(lauf_->ansicht().ist(ansicht::UebungLaeuft));
        lauf_->UebungStart1Click();
    });
    connect(LernKartBtn, &QPushButton::clicked, this, [this] { lauf_->Lernkarte1Click(); });
}

void Uebungsverdrahtung::menueErzeugen() {
    QMenuBar* leiste = fenster_.hauptfenster->menuBar();
    menue_ = new QMenu(QStringLiteral("&Übung"), leiste);
    menue_->setObjectName(QStringLiteral("Uebung1"));
    QAction* vor = nullptr;
    // The options menu must already be in the menu bar to be found; otherwise `vor` stays null and
    // `insertMenu` appends at the end.
    for (QAction* a : leiste->actions())
        if (a->menu() && a->menu()->objectName() == QLatin1String("Optionen1")) vor = a;
    leiste->insertMenu(vor, menue_);
    UebungStart1 = menue_->addAction(QStringLiteral("Individual-&Übung"));
    UebungStart1->setObjectName(QStringLiteral("UebungStart1"));
    UebOpt1 = menue_->addAction(QStringLiteral("Übungs&einstellungen..."));
    UebOpt1->setObjectName(QStringLiteral("UebOpt1"));
    menue_->addSeparator();
    Lernkarte1 = menue_->addAction(QStringLiteral("Übung &abbrechen"));
    Lernkarte1->setObjectName(QStringLiteral("Lernkarte1"));
    connect(UebungStart1, &QAction::triggered, this, [this] { lauf_->UebungStart1Click(); });
    connect(UebOpt1, &QAction::triggered, this, [this] { lauf_->UebOpt1Click(); });
    connect(Lernkarte1, &QAction::triggered, this, [this] { lauf_->Lernkarte1Click(); });
}

void Uebungsverdrahtung::panelPlatzieren() {
    const QSize flaeche = fenster_.bildPanel->size();
    // Leaves a margin of 9 on the left and 8 on the other sides: an area of 800 x 600 gives a
    // panel of 783 x 584 at (9, 8). Below 50 the size is held, even if the panel then sticks out.
    panel_->setGeometry(9, 8, std::max(50, flaeche.width() - 17),
                        std::max(50, flaeche.height() - 16));
}

// The learning view's controls in the tool bar and the view menu (zoom, layers, numbering, covers,
// pointer tools) would change what the run judges against; they rest while it runs.
void Uebungsverdrahtung::leistenknoepfeSperren(bool sperren) {
    // Releases just what locking recorded, so controls that were disabled before the run stay
    // disabled. The `QPointer` entries turn null if a control was deleted meanwhile.
    if (!sperren) {
        for (const QPointer<QWidget>& w : gesperrt_)
            if (w) w->setEnabled(true);
        for (const QPointer<QAction>& a : gesperrteEintraege_)
            if (a) a->setEnabled(true);
        gesperrt_.clear();
        gesperrteEintraege_.clear();
        return;
    }
    if (auto* anzeige =
            fenster_.hauptfenster->menuBar()->findChild<QMenu*>(QStringLiteral("Anzeige1")))
        for (QAction* a : anzeige->actions()) {
            // A submenu is known by the name of its menu, a plain entry by its own. Entries
            // already disabled are passed over, which also keeps a second lock from recording them
            // twice.
            const QString name = a->menu() ? a->menu()->objectName() : a->objectName();
            if (name == QLatin1String("Vollbild1") || name == QLatin1String("Fenster1") ||
                name == QLatin1String("Minimieren1") || a->isSeparator() || !a->isEnabled())
                continue;
            a->setEnabled(false);
            gesperrteEintraege_.emplace_back(a);
        }
    // Direct children are enough, since disabling a widget disables what it contains.
    const auto kinder =
        fenster_.werkzeugleiste->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* w : kinder) {
        // The run's own buttons and every status panel (exercise, puzzle, series) stay alive.
        if (w == UebungenBtn || w == LernKartBtn || !w->isEnabled() ||
            w->objectName().endsWith(QLatin1String("StatusPan")))
            continue;
        w->setEnabled(false);
        gesperrt_.emplace_back(w);
    }
}

// `aufteilen` comes before `panelPlatzieren`, which reads the size of the picture area. The panel
// is raised to lie above its siblings there.
void Uebungsverdrahtung::uebungsansichtZeigen() {
    if (dienste_.aufteilen) dienste_.aufteilen();
    leistenknoepfeSperren(true);
    fenster_.klappKnopf->hide();
    fenster_.leinwandbild->hide();
    panelPlatzieren();
    panel_->show();
    panel_->raise();
    LernKartBtn->setText(QStringLiteral("Übung abbrechen"));
    statusSichtbarkeit();
}

// Undoes `uebungsansichtZeigen`. The clock stops first, so no tick reaches the engine during the
// change, and the main window's service is called last, when the controls are back.
void Uebungsverdrahtung::lernansichtZeigen() {
    ZeitTimer->stop();
    panel_->hide();
    status_->hide();
    UebungenBtn->setChecked(false);
    LernKartBtn->setText(QStringLiteral("Lernansicht"));
    leistenknoepfeSperren(false);
    fenster_.klappKnopf->show();
    fenster_.leinwandbild->show();
    if (dienste_.lernansichtZeigen) dienste_.lernansichtZeigen();
}

void Uebungsverdrahtung::statusSichtbarkeit() {
    status_->setVisible(
        StatuspanelsIn(lauf_->ansichtModus(), einst_.OptUebStatusInfo, false).uebung);
}

void Uebungsverdrahtung::szeneNeuZeichnen() {
    // Width comes from the run's data and height from the panel, so both must be up to date before
    // this call. The lower limit of 1 keeps the canvas from being empty.
    szene_.Leinwand = QSize(std::max(1, lauf_->daten().BildBreite), std::max(1, panel_->height()));
    szene_.ZoomStufe = 0;
    szenenaufbau_.SzeneAufbauen();
    panel_->bildAktualisiert();
}

bool Uebungsverdrahtung::eventFilter(QObject* objekt, QEvent* e) {
    // The sliding puzzle lays out its own tiles on the panel.
    if (objekt == fenster_.bildPanel && e->type() == QEvent::Resize &&
        lauf_->ansicht().ist(ansicht::Schiebepuzzle))
        panelPlatzieren();
    if (objekt == fenster_.bildPanel && e->type() == QEvent::Resize &&
        lauf_->ansicht().ist(ansicht::UebungLaeuft)) {
        // Each step needs the one before: the panel gets its new size, the run adjusts its picture
        // width, the scene is rebuilt from both, and then the run is told of the new layout.
        panelPlatzieren();
        lauf_->bildBreiteAnpassen();
        szeneNeuZeichnen();
        lauf_->panelNeuAngeordnet();
    }
    // Returns false, so the picture area still handles the event itself.
    return QObject::eventFilter(objekt, e);
}

} // namespace kreidolin
