#pragma once

#include <QFrame>
#include <QImage>
#include <QPoint>
#include <functional>
#include <optional>

#include "core/modell/Farbe.h"

namespace kreidolin {

// One card of the exercise panel: a text or a picture on a coloured panel that the pupil drags
// with the mouse or a finger. It only reports the pointer; the run decides what happens.
class Kartenpanel : public QFrame {
    Q_OBJECT
public:
    Kartenpanel(int objekt, QString text, QImage bild, QWidget* parent);

    // The narrowest card that shows `text` on one line at its full size, at most a full card.
    static int mindestbreite(const QString& text);
    // The narrowest card `hoehe` pixels high that shows `bild` as large as a full-width one.
    static int mindestbreite(const QImage& bild, int hoehe);

    int objekt() const { return objekt_; }
    QPoint griff() const { return griff_; }
    void faerben(std::optional<Farbe> farbe);
    // The keyboard stands on this card: a blue frame inside its border.
    void fokussieren(bool an);
    bool fokussiert() const { return fokus_; }
    // A card that works as a button ("Weiter"): it takes the focus, and Enter or Space press
    // it as a click does.
    void alsKnopf();
    // Shows another text or picture (an answer box ticked or not, a mark).
    void gestalten(QString text, QImage bild);

signals:
    void gegriffen(int objekt);
    void gezogen(int objekt, QPoint verschiebung);
    void losgelassen(int objekt);

public:
protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void greifen(QPoint global);
    void ziehen(QPoint global);
    void loslassen();

    int objekt_;
    QString text_;
    QImage bild_;
    std::optional<Farbe> farbe_;
    bool fokus_ = false;
    QPoint letzter_;
    QPoint griff_; // the pointer at the press, in the card
    bool zieht_ = false;
    bool knopf_ = false;
    int finger_ = -1; // the touch point that holds the card, -1 while the mouse does
};

} // namespace kreidolin
