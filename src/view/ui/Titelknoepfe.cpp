/*
 * Puts two flat arrow buttons on the title bar, places them at the right end of the title panel
 * and enables each one only while it would lead to another document. A click only calls the
 * navigation object. The enabled state comes from auffrischen(), which runs once at construction
 * and has to be called again after the list or the position changes.
 */
#include "view/ui/Titelknoepfe.h"

#include <QPushButton>

#include "view/themen/Themennavigation.h"

namespace kreidolin {

namespace {

constexpr int kAbstand = 4;

const QString kKnopfStil = QStringLiteral(
    "QPushButton { color: white; background: transparent; border: 1px solid transparent; "
    "border-radius: 4px; font-size: 20px; font-weight: bold; }"
    "QPushButton:hover { background: rgba(255, 255, 255, 60); "
    "border: 1px solid rgba(255, 255, 255, 140); }"
    "QPushButton:disabled { color: rgba(255, 255, 255, 70); }");

} // namespace

Titelknoepfe::Titelknoepfe(Themennavigation& navigation, QWidget* titelleiste)
    : QObject(titelleiste), nav_(navigation) {
    auto knopf = [titelleiste](const QString& name, const QString& text, const QString& hinweis) {
        auto* b = new QPushButton(text, titelleiste);
        b->setObjectName(name);
        b->setToolTip(hinweis);
        b->setFlat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(kKnopfStil);
        return b;
    };
    PrevDokPan = knopf(QStringLiteral("PrevDokPan"), QStringLiteral("◀"),
                       QStringLiteral("vorheriges Dokument öffnen"));
    HoverPanel1 = knopf(QStringLiteral("HoverPanel1"), QStringLiteral("▶"),
                        QStringLiteral("nächstes Dokument öffnen"));
    connect(PrevDokPan, &QPushButton::clicked, this, [this] { nav_.VorherigesDokument(); });
    connect(HoverPanel1, &QPushButton::clicked, this, [this] { nav_.NaechstesDokument(); });
    auffrischen();
}

QRect Titelknoepfe::anordnen(const QRect& titelPanel) {
    // The side is the panel's height less 4 above and below, at most 36: a height of 40 gives 32,
    // 60 gives 36, and below 8 it is 0 instead of negative.
    const int seite = std::max(0, std::min(titelPanel.height() - 2 * kAbstand, 36));
    const int y = titelPanel.top() + (titelPanel.height() - seite) / 2;
    // QRect::right() is the last column inside the panel, so 1 is added to get the edge the button
    // ends at.
    const int rechts = titelPanel.right() + 1;
    HoverPanel1->setGeometry(rechts - seite, y, seite, seite);
    PrevDokPan->setGeometry(rechts - 2 * seite - kAbstand, y, seite, seite);
    QRect rest = titelPanel;
    // In a panel too narrow for both buttons the title still keeps a width of one pixel.
    rest.setRight(std::max(rest.left(), PrevDokPan->x() - kAbstand - 1));
    return rest;
}

void Titelknoepfe::auffrischen() {
    const int n = nav_.anzahl();
    const int pos = nav_.listenposition();
    PrevDokPan->setEnabled(n > 0 && VorherigesThema(pos, n) != pos);
    HoverPanel1->setEnabled(n > 0 && NaechstesThema(pos, n) != pos);
}

} // namespace kreidolin
