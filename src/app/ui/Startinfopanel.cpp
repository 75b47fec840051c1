/*
 * Shows a text centred on a rounded card with a shadow. textSetzen() supplies the text and
 * zustandZeigen() decides on visibility; painting draws the card first and lets QLabel put the
 * text on it.
 */
#include "app/ui/Startinfopanel.h"

#include <QPainter>

#include "app/Startinfo.h"
#include "core/modell/Farbe.h"

namespace kreidolin {

namespace {

constexpr Farbe kStartInfoFarbe = 0x6A6F6F;

} // namespace

Startinfopanel::Startinfopanel(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("StartInfoPan"));
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setAttribute(Qt::WA_StyledBackground, true);
    QFont schrift = font();
    schrift.setPointSizeF(schrift.pointSizeF() * 1.4);
    setFont(schrift);
    hide();
}

void Startinfopanel::textSetzen(bool neuesBlattVorhanden) {
    setText(StartInfoText(neuesBlattVorhanden).replace(QStringLiteral("\r\n"), "\n"));
    setStyleSheet(QStringLiteral("#StartInfoPan { color: %1; background: transparent; }")
                      .arg(zuQColor(kStartInfoFarbe).name()));
}

void Startinfopanel::zustandZeigen(bool dokumentOffen) {
    // The test for empty text keeps a bare card from appearing before textSetzen() has run.
    setVisible(!dokumentOffen && !text().isEmpty());
    raise();
}

void Startinfopanel::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QSize text =
        fontMetrics().boundingRect(rect(), Qt::AlignCenter | Qt::TextWordWrap, this->text()).size();
    // The card grows with the text: 300 by 100 pixels of text give a card of 372 by 156, which
    // leaves 36 pixels at the sides and 28 above and below.
    QRectF karte(QPointF(0, 0), QSizeF(text) + QSizeF(72, 56));
    karte.moveCenter(QRectF(rect()).center());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 28));
    p.drawRoundedRect(karte.translated(3, 5), 16, 16);
    p.setBrush(QColor(255, 255, 255, 232));
    p.setPen(QPen(QColor(0xBB, 0x7D, 0x46, 90), 1.5));
    p.drawRoundedRect(karte, 16, 16);
    // QLabel opens its own painter on this widget, and two painters must not be active on it at
    // once.
    p.end();
    QLabel::paintEvent(e);
}

} // namespace kreidolin
