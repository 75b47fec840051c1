#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace kreidolin {

// Answer of the Yes / No / Cancel question.
enum class Antwort { Ja, Nein, Abbrechen };

// The progress of work that can take several seconds, shown while it lives. `weiter` reports
// how many of the steps are done and is false once the user cancelled (only where cancelling
// was offered); the work then stops and leaves nothing half done.
class Fortschritt {
public:
    virtual ~Fortschritt() = default;
    virtual bool weiter(int erledigt) = 0;
};

// Everything the logic needs from the person in front of the screen. Logic never opens a window
// itself: the application implements this with message boxes and dialogs, tests with a scripted
// fake that records every text and answers from a queue.
class UiPort {
public:
    virtual ~UiPort() = default;

    // The four message boxes.
    virtual void information(const QString& text) = 0;
    virtual void warnung(const QString& text) = 0;
    virtual void fehler(const QString& text) = 0;
    virtual bool bestaetigung(const QString& text) = 0; // true on "Ja"
    virtual Antwort frageJaNeinAbbrechen(const QString& text) = 0;
    // A Yes / No question in its own titled box whose buttons carry their own captions; true on
    // the first. Without a box of its own it is a confirmation.
    virtual bool frageMitKnoepfen(const QString& titel, const QString& text, const QString& ja,
                                  const QString& nein) {
        (void)titel, (void)ja, (void)nein;
        return bestaetigung(text);
    }

    // Text entry; nullopt when the user cancels.
    virtual std::optional<QString> texteingabe(const QString& titel, const QString& aufforderung,
                                               const QString& vorgabe, bool verdeckt) = 0;

    // File and folder choice; nullopt when the user cancels. The filter is in the form
    // "Name (*.ext)|*.ext|..." as the program states its filters.
    virtual std::optional<QString> dateiOeffnenWaehlen(const QString& titel, const QString& filter,
                                                       const QString& ordner) = 0;
    virtual std::optional<QString> dateiSpeichernWaehlen(const QString& titel,
                                                         const QString& filter,
                                                         const QString& standardEndung,
                                                         const QString& vorschlag) = 0;
    virtual std::optional<QString> ordnerWaehlen(const QString& titel, const QString& ordner) = 0;

    // Hands a path or web address to the desktop; false when nothing could open it.
    virtual bool mitSystemOeffnen(const QString& ziel) = 0;

    virtual void tonAbspielen(const QString& wavPfad) = 0;

    // Waits; window messages run on unless quiet.
    virtual void warten(int millisekunden, bool ruhig) = 0;
    // Milliseconds of a monotonic clock.
    virtual qint64 tick() = 0;

    virtual void warteCursor(bool an) = 0;

    // A progress dialog titled `titel` over `gesamt` steps, with "Abbrechen" where `abbrechbar`.
    // Without a window of its own the work just runs on.
    virtual std::unique_ptr<Fortschritt> fortschritt(const QString& titel, int gesamt,
                                                     bool abbrechbar) {
        (void)titel, (void)gesamt, (void)abbrechbar;
        struct Still : Fortschritt {
            bool weiter(int) override { return true; }
        };
        return std::make_unique<Still>();
    }

    // The non-modal status window "Information".
    virtual void statusZeigen(const QString& text) = 0;
    virtual void statusVerbergen() = 0;
};

// Shows the wait cursor for as long as it lives.
class WarteCursor {
public:
    explicit WarteCursor(UiPort& ui) : ui_(ui) { ui_.warteCursor(true); }
    ~WarteCursor() { ui_.warteCursor(false); }
    WarteCursor(const WarteCursor&) = delete;
    WarteCursor& operator=(const WarteCursor&) = delete;

private:
    UiPort& ui_;
};

} // namespace kreidolin
