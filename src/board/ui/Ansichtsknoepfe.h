#pragma once

#include <QObject>
#include <functional>

class QToolButton;
class QWidget;

namespace kreidolin {

class UiPort;
class Zeigersteuerung;

// The board's output buttons: the view (the selected area, or the whole displayed picture)
// saved to a picture file, copied to the clipboard or printed. The wiring places them in the
// board's group and hands in the print dialog.
class Ansichtsknoepfe : public QObject {
    Q_OBJECT
public:
    Ansichtsknoepfe(QWidget* werkzeugleiste, const Zeigersteuerung& steuerung, UiPort& ui);

    void ExportBtnClick();
    void ClipbordBtnClick();
    void DruckBtnClick();

    // Opens the view's print dialog.
    std::function<void()> ansichtDrucken;

    QToolButton* ExportBtn = nullptr;
    QToolButton* ClipbordBtn = nullptr;
    QToolButton* DruckBtn = nullptr;

private:
    const Zeigersteuerung& steuerung_;
    UiPort& ui_;
};

} // namespace kreidolin
