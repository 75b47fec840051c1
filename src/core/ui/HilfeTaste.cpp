/*
 * Turns F1 into the opening of a help page. The event filter finds the window of the widget that
 * got the key, zielFuer() looks for a page by class name and then through the parent windows, and
 * the address goes to the system's opener.
 */
#include "core/ui/HilfeTaste.h"

#include <QKeyEvent>
#include <QMetaObject>
#include <QWidget>

#include "core/dienste/Hilfeseiten.h"
#include "core/dienste/Systemdienste.h"

namespace kreidolin {

namespace {

QString seiteDerKlasse(const QMetaObject* m) {
    for (; m; m = m->superClass()) {
        QString name = QString::fromLatin1(m->className());
        // Cuts off the namespace: "kreidolin::Bildpanel" becomes "Bildpanel". Without a colon
        // lastIndexOf gives -1, and mid(0) keeps the whole name.
        name = name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
        if (QString seite = HilfeseiteFuer(name); !seite.isEmpty()) return seite;
    }
    return {};
}

} // namespace

HilfeTaste::HilfeTaste(QString hilfeordner, UiPort& ui, QObject* parent)
    : QObject(parent), hilfeordner_(std::move(hilfeordner)), ui_(ui) {}

QString HilfeTaste::zielFuer(const QWidget* fenster) const {
    QString seite;
    // A menu or a message without a page of its own belongs to the window it opened over.
    for (const QWidget* w = fenster; w && seite.isEmpty();
         w = w->parentWidget() ? w->parentWidget()->window() : nullptr)
        seite = seiteDerKlasse(w->metaObject());
    if (seite.isEmpty()) seite = QString::fromLatin1(kHilfeIndex);
    // No separator is added between folder and page.
    return QStringLiteral("file://") + hilfeordner_ + seite;
}

bool HilfeTaste::eventFilter(QObject* objekt, QEvent* e) {
    if (e->type() != QEvent::KeyPress || !objekt->isWidgetType()) return false;
    const auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() != Qt::Key_F1 || k->modifiers() != Qt::NoModifier) return false;
    MitSystemOeffnen(zielFuer(static_cast<QWidget*>(objekt)->window()), ui_);
    // Consumes the key; otherwise an unhandled F1 would travel on to the parent widget and open
    // the page again.
    return true;
}

} // namespace kreidolin
