#pragma once

#include "exercise/ui/UebOptDialog.h"

namespace kreidolin {

// The options of cross-connection exercises: the time limit only.
class TUebOptKreuzverbindungForm : public UebOptDialog {
    Q_OBJECT
public:
    explicit TUebOptKreuzverbindungForm(QWidget* parent = nullptr);
};

} // namespace kreidolin
