#include "core/ui/DialogAussehen.h"

#include <QAbstractButton>
#include <QEvent>
#include <QPainter>
#include <QPushButton>

#include "core/NeunTeile.h"

namespace kreidolin {

namespace {

// Constant for the whole run: drawn on first use, never changed.
const std::array<QImage, 4>& bilder() {
    static const std::array<QImage, 4> b = Dekorbilder();
    return b;
}

bool istPanel(const QWidget* w) {
    const QString n = w->objectName();
    return n.endsWith(QLatin1String("Pan")) || n.endsWith(QLatin1String("Panel"));
}

} // namespace

void HintergrundZeichnen(QPainter& p, const QRect& ziel, Hintergrund bild) {
    p.drawImage(ziel.topLeft(), NeunTeileSkalieren(bilder()[int(bild)], ziel.size()));
}

const Farbschema& ProgrammFarbschema() {
    static const Farbschema s = FarbschemaAusBildern(bilder());
    return s;
}

KreidolinDialog::KreidolinDialog(QWidget* parent, Hintergrund bild) : QDialog(parent), bild_(bild) {
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, zuQColor(ProgrammFarbschema().dialog));
    setPalette(pal);
}

void KreidolinDialog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    HintergrundZeichnen(p, rect(), bild_);
}

void KreidolinDialog::showEvent(QShowEvent* e) {
    // Panels are set up by the subclass after this constructor ran, so colour them here.
    const QColor panel = zuQColor(ProgrammFarbschema().panel);
    for (QWidget* w : findChildren<QWidget*>())
        if (istPanel(w)) {
            QPalette pal = w->palette();
            pal.setColor(QPalette::Window, panel);
            w->setPalette(pal);
            w->setAutoFillBackground(true);
        }
    knoepfeEinfaerben();
    QDialog::showEvent(e);
}

bool KreidolinDialog::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) knoepfeEinfaerben();
    return QDialog::event(e);
}

void KreidolinDialog::knoepfeEinfaerben() {
    const QColor farbe = zuQColor(kKnopfFarbe);
    for (QPushButton* k : findChildren<QPushButton*>()) {
        QPalette pal = k->palette();
        pal.setColor(QPalette::Button, farbe);
        k->setPalette(pal);
        k->setCursor(Qt::ArrowCursor);
    }
}

} // namespace kreidolin
