#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "Dialogliste.h"

using namespace kreidolin;
using kreidolin::test::Fenster;
using kreidolin::test::kFenster;
using kreidolin::test::Umgebung;

// Every button of every dialog is reached with Tab (a group of radio buttons at its chosen one,
// the arrow keys choose within), and Esc closes the dialog: a dialog can be worked without a
// mouse.
TEST(Tastaturbedienung, tabErreichtJedenKnopfUndEscSchliesst) {
    for (const Fenster& f : kFenster) {
        SCOPED_TRACE(f.name);
        Umgebung u;
        std::unique_ptr<QDialog> d = f.erzeugen(u);
        d->show();
        d->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
        QList<QWidget*> erreichbar;
        for (QWidget* w : d->findChildren<QWidget*>())
            if (w->isVisibleTo(d.get()) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
                !w->focusProxy() && qobject_cast<QAbstractButton*>(w) &&
                !qobject_cast<QRadioButton*>(w))
                erreichbar << w;
        ASSERT_FALSE(erreichbar.isEmpty());
        if (!QApplication::focusWidget()) erreichbar.front()->setFocus();
        QSet<QWidget*> besucht;
        for (int i = 0; i < 3 * int(d->findChildren<QWidget*>().size()); ++i) {
            besucht.insert(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // The arrow keys move within a button group, or else among the radio buttons of one
        // parent.
        QSet<QObject*> gruppenBesucht, gruppen;
        for (QRadioButton* r : d->findChildren<QRadioButton*>())
            if (r->isVisibleTo(d.get()) && r->isEnabled()) {
                QObject* gruppe =
                    r->group() ? static_cast<QObject*>(r->group()) : r->parentWidget();
                gruppen.insert(gruppe);
                if (besucht.contains(r)) gruppenBesucht.insert(gruppe);
            }
        EXPECT_EQ(gruppenBesucht, gruppen);
        for (QWidget* w : erreichbar)
            EXPECT_TRUE(besucht.contains(w))
                << w->objectName().toStdString() << " "
                << qobject_cast<QAbstractButton*>(w)->text().toStdString();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(d->isVisible());
    }
}
