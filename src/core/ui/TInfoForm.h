#pragma once

#include "core/ui/DialogAussehen.h"

namespace kreidolin {

// The "Info" window: program title, version and what the program is.
class TInfoForm : public KreidolinDialog {
    Q_OBJECT
public:
    // `titel` is the program title; the words " am Whiteboard" are left out.
    TInfoForm(const QString& titel, const QString& version, QWidget* parent = nullptr);

    static QString TitelOhneWhiteboard(const QString& titel);
};

} // namespace kreidolin
