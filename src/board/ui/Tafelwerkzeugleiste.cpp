/*
 * Builds the board's drawing buttons, their popup menus, the tool entries of the main menu and the
 * text box over the picture, and turns their use into tool changes and drawing. The Click methods
 * store a choice in werkzeuge_ and copy the menu action's icon to its button; tool changes go to
 * steuerung_. In the other direction werkzeugAnzeigen sets buttons and menu ticks from the current
 * tool. Typed text passes through eventFilter and texteingabeUebernehmen to strich_. The
 * constructor needs menus, buttons and text box in place before it shows the start-up choices.
 */
#include "board/ui/Tafelwerkzeugleiste.h"

#include <QAction>
#include <QActionGroup>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

#include "board/Strichzeichnen.h"
#include "board/Tafelstrich.h"
#include "board/Tafelwerkzeuge.h"
#include "board/ui/TStempelForm.h"
#include "canvas/Leinwandkoordinaten.h"
#include "canvas/Werkzeug.h"
#include "canvas/Zeigersteuerung.h"
#include "canvas/ui/Werkzeugknoepfe.h"
#include "core/einstellungen/Einstellungen.h"
#include "core/ui/Popupdurchgriff.h"
#include "view/szene/Szene.h"

namespace kreidolin {

namespace {

// A menu picture at one and two device pixels per point, so that it stays sharp on screens
// scaled by 1.5 or 2; `zeichnen` draws it `faktor` times the size.
QIcon zweifach(const std::function<QImage(int faktor)>& zeichnen) {
    QIcon symbol;
    for (const int faktor : {1, 2}) {
        QImage bild = zeichnen(faktor);
        // A 48 by 48 image with ratio 2 counts as 24 by 24 points, so both pixmaps stand for the
        // same icon size.
        bild.setDevicePixelRatio(faktor);
        symbol.addPixmap(QPixmap::fromImage(bild));
    }
    return symbol;
}

// A small picture of the figure a pen kind draws.
QIcon stiftSymbol(int stiftart) {
    return zweifach([stiftart](int f) {
        QImage bild(24 * f, 24 * f, QImage::Format_ARGB32);
        bild.fill(Qt::transparent);
        const int w = StiftWerkzeug(stiftart);
        // Endfigur draws straight into the image without a painter's scaling, so points and width
        // are multiplied by hand: at factor 2, a is (8, 10) and the width 6.
        const QPoint a(4 * f, 5 * f), b(19 * f, 18 * f);
        if (w == werkzeug::Stift) {
            QPainter p(&bild);
            p.setRenderHint(QPainter::Antialiasing);
            // Here the painter scales, so the path and the pen width stay in units of the 24-point
            // picture.
            p.scale(f, f);
            p.setPen(QPen(QColor(200, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
            QPainterPath pfad(QPointF(3, 17));
            pfad.cubicTo(8, 2, 14, 24, 21, 6);
            p.drawPath(pfad);
        } else {
            Endfigur(bild, w, a, b, 3 * f, 0x0000C8);
        }
        return bild;
    });
}

QIcon dickeSymbol(int dicke) {
    return zweifach([dicke](int f) {
        QImage bild(24 * f, 24 * f, QImage::Format_ARGB32);
        bild.fill(Qt::transparent);
        const int b = Strichbreite(dicke);
        // Widths above 13 are drawn as 13, so that the line stays within the 24-point picture:
        // around y = 11 it reaches from about 4.5 to 17.5. The menu text still gives the real
        // width.
        DickesSegment(bild, {6 * f, 11 * f}, {17 * f, 11 * f}, std::min(b, 13) * f, 0x000000,
                      BeideKappen);
        return bild;
    });
}

// A small framed landscape: what the picture buttons take or give.
void bildchen(QPainter& p, const QRectF& r) {
    p.setPen(QPen(QColor(90, 90, 90), 1.2));
    p.setBrush(QColor(225, 240, 255));
    p.drawRect(r);
    p.setPen(QPen(QColor(60, 140, 60), 1.5));
    const double x = r.left(), y = r.top(), w = r.width(), h = r.height();
    // The ridge line follows the frame's size. For the frame (9, 4, 16, 13) it runs through (10,
    // 15), (15.4, 9.85), (18.6, 13.1) and (23, 7).
    p.drawPolyline(QPolygonF({{x + 1, y + h - 2},
                              {x + w * 0.4, y + h * 0.45},
                              {x + w * 0.6, y + h * 0.7},
                              {x + w - 2, y + 3}}));
}

QIcon farbSymbol(int index) {
    return zweifach([index](int f) {
        QImage bild(24 * f, 24 * f, QImage::Format_ARGB32);
        bild.fill(Qt::transparent);
        QPainter p(&bild);
        p.scale(f, f);
        p.setPen(QColor(90, 90, 90));
        // Transparent colours get alpha 110 of 255, so the menu's background shows through their
        // swatch.
        p.setBrush(zuQColor(Farbwert(index), istTransparent(index) ? 110 : 255));
        p.drawRect(3, 3, 17, 17);
        // The painter must let go of the image before it is returned, as it would otherwise still
        // be active on it.
        p.end();
        return bild;
    });
}

} // namespace

Tafelwerkzeugleiste::Tafelwerkzeugleiste(Tafelfenster fenster, Zeigersteuerung& steuerung,
                                         Tafelstrich& strich, Tafelwerkzeuge& werkzeuge,
                                         Einstellungen& einst, Szene& szene)
    : QObject(fenster.hauptfenster), fenster_(fenster), steuerung_(steuerung), strich_(strich),
      werkzeuge_(werkzeuge), einst_(einst), szene_(szene) {
    menuesErzeugen();
    knoepfeErzeugen();
    werkzeugMenueErzeugen();
    texteingabeErzeugen();
    // Needed before SymbolClick, which copies the stamp action's icon to the button; until now
    // these actions have none.
    stempelbilderErneuern();
    // The start-up choices, shown as if picked.
    StrichdickeClick(werkzeuge_.Strichdicke);
    FarbeClick(werkzeuge_.Farbindex);
    SymbolClick(werkzeuge_.Symbolnummer);
    // Action and icon are set directly, because StiftClick would also switch to the pen kind's
    // tool.
    Stift[size_t(werkzeuge_.Stiftart - 1)]->setChecked(true);
    StiftBtn->setIcon(Stift[size_t(werkzeuge_.Stiftart - 1)]->icon());
    // Comes last, since StrichdickeClick and FarbeClick may have switched from pointer or hand to
    // the pen.
    werkzeugAnzeigen(steuerung_.werkzeug());
}

// Defined here, where TStempelForm is a complete type, as the smart pointer needs it to delete the
// form.
Tafelwerkzeugleiste::~Tafelwerkzeugleiste() = default;

void Tafelwerkzeugleiste::menuesErzeugen() {
    QWidget* eltern = fenster_.hauptfenster;
    // In an exclusive group, checking one action unchecks the one before it. The Click methods
    // therefore tick the new choice and never clear the old one.
    auto gruppe = [this](QMenu* m) {
        auto* g = new QActionGroup(m);
        g->setExclusive(true);
        return g;
    };
    StiftMenu = new QMenu(eltern);
    StiftMenu->setObjectName(QStringLiteral("StiftMenu"));
    QActionGroup* stifte = gruppe(StiftMenu);
    for (int i = 1; i <= kStiftarten; ++i) {
        QAction* a = StiftMenu->addAction(stiftSymbol(i), Stiftname(i));
        a->setObjectName(QStringLiteral("Stift%1").arg(i));
        a->setCheckable(true);
        stifte->addAction(a);
        // triggered comes from the user's choice and not from setChecked, so StiftClick can tick
        // its own action without being called again.
        connect(a, &QAction::triggered, this, [this, i] { StiftClick(i); });
        // Pen kinds count from 1 and the array from 0. Sizes and stamps follow the same rule.
        Stift[size_t(i - 1)] = a;
    }

    StrichdickeMenu = new QMenu(eltern);
    StrichdickeMenu->setObjectName(QStringLiteral("StrichdickeMenu"));
    QActionGroup* dicken = gruppe(StrichdickeMenu);
    for (int i = 1; i <= 4; ++i) {
        QAction* a = StrichdickeMenu->addAction(dickeSymbol(i),
                                                QStringLiteral("%1 Pixel").arg(Strichbreite(i)));
        a->setObjectName(QStringLiteral("Strichdicke%1").arg(i));
        a->setCheckable(true);
        dicken->addAction(a);
        connect(a, &QAction::triggered, this, [this, i] { StrichdickeClick(i); });
        Strichdicke[size_t(i - 1)] = a;
    }

    FarbeMenu = new QMenu(eltern);
    FarbeMenu->setObjectName(QStringLiteral("FarbeMenu"));
    QActionGroup* farben = gruppe(FarbeMenu);
    for (int index : Farbmenue()) {
        // A 0 in the colour list stands for a separator, not for a colour.
        if (index == 0) {
            FarbeMenu->addSeparator();
            continue;
        }
        QAction* a = FarbeMenu->addAction(farbSymbol(index), Farbname(index));
        a->setObjectName(QStringLiteral("Farbe%1").arg(index));
        a->setCheckable(true);
        farben->addAction(a);
        connect(a, &QAction::triggered, this, [this, index] { FarbeClick(index); });
        // Unlike the other arrays this one is addressed by the colour index itself. An index that
        // is not in the menu gets no action, which is why FarbeClick tests the pointer.
        Farbe[size_t(index)] = a;
    }

    SymbolMenu = new QMenu(eltern);
    SymbolMenu->setObjectName(QStringLiteral("SymbolMenu"));
    QActionGroup* symbole = gruppe(SymbolMenu);
    for (int i = 1; i <= kStempel; ++i) {
        QAction* a = SymbolMenu->addAction(QStringLiteral("Stempel %1").arg(i));
        a->setObjectName(QStringLiteral("Symbol%1").arg(i));
        a->setCheckable(true);
        symbole->addAction(a);
        connect(a, &QAction::triggered, this, [this, i] { SymbolClick(i); });
        Symbol[size_t(i - 1)] = a;
    }
    SymbolMenu->addSeparator();
    // Stays outside the group and is not checkable, so opening the configuration leaves the tick
    // on the current stamp.
    StempelKonfig1 = SymbolMenu->addAction(QStringLiteral("Konfig."));
    StempelKonfig1->setObjectName(QStringLiteral("StempelKonfig1"));
    connect(StempelKonfig1, &QAction::triggered, this, &Tafelwerkzeugleiste::StempelKonfig1Click);
    // A press beside an open tool menu draws: the teacher picks a pen and writes at once.
    for (QMenu* m : {StiftMenu, StrichdickeMenu, FarbeMenu, SymbolMenu})
        PopupDurchgreifen(m);
}

void Tafelwerkzeugleiste::knoepfeErzeugen() {
    QWidget* leiste = fenster_.werkzeugleiste;
    const auto knopf = [leiste](const char* name, const QString& hinweis, const QIcon& symbol,
                                bool pruefbar) {
        return WerkzeugknopfErzeugen(leiste, name, hinweis, symbol, pruefbar);
    };
    BlattBtn = knopf("BlattBtn", QStringLiteral("Neues Blatt"), gezeichnetesSymbol([](QPainter& p) {
                         p.setPen(QPen(QColor(90, 90, 90), 1.2));
                         p.setBrush(Qt::white);
                         p.drawRect(QRectF(6, 3, 16, 22));
                         p.setPen(QPen(QColor(150, 170, 210), 1));
                         for (int y = 9; y <= 21; y += 4)
                             p.drawLine(8, y, 20, y);
                     }),
                     false);
    BildOeffnenBtn = knopf("BildOeffnenBtn", QStringLiteral("Bilddatei öffnen"),
                           gezeichnetesSymbol([](QPainter& p) {
                               // A folder with a picture coming out of it.
                               p.setPen(QPen(QColor(150, 110, 30), 1.2));
                               p.setBrush(QColor(240, 200, 100));
                               p.drawRect(QRectF(2, 9, 17, 14));
                               bildchen(p, QRectF(9, 4, 16, 13));
                               // bildchen has left its own pen and brush in the painter, so both
                               // are set again. The folder's front is drawn last and covers the
                               // picture's lower edge, which makes the picture seem to stick out.
                               p.setPen(QPen(QColor(150, 110, 30), 1.2));
                               p.setBrush(QColor(250, 215, 120));
                               p.drawPolygon(QPolygonF({{2, 25}, {6, 15}, {23, 15}, {19, 25}}));
                           }),
                           false);
    AusClipboardBtn = knopf("AusClipboardBtn", QStringLiteral("Bild aus Zwischenablage einfügen"),
                            gezeichnetesSymbol([](QPainter& p) {
                                // A clipboard with a picture on it.
                                p.setPen(QPen(QColor(120, 80, 30), 1.2));
                                p.setBrush(QColor(230, 200, 150));
                                p.drawRoundedRect(QRectF(4, 4, 20, 22), 2, 2);
                                p.setBrush(QColor(170, 170, 170));
                                p.drawRect(QRectF(10, 2, 8, 5));
                                bildchen(p, QRectF(7, 9, 14, 13));
                            }),
                            false);
    // The four buttons with an empty icon show the current choice; they get their icon from the
    // matching menu action at start-up and after each choice.
    StiftBtn = knopf("StiftBtn", QStringLiteral("Zeichenstift"), {}, true);
    StrichdickeBtn = knopf("StrichdickeBtn", QStringLiteral("Größe"), {}, false);
    FarbeBtn = knopf("FarbeBtn", QStringLiteral("Farbe"), {}, false);
    SymbolBtn = knopf("SymbolBtn", QStringLiteral("Symbolstempel"), {}, true);
    RadierBtn = knopf("RadierBtn", QStringLiteral("Radierer"), gezeichnetesSymbol([](QPainter& p) {
                          p.setPen(QPen(QColor(80, 80, 80), 1.5));
                          p.setBrush(QColor(240, 170, 180));
                          p.drawRoundedRect(QRectF(4, 9, 20, 11), 3, 3);
                          p.setBrush(QColor(90, 130, 200));
                          p.drawRoundedRect(QRectF(4, 9, 8, 11), 3, 3);
                      }),
                      true);
    TexteingabeBtn =
        knopf("TexteingabeBtn", QStringLiteral("Text"), gezeichnetesSymbol([](QPainter& p) {
                  QFont f(QStringLiteral("Arial"));
                  f.setPixelSize(20);
                  f.setBold(true);
                  p.setFont(f);
                  p.setPen(QColor(40, 40, 40));
                  p.drawText(QRect(0, 0, 28, 28), Qt::AlignCenter, QStringLiteral("T"));
              }),
              true);
    MarkEntfBtn = knopf("MarkEntfBtn", QStringLiteral("Alle Zeichnungen entfernen"),
                        gezeichnetesSymbol([](QPainter& p) {
                            p.setPen(QPen(QColor(200, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
                            p.drawLine(6, 6, 22, 22);
                            p.drawLine(22, 6, 6, 22);
                        }),
                        false);
    RueckgaengigBtn =
        knopf("RueckgaengigBtn", QStringLiteral("Letzte Zeichenaktion rückgängig machen"),
              gezeichnetesSymbol([](QPainter& p) {
                  p.setPen(QPen(QColor(40, 90, 170), 3, Qt::SolidLine, Qt::RoundCap));
                  // drawArc counts in sixteenths of a degree: the arc starts at 90 degrees, the
                  // top, and the negative span runs 250 degrees clockwise.
                  p.drawArc(QRectF(6, 7, 16, 15), 90 * 16, -250 * 16);
                  p.setBrush(QColor(40, 90, 170));
                  p.drawPolygon(QPolygonF({QPointF(4, 7), QPointF(14, 2), QPointF(13, 12)}));
              }),
              false);

    ZuChronikBtn = knopf("ZuChronikBtn", QStringLiteral("In Chronik ablegen"),
                         gezeichnetesSymbol([](QPainter& p) {
                             p.setPen(QPen(QColor(90, 90, 90), 1.2));
                             p.setBrush(QColor(250, 240, 200));
                             p.drawRect(QRectF(4, 12, 20, 12));
                             p.setPen(QPen(QColor(40, 130, 60), 3, Qt::SolidLine, Qt::RoundCap));
                             p.drawLine(14, 3, 14, 14);
                             p.drawLine(10, 10, 14, 14);
                             p.drawLine(18, 10, 14, 14);
                         }),
                         false);
    VonChronikBtn = knopf("VonChronikBtn", QStringLiteral("Aus Chronik abrufen"),
                          gezeichnetesSymbol([](QPainter& p) {
                              p.setPen(QPen(QColor(90, 90, 90), 1.2));
                              p.setBrush(QColor(250, 240, 200));
                              p.drawRect(QRectF(4, 12, 20, 12));
                              p.setPen(QPen(QColor(40, 90, 170), 3, Qt::SolidLine, Qt::RoundCap));
                              p.drawLine(14, 3, 14, 14);
                              p.drawLine(10, 7, 14, 3);
                              p.drawLine(18, 7, 14, 3);
                          }),
                          false);

    // Pressed, not clicked: the tool changes as the button goes down.
    connect(StiftBtn, &QToolButton::pressed, this, &Tafelwerkzeugleiste::StiftBtnMouseDown);
    connect(StrichdickeBtn, &QToolButton::pressed, this,
            [this] { popup(StrichdickeMenu, StrichdickeBtn, {}); });
    // The offset moves the menu 50 to the left and 100 up from the button's lower left corner;
    // SymbolBtnMouseDown uses the same one.
    connect(FarbeBtn, &QToolButton::pressed, this, [this] {
        popup(FarbeMenu, FarbeBtn, {-50, -100});
    });
    connect(SymbolBtn, &QToolButton::pressed, this, &Tafelwerkzeugleiste::SymbolBtnMouseDown);
    connect(RadierBtn, &QToolButton::pressed, this, [this] { werkzeug(werkzeug::Radierer); });
    connect(TexteingabeBtn, &QToolButton::pressed, this,
            &Tafelwerkzeugleiste::TexteingabeBtnMouseDown);
    connect(MarkEntfBtn, &QToolButton::pressed, this, &Tafelwerkzeugleiste::MarkEntfBtnMouseDown);
    connect(RueckgaengigBtn, &QToolButton::pressed, this,
            &Tafelwerkzeugleiste::RueckgaengigBtnMouseDown);
    // The checked state follows the tool, never the click.
    for (QToolButton* b : {StiftBtn, SymbolBtn, RadierBtn, TexteingabeBtn})
        connect(b, &QToolButton::toggled, this,
                [this] { werkzeugAnzeigen(steuerung_.werkzeug()); });

    auto* feld = new QWidget(leiste);
    gitter_ = new QGridLayout(feld);
    gitter_->setContentsMargins(0, 0, 0, 0);
    gitter_->setSpacing(3); // three columns within the panel's width
    // Seven rows still fit the least window height.
    gitter_->setVerticalSpacing(2);
    // The order of this list is the order in the grid. The 13 buttons fill rows 0 to 3 and the
    // first cell of row 4.
    knoepfeAnfuegen({BlattBtn, BildOeffnenBtn, AusClipboardBtn, StiftBtn, StrichdickeBtn, FarbeBtn,
                     SymbolBtn, RadierBtn, TexteingabeBtn, MarkEntfBtn, RueckgaengigBtn,
                     ZuChronikBtn, VonChronikBtn});
    WerkzeuggruppeEinfuegen(leiste, QStringLiteral("Tafelanschrieb"), feld);
}

// Appends buttons behind those already in the grid, so it can be called again for further ones.
void Tafelwerkzeugleiste::knoepfeAnfuegen(std::initializer_list<QToolButton*> knoepfe) {
    // Three to a row and lower than the canvas's buttons: the whole tool bar, the board's seven
    // rows included, must fit the window's usual height.
    constexpr int kSpalten = 3;
    for (QToolButton* b : knoepfe) {
        b->setFixedHeight(27);
        b->setIconSize(QSize(24, 24));
        // The item count serves as the next free cell, which holds as long as the grid is filled
        // without gaps. With 13 items the next button goes to row 4, column 1.
        const int i = gitter_->count();
        gitter_->addWidget(b, i / kSpalten, i % kSpalten);
    }
}

void Tafelwerkzeugleiste::werkzeugMenueErzeugen() {
    QMenu* m = fenster_.werkzeugMenue;
    // Without a menu the Werk actions are not created; werkzeugAnzeigen tests for that.
    if (!m) return;
    QAction* vor = nullptr;
    // The tool entries go before the menu's first separator. If there is none, vor stays null and
    // insertAction appends them at the end.
    for (QAction* a : m->actions())
        if (a->isSeparator()) {
            vor = a;
            break;
        }
    // A menu choice only chooses the tool: a popup opened by it would eat the first press.
    std::array<QAction*, 7> aktionen{};
    // Werkzeugmenue() must have seven entries in the order in which the members are assigned
    // below, because they are matched by position alone.
    for (size_t i = 0; i < Werkzeugmenue().size(); ++i) {
        const Werkzeugmenueeintrag& w = Werkzeugmenue()[i];
        auto* a = new QAction(w.text, m);
        a->setObjectName(QString::fromLatin1(w.name));
        m->insertAction(vor, a);
        const int code = w.werkzeug;
        // The pen goes through StiftClick, so the entry brings back the pen kind chosen last. Text
        // goes through the button's handler, which prepares the box. The stamp tools first call
        // stempelFreigeben, as SymbolBtnMouseDown does.
        connect(a, &QAction::triggered, this, [this, code] {
            if (code == werkzeug::Stift) {
                StiftClick(werkzeuge_.Stiftart);
            } else if (code == werkzeug::Texteingabe) {
                TexteingabeBtnMouseDown();
            } else {
                if (code == werkzeug::Symbol || code == werkzeug::RotesKreuz)
                    strich_.stempelFreigeben();
                werkzeug(code);
            }
        });
        aktionen[i] = a;
    }
    WerkRoterStiftdeckend1 = aktionen[0];
    WerkGelberMarkerteiltransparent1 = aktionen[1];
    WerkGruenerMarkerteiltransparent1 = aktionen[2];
    WerkRadierwerkzeug1 = aktionen[3];
    WerkGruenesHaekchen1 = aktionen[4];
    WerkRotesKreuz1 = aktionen[5];
    WerkSchlagwoertereinsetzen1 = aktionen[6];
    // These four match the four checkable buttons and are ticked by werkzeugAnzeigen. The two
    // markers and the red cross get no tick of their own.
    for (QAction* a : {WerkRoterStiftdeckend1, WerkRadierwerkzeug1, WerkGruenesHaekchen1,
                       WerkSchlagwoertereinsetzen1})
        a->setCheckable(true);
    // Clearing, undo and redo are appended at the end of the menu, away from the tools inserted
    // further up.
    m->addSeparator();
    AlleZeichnungenentfernen1 = m->addAction(QStringLiteral("&Alle Zeichnungen entfernen"));
    AlleZeichnungenentfernen1->setObjectName(QStringLiteral("AlleZeichnungenentfernen1"));
    connect(AlleZeichnungenentfernen1, &QAction::triggered, this,
            &Tafelwerkzeugleiste::MarkEntfBtnMouseDown);
    Rueckgaengig1 = m->addAction(QStringLiteral("R&ückgängig"));
    Rueckgaengig1->setObjectName(QStringLiteral("Rueckgaengig1"));
    Rueckgaengig1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Wiederholen1 = m->addAction(QStringLiteral("Wie&derholen"));
    Wiederholen1->setObjectName(QStringLiteral("Wiederholen1"));
    Wiederholen1->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    connect(Rueckgaengig1, &QAction::triggered, this, [this] { strich_.Rueckgaengig(); });
    connect(Wiederholen1, &QAction::triggered, this, [this] { strich_.Wiederholen(); });
    if (vor) m->insertSeparator(vor);
}

void Tafelwerkzeugleiste::texteingabeErzeugen() {
    // As a child of the picture widget, the box has its geometry in that widget's coordinates,
    // which texteingabeUebernehmen later converts to the image's.
    TexteingabeEdit = new QLineEdit(fenster_.bild);
    TexteingabeEdit->setObjectName(QStringLiteral("TexteingabeEdit"));
    TexteingabeEdit->setFrame(false);
    TexteingabeEdit->setToolTip(QStringLiteral("Text übernehmen mit Enter, abbrechen mit ESC"));
    TexteingabeEdit->setTextMargins(0, 0, 0, 0);
    TexteingabeEdit->setContentsMargins(0, 0, 0, 0);
    // Enter and Escape reach the box through eventFilter, which commits or drops the text.
    TexteingabeEdit->installEventFilter(this);
    TexteingabeEdit->hide();
    // Fits the box to its text after each change and passes on its present lower left corner.
    // QRect's bottomLeft names the last row inside: with top 100 and height 30 that is 129, and
    // the added 1 gives the edge at 130. Without it the point would be one pixel higher on every
    // call.
    connect(TexteingabeEdit, &QLineEdit::textChanged, this, [this] {
        texteingabePlatzieren(TexteingabeEdit->geometry().bottomLeft() + QPoint(0, 1));
    });
}

// Asks the controller for the tool and touches no button; showing the result is the task of
// werkzeugAnzeigen.
void Tafelwerkzeugleiste::werkzeug(int code) {
    steuerung_.WerkzeugWaehlen(code);
}

// Brings buttons, menu ticks and text box in line with tool w. It changes no tool itself, so it
// can be called at any time after construction.
void Tafelwerkzeugleiste::werkzeugAnzeigen(int w) {
    // A tool without a button gives an empty value, which equals none of the four, so all of them
    // are unchecked.
    const std::optional<Werkzeugknopf> k = KnopfFuerWerkzeug(w);
    const std::pair<QToolButton*, Werkzeugknopf> knoepfe[] = {
        {StiftBtn, Werkzeugknopf::Stift},
        {RadierBtn, Werkzeugknopf::Radierer},
        {SymbolBtn, Werkzeugknopf::Symbol},
        {TexteingabeBtn, Werkzeugknopf::Texteingabe}};
    for (const auto& [b, art] : knoepfe) {
        // setChecked would emit toggled, which is connected to this very method, and so enter it
        // again halfway through the loop.
        const QSignalBlocker still(b);
        b->setChecked(k == art);
        b->repaint();
    }
    // Any other tool hides the box but leaves its text in it; TexteingabeBtnMouseDown empties a
    // hidden box before the next use.
    if (w != werkzeug::Texteingabe && TexteingabeEdit) TexteingabeEdit->hide();
    if (!WerkRoterStiftdeckend1) return;
    WerkRoterStiftdeckend1->setChecked(k == Werkzeugknopf::Stift);
    WerkRadierwerkzeug1->setChecked(k == Werkzeugknopf::Radierer);
    WerkGruenesHaekchen1->setChecked(k == Werkzeugknopf::Symbol);
    WerkSchlagwoertereinsetzen1->setChecked(k == Werkzeugknopf::Texteingabe);
}

void Tafelwerkzeugleiste::popup(QMenu* menue, QToolButton* knopf, QPoint versatz) {

    // The point directly below the button's lower left corner, in screen coordinates as
    // QMenu::popup expects.
    const QPoint ecke = knopf->mapToGlobal(QPoint(0, knopf->height()));
    // popup returns at once, unlike exec, so the next line runs while the menu is open.
    menue->popup(ecke + versatz);
    // The button must not stay down while the menu is open.
    knopf->setDown(false);
}

// Chooses the pen before the menu opens, so that closing the menu without a choice still leaves
// the pen ready with its last kind.
void Tafelwerkzeugleiste::StiftBtnMouseDown() {
    StiftClick(werkzeuge_.Stiftart);
    popup(StiftMenu, StiftBtn, {});
}

void Tafelwerkzeugleiste::StiftClick(int stiftart) {
    // Clamping keeps the array access below in range: 0 becomes 1, and a number above kStiftarten
    // becomes the last kind.
    werkzeuge_.Stiftart = std::clamp(stiftart, 1, kStiftarten);
    QAction* a = Stift[size_t(werkzeuge_.Stiftart - 1)];
    a->setChecked(true);
    StiftBtn->setIcon(a->icon());
    werkzeug(StiftWerkzeug(werkzeuge_.Stiftart));
}

void Tafelwerkzeugleiste::StrichdickeClick(int dicke) {
    werkzeuge_.Strichdicke = std::clamp(dicke, 1, 4);
    QAction* a = Strichdicke[size_t(werkzeuge_.Strichdicke - 1)];
    a->setChecked(true);
    StrichdickeBtn->setIcon(a->icon());
    // Pointer and hand draw nothing, so picking a size with them switches to the pen. Any other
    // tool stays, for example the eraser. FarbeClick does the same.
    if (steuerung_.werkzeug() == werkzeug::Zeiger || steuerung_.werkzeug() == werkzeug::Hand)
        werkzeug(werkzeug::Stift);
    // A text box that is already open takes on the new size at once.
    texteingabeAktualisieren();
}

void Tafelwerkzeugleiste::FarbeClick(int index) {
    // An invalid index, or one without a menu entry, is ignored before anything is stored, so
    // colour, tick and icon keep matching.
    if (!FarbindexGueltig(index) || !Farbe[size_t(index)]) return;
    werkzeuge_.Farbindex = index;
    Farbe[size_t(index)]->setChecked(true);
    FarbeBtn->setIcon(Farbe[size_t(index)]->icon());
    if (steuerung_.werkzeug() == werkzeug::Zeiger || steuerung_.werkzeug() == werkzeug::Hand)
        werkzeug(werkzeug::Stift);
    texteingabeAktualisieren();
}

void Tafelwerkzeugleiste::SymbolBtnMouseDown() {
    // Comes before the tool change, in the same order as for the stamp entries of the tool menu.
    strich_.stempelFreigeben();
    werkzeug(werkzeug::Symbol);
    popup(SymbolMenu, SymbolBtn, {-50, -100});
}

// Stores the number and shows its picture, but does not switch the tool, because pressing the
// button that opens this menu has already done so. StempelKonfig1Click also uses it to refresh the
// button.
void Tafelwerkzeugleiste::SymbolClick(int nummer) {
    werkzeuge_.Symbolnummer = std::clamp(nummer, 1, kStempel);
    QAction* a = Symbol[size_t(werkzeuge_.Symbolnummer - 1)];
    a->setChecked(true);
    SymbolBtn->setIcon(a->icon());
}

void Tafelwerkzeugleiste::StempelKonfig1Click() {
    // Built on first use and then kept; Bearbeiten loads the current stamps afresh each time, so
    // nothing from a cancelled round remains.
    if (!stempelForm_) stempelForm_ = std::make_unique<TStempelForm>(fenster_.hauptfenster);
    if (!stempelForm_->Bearbeiten(einst_)) return;
    stempelbilderErneuern();
    // The button holds its own copy of the icon, so it would go on showing the old stamp after the
    // actions get new pictures.
    SymbolClick(werkzeuge_.Symbolnummer);
}

// Redraws the pictures of all stamps from the settings. Needed at start-up and whenever the
// settings of the stamps have changed.
void Tafelwerkzeugleiste::stempelbilderErneuern() {
    for (int i = 1; i <= kStempel; ++i)
        Symbol[size_t(i - 1)]->setIcon(
            QIcon(QPixmap::fromImage(StempelMenuebild(StempelAus(einst_, i)))));
}

void Tafelwerkzeugleiste::TexteingabeBtnMouseDown() {
    texteingabeAktualisieren();
    // Text left over from a hidden box is dropped, while a box still open keeps what has been
    // typed when the button is pressed again.
    if (TexteingabeEdit->isHidden()) TexteingabeEdit->clear();
    // Choosing the tool does not open the box; that is done by texteingabeZeigen, which is given
    // the place.
    werkzeug(werkzeug::Texteingabe);
}

void Tafelwerkzeugleiste::texteingabeAktualisieren() {
    if (!TexteingabeEdit) return;
    // The font must be set before the placing at the end, which works out the box from the font
    // and the text.
    TexteingabeEdit->setFont(Textboxschrift(werkzeuge_.Strichdicke));
    TexteingabeEdit->setStyleSheet(
        QStringLiteral("QLineEdit { background: %1; color: %2; border: none; padding: 0; }")
            .arg(zuQColor(15790320).name(), zuQColor(Farbwert(werkzeuge_.Farbindex)).name()));
    texteingabePlatzieren(TexteingabeEdit->geometry().bottomLeft() + QPoint(0, 1));
}

// Works out the box anew from its text, font and line size, with the sizes of the shown image and
// of the picture widget. Callers that change one of these need to call it again.
void Tafelwerkzeugleiste::texteingabePlatzieren(QPoint linksUnten) {
    TexteingabeEdit->setGeometry(TextboxFuer(linksUnten, TexteingabeEdit->text(),
                                             TexteingabeEdit->font(), werkzeuge_.Strichdicke,
                                             szene_.Anzeigebild.size(), fenster_.bild->size()));
}

void Tafelwerkzeugleiste::texteingabeZeigen(QPoint punkt) {
    // Placed before it is shown, so the box does not appear at its old position first. Raising it
    // and giving it the focus lets typing start at once.
    texteingabePlatzieren(punkt);
    TexteingabeEdit->show();
    TexteingabeEdit->raise();
    TexteingabeEdit->setFocus();
}

void Tafelwerkzeugleiste::texteingabeUebernehmen() {
    const QString text = TexteingabeEdit->text();
    // Taken before clear() below, which sets off textChanged and so places the box again for an
    // empty text.
    const QRect platz = TexteingabeEdit->geometry();
    TexteingabeEdit->hide();
    // The box is measured in widget coordinates, but strokes belong to the image. This bundle of
    // canvas, image size and visible part lets SteuerungZuBild convert the text's corner.
    const Leinwandlage lage{szene_.Leinwand, szene_.Anzeigebild.size(), szene_.Ausschnitt};
    // The text sits where it was typed.
    strich_.TextZeichnen(text, TexteingabeEdit->font(), zuQColor(Farbwert(werkzeuge_.Farbindex)),
                         SteuerungZuBild(lage, TextboxTextecke(platz)));
    TexteingabeEdit->clear();
}

// Serves both the button and the menu entry, so both clear the drawings in the same way.
void Tafelwerkzeugleiste::MarkEntfBtnMouseDown() {
    strich_.AlleZeichnungenEntfernen();
}

void Tafelwerkzeugleiste::RueckgaengigBtnMouseDown() {
    strich_.Rueckgaengig();
}

// Handles Enter and Escape for the text box in two steps: first it claims the key from the
// shortcuts, then it acts on the key press that follows. All other events take their usual way.
bool Tafelwerkzeugleiste::eventFilter(QObject* objekt, QEvent* e) {
    // The main window's Escape shortcut must not take the key from the box.
    if (objekt == TexteingabeEdit && e->type() == QEvent::ShortcutOverride) {
        const int taste = static_cast<QKeyEvent*>(e)->key();
        if (taste == Qt::Key_Escape || taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            // An accepted ShortcutOverride makes Qt deliver the key as a normal KeyPress, which
            // the second branch handles. Nothing is committed here, or the text would be handled
            // twice.
            e->accept();
            return true;
        }
    }
    if (objekt == TexteingabeEdit && e->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(e)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            texteingabeUebernehmen();
            // Returning true ends the event here, so the line edit does not process the key as
            // well.
            return true;
        }
        if (taste == Qt::Key_Escape) {
            // Drops the text without drawing it. The text tool stays chosen, so a new box can be
            // opened right away.
            TexteingabeEdit->clear();
            TexteingabeEdit->hide();
            return true;
        }
    }
    return QObject::eventFilter(objekt, e);
}

} // namespace kreidolin
