#include "core/ui/DialogEinpassung.h"

#include <QDialog>
#include <QEvent>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace kreidolin {

namespace {

constexpr QSize kRahmen{16, 48}; // what a window manager's frame and title take, about
constexpr const char* kEingepasst = "kreidolinEingepasst";

} // namespace

bool DialogEinpassen(QDialog& dialog, QSize frei) {
    QLayout* spalte = dialog.layout();
    if (!spalte || dialog.property(kEingepasst).toBool()) return false;
    const QSize platz = frei - kRahmen;
    const QSize noetig = dialog.minimumSizeHint().expandedTo(dialog.minimumSize());
    if (noetig.height() <= platz.height() && noetig.width() <= platz.width()) return false;

    auto* innen = new QWidget;
    innen->setObjectName(QStringLiteral("EinpassungInhalt"));
    // The layout moves over with every control it holds.
    innen->setLayout(spalte);
    auto* rollen = new QScrollArea(&dialog);
    rollen->setObjectName(QStringLiteral("EinpassungScroll"));
    rollen->setFrameShape(QFrame::NoFrame);
    rollen->setWidgetResizable(true);
    rollen->setWidget(innen);
    // Fixed bars: a bar that came and went with the content's size would lay the dialog out
    // anew without end (a table inside that fits its width, for one).
    const bool zuHoch = noetig.height() > platz.height(), zuBreit = noetig.width() > platz.width();
    rollen->setVerticalScrollBarPolicy(zuHoch ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    rollen->setHorizontalScrollBarPolicy(zuBreit ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // The dialog's own background shows through.
    rollen->viewport()->setAutoFillBackground(false);
    innen->setAutoFillBackground(false);
    auto* neu = new QVBoxLayout(&dialog);
    neu->setContentsMargins(0, 0, 0, 0);
    neu->addWidget(rollen);
    dialog.setProperty(kEingepasst, true);

    const int balken = rollen->verticalScrollBar()->sizeHint().width();
    dialog.setMinimumSize(0, 0);
    dialog.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QSize gewuenscht(innen->sizeHint().width() + balken, innen->sizeHint().height() + balken);
    dialog.resize(gewuenscht.boundedTo(platz));
    return true;
}

bool DialogEinpassung::eventFilter(QObject* objekt, QEvent* e) {
    if (e->type() == QEvent::Show && objekt->isWidgetType()) {
        auto* dialog = qobject_cast<QDialog*>(objekt);
        // The program's own dialogs; Qt's message boxes, file and progress dialogs size
        // themselves.
        const bool eigener = dialog && !qobject_cast<QMessageBox*>(dialog) &&
                             QByteArray(dialog->metaObject()->className())
                                 .startsWith(QByteArrayLiteral("kreidolin::"));
        if (eigener && dialog->isWindow() && dialog->screen())
            DialogEinpassen(*dialog, dialog->screen()->availableGeometry().size());
    }
    return false;
}

} // namespace kreidolin
