/*
 * Builds the learning view's tool bar controls and the matching menu entries and passes their
 * clicks on to the scene. The scene holds the state: a command changes it through aufbau_, zoom
 * and numbering then set their marks anew from szene_, and geaendert tells the listeners. Layers
 * take another path, with the check box in the middle: the menu entry toggles the box, and the
 * box's signal changes the scene and marks the entry. Setting marks in code starts no command,
 * because buttons and entries listen to clicked and triggered, which setChecked does not emit, and
 * the check boxes are blocked meanwhile.
 */
#include "view/ui/LernansichtSteuerung.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "view/szene/Zoom.h"

namespace kreidolin {

namespace {

// Zoom level behind each button and menu entry: index 1 is level 2, labelled 150. The captions in
// the constructor must keep this order.
constexpr std::array<int, 3> kZoomKnopfStufen{0, 2, 4};

QPushButton* knopf(QWidget* eltern, const QString& name, const QString& text,
                   const QString& hinweis, bool umschaltbar) {
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(name);
    k->setToolTip(hinweis);
    k->setCheckable(umschaltbar);
    // A click leaves the keyboard focus where it was.
    k->setFocusPolicy(Qt::NoFocus);
    k->setMinimumHeight(26);
    // The style's least width of a push button is far wider than these short captions; the
    // caption itself with a little room is what the tool bar has to give.
    k->setMinimumWidth(k->fontMetrics().horizontalAdvance(text) + 10);
    // The checked level and mode must stand out on every style.
    k->setStyleSheet(QStringLiteral(
        "QPushButton:checked { background: #466FBB; color: white; border: 1px solid #2F4F87; "
        "border-radius: 3px; }"));
    return k;
}

QLabel* ueberschrift(QWidget* eltern, const QString& text) {
    auto* l = new QLabel(text, eltern);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

LernansichtSteuerung::LernansichtSteuerung(Szene& szene, Szenenaufbau& aufbau, QWidget* leiste,
                                           QMenu* menue, QObject* parent)
    : QObject(parent), szene_(szene), aufbau_(aufbau) {
    // A column layout already on the tool bar is reused, and its items move down below the new
    // controls.
    auto* spalte = qobject_cast<QVBoxLayout*>(leiste->layout());
    if (!spalte) {
        spalte = new QVBoxLayout(leiste);
        // The fold button sits at the top of the tool bar.
        spalte->setContentsMargins(8, 50, 4, 6);
        spalte->setSpacing(4);
        // The stretch stays last, since controls are inserted before it, and takes up the spare
        // height so that they keep to the top.
        spalte->addStretch(1);
    }
    // Counts up from 0 with each insertion, so the controls appear in the order they are made here
    // and ahead of everything the column held before.
    int pos = 0;
    auto einfuegen = [&](QWidget* w) { spalte->insertWidget(pos++, w); };
    // Sets the buttons side by side in a widget of their own, which becomes their parent in place
    // of the tool bar.
    auto reihe = [&](auto... knoepfe) {
        auto* zeile = new QWidget(leiste);
        auto* l = new QHBoxLayout(zeile);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(2);
        (l->addWidget(knoepfe), ...);
        einfuegen(zeile);
    };

    // Zoom.
    einfuegen(ueberschrift(leiste, QStringLiteral("Zoom")));
    const std::array<QString, 3> zoomText{QStringLiteral("100"), QStringLiteral("150"),
                                          QStringLiteral("200")};
    for (int i = 0; i < 3; ++i) {
        ZoomPan[size_t(i)] =
            knopf(leiste, QStringLiteral("ZoomPan%1").arg(kZoomKnopfStufen[size_t(i)]),
                  zoomText[size_t(i)], zoomText[size_t(i)] + QStringLiteral(" %"), true);
        // Copied for the lambda, which runs long after the loop has ended. A click on the active
        // level first unchecks its button; ZoomSetzen then checks it again from the scene's level.
        const int stufe = kZoomKnopfStufen[size_t(i)];
        connect(ZoomPan[size_t(i)], &QPushButton::clicked, this,
                [this, stufe] { ZoomSetzen(stufe); });
    }
    reihe(ZoomPan[0], ZoomPan[1], ZoomPan[2]);

    // Layers.
    einfuegen(ueberschrift(leiste, QStringLiteral("Ebenen")));
    // The doubled ampersand shows as a single one; alone it would mark a shortcut letter.
    const std::array<QString, 4> ebenenText{
        QStringLiteral(" Basisbild "), QStringLiteral(" Texte && Bilder "),
        QStringLiteral(" Infopunkte "), QStringLiteral(" Layout  ")};
    for (int i = 0; i < 4; ++i) {
        auto* c = new QCheckBox(ebenenText[size_t(i)], leiste);
        c->setObjectName(QStringLiteral("Ebene%1Check").arg(i));
        c->setFocusPolicy(Qt::NoFocus);
        EbeneCheck[size_t(i)] = c;
        // The slot reaches into EbeneEintrag, which is filled only further down, so no box may be
        // toggled before the menu entries exist.
        connect(c, &QCheckBox::toggled, this, [this, i](bool an) { ebeneGeaendert(i, an); });
        einfuegen(c);
    }

    // Numbering and covers.
    einfuegen(ueberschrift(leiste, QStringLiteral("Abfragefelder")));
    // The array index is the scene's numbering mode: 0 question marks, 1 in order, 2 random.
    // Buttons, menu entries and zustandZeigen all rely on it.
    NummerMode[0] = knopf(leiste, QStringLiteral("NummerModeFragez"), QStringLiteral("?"),
                          QStringLiteral("Abfragefelder mit Fragezeichen"), true);
    NummerMode[1] = knopf(leiste, QStringLiteral("NummerModeSort"), QStringLiteral("1 2 3"),
                          QStringLiteral("Abfragefelder geordnet nummerieren"), true);
    NummerMode[2] = knopf(leiste, QStringLiteral("NummerModeZufall"), QStringLiteral("3 1 2"),
                          QStringLiteral("Abfragefelder zufällig nummerieren"), true);
    for (int m = 0; m < 3; ++m)
        connect(NummerMode[size_t(m)], &QPushButton::clicked, this,
                [this, m] { NummerModusSetzen(m); });
    reihe(NummerMode[0], NummerMode[1], NummerMode[2]);
    // Not checkable, because covering and uncovering are single actions without a state to show.
    AlleAbdeckenBtn = knopf(leiste, QStringLiteral("AlleAbdeckenBtn"), QStringLiteral("Abdecken"),
                            QStringLiteral("Alle Abfragefelder abdecken"), false);
    AlleAufdeckenBtn = knopf(leiste, QStringLiteral("AlleAufdeckenBtn"), QStringLiteral("Lösung"),
                             QStringLiteral("Alle Abfragefelder aufdecken"), false);
    connect(AlleAbdeckenBtn, &QPushButton::clicked, this,
            &LernansichtSteuerung::AlleAbdeckenBtnClick);
    connect(AlleAufdeckenBtn, &QPushButton::clicked, this,
            &LernansichtSteuerung::AlleAufdeckenBtnClick);
    einfuegen(AlleAbdeckenBtn);
    einfuegen(AlleAufdeckenBtn);

    // The menu entries, before what the menu already holds.
    QAction* vor = menue->actions().isEmpty() ? nullptr : menue->actions().first();
    // Every insertion goes before the same action, the one that was first at the start, so the
    // submenus keep the order written here. In an empty menu that action is null and Qt appends
    // instead.
    auto untermenue = [&](const QString& name, const QString& text) {
        auto* m = new QMenu(text, menue);
        m->setObjectName(name);
        menue->insertMenu(vor, m);
        return m;
    };
    QMenu* zoom = untermenue(QStringLiteral("Zoom1"), QStringLiteral("&Zoom"));
    // The group is exclusive, so checking one entry unchecks the others.
    auto* zoomGruppe = new QActionGroup(this);
    const std::array<QString, 3> zoomEintraege{QStringLiteral("&100 %"), QStringLiteral("1&50 %"),
                                               QStringLiteral("&200 % ")};
    for (int i = 0; i < 3; ++i) {
        QAction* a = zoom->addAction(zoomEintraege[size_t(i)]);
        // Gives Zoom100Prozent1, Zoom150Prozent1 and Zoom200Prozent1 for i = 0, 1 and 2.
        a->setObjectName(QStringLiteral("Zoom%1Prozent1").arg(100 + 50 * i));
        a->setCheckable(true);
        zoomGruppe->addAction(a);
        ZoomEintrag[size_t(i)] = a;
        const int stufe = kZoomKnopfStufen[size_t(i)];
        connect(a, &QAction::triggered, this, [this, stufe] { ZoomSetzen(stufe); });
    }

    QMenu* ebenen = untermenue(QStringLiteral("Ebenen1"), QStringLiteral("&Ebenen"));
    const std::array<QString, 4> ebenenEintraege{
        QStringLiteral("&Basisbild"), QStringLiteral("&Texte und Bilder"),
        QStringLiteral("Info&punkte"), QStringLiteral("&Layout")};
    for (int i = 0; i < 4; ++i) {
        QAction* a = ebenen->addAction(ebenenEintraege[size_t(i)]);
        a->setObjectName(QStringLiteral("Ebene%1Eintrag1").arg(i));
        a->setCheckable(true);
        EbeneEintrag[size_t(i)] = a;
        // The entry toggles its check box; the check box sets the entry's mark.
        connect(a, &QAction::triggered, this, [this, i] { EbeneUmschalten(i); });
    }

    QMenu* nummern = untermenue(QStringLiteral("Nummerierung1"), QStringLiteral("&Nummerierung"));
    auto* nummernGruppe = new QActionGroup(this);
    const std::array<QString, 3> nummernEintraege{
        QStringLiteral("&Fragezeichen"), QStringLiteral("&Geordnet"), QStringLiteral("&Zufällig")};
    for (int m = 0; m < 3; ++m) {
        QAction* a = nummern->addAction(nummernEintraege[size_t(m)]);
        a->setObjectName(QStringLiteral("Nummerierung%1Eintrag1").arg(m));
        a->setCheckable(true);
        nummernGruppe->addAction(a);
        NummerEintrag[size_t(m)] = a;
        connect(a, &QAction::triggered, this, [this, m] { NummerModusSetzen(m); });
    }

    // Scrolling moves the visible window by a quarter of its size; the hand tool does it freely.
    QMenu* scrollen =
        untermenue(QStringLiteral("Ausschnittscrollen1"), QStringLiteral("&Ausschnitt scrollen"));
    struct Richtung {
        const char* name;
        const char* text;
        double dx, dy;
    };
    // The fractions are signed: negative values move the window left or up, positive ones right or
    // down.
    for (const Richtung& r : {Richtung{"nachlinks1", "nach &links", -0.25, 0.0},
                              Richtung{"nachrechts1", "nach &rechts", 0.25, 0.0},
                              Richtung{"nachoben1", "nach &oben", 0.0, -0.25},
                              Richtung{"nachunten1", "nach &unten", 0.0, 0.25}}) {
        QAction* a = scrollen->addAction(QString::fromUtf8(r.text));
        a->setObjectName(QString::fromLatin1(r.name));
        // Copies for the lambda, because the table of directions is gone after the loop while the
        // connection lives on.
        const double dx = r.dx, dy = r.dy;
        connect(a, &QAction::triggered, this, [this, dx, dy] { AusschnittScrollen(dx, dy); });
    }

    // The menu is given as parent because insertAction does not take ownership of an action.
    QAction* abdecken = new QAction(QStringLiteral("Alle Abfragefelder a&bdecken"), menue);
    abdecken->setObjectName(QStringLiteral("AlleAbdecken1"));
    QAction* aufdecken = new QAction(QStringLiteral("Alle Abfragefelder auf&decken"), menue);
    aufdecken->setObjectName(QStringLiteral("AlleAufdecken1"));
    menue->insertAction(vor, abdecken);
    menue->insertAction(vor, aufdecken);
    // Divides the new entries from those the menu held before.
    menue->insertSeparator(vor);
    connect(abdecken, &QAction::triggered, this, &LernansichtSteuerung::AlleAbdeckenBtnClick);
    connect(aufdecken, &QAction::triggered, this, &LernansichtSteuerung::AlleAufdeckenBtnClick);

    // Must come last, since it touches every button, box and entry made above.
    zustandZeigen();
}

// Reads the scene and changes only the marks, so it can be called whenever the scene was changed
// elsewhere. It emits no geaendert.
void LernansichtSteuerung::zustandZeigen() {
    // One loop serves zoom and numbering, as both have three choices. At level 2 only index 1
    // matches, so the 150 button and its entry are marked.
    for (size_t i = 0; i < 3; ++i) {
        const bool an = szene_.ZoomStufe == kZoomKnopfStufen[i];
        ZoomPan[i]->setChecked(an);
        ZoomEintrag[i]->setChecked(an);
        NummerMode[i]->setChecked(szene_.NummerModus == int(i));
        NummerEintrag[i]->setChecked(szene_.NummerModus == int(i));
    }
    // Levels 1 and 3 have no control of their own.
    if (szene_.ZoomStufe % 2 == 1)
        for (QAction* a : ZoomEintrag)
            a->setChecked(false);
    for (size_t i = 0; i < 4; ++i) {
        // Without the blocker setChecked would emit toggled, and ebeneGeaendert would write the
        // layer back to the scene and report a change that nobody made.
        const QSignalBlocker sperre(EbeneCheck[i]);
        EbeneCheck[i]->setChecked(szene_.Ebenen[i]);
        // The blocked box cannot pass its state on, so the entry is marked here directly.
        EbeneEintrag[i]->setChecked(szene_.Ebenen[i]);
    }
}

// The scene is changed first because the marks are read back from it; the signal goes out last,
// when the controls already show the new level.
void LernansichtSteuerung::ZoomSetzen(int stufe) {
    aufbau_.ZoomSetzen(stufe);
    zustandZeigen();
    emit geaendert();
}

// Starts from the scene's level and not from the checked button, since at levels 1 and 3 no button
// is checked.
void LernansichtSteuerung::ZoomRein() {
    ZoomSetzen(ZoomStufeRein(szene_.ZoomStufe));
}

void LernansichtSteuerung::ZoomRaus() {
    ZoomSetzen(ZoomStufeRaus(szene_.ZoomStufe));
}

void LernansichtSteuerung::AusschnittScrollen(double dx, double dy) {
    const DRechteck& a = szene_.Ausschnitt;
    // Both edges are worked out before the call, as a refers to the scene's own window. With links
    // 100 and rechts 500, dx = 0.25 gives 100 + 0.25 * 400 = 200. No mark depends on the window,
    // so zustandZeigen is not needed.
    aufbau_.AusschnittSetzen(a.links + dx * (a.rechts - a.links), a.oben + dy * (a.unten - a.oben));
    emit geaendert();
}

// Expects 0 to 2; the marks follow the mode the scene then holds, which also restores a button
// that was clicked while active.
void LernansichtSteuerung::NummerModusSetzen(int modus) {
    aufbau_.NummerModusSetzen(modus, true);
    zustandZeigen();
    emit geaendert();
}

// Expects 0 to 3, as the index is not checked. The change itself happens in ebeneGeaendert through
// the box's toggled signal, so nothing is emitted here.
void LernansichtSteuerung::EbeneUmschalten(int ebene) {
    EbeneCheck[size_t(ebene)]->toggle();
}

// Runs for a click on the box and for the menu entry alike. After a click on the entry its mark
// has already flipped to the same value, so setting it changes nothing.
void LernansichtSteuerung::ebeneGeaendert(int ebene, bool an) {
    EbeneEintrag[size_t(ebene)]->setChecked(an);
    aufbau_.EbeneSetzen(ebene, an);
    emit geaendert();
}

// Serves the button and the menu entry; neither carries a mark, so only the signal follows.
void LernansichtSteuerung::AlleAbdeckenBtnClick() {
    aufbau_.AlleAbdecken();
    emit geaendert();
}

void LernansichtSteuerung::AlleAufdeckenBtnClick() {
    aufbau_.AlleAufdecken();
    emit geaendert();
}

} // namespace kreidolin
