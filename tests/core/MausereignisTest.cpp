/*
 * Checks which Qt events AlsMausereignis hands back as a QMouseEvent and which it answers with
 * null. Each event is stored with the expected answer, and one loop tries them all.
 */
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <memory>

#include "core/ui/Mausereignis.h"

using namespace kreidolin;

TEST(AlsMausereignis, OnlyMouseEventsAreTakenAsSuch) {
    const QPointF p(3, 4);
    std::vector<std::pair<std::unique_ptr<QEvent>, bool>> faelle;
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                           QEvent::MouseButtonDblClick, QEvent::MouseMove})
        faelle.emplace_back(std::make_unique<QMouseEvent>(t, p, p, Qt::LeftButton, Qt::LeftButton,
                                                          Qt::NoModifier),
                            true);
    faelle.emplace_back(std::make_unique<QEvent>(QEvent::Leave), false);
    // Enter and wheel events carry a position as well but are not QMouseEvents, so having a
    // position must not be enough to be accepted.
    faelle.emplace_back(std::make_unique<QEnterEvent>(p, p, p), false);
    faelle.emplace_back(std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier),
                        false);
    faelle.emplace_back(std::make_unique<QWheelEvent>(p, p, QPoint(), QPoint(0, 120),
                                                      Qt::NoButton, Qt::NoModifier,
                                                      Qt::NoScrollPhase, false),
                        false);
    for (const auto& [ereignis, maus] : faelle) {
        // The table keeps owning the event; the position check shows that the returned pointer
        // gives usable mouse data.
        QMouseEvent* m = AlsMausereignis(ereignis.get());
        EXPECT_EQ(m != nullptr, maus) << ereignis->type();
        if (m) EXPECT_EQ(m->position(), p);
    }
}
