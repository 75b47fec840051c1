/*
 * Computes the learning view's geometry from plain sizes, without touching a widget. The title
 * height fixes the room below it, that room decides whether the tool column scrolls, and scrolling
 * widens the column at the canvas's expense. Layout and least window size share one width rule, so
 * they agree.
 */
#include "app/Fensteraufteilung.h"

#include <algorithm>

namespace kreidolin {

Fensteraufteilung FensterAufteilen(const Aufteilungsvorgaben& v) {
    Fensteraufteilung a;
    const int b = v.flaeche.width(), h = v.flaeche.height();
    const int titel = v.titelSichtbar ? v.titelHoehe : 0;
    a.titelleiste = QRect(0, 0, b, titel);
    a.logo = QRect(QPoint(b - 9 - v.logoGroesse.width(), (titel - v.logoGroesse.height()) / 2),
                   v.logoGroesse);
    // The corner point is inclusive, hence both -1. In an area 1076 wide a 32-wide logo starts at
    // 1035 and the panel ends at 1029, which leaves five pixels free.
    a.titelPanel = QRect(QPoint(0, 0), QPoint(a.logo.left() - 5 - 1, titel - 1));

    const int unten = std::max(0, h - titel);
    a.werkzeugleisteSichtbar = !v.geklappt;
    a.werkzeugleisteRollt = v.werkzeugInhaltHoehe > unten;
    const int breite = WerkzeugleisteBreite(v.werkzeugInhaltBreite, v.werkzeugLinks) +
                       (a.werkzeugleisteRollt ? v.rollbalkenBreite : 0);
    // Folding gives the column's width to the canvas; the tool bar's own rectangle keeps its
    // unfolded size.
    const int leiste = v.geklappt ? 0 : breite;
    const int leisteHoehe = unten;
    if (v.werkzeugLinks) {
        a.werkzeugleiste = QRect(8, titel, breite - 8, leisteHoehe);
        a.lernKartPan = QRect(leiste, titel, std::max(0, b - leiste), unten);
        a.klappKnopf = QRect(QPoint(8, titel + 8), kKlappKnopfGroesse);
    } else {
        a.werkzeugleiste = QRect(b - breite, titel, breite, leisteHoehe);
        a.lernKartPan = QRect(0, titel, std::max(0, b - leiste), unten);
        // Clear of the scroll bar on the window's edge.
        const int rand = 24 + (a.werkzeugleisteRollt && !v.geklappt ? v.rollbalkenBreite : 0);
        a.klappKnopf = QRect(QPoint(b - rand, titel + 8), kKlappKnopfGroesse);
    }
    a.lernKartPicImg = QRect(0, 0, std::max(0, a.lernKartPan.width() - 17), a.lernKartPan.height());
    // Points left when the bar is folded on the right or open on the left.
    a.klappPfeil = v.geklappt != v.werkzeugLinks ? QStringLiteral("‹") : QStringLiteral("›");
    a.klappHinweis = v.geklappt ? QStringLiteral("Werkzeugleiste aufklappen")
                                : QStringLiteral("Werkzeugleiste zuklappen");
    a.klappMenueText = v.geklappt ? QStringLiteral("Werkzeugleiste auf&klappen")
                                  : QStringLiteral("Werkzeugleiste zu&klappen");
    return a;
}

int WerkzeugleisteBreite(int inhaltBreite, bool links) {
    // On the left the tool bar stands 8 pixels in from the window's edge.
    return std::max(kWerkzeugleisteBreite, inhaltBreite + (links ? 8 : 0));
}

QSize FensterMindestgroesse(QSize werkzeugInhalt, int titelHoehe, int menueHoehe,
                            int rollbalkenBreite) {
    constexpr QSize kMindestLeinwand{320, 240};
    // The left side never needs less: content of 115 takes 123 there but 118 on the right.
    return QSize(WerkzeugleisteBreite(werkzeugInhalt.width(), true) + rollbalkenBreite +
                     kMindestLeinwand.width(),
                 menueHoehe + titelHoehe + kMindestLeinwand.height());
}

QRect StartfensterLage(const QRect& verfuegbar, QSize mindest) {
    const QSize platz = verfuegbar.size() - kFensterrahmen;
    // The least size outranks the frame allowance, so it is applied second. With a small least
    // size, a 1024 x 768 screen gives 1008 x 720; centring puts its top at 24, and half the frame
    // height lifts that to 0.
    QSize g = kGrundgroesse.boundedTo(platz).expandedTo(mindest);
    g = g.boundedTo(verfuegbar.size()); // a screen below the least size still shows the window
    QRect r(QPoint(0, 0), g);
    r.moveCenter(verfuegbar.center());
    r.moveTop(std::max(verfuegbar.top(), r.top() - kFensterrahmen.height() / 2));
    return r;
}

} // namespace kreidolin
