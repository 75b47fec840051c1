#include "canvas/ui/Werkzeugknoepfe.h"

#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace kreidolin {

QToolButton* WerkzeugknopfErzeugen(QWidget* leiste, const char* name, const QString& hinweis,
                                   const QIcon& symbol, bool pruefbar) {
    auto* b = new QToolButton(leiste);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(hinweis);
    b->setIcon(symbol);
    b->setIconSize(QSize(28, 28));
    b->setCheckable(pruefbar);
    b->setAutoRaise(false);
    b->setFixedSize(QSize(48, 36));
    // The chosen tool stands out as clearly as the chosen zoom level beside it.
    b->setStyleSheet(
        QStringLiteral("QToolButton:checked { background: #A9C4EE; border: 2px solid #2F4F87; "
                       "border-radius: 3px; }"));
    return b;
}

QIcon gezeichnetesSymbol(const std::function<void(QPainter&)>& zeichnen) {
    // Drawn once more at twice the pixels, so that the button stays sharp on screens scaled by
    // 1.5 or 2.
    QIcon symbol;
    for (const int faktor : {1, 2}) {
        QImage bild(28 * faktor, 28 * faktor, QImage::Format_ARGB32_Premultiplied);
        bild.setDevicePixelRatio(faktor);
        bild.fill(Qt::transparent);
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        zeichnen(p);
        p.end();
        symbol.addPixmap(QPixmap::fromImage(bild));
    }
    return symbol;
}

void WerkzeuggruppeEinfuegen(QWidget* leiste, const QString& titel, QWidget* gruppe) {
    auto* spalte = qobject_cast<QVBoxLayout*>(leiste->layout());
    if (!spalte) {
        spalte = new QVBoxLayout(leiste);
        spalte->setContentsMargins(8, 50, 4, 6); // below the fold button
        spalte->setSpacing(4);
        spalte->addStretch(1);
    }
    auto* kopf = new QLabel(titel, leiste);
    QFont f = kopf->font();
    f.setBold(true);
    kopf->setFont(f);
    const int ende = std::max(0, spalte->count() - 1);
    spalte->insertWidget(ende, kopf);
    spalte->insertWidget(ende + 1, gruppe);
}

} // namespace kreidolin
