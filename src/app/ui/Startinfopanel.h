#pragma once

#include <QLabel>

namespace kreidolin {

// The start information (`StartInfoPan`): its text on a white card in the middle of the canvas,
// so that the start picture stays visible around it. It fills the canvas and is shown while no
// document is open, once its text was set at the first activation.
class Startinfopanel : public QLabel {
public:
    explicit Startinfopanel(QWidget* parent);

    // The hint sends the teacher to the whiteboard's "Neues Blatt" only where that exists.
    void textSetzen(bool neuesBlattVorhanden);
    void zustandZeigen(bool dokumentOffen);

protected:
    void paintEvent(QPaintEvent* e) override;
};

} // namespace kreidolin
