#pragma once

#include <QObject>

class QToolButton;
class QWidget;

namespace kreidolin {

class UiPort;
class Zeigersteuerung;

// The board's output buttons: the view (the selected area, or the whole displayed picture)
// saved to a picture file or copied to the clipboard. The wiring places them in the board's group.
class Ansichtsknoepfe : public QObject {
    Q_OBJECT
public:
    Ansichtsknoepfe(QWidget* werkzeugleiste, const Zeigersteuerung& steuerung, UiPort& ui);

    void ExportBtnClick();
    void ClipbordBtnClick();

    QToolButton* ExportBtn = nullptr;
    QToolButton* ClipbordBtn = nullptr;

private:
    const Zeigersteuerung& steuerung_;
    UiPort& ui_;
};

} // namespace kreidolin
