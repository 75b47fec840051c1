#pragma once

#include <QImage>

namespace kreidolin {

// The resampling choice a bitmap carries and that is used whenever it is stretched. It travels
// with the image (as image text), so copies keep it.
enum class Resampling { Naechster, Linear };

inline void setzeResampling(QImage& bild, Resampling r) {
    bild.setText(QStringLiteral("kreidolin-resampling"),
                 r == Resampling::Linear ? QStringLiteral("linear") : QStringLiteral("nearest"));
}

inline Resampling resampling(const QImage& bild) {
    return bild.text(QStringLiteral("kreidolin-resampling")) == QLatin1String("linear")
               ? Resampling::Linear
               : Resampling::Naechster;
}

} // namespace kreidolin
