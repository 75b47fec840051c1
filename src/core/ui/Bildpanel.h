#pragma once

#include <QImage>
#include <QWidget>

#include "core/modell/Farbe.h"

namespace kreidolin {

// Shows one bitmap at its own size, centred in the control, over the background colour, and
// reports the pointer in control pixels. The main window's canvas `LernKartPicImg` is one.
class Bildpanel : public QWidget {
    Q_OBJECT
public:
    explicit Bildpanel(QWidget* parent = nullptr);

    // The picture is shared, not copied; call again after changing it to repaint.
    void setBild(const QImage& bild);
    const QImage& bild() const { return bild_; }

    void setHintergrund(Farbe farbe);

    // Top left of the picture in control pixels; subtract it to get picture pixels.
    QPoint bildUrsprung() const;

    QSize sizeHint() const override;

signals:
    void zeigerGedrueckt(QPoint punkt, Qt::MouseButton taste, Qt::KeyboardModifiers tasten);
    void zeigerBewegt(QPoint punkt, Qt::MouseButtons tasten, Qt::KeyboardModifiers modifikatoren);
    void zeigerLosgelassen(QPoint punkt, Qt::MouseButton taste, Qt::KeyboardModifiers tasten);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;

private:
    QImage bild_;
    QColor hintergrund_ = Qt::white;
};

} // namespace kreidolin
