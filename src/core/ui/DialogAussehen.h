#pragma once

#include <QDialog>

#include "core/zeichnen/Dekorbilder.h"

class QPainter;
class QHBoxLayout;
class QPushButton;

namespace kreidolin {

// Which decorative picture a window is drawn on.
enum class Hintergrund { Umgebung = 0, Information = 1, Dialog = 2, Panel = 3 };

// Draws the picture nine-slice scaled into `ziel`. The pictures are made once per run.
void HintergrundZeichnen(QPainter& p, const QRect& ziel, Hintergrund bild);

// A dialog's push button with its control name; Return does not press it by accident.
QPushButton* DialogKnopf(const QString& name, const QString& text);

// The row of "OK" (default, accepts) and "Abbrechen" (rejects) at the right of a dialog.
QHBoxLayout* OkAbbrechenLeiste(QDialog& dialog, QPushButton*& ok, QPushButton*& abbrechen);

// The dialogs' push buttons: their colour and the normal pointer.
void KnoepfeEinfaerben(QWidget& fenster);

// The colour scheme read from the pictures.
const Farbschema& ProgrammFarbschema();

// A dialog in the program's look: the dialog picture as background, its colour for the
// window, the panel colour for the inner panels (children named "...Pan" or "...Panel"), and
// the button colour with the normal pointer for every push button each time it is activated.
class KreidolinDialog : public QDialog {
    Q_OBJECT
public:
    explicit KreidolinDialog(QWidget* parent = nullptr, Hintergrund bild = Hintergrund::Dialog);

protected:
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool event(QEvent* e) override;

private:
    void knoepfeEinfaerben();
    Hintergrund bild_;
};

} // namespace kreidolin
