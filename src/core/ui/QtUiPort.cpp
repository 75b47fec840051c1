/*
 * Puts the program's messages, questions, file choices, sounds and progress on the screen with Qt.
 * Message boxes and choice dialogs take their parent from eltern(), so they open above the window
 * in use, and they hold the caller until the user has answered. A cancelled choice comes back as
 * nullopt, which keeps it apart from an empty text. Sound and status window are made on first use
 * and kept, while a progress object belongs to the caller, and its dialog and wait cursor last as
 * long as that object.
 */
#include "core/ui/QtUiPort.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>

#include "core/dienste/Systemdienste.h"
#include "core/ui/DialogAussehen.h"
#include "core/ui/TStatusForm.h"

namespace kreidolin {

namespace {

const QString kJa = QStringLiteral("Ja");
const QString kNein = QStringLiteral("Nein");
const QString kAbbrechen = QStringLiteral("Abbrechen");
const QString kOk = QStringLiteral("OK");

// The program's texts separate lines with CR LF; a box needs only LF.
QString zeilen(const QString& text) {
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

// A message box in the look of the program's dialogs.
class Meldung : public QMessageBox {
public:
    // The buttons are added only after construction; the style sheet set on the box here reaches
    // those too.
    Meldung(Icon symbol, const QString& titel, const QString& text, QWidget* eltern)
        : QMessageBox(symbol, titel, zeilen(text), NoButton, eltern) {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, zuQColor(ProgrammFarbschema().dialog));
        setPalette(pal);
        KnoepfeEinfaerben(*this);
        // Room for the picture's decorated border.
        setContentsMargins(14, 10, 14, 8);
    }

protected:
    // Replaces the base class's painting of the box itself; label, icon and buttons are child
    // widgets and paint themselves.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        HintergrundZeichnen(p, rect(), Hintergrund::Dialog);
    }
    void showEvent(QShowEvent* e) override {
        // By now the buttons exist, so their cursor and minimum width can be set, which the
        // constructor could not do.
        KnoepfeEinfaerben(*this);
        QMessageBox::showEvent(e);
    }
};

void box(QWidget* eltern, QMessageBox::Icon symbol, const QString& titel, const QString& text) {
    Meldung m(symbol, titel, text, eltern);
    m.addButton(kOk, QMessageBox::AcceptRole);
    m.exec();
}

} // namespace

QtUiPort::QtUiPort() {
    uhr_.start();
}

// Stands here because QSoundEffect and TStatusForm are complete types at this point, which
// destroying them needs.
QtUiPort::~QtUiPort() = default;

QWidget* QtUiPort::eltern() const {
    // The window the user works in, where it takes input: a window that the modal one owns (the
    // protocol beside the end window) keeps its place above it only if it owns the question too.
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* aktiv = QApplication::activeWindow();
    // Climbs from the active window through its owners. If it meets the modal window, the active
    // one belongs to it and becomes the parent; if not, the modal window does. Without a modal
    // window the loop does not run.
    for (QWidget* w = aktiv; w && modal;
         w = w->parentWidget() ? w->parentWidget()->window() : nullptr)
        if (w == modal) return aktiv;
    if (modal) return modal;
    return aktiv ? aktiv : hauptfenster_.data();
}

void QtUiPort::information(const QString& text) {
    box(eltern(), QMessageBox::Information, QStringLiteral("Information"), text);
}

void QtUiPort::warnung(const QString& text) {
    box(eltern(), QMessageBox::Warning, QStringLiteral("Warnung"), text);
}

void QtUiPort::fehler(const QString& text) {
    box(eltern(), QMessageBox::Critical, QStringLiteral("Fehler"), text);
}

bool QtUiPort::bestaetigung(const QString& text) {
    Meldung m(QMessageBox::Question, QStringLiteral("Bestätigung"), text, eltern());
    QPushButton* ja = m.addButton(kJa, QMessageBox::YesRole);
    m.addButton(kNein, QMessageBox::NoRole);
    m.setDefaultButton(ja);
    m.exec();
    // Only a click on "Ja" counts as consent; closing the box by any other way gives false.
    return m.clickedButton() == ja;
}

Antwort QtUiPort::frageJaNeinAbbrechen(const QString& text) {
    Meldung m(QMessageBox::Question, QStringLiteral("Bestätigung"), text, eltern());
    QPushButton* ja = m.addButton(kJa, QMessageBox::YesRole);
    QPushButton* nein = m.addButton(kNein, QMessageBox::NoRole);
    QPushButton* abbrechen = m.addButton(kAbbrechen, QMessageBox::RejectRole);
    m.setDefaultButton(ja);
    // Esc and the close button then act like "Abbrechen", so a dismissed question is never taken
    // for a "Nein".
    m.setEscapeButton(abbrechen);
    m.exec();
    if (m.clickedButton() == ja) return Antwort::Ja;
    if (m.clickedButton() == nein) return Antwort::Nein;
    return Antwort::Abbrechen;
}

bool QtUiPort::frageMitKnoepfen(const QString& titel, const QString& text, const QString& ja,
                                const QString& nein) {
    Meldung m(QMessageBox::Question, titel, text, eltern());
    QPushButton* jaKnopf = m.addButton(ja, QMessageBox::YesRole);
    QPushButton* neinKnopf = m.addButton(nein, QMessageBox::NoRole);
    m.setDefaultButton(jaKnopf);
    // The labels are the caller's own, so the button that Esc stands for is named explicitly;
    // dismissing the box gives false.
    m.setEscapeButton(neinKnopf);
    m.exec();
    return m.clickedButton() == jaKnopf;
}

std::optional<QString> QtUiPort::texteingabe(const QString& titel, const QString& aufforderung,
                                             const QString& vorgabe, bool verdeckt) {
    QInputDialog d(eltern());
    d.setWindowTitle(titel);
    d.setLabelText(zeilen(aufforderung));
    d.setTextValue(vorgabe);
    d.setTextEchoMode(verdeckt ? QLineEdit::Password : QLineEdit::Normal);
    d.setOkButtonText(kOk);
    d.setCancelButtonText(kAbbrechen);
    // Cancelling gives nullopt, while OK on an empty field gives an empty string; callers can tell
    // the two apart.
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    return d.textValue();
}

// Turns a filter of label and pattern pairs separated by "|" into Qt's form.
// "Bilder|*.png;*.jpg|Alle (*.*)|*.*" becomes "Bilder (*.png *.jpg);;Alle (*.*)".
QString QtUiPort::QtFilter(const QString& filter) {
    const QStringList teile = filter.split(QLatin1Char('|'));
    QStringList qt;
    // Steps in pairs; a last label without a pattern is dropped, and an empty filter gives an
    // empty result.
    for (int i = 0; i + 1 < teile.size(); i += 2) {
        const QString muster = QString(teile[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        // Qt reads the patterns from the brackets in the label. A label that already has brackets
        // is kept as it is, and its separate pattern is not used.
        qt << (teile[i].contains(QLatin1Char('(')) ? teile[i] : teile[i] + " (" + muster + ")");
    }
    return qt.join(QStringLiteral(";;"));
}

std::optional<QString> QtUiPort::dateiOeffnenWaehlen(const QString& titel, const QString& filter,
                                                     const QString& ordner) {
    const QString pfad = QFileDialog::getOpenFileName(eltern(), titel, ordner, QtFilter(filter));
    // Qt reports a cancelled choice as an empty path.
    if (pfad.isEmpty()) return std::nullopt;
    return pfad;
}

std::optional<QString> QtUiPort::dateiSpeichernWaehlen(const QString& titel, const QString& filter,
                                                       const QString& standardEndung,
                                                       const QString& vorschlag) {
    QFileDialog d(eltern(), titel, vorschlag, QtFilter(filter));
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    // Added only when the typed name has no ending of its own.
    d.setDefaultSuffix(standardEndung);
    // A proposal that is an existing folder only says where to start; selecting it would put the
    // folder's name into the file name field.
    if (!vorschlag.isEmpty() && !QFileInfo(vorschlag).isDir()) d.selectFile(vorschlag);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
    return d.selectedFiles().first();
}

std::optional<QString> QtUiPort::ordnerWaehlen(const QString& titel, const QString& ordner) {
    const QString pfad = QFileDialog::getExistingDirectory(eltern(), titel, ordner);
    if (pfad.isEmpty()) return std::nullopt;
    // The result ends in exactly one added slash or the one it had, so callers can append a file
    // name directly.
    return pfad.endsWith(QLatin1Char('/')) ? pfad : pfad + QLatin1Char('/');
}

bool QtUiPort::mitSystemOeffnen(const QString& ziel) {
    // Qt's own opener starts xdg-open detached and so reports success even without a browser.
    warteCursor(true);
    const bool gelungen = OeffnerAusfuehren(StandardOeffner(), ziel);
    // Takes back the cursor set above before the result is returned, whether or not opening
    // worked.
    warteCursor(false);
    return gelungen;
}

void QtUiPort::tonAbspielen(const QString& wavPfad) {
    // One effect at a time: a new sound replaces the one still playing. A machine without
    // a sound device simply stays silent.
    if (!ton_) ton_ = std::make_unique<QSoundEffect>();
    // Stops the old sound before the source changes, since the same object is used for each sound.
    ton_->stop();
    ton_->setSource(QUrl::fromLocalFile(wavPfad));
    ton_->play();
}

// Waits in slices of about 10 ms. With `ruhig` the thread just sleeps and no window is repainted;
// otherwise events are handled, but mouse and keyboard input is held back so that the user cannot
// start anything meanwhile.
void QtUiPort::warten(int millisekunden, bool ruhig) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < millisekunden) {
        if (ruhig)
            QThread::msleep(std::min<qint64>(10, millisekunden - t.elapsed()));
        else
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    }
}

void QtUiPort::warteCursor(bool an) {
    // Qt keeps override cursors on a stack, so each call with true needs one with false, and
    // nested waits work.
    if (an)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

namespace {

// Shows itself only when the work runs longer than half a second, and keeps the window
// painting while it runs.
class Fortschrittsdialog : public Fortschritt {
public:
    // The range ends at 1 at least, because Qt shows a range of 0 to 0 as a busy bar without
    // progress.
    Fortschrittsdialog(const QString& titel, int gesamt, bool abbrechbar, QWidget* ueber)
        : dialog_(titel, abbrechbar ? QStringLiteral("Abbrechen") : QString(), 0,
                  std::max(1, gesamt), ueber) {
        dialog_.setWindowTitle(QStringLiteral("Kreidolin"));
        dialog_.setWindowModality(Qt::WindowModal);
        dialog_.setMinimumDuration(500);
        // Reaching the maximum would otherwise hide or reset the dialog while the caller may still
        // be working; it goes when this object is destroyed.
        dialog_.setAutoClose(false);
        dialog_.setAutoReset(false);
        if (!abbrechbar) dialog_.setCancelButton(nullptr);
        // The first value starts the dialog's measuring of the minimum duration.
        dialog_.setValue(0);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    // Matches the cursor set in the constructor, so the wait cursor also goes when the work ends
    // early or with an exception.
    ~Fortschrittsdialog() override { QApplication::restoreOverrideCursor(); }

    // Returns false once the user has cancelled; the caller has to stop by itself. Calls at 0, 20,
    // 40 and 60 ms update the dialog at 0 and 60 only: the first passes because the clock is not
    // yet valid, the others are measured from the last update.
    bool weiter(int erledigt) override {
        // A few times a second is enough for the eye; more would slow the work itself down.
        if (!takt_.isValid() || takt_.elapsed() >= 50) {
            takt_.start();
            // Shows the dialog once the work has run for the minimum duration.
            dialog_.setValue(std::clamp(erledigt, 0, dialog_.maximum()));
            // Window-modal: only its own button takes input meanwhile. Short work never gets
            // here and leaves the event loop alone.
            if (dialog_.isVisible()) QApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        // Asked on each call, also on those that skip the update, so a cancellation noticed
        // earlier is not lost.
        return !dialog_.wasCanceled();
    }

private:
    QProgressDialog dialog_;
    QElapsedTimer takt_;
};

} // namespace

std::unique_ptr<Fortschritt> QtUiPort::fortschritt(const QString& titel, int gesamt,
                                                   bool abbrechbar) {
    // A window-modal dialog blocks its parent, so it goes over the modal window if there is one,
    // else over the main window.
    QWidget* ueber = QApplication::activeModalWidget();
    if (!ueber) ueber = hauptfenster_;
    return std::make_unique<Fortschrittsdialog>(titel, gesamt, abbrechbar, ueber);
}

void QtUiPort::statusZeigen(const QString& text) {
    if (!status_) status_ = std::make_unique<TStatusForm>();
    status_->zeigen(text);
}

void QtUiPort::statusVerbergen() {
    // Hiding before anything was shown does nothing and does not create the window.
    if (status_) status_->verbergen();
}

} // namespace kreidolin
