/*
 * Shows an info text as a picture in a scrolling tool window and gives out the same text for
 * printing, saving and copying. InfotextZeigen asks for the password if there is one, keeps text
 * and font, draws the picture and then sizes and places the window. The button bar has a callback
 * to ausgabe(), which builds its content from the kept text without the tags, not from the
 * picture. Page keys and dragging with the left button both work by moving the vertical scroll
 * bar.
 */
#include "core/ui/TInfoBoxForm.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextDocument>
#include <QVBoxLayout>

#include "core/datei/RtfSchreiber.h"
#include "core/dienste/Infoboxlage.h"
#include "core/dienste/UiPort.h"
#include "core/ui/Mausereignis.h"
#include "core/ui/TPasswortForm.h"
#include "core/zeichnen/Textfluss.h"

namespace kreidolin {

namespace {

constexpr int kTextGroesse = 14;    // points, on screen
constexpr int kAusgabeGroesse = 11; // points, printed, saved and copied
constexpr int kRahmen = 34;         // the scroll area's frame and margins around the picture
constexpr int kTextRand = 30;       // the picture is this much narrower than the scroll area

} // namespace

TInfoBoxForm::TInfoBoxForm(UiPort& ui, Druckplatz& druckplatz, QWidget* hauptfenster)
    : QWidget(hauptfenster, Qt::Tool | Qt::WindowStaysOnTopHint), ui_(ui),
      hauptfenster_(hauptfenster) {
    setObjectName(QStringLiteral("TInfoBoxForm"));
    setWindowTitle(QStringLiteral("Information"));
    // Closing only hides the window, so the same form can show the next text.
    setAttribute(Qt::WA_DeleteOnClose, false);

    ScrollBox1 = new QScrollArea;
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ScrollBox1->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    ScrollBox1->setFrameShape(QFrame::StyledPanel);
    QPalette weiss = ScrollBox1->palette();
    weiss.setColor(QPalette::Window, Qt::white);
    ScrollBox1->setPalette(weiss);
    ScrollBox1->setBackgroundRole(QPalette::Window);
    ScrollBox1->setAutoFillBackground(true);
    // The viewport covers the scroll area and paints its own background, so it needs the white
    // palette as well.
    ScrollBox1->viewport()->setAutoFillBackground(true);
    ScrollBox1->viewport()->setPalette(weiss);
    ScrollBox1->verticalScrollBar()->setSingleStep(20);

    InfoBildLab = new QLabel;
    InfoBildLab->setObjectName(QStringLiteral("InfoBildLab"));
    InfoBildLab->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    InfoBildLab->setContentsMargins(12, 10, 0, 0);
    InfoBildLab->installEventFilter(this);
    ScrollBox1->setWidget(InfoBildLab);
    // Filtered on both widgets, so a drag also works when it starts on the blank area beside or
    // below the picture.
    ScrollBox1->viewport()->installEventFilter(this);

    knopfLeiste_ = new TextausgabeLeiste(ui, druckplatz,
                                         {QStringLiteral("Infotext"),
                                          QStringLiteral("Infotext in Datei speichern"),
                                          QStringLiteral("In Zwischenablage")},
                                         [this] { return ausgabe(); });
    knopfLeiste_->layout()->setContentsMargins(8, 6, 8, 8);
    // Shortcuts to the bar's own buttons; the bar creates them.
    DruckBtn = knopfLeiste_->DruckBtn;
    SaveBtn = knopfLeiste_->SaveBtn;
    InClipBtn = knopfLeiste_->InClipBtn;
    SchliessenBtn = knopfLeiste_->SchliessenBtn;
    connect(SchliessenBtn, &QPushButton::clicked, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 0);
    layout->setSpacing(0);
    layout->addWidget(ScrollBox1, 1);
    layout->addWidget(knopfLeiste_);

    // Held as a callable, so the question can be replaced. The password form is made at the first
    // question, reused afterwards and, as a child, destroyed with this window.
    passwortAbfrage = [this]() -> std::optional<QString> {
        if (!passwortForm_) passwortForm_ = new TPasswortForm(this);
        return passwortForm_->abfragen();
    };
    // InfotextZeigen works out the picture's width from this fixed value.
    setFixedWidth(kBreite);
}

TInfoBoxForm::~TInfoBoxForm() = default;

// Returns false when the password question is cancelled or answered wrongly; the earlier text and
// picture then stay as they were. An empty password means no question, and the comparison is
// exact, including upper and lower case.
bool TInfoBoxForm::InfotextZeigen(const QString& text, const QString& passwort,
                                  const QString& schriftart) {
    if (!passwort.isEmpty()) {
        const std::optional<QString> eingabe = passwortAbfrage();
        if (!eingabe) return false;
        if (*eingabe != passwort) {
            ui_.fehler(QStringLiteral("Das Passwort ist falsch."));
            return false;
        }
    }
    text_ = text;
    schriftart_ = schriftart;

    // The scroll area's width follows from the fixed window width and the layout margins.
    const int flaeche = kBreite - 12;
    // The 12 taken off above are the layout's left and right margins of 6 each. With kTextRand the
    // picture is 42 narrower than the window, which leaves room for the label's left margin of 12.
    const QImage bild = TextAlsBild(text, flaeche - kTextRand, kTextGroesse, 0xFFFFFF, schriftart);
    InfoBildLab->setPixmap(QPixmap::fromImage(bild));
    // The scroll area does not resize its widget, so without this the label would keep the size of
    // the previous text.
    InfoBildLab->adjustSize();

    const int knopfHoehe = knopfLeiste_->sizeHint().height();
    // Top margin, picture, frame and button bar: a picture 300 high and a bar of 40 give 6 + 300 +
    // 34 + 40 = 380.
    const int gewuenscht = 6 + bild.height() + kRahmen + knopfHoehe;
    if (platz) {
        // Placed before it shows, from the canvas each time, so that it opens in the same spot.
        const QRect lage = InfoBoxLage(platz(), kBreite, gewuenscht, kMaxHoehe);
        setFixedHeight(lage.height());
        move(lage.topLeft());
        show();
    } else {
        // A longer text stops at kMaxHoehe and is reached by scrolling.
        setFixedHeight(std::min(kMaxHoehe, gewuenscht));
        // Shown before it is moved, because frameGeometry includes the window manager's border
        // only once the window is on screen.
        show();
        if (hauptfenster_) {
            // Outer edges of both windows, as a window manager places them.
            const QRect haupt = hauptfenster_->window()->frameGeometry();
            // QRect::right() is left + width - 1, hence the + 1. With a main window from 0 to 999
            // and a frame 400 wide, x is 999 - 6 - 400 + 1 = 594, so the right edge lies at 993, 6
            // inside that of the main window.
            move(haupt.right() - 6 - frameGeometry().width() + 1, haupt.top() + 6);
        }
    }
    raise();
    activateWindow();
    // The bar keeps its value from the previous text; a new one has to start at the top.
    ScrollBox1->verticalScrollBar()->setValue(0);
    return true;
}

QString TInfoBoxForm::ausgabeText() const {
    return InfoTagsEntfernen(text_);
}

std::unique_ptr<QTextDocument> TInfoBoxForm::ausgabeDokument() const {
    auto dok = std::make_unique<QTextDocument>();
    // Without a font given, the output uses Arial.
    QFont f(schriftart_.isEmpty() ? QStringLiteral("Arial") : schriftart_);
    f.setPointSize(kAusgabeGroesse);
    dok->setDefaultFont(f);
    QString t = ausgabeText();
    // Changes only the document's copy; the plain text and the RTF are made from the result of
    // ausgabeText as it is.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    dok->setPlainText(t);
    return dok;
}

Textausgabe TInfoBoxForm::ausgabe() const {
    Textausgabe a;
    a.dokument = ausgabeDokument();
    a.klartext = ausgabeText();
    // Made from the same plain text, so the saved and copied forms agree in wording.
    a.rtf = RtfAusText(a.klartext, schriftart_, kAusgabeGroesse);
    return a;
}

void TInfoBoxForm::DruckBtnClick() {
    knopfLeiste_->drucken();
}

void TInfoBoxForm::SaveBtnClick() {
    knopfLeiste_->speichern();
}

void TInfoBoxForm::InClipBtnClick() {
    knopfLeiste_->kopieren();
}

void TInfoBoxForm::keyPressEvent(QKeyEvent* e) {
    QScrollBar* leiste = ScrollBox1->verticalScrollBar();
    if (e->key() == Qt::Key_PageDown) {
        // setValue limits itself to the bar's range, so paging past either end simply stops there.
        leiste->setValue(leiste->value() + leiste->pageStep());
        return;
    }
    if (e->key() == Qt::Key_PageUp) {
        leiste->setValue(leiste->value() - leiste->pageStep());
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    // Other keys keep their usual handling.
    QWidget::keyPressEvent(e);
}

// Dragging the text with the left button scrolls it.
bool TInfoBoxForm::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == InfoBildLab || objekt == ScrollBox1->viewport()) {
        // Non-null exactly for the mouse event types used below.
        QMouseEvent* maus = AlsMausereignis(ereignis);
        QScrollBar* leiste = ScrollBox1->verticalScrollBar();
        switch (ereignis->type()) {
        case QEvent::MouseButtonPress:
            // Other buttons start no drag and go on to the base class.
            if (maus->button() == Qt::LeftButton) {
                ziehen_ = true;
                // Global coordinates, because the label moves under the mouse while it scrolls and
                // positions relative to it would shift with every step.
                ziehStart_ = maus->globalPosition().toPoint();
                scrollStart_ = QPoint(0, leiste->value());
                InfoBildLab->setCursor(Qt::ClosedHandCursor);
                ScrollBox1->viewport()->setCursor(Qt::ClosedHandCursor);
                return true;
            }
            break;
        case QEvent::MouseMove:
            if (ziehen_) {
                const int dy = maus->globalPosition().toPoint().y() - ziehStart_.y();
                // Counted from the start of the drag, so the text follows the mouse: begun at 100
                // and moved up by 40, dy is -40 and the bar goes to 140.
                leiste->setValue(scrollStart_.y() - dy);
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            // Only the left button ends the drag; releasing another one meanwhile lets it go on.
            if (ziehen_ && maus->button() == Qt::LeftButton) {
                ziehen_ = false;
                InfoBildLab->unsetCursor();
                ScrollBox1->viewport()->unsetCursor();
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(objekt, ereignis);
}

} // namespace kreidolin
