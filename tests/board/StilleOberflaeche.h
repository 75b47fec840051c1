#pragma once

#include "canvas/Zeigersteuerung.h"

namespace kreidolin::test {

// A canvas window that shows nothing: for tests of what the pointer and the tools change.
struct StilleOberflaeche : LeinwandOberflaeche {
    bool startInfoSichtbar() const override { return false; }
    void startInfoVerbergenUndWeissesBlatt() override {}
    void zeigerSetzen(const Leinwandzeiger&) override {}
    void fadenkreuzZeigen(QPoint) override {}
    void fadenkreuzVerbergen() override {}
    void bereichZeigen(const Bereich&, bool, const QString&) override {}
    void werkzeugAnzeigen(int) override {}
    void punktAktivieren(int) override {}
};

} // namespace kreidolin::test
