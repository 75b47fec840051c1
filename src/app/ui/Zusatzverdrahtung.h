#pragma once

#include <QObject>
#include <QRect>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class QToolButton;
class QWidget;

namespace kreidolin {

struct Dokument;
class Druckplatz;
class MailForm;
class NotizboxForm;
class ProjektInfoForm;
class Prozessstarter;
class UiPort;

// What the document properties, the note box and sending by e-mail need from the main window.
struct ZusatzDienste {
    std::function<bool()> speichernNachfrage; // false when cancelled
    std::function<void()> titelAuffrischen;   // caption and title label
    std::function<void()> ansichtKopieren;    // the view to the clipboard
    std::function<QString()> webadresse;
    QString setupOrdner;
};

// Wires "Do&kumenteigenschaften...", "Per E-&Mail versenden..." with `EMailBtn`, "Noti&zbox..."
// and the main window's copy entry "In &Zwischenablage kopieren", whose Ctrl+C the note
// editor borrows while it has the focus.
class Zusatzverdrahtung : public QObject {
    Q_OBJECT
public:
    // The File entries go into `datei` as a group of their own before the group of `vor`;
    // `EMailBtn` sits in the title bar beside the document's title.
    Zusatzverdrahtung(QWidget* hauptfenster, QWidget* titelleiste, QMenu* datei, QAction* vor,
                      QMenu* optionen, const Dokument& dok, UiPort& ui, Druckplatz& druckplatz,
                      ZusatzDienste dienste);
    ~Zusatzverdrahtung() override;

    void DateiDokumenteigenschaftenClick();
    void EMailVersenden1Click();
    void Notizbox1Click();

    // Places `EMailBtn` at the right end of what the title bar leaves for the title; returns
    // what is left then.
    QRect anordnen(const QRect& titelRest);

    QToolButton* EMailBtn = nullptr;
    QAction* DateiDokumenteigenschaften = nullptr;
    QAction* EMailVersenden1 = nullptr;
    QAction* Notizbox1 = nullptr;
    QAction* InZwischenablagekopieren1 = nullptr;

    ProjektInfoForm& projektInfoForm();
    NotizboxForm& notizboxForm();
    MailForm& mailForm();
    // Tests replace the mail program's starter.
    void starterSetzen(std::unique_ptr<Prozessstarter> starter);

private:
    QWidget* hauptfenster_;
    const Dokument& dok_;
    UiPort& ui_;
    Druckplatz& druckplatz_;
    ZusatzDienste dienste_;
    std::unique_ptr<Prozessstarter> starter_;
    std::unique_ptr<ProjektInfoForm> projektInfoForm_;
    NotizboxForm* notizboxForm_ = nullptr; // a child window of the main window
    std::unique_ptr<MailForm> mailForm_;
};

} // namespace kreidolin
