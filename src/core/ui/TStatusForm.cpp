/*
 * Shows a centred notice that can be updated from the middle of blocking work. Each call of
 * zeigen() swaps the text, refits and recentres the window and paints it before returning.
 */
#include "core/ui/TStatusForm.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include "core/ui/DialogAussehen.h"

namespace kreidolin {

TStatusForm::TStatusForm(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), label_(new QLabel(this)) {
    setObjectName(QStringLiteral("StatusForm"));
    setWindowTitle(QStringLiteral("Information"));
    // Leaves the keyboard focus in the window the user was working in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    label_->setObjectName(QStringLiteral("StatusLab"));
    label_->setAlignment(Qt::AlignCenter);
    label_->setWordWrap(true);
    QFont f = label_->font();
    f.setPointSizeF(f.pointSizeF() * 1.15);
    label_->setFont(f);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(36, 28, 36, 28);
    layout->addWidget(label_);
    setMinimumSize(360, 120);
}

QString TStatusForm::text() const {
    return label_->text();
}

void TStatusForm::zeigen(const QString& text) {
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    label_->setText(t);
    // Has to come before the move, which centres by the window's new size.
    adjustSize();
    if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
    show();
    raise();
    repaint();
    // Mouse and key input stays queued, so the user cannot start another action in mid-work. Other
    // events, such as timers, are still handled inside this call.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TStatusForm::verbergen() {
    hide();
}

void TStatusForm::paintEvent(QPaintEvent*) {
    QPainter p(this);
    HintergrundZeichnen(p, rect(), Hintergrund::Information);
}

} // namespace kreidolin
