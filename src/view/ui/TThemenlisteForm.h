#pragma once

#include "core/ui/DialogAussehen.h"

class QPushButton;
class QTextEdit;

namespace kreidolin {

class Druckplatz;
class RichTextAnsicht;
class UiPort;

// The window "Themenliste": the printed topic list in a rich-text view, with printing,
// saving as RTF and copying.
class TThemenlisteForm : public KreidolinDialog {
    Q_OBJECT
public:
    TThemenlisteForm(UiPort& ui, Druckplatz& druckplatz, QWidget* parent);

    // Shows the text of the list (its "<TIT>" lines as headings) and opens the window.
    void TextSetzen(const QString& text);
    void Zeigen(const QString& text);

    void DruckBtnClick();
    void SaveBtnClick();
    void InClipBtnClick();

    RichTextAnsicht* ansicht = nullptr;
    QTextEdit* RichEdit1 = nullptr;
    QPushButton* DruckBtn = nullptr;
    QPushButton* SaveBtn = nullptr;
    QPushButton* InClipBtn = nullptr;
    QPushButton* SchliessenBtn = nullptr;

    static QString SpeichernTitel() { return QStringLiteral("Themenliste in Datei speichern"); }
};

} // namespace kreidolin
