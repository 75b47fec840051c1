#pragma once

#include <QObject>
#include <QRect>

class QPushButton;
class QWidget;

namespace kreidolin {

class Themennavigation;

// The title bar's buttons that open the next and the previous document of the topic list.
class Titelknoepfe : public QObject {
    Q_OBJECT
public:
    Titelknoepfe(Themennavigation& navigation, QWidget* titelleiste);

    // Places the buttons at the right end of the title panel; returns what is left for the
    // title.
    QRect anordnen(const QRect& titelPanel);
    // A button that would open the document already shown is disabled.
    void auffrischen();

    QPushButton* PrevDokPan = nullptr;
    QPushButton* HoverPanel1 = nullptr;

private:
    Themennavigation& nav_;
};

} // namespace kreidolin
