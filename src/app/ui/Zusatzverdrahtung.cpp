/*
 * Adds the copy, mail, properties and note box commands to the main window's menus and title bar
 * and carries them out. The constructor creates the actions and the button and connects them; each
 * click handler then fetches its dialog, which is built on first use, and reaches back into the
 * window through the callbacks in `dienste_`. The document, the UI port and `druckplatz_` are held
 * by reference, so they must outlive this object.
 */
#include "app/ui/Zusatzverdrahtung.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QToolButton>

#include "canvas/ui/Werkzeugknoepfe.h"

#include "core/dienste/Mailversand.h"
#include "core/modell/Dokument.h"
#include "properties/ui/ProjektInfoForm.h"
#include "tools/Dokumentversand.h"
#include "tools/ui/MailForm.h"
#include "tools/ui/NotizboxForm.h"
#include <algorithm>

namespace kreidolin {

namespace {

// Shared by the constructor and the focus handler in `notizboxForm()`, so that the shortcut given
// back is the one first set.
const QKeySequence kKopieren(Qt::CTRL | Qt::Key_C);

// Draws an envelope: the flap's tip at x = 14 is the middle of the body, which runs from 4 to 24.
QIcon briefSymbol() {
    return gezeichnetesSymbol([](QPainter& p) {
        p.setPen(QPen(Qt::white, 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(4, 8, 20, 14));
        p.drawPolyline(QPolygonF({{4, 8}, {14, 16}, {24, 8}}));
    });
}

} // namespace

Zusatzverdrahtung::Zusatzverdrahtung(QWidget* hauptfenster, QWidget* titelleiste, QMenu* datei,
                                     QAction* vor, QMenu* optionen, const Dokument& dok, UiPort& ui,
                                     Druckplatz& druckplatz, ZusatzDienste dienste)
    : QObject(hauptfenster), hauptfenster_(hauptfenster), dok_(dok), ui_(ui),
      druckplatz_(druckplatz), dienste_(std::move(dienste)),
      starter_(std::make_unique<QProzessstarter>()) {
    // The actions belong to this object, not to a menu, so they exist even when a menu pointer is
    // null.
    auto eintrag = [this](const char* name, const QString& text) {
        auto* a = new QAction(text, this);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    InZwischenablagekopieren1 =
        eintrag("InZwischenablagekopieren1", QStringLiteral("In &Zwischenablage kopieren"));
    InZwischenablagekopieren1->setShortcut(kKopieren);
    EMailVersenden1 = eintrag("EMailVersenden1", QStringLiteral("Per E-&Mail versenden..."));
    DateiDokumenteigenschaften =
        eintrag("DateiDokumenteigenschaften", QStringLiteral("Do&kumenteigenschaften..."));
    Notizbox1 = eintrag("Notizbox1", QStringLiteral("Noti&zbox..."));
    if (datei) {
        // Each entry goes directly before `vor`, so the calls run in the order the entries appear,
        // with the separator last.
        datei->insertAction(vor, InZwischenablagekopieren1);
        datei->insertAction(vor, EMailVersenden1);
        datei->insertAction(vor, DateiDokumenteigenschaften);
        datei->insertSeparator(vor);
    }
    if (optionen) {
        optionen->addSeparator();
        optionen->addAction(Notizbox1);
    }
    // In the title bar, white like its other buttons: the tool bar's column is full.
    EMailBtn = new QToolButton(titelleiste);
    EMailBtn->setObjectName(QStringLiteral("EMailBtn"));
    EMailBtn->setToolTip(QStringLiteral("Dokument per E-Mail versenden"));
    EMailBtn->setIcon(briefSymbol());
    EMailBtn->setIconSize(QSize(24, 24));
    EMailBtn->setAutoRaise(true);
    // A click leaves the keyboard focus where it was, for example in the note editor.
    EMailBtn->setFocusPolicy(Qt::NoFocus);
    EMailBtn->setCursor(Qt::PointingHandCursor);
    EMailBtn->setStyleSheet(
        QStringLiteral("QToolButton { background: transparent; border: 1px solid transparent; "
                       "border-radius: 4px; }"
                       "QToolButton:hover { background: rgba(255, 255, 255, 60); "
                       "border: 1px solid rgba(255, 255, 255, 140); }"));

    connect(InZwischenablagekopieren1, &QAction::triggered, this, [this] {
        if (dienste_.ansichtKopieren) dienste_.ansichtKopieren();
    });
    connect(EMailVersenden1, &QAction::triggered, this, &Zusatzverdrahtung::EMailVersenden1Click);
    connect(EMailBtn, &QToolButton::clicked, this, &Zusatzverdrahtung::EMailVersenden1Click);
    connect(DateiDokumenteigenschaften, &QAction::triggered, this,
            &Zusatzverdrahtung::DateiDokumenteigenschaftenClick);
    connect(Notizbox1, &QAction::triggered, this, &Zusatzverdrahtung::Notizbox1Click);
}

// Defined here because the `unique_ptr` members need the complete form types, which the header
// only declares.
Zusatzverdrahtung::~Zusatzverdrahtung() = default;

// With a free strip of 400 x 40 at (0, 0) the button's side is min(40 - 8, 36) = 32, so it sits at
// (368, 4). The returned rectangle ends at x = 363, which leaves four free pixels before the
// button.
QRect Zusatzverdrahtung::anordnen(const QRect& titelRest) {
    constexpr int kAbstand = 4;
    const int seite = std::max(0, std::min(titelRest.height() - 2 * kAbstand, 36));
    // `QRect::right()` is the last pixel inside, so one is added to get the edge.
    const int rechts = titelRest.right() + 1;
    EMailBtn->setGeometry(rechts - seite, titelRest.top() + (titelRest.height() - seite) / 2, seite,
                          seite);
    QRect rest = titelRest;
    // The lower bound keeps the rest at least one pixel wide when the strip is too narrow.
    rest.setRight(std::max(rest.left(), EMailBtn->x() - kAbstand - 1));
    return rest;
}

// `EMailVersenden1Click` dereferences the starter without a check, so it must not be null.
void Zusatzverdrahtung::starterSetzen(std::unique_ptr<Prozessstarter> starter) {
    starter_ = std::move(starter);
}

ProjektInfoForm& Zusatzverdrahtung::projektInfoForm() {
    if (!projektInfoForm_) projektInfoForm_ = std::make_unique<ProjektInfoForm>(hauptfenster_);
    return *projektInfoForm_;
}

MailForm& Zusatzverdrahtung::mailForm() {
    if (!mailForm_) mailForm_ = std::make_unique<MailForm>(hauptfenster_);
    return *mailForm_;
}

// The main window is handed over as the parent, hence the plain pointer. Connecting inside the
// `if` keeps later calls from adding a second handler.
NotizboxForm& Zusatzverdrahtung::notizboxForm() {
    if (!notizboxForm_) {
        notizboxForm_ = new NotizboxForm(dok_, ui_, druckplatz_, hauptfenster_);
        // While the note editor has the focus, Ctrl+C copies its selection.
        connect(notizboxForm_, &NotizboxForm::editorFokus, this, [this](bool hat) {
            // An empty key sequence takes the shortcut off the action, so the key press reaches
            // the editor.
            InZwischenablagekopieren1->setShortcut(hat ? QKeySequence() : kKopieren);
        });
    }
    return *notizboxForm_;
}

void Zusatzverdrahtung::DateiDokumenteigenschaftenClick() {
    // The caption is refreshed only when `zeigen` returns true.
    if (projektInfoForm().zeigen(dok_) && dienste_.titelAuffrischen) dienste_.titelAuffrischen();
}

void Zusatzverdrahtung::Notizbox1Click() {
    notizboxForm().zeigen();
}

void Zusatzverdrahtung::EMailVersenden1Click() {
    DokumentversandDienste d;
    d.speichernNachfrage = dienste_.speichernNachfrage;
    // The mail form is not built until the sending code asks for the option.
    d.optionWaehlen = [this] { return mailForm().waehlen(); };
    DokumentPerMailSenden(dok_, dienste_.setupOrdner,
                          dienste_.webadresse ? dienste_.webadresse() : QString(), ui_, *starter_,
                          d);
}

} // namespace kreidolin
