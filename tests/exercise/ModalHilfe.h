#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

namespace kreidolin::test {

// Acts on the next modal dialog once it is open: `schritt` gets the dialog and must close it.
inline void BeiModalemDialog(std::function<void(QDialog&)> schritt) {
    QTimer::singleShot(0, [schritt = std::move(schritt)] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        schritt(*d);
    });
}

} // namespace kreidolin::test
