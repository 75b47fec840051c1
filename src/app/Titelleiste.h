#pragma once

#include <QString>

namespace kreidolin {

struct Dokument;

inline const QString kProgrammTitel = QStringLiteral("Kreidolin - Basissystem");

struct Titeltexte {
    QString fenster; // the window caption
    QString label;   // `DokTitelLab`
    QString hinweis; // its hint: what a click does
};

// The caption names the open file; the label shows the document's place in the topic list
// and its title, or only "?" while the title is hidden.
Titeltexte TitelBerechnen(const Dokument& dok, bool titelVerborgen);

} // namespace kreidolin
