#pragma once

#include <QString>
#include <QStringList>

namespace kreidolin {

// The choices of the note box's combo boxes and what they start with.
struct Notizboxauswahl {
    static QStringList Schriftgroessen(); // "10" … "20"
    static QStringList Fensterbreiten();  // "250" … "1200", steps of 50
    static QStringList Fensterhoehen();   // "350" … "1000", steps of 50
    static constexpr int kSchriftgroesse = 12;
    static constexpr int kBreite = 400;
    static constexpr int kHoehe = 350;
};

QString TextNotizLoeschen();
QString TextNotizErsetzen();
QString TextNotizOeffnenTitel();
QString NotizOeffnenFilter();

} // namespace kreidolin
