#include "core/ui/Fensterplatz.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include "core/dienste/Fensterlage.h"

namespace kreidolin {

void AufElternPlatzieren(QWidget& fenster) {
    const QWidget* eltern = fenster.parentWidget() ? fenster.parentWidget()->window() : nullptr;
    const QScreen* schirm = eltern ? eltern->screen() : fenster.screen();
    if (!schirm) schirm = QGuiApplication::primaryScreen();
    if (!schirm) return;
    // Before the first show the window manager has not framed the window yet: its frame is
    // taken as the title bar's height above the client area.
    QRect rahmen = fenster.frameGeometry();
    int titel = fenster.geometry().top() - rahmen.top();
    if (titel <= 0) {
        titel = fenster.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &fenster);
        rahmen.setTop(rahmen.top() - titel);
    }
    const QRect lage = FensterlageAufEltern(eltern ? eltern->frameGeometry() : QRect(), rahmen,
                                            schirm->availableGeometry(), titel);
    // A top-level window's position is that of its frame.
    fenster.move(lage.topLeft());
}

} // namespace kreidolin
