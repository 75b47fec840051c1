#pragma once

#include <QWidget>
#include <array>

#include "canvas/Abdeckblatt.h"

namespace kreidolin {

class Zeigerformen;

// The cover sheet on the canvas: a light grey panel with a picture in its middle and eight
// 40-pixel edge zones that resize it. Presses and moves go to the sheet's logic; the panel
// only follows its rectangle.
class Abdeckpanel : public QWidget {
    Q_OBJECT
public:
    Abdeckpanel(Abdeckblatt& blatt, const Zeigerformen& zeiger, QWidget* leinwand);

    // Takes the rectangle and visibility of the sheet.
    void folgen();

    // The panel of one edge zone (`AbdeckLiObPan` ...), for tests.
    QWidget* rand(AbdeckTeil teil) const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    bool zeigerEreignis(AbdeckTeil teil, QWidget* von, QEvent* e);

    Abdeckblatt& blatt_;
    std::array<QWidget*, 8> raender_{};
};

} // namespace kreidolin
