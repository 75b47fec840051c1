/*
 * Serves the program's dialogs, sound, waiting and status notices through the UiPort interface, so
 * code that knows just that interface can talk to the user. The main window is handed in from
 * outside and not owned, while the status form and the sound are owned here. A clock held by the
 * object supplies the time in milliseconds to callers that measure intervals.
 */
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <memory>

#include "core/dienste/UiPort.h"

class QSoundEffect;
class QWidget;

namespace kreidolin {

class TStatusForm;

// The UI port of the running program: message boxes with German buttons, the file and folder
// dialogs, the desktop's "open with", sound and the status window.
class QtUiPort : public UiPort {
public:
    QtUiPort();
    // Must be defined where TStatusForm and QSoundEffect are complete types: both are just
    // declared here, and the unique_ptr members need the full types to delete them.
    ~QtUiPort() override;

    // Boxes are centred over this window.
    void setHauptfenster(QWidget* fenster) { hauptfenster_ = fenster; }

    void information(const QString& text) override;
    void warnung(const QString& text) override;
    void fehler(const QString& text) override;
    bool bestaetigung(const QString& text) override;
    Antwort frageJaNeinAbbrechen(const QString& text) override;
    bool frageMitKnoepfen(const QString& titel, const QString& text, const QString& ja,
                          const QString& nein) override;
    std::optional<QString> texteingabe(const QString& titel, const QString& aufforderung,
                                       const QString& vorgabe, bool verdeckt) override;
    std::optional<QString> dateiOeffnenWaehlen(const QString& titel, const QString& filter,
                                               const QString& ordner) override;
    // The optional separates no choice from a string; TextausgabeLeiste::speichern accepts neither
    // nullopt nor an empty path.
    std::optional<QString> dateiSpeichernWaehlen(const QString& titel, const QString& filter,
                                                 const QString& standardEndung,
                                                 const QString& vorschlag) override;
    std::optional<QString> ordnerWaehlen(const QString& titel, const QString& ordner) override;
    bool mitSystemOeffnen(const QString& ziel) override;
    void tonAbspielen(const QString& wavPfad) override;
    void warten(int millisekunden, bool ruhig) override;
    // Milliseconds since uhr_ was started, not a time of day, so only differences between two
    // values mean something. The timer has to be started before the first call.
    qint64 tick() override { return uhr_.elapsed(); }
    void warteCursor(bool an) override;
    std::unique_ptr<Fortschritt> fortschritt(const QString& titel, int gesamt,
                                             bool abbrechbar) override;
    void statusZeigen(const QString& text) override;
    void statusVerbergen() override;

    // "Name (*.a)|*.a|Name2 (*.b)|*.b" as the file dialogs take it.
    static QString QtFilter(const QString& filter);

private:
    QWidget* eltern() const;

    // A QPointer turns null by itself when the window is destroyed, so a port that outlives the
    // window holds no dangling pointer.
    QPointer<QWidget> hauptfenster_;
    QElapsedTimer uhr_;
    std::unique_ptr<TStatusForm> status_;
    std::unique_ptr<QSoundEffect> ton_;
};

} // namespace kreidolin
