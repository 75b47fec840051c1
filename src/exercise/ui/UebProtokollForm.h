#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QPushButton;
class QTextEdit;

namespace kreidolin {

class Druckplatz;
class Prozessstarter;
class ProtKomForm;
class RichTextAnsicht;
class UiPort;

// "Übungsprotokoll": the protocol of the last run as rich text with comment, print, save,
// copy and mail. A resizable tool window on top of the main window; Escape closes it.
class UebProtokollForm : public QWidget {
    Q_OBJECT
public:
    UebProtokollForm(UiPort& ui, Druckplatz& druckplatz, Prozessstarter& starter,
                     QWidget* hauptfenster);
    ~UebProtokollForm() override;

    // Renders protocol text (headings in bold), optionally replacing what is shown.
    void ZeigeProtokoll(const QString& text, bool ersetzen);

    // What the mail names: the protocol folder (ends with '/'), and whether the protocol is a
    // series' or that of a document with this file.
    std::function<QString()> protokollOrdner;
    bool serie = false;
    QString dokumentDatei;

    // The comment entry; the dialog by default, replaceable in tests.
    std::function<std::optional<QString>()> kommentarAbfrage;

    void KommBtnClick();
    void InClipBtnClick();
    void EmailBtnClick();

    RichTextAnsicht* ansicht = nullptr;
    QTextEdit* RichEdit1 = nullptr;
    QPushButton* KommBtn = nullptr;
    QPushButton* DruckBtn = nullptr;
    QPushButton* SaveBtn = nullptr;
    QPushButton* InClipBtn = nullptr;
    QPushButton* EmailBtn = nullptr;
    QPushButton* OKBtn = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    UiPort& ui_;
    Prozessstarter& starter_;
    ProtKomForm* komForm_ = nullptr;
};

} // namespace kreidolin
