/*
 * Shows a sliding puzzle as a board laid over its parent widget and reports presses on its tiles.
 * The board holds no game state: teileAnlegen builds one child panel per tile from the puzzle and
 * measures passed in, teileLegen then places them, and leeren discards them. A press travels from
 * the tile's signal through the board's geklickt to the listener. The index in teile_ is the tile
 * number throughout.
 */
#include "exercise/ui/Puzzleflaeche.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace kreidolin {

namespace {

// The tile's part of the picture at the size inside its border and bevel.
QImage Teilbild(const QImage& quelle, int teil, const Schiebepuzzle& p, const PuzzleMasse& m) {
    // The tile panel is TeilBreite + 1 wide and the picture starts at pixel 2. With a TeilBreite
    // of 80 the panel has 81 pixels and the picture 77, covering 2 to 78.
    const QSize innen(std::max(1, m.TeilBreite - 3), std::max(1, m.TeilHoehe - 3));
    const QRect ausschnitt =
        PuzzleTeilQuelle(teil % p.Spalten, teil / p.Spalten, p.Spalten, p.Zeilen, quelle.size())
            .intersected(quelle.rect());
    // A null image is allowed here, as the tile's paintEvent then draws no picture.
    if (ausschnitt.isEmpty()) return QImage();
    return quelle.copy(ausschnitt).scaled(innen, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

Puzzleflaeche::Puzzleflaeche(QWidget* uebungPan) : QWidget(uebungPan) {
    setObjectName(QStringLiteral("SPuzzleFlaeche"));
    // Qt no longer clears the background first, so paintEvent has to fill the whole area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    hide();
    if (uebungPan) {
        setGeometry(uebungPan->rect());
        uebungPan->installEventFilter(this);
    }
}

QSize Puzzleflaeche::groesse() const {
    return parentWidget() ? parentWidget()->size() : size();
}

void Puzzleflaeche::teileAnlegen(const QImage& quelle, const Schiebepuzzle& p,
                                 const PuzzleMasse& m) {
    leeren();
    if (parentWidget()) setGeometry(parentWidget()->rect());
    const int n = p.Spalten;
    // Both corner points belong to the frame. With Links 10 and four columns of 80 it runs from x
    // 10 to 331, one pixel past the last tile.
    rahmen_ = QRect(QPoint(m.Links, m.Oben),
                    QPoint(m.Links + n * m.TeilBreite + 1, m.Oben + n * m.TeilHoehe + 1));
    for (int teil = 0; teil < p.anzahlTeile(); ++teil) {
        auto* t = new Puzzleteilpanel(teil, Teilbild(quelle, teil, p, m), this);
        // One pixel more than the grid step, so neighbouring tiles share a border line instead of
        // showing a double one.
        t->resize(m.TeilBreite + 1, m.TeilHoehe + 1);
        connect(t, &Puzzleteilpanel::gedrueckt, this, &Puzzleflaeche::geklickt);
        // The hole's tile is made too but stays hidden, which keeps index and tile number equal
        // until teilZeigen reveals it.
        t->setVisible(teil != p.LochTeil);
        teile_.push_back(t);
    }
    show();
    raise();
    update();
}

// Positions and cursors are set only here, so this must run after teileAnlegen and again after
// each move.
void Puzzleflaeche::teileLegen(const Schiebepuzzle& p, const PuzzleMasse& m) {
    for (int c = 0; c < p.Spalten; ++c) {
        for (int r = 0; r < p.Zeilen; ++r) {
            const int teil = p.teilAn(c, r);
            if (teil < 0 || teil >= static_cast<int>(teile_.size())) continue;
            Puzzleteilpanel* t = teile_[std::size_t(teil)];
            t->move(m.Links + c * m.TeilBreite, m.Oben + r * m.TeilHoehe);
            t->setCursor(p.IstBeweglich(teil).beweglich ? Qt::PointingHandCursor : Qt::ArrowCursor);
        }
    }
}

void Puzzleflaeche::teilZeigen(int teil) {
    if (teil >= 0 && teil < static_cast<int>(teile_.size())) teile_[std::size_t(teil)]->show();
}

void Puzzleflaeche::sofortZeichnen() {
    repaint();
}

void Puzzleflaeche::leeren() {
    // A tile's own press may end the puzzle, so tiles go once their events are done.
    for (Puzzleteilpanel* t : teile_) {
        // Deletion waits for the event loop, so hiding takes the tile off the screen at once.
        t->hide();
        t->deleteLater();
    }
    teile_.clear();
    rahmen_ = QRect();
    hide();
}

void Puzzleflaeche::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(240, 240, 240));
    if (rahmen_.isValid()) {
        p.setPen(QColor(219, 219, 212));
        p.drawRect(rahmen_.adjusted(0, 0, -1, -1));
    }
}

bool Puzzleflaeche::eventFilter(QObject* o, QEvent* e) {
    // The board follows its parent even while hidden, but reports the new size only when visible.
    // The event is not consumed.
    if (o == parentWidget() && e->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        if (isVisible()) emit groesseGeaendert();
    }
    return QWidget::eventFilter(o, e);
}

Puzzleteilpanel::Puzzleteilpanel(int teil, QImage bild, QWidget* eltern)
    : QWidget(eltern), teil_(teil), bild_(std::move(bild)) {
    setObjectName(QStringLiteral("SPuzzlePan%1").arg(teil));
    setProperty("Tag", teil);
}

void Puzzleteilpanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, Qt::white);
    p.setPen(Qt::black);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    // Raised bevel: light above and left, shadow below and right.
    const QRect b = r.adjusted(1, 1, -2, -2);
    p.setPen(Qt::white);
    p.drawLine(b.topLeft(), b.topRight());
    p.drawLine(b.topLeft(), b.bottomLeft());
    p.setPen(QColor(160, 160, 160));
    p.drawLine(b.bottomLeft(), b.bottomRight());
    p.drawLine(b.topRight(), b.bottomRight());
    if (!bild_.isNull()) p.drawImage(QPoint(2, 2), bild_);
}

void Puzzleteilpanel::mousePressEvent(QMouseEvent* e) {
    e->accept();
    emit gedrueckt(teil_);
}

} // namespace kreidolin
