#include "core/ui/Popupdurchgriff.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace kreidolin {

namespace {

class Durchgriff : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override {
        if (e->type() != QEvent::MouseButtonPress) return false;
        auto* menue = static_cast<QMenu*>(objekt);
        const auto* m = static_cast<QMouseEvent*>(e);
        if (menue->rect().contains(m->position().toPoint())) return false;
        const QPointF global = m->globalPosition();
        QWidget* unter = QApplication::widgetAt(global.toPoint());
        if (!unter || unter->window() == menue) return false;
        QPointer<QWindow> fenster = unter->window()->windowHandle();
        if (!fenster) return false;
        const Qt::MouseButton knopf = m->button();
        const Qt::MouseButtons knoepfe = m->buttons();
        const Qt::KeyboardModifiers tasten = m->modifiers();
        menue->close();
        // Once the menu has let go of the pointer, as a press of the window system would come:
        // the widget under it then receives the moves and the release as well.
        QTimer::singleShot(0, fenster, [fenster, global, knopf, knoepfe, tasten] {
            if (!fenster) return;
            // A quick click may have been released meanwhile: then the release follows, else
            // the widget would wait for one that already came.
            const bool losgelassen = !(QGuiApplication::mouseButtons() & knopf);
            const QPointF lokal = fenster->mapFromGlobal(global);
            QMouseEvent druck(QEvent::MouseButtonPress, lokal, global, knopf, knoepfe, tasten);
            QCoreApplication::sendEvent(fenster, &druck);
            if (fenster && losgelassen) {
                QMouseEvent los(QEvent::MouseButtonRelease, lokal, global, knopf, knoepfe & ~knopf,
                                tasten);
                QCoreApplication::sendEvent(fenster, &los);
            }
        });
        return true;
    }
};

} // namespace

void PopupDurchgreifen(QMenu* menue) {
    menue->installEventFilter(new Durchgriff(menue));
}

} // namespace kreidolin
