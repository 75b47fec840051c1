#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "core/modell/ObjDataTyp.h"
#include "core/ui/TextausgabeLeiste.h"

class QLabel;
class QPushButton;
class QScrollArea;
class QTextDocument;

namespace kreidolin {

class Druckplatz;
class TextausgabeLeiste;
class UiPort;
class TPasswortForm;

// The info box "Information": an info point's text rendered as a picture in a scroll area,
// with printing, saving as RTF and copying. A tool window that stays on top of the main window.
class TInfoBoxForm : public QWidget {
    Q_OBJECT
public:
    TInfoBoxForm(UiPort& ui, Druckplatz& druckplatz, QWidget* hauptfenster);
    ~TInfoBoxForm() override;

    // Shows the text of an info point. A non-empty password (the point's `BildKenn`) is asked
    // for first; cancel or a wrong entry ends without the box. True when the box is shown.
    bool InfotextZeigen(const QString& text, const QString& passwort,
                        const QString& schriftart = QStringLiteral("Arial"));

    // The same for an info point: its caption is the text, its picture identifier the password.
    bool InfotextZeigen(const ObjDataTyp& infopunkt,
                        const QString& schriftart = QStringLiteral("Arial")) {
        return InfotextZeigen(infopunkt.Cap, infopunkt.BildKenn, schriftart);
    }

    // The screen area the box stands in (the canvas, in global coordinates); without it the box
    // stands at the main window's top right.
    std::function<QRect()> platz;

    // Asks for the password; the password dialog by default, replaceable in tests.
    std::function<std::optional<QString>()> passwortAbfrage;

    // The text as printed, saved and copied: without the info tags, 11-point regular type, one
    // paragraph per line.
    QString ausgabeText() const;
    std::unique_ptr<QTextDocument> ausgabeDokument() const;
    Textausgabe ausgabe() const;

    void DruckBtnClick();
    void SaveBtnClick();
    void InClipBtnClick();

    QScrollArea* ScrollBox1 = nullptr;
    QLabel* InfoBildLab = nullptr;
    QPushButton* DruckBtn = nullptr;
    QPushButton* SaveBtn = nullptr;
    QPushButton* InClipBtn = nullptr;
    QPushButton* SchliessenBtn = nullptr;

    static constexpr int kBreite = 460;
    static constexpr int kMaxHoehe = 566;

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    UiPort& ui_;
    QWidget* hauptfenster_;
    TPasswortForm* passwortForm_ = nullptr;
    QString text_;
    QString schriftart_;
    TextausgabeLeiste* knopfLeiste_ = nullptr;
    bool ziehen_ = false;
    QPoint ziehStart_;
    QPoint scrollStart_;
};

} // namespace kreidolin
