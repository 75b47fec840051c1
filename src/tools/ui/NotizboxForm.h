#pragma once

#include "core/ui/DialogAussehen.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QTextEdit;

namespace kreidolin {

struct Dokument;
class Druckplatz;
class TextausgabeLeiste;
class UiPort;

// "Notizbox": a notepad that stays on top of the main window without blocking it. Made once and
// kept for the run, so the note, its font size and the window's size stay between openings.
class NotizboxForm : public KreidolinDialog {
    Q_OBJECT
public:
    NotizboxForm(const Dokument& dok, UiPort& ui, Druckplatz& druckplatz, QWidget* parent);

    // Shows the window, centred on the screen the first time, and brings it to the front.
    void zeigen();

    void LoeschenBtnClick();
    void AusDateiBtnClick();
    void AusClipBtnClick();
    void InClipBtnClick();

    QTextEdit* RichEdit1 = nullptr;
    QComboBox* FontComboBox = nullptr;
    QComboBox* FensterbreiteComboBox = nullptr;
    QComboBox* FensterhoeheComboBox = nullptr;
    TextausgabeLeiste* leiste = nullptr; // "Drucken...", "Speichern...", "In Zwischenablage"
    QPushButton* DruckBtn = nullptr;
    QPushButton* SaveBtn = nullptr;
    QPushButton* InClipBtn = nullptr;
    QPushButton* LoeschenBtn = nullptr;
    QLabel* EinfuegenLabel = nullptr;
    QPushButton* AusDateiBtn = nullptr;
    QPushButton* AusClipBtn = nullptr;
    QPushButton* OKBtn = nullptr;

signals:
    // The note editor got (true) or lost (false) the keyboard focus: Ctrl+C is its then.
    void editorFokus(bool hat);

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // The font name of the document, the size and window size of the boxes, the focus on
    // "Schließen".
    void aktivieren();
    void schriftgroesseAnwenden();
    void fenstergroesseAnwenden();
    // Labels above their boxes, or beside them where the window is too narrow for three in a
    // row.
    void boxenAnordnen(bool schmal);

    const Dokument& dok_;
    UiPort& ui_;
    bool gezeigt_ = false;
    QGridLayout* boxen_ = nullptr;
    QLabel* boxLabel_[3] = {};
    bool schmal_ = false;
};

} // namespace kreidolin
