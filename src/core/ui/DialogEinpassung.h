#pragma once

#include <QObject>
#include <QSize>

class QDialog;

namespace kreidolin {

// A dialog higher or wider than the screen's free area scrolls: its controls move into a scroll
// area and the dialog takes the size of that area. False when the dialog fits (or was fitted
// already) and stays as it is.
bool DialogEinpassen(QDialog& dialog, QSize frei);

// Fits every dialog of the program as it is shown (not Qt's own message boxes, file and progress
// dialogs). Installed once on the application.
class DialogEinpassung : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override;
};

} // namespace kreidolin
