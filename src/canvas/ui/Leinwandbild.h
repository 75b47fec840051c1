#pragma once

#include <QImage>
#include <QWidget>

namespace kreidolin {

struct Szene;

// The canvas control `LernKartPicImg`: paints the scene's displayed bitmap, centred, straight
// from the bitmap, and repaints only the part the scene reports as changed. Until the scene has
// a displayed bitmap it shows a picture of its own (the start picture fitted).
class Leinwandbild : public QWidget {
public:
    explicit Leinwandbild(QWidget* eltern = nullptr);

    // Shows the bitmap, which must outlive this control or be replaced; a null pointer or a
    // null bitmap shows the own picture.
    void anzeigeSetzen(const QImage* anzeige);
    // These pixels of the displayed bitmap changed; only they are painted again.
    void anzeigeGeaendert(const QRect& geaendert);
    void ersatzbildSetzen(const QImage& bild);
    // The scene whose window a drag leaves pending is painted from its `Szenenbild`.
    void szeneSetzen(const Szene* szene);

    // The picture shown now and its top left in the control.
    const QImage& gezeigt() const;
    QPoint bildEcke() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    const QImage* anzeige_ = nullptr;
    const Szene* szene_ = nullptr;
    QImage ersatz_;
    QSize zuletztGemalt_;
};

} // namespace kreidolin
