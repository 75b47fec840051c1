/*
 * Runs a sliding puzzle inside the exercise run, whose view mode decides whether a puzzle is
 * active. Schiebepuzzle1Click takes the picture, switches the view, shuffles the board and starts
 * the clock; clicks then change the board first and the panel after it. Leaving the view mode, for
 * whatever reason, triggers the clean-up through a signal connection. The panel and the service
 * callbacks are optional and are checked before use.
 */
#include "exercise/Puzzlelauf.h"

#include <QDateTime>

#include "core/dienste/UiPort.h"
#include "core/modell/ObjektTypen.h"
#include "exercise/Kennzahlen.h"
#include "exercise/Uebungslauf.h"
#include "view/szene/Szene.h"

namespace kreidolin {

// The quota is the share of tiles in place: 6 of 9 give 600 / 9, about 66.7. A board without tiles
// counts as 0 instead of dividing by zero, and a negative time is shown as 0.
PuzzleStatuswerte PuzzleStatuswerteBilden(const Schiebepuzzle& p, qint64 vergangeneMs) {
    const int n = p.anzahlTeile();
    PuzzleStatuswerte w;
    w.gesamt = QStringLiteral("von  %1").arg(n);
    w.richtig = QString::number(p.AnzRichtig);
    w.falsch = QString::number(p.AnzFalsch);
    w.quote = Dezimal(n > 0 ? p.AnzRichtig * 100.0 / n : 0.0, 1) + QStringLiteral(" %");
    w.zuege = QString::number(p.Zuege);
    w.zeit = Uhrtext(std::max<qint64>(0, vergangeneMs) / 1000);
    return w;
}

Puzzlelauf::Puzzlelauf(Uebungslauf& lauf, UiPort& ui, PuzzleDienste dienste)
    : lauf_(lauf), szene_(lauf.ansicht().szene()), ui_(ui), dienste_(std::move(dienste)) {
    // The lambda holds `this` and the connection has no context object that would end it, so the
    // destructor must disconnect it.
    ansichtVerbindung_ =
        QObject::connect(&lauf_.ansicht(), &Ansichtsmodus::gewechselt, [this](int vorher, int) {
            if (vorher == ansicht::Schiebepuzzle) verlassen();
        });
}

Puzzlelauf::~Puzzlelauf() {
    QObject::disconnect(ansichtVerbindung_);
}

bool Puzzlelauf::laeuft() const {
    return lauf_.ansicht().ist(ansicht::Schiebepuzzle);
}

// The button is set before the dialog opens and must be reset when the dialog is cancelled.
// Without a dialog service the defaults apply: 3 x 3 tiles, neighbours only.
bool Puzzlelauf::Schiebepuzzle1Click() {
    if (lauf_.laeuftSchonMelden()) return false;
    Uebungswirt& wirt = lauf_.wirt();
    wirt.uebungenKnopfSetzen(true);
    const std::optional<PuzzleOptionen> optionen =
        dienste_.optionenDialog ? dienste_.optionenDialog() : PuzzleOptionen{};
    if (!optionen) {
        wirt.uebungenKnopfSetzen(false);
        return false;
    }

    // The picture of the view as it is now, before the view changes for the puzzle.
    quelle_ = szene_.Anzeigebild.isNull() ? szene_.Szenenbild : szene_.Anzeigebild;
    lauf_.ansicht().setzen(ansicht::Schiebepuzzle);
    if (dienste_.puzzleansichtZeigen) dienste_.puzzleansichtZeigen();

    // The index counts from the smallest board: 0 gives 3 tiles per side, 2 gives 5, and larger
    // values stop at 6.
    const int n = std::clamp(optionen->teileIndex, 0, 3) + Schiebepuzzle::MinTeile;
    masse_ = PuzzleMasseFuer(panel_ ? panel_->groesse() : QSize(), quelle_.size(), n);
    std::mt19937 zufall(seed_.value_or(static_cast<unsigned>(QDateTime::currentMSecsSinceEpoch())));
    puzzle_.Aufbauen(n, optionen->nurNachbarn, zufall);
    startTick_ = ui_.tick();
    zeittext_.clear();
    if (panel_) {
        panel_->teileAnlegen(quelle_, puzzle_, masse_);
        panel_->teileLegen(puzzle_, masse_);
    }
    statusAktualisieren();
    wirt.uhrLaufen(true);
    return true;
}

void Puzzlelauf::Klick(int teil) {
    if (!laeuft() || !puzzle_.Klick(teil)) return;
    if (panel_) panel_->teileLegen(puzzle_, masse_);
    statusAktualisieren();
    if (!puzzle_.geloest()) return;

    // The missing tile completes the picture and is painted before the message appears. Leaving
    // the view comes last, because it empties the panel through verlassen.
    if (panel_) {
        panel_->teilZeigen(puzzle_.LochTeil);
        panel_->sofortZeichnen();
    }
    lauf_.wirt().uhrLaufen(false);
    lauf_.SpieleTon(lauf_.einstellungen().RichtigTonDatei);
    ui_.information(QStringLiteral("Das Schiebepuzzle ist gelöst!"));
    lauf_.uebungsansichtVerlassen();
}

// Compares whole seconds: 4200 ms and 4900 ms give the same text, so the second tick changes
// nothing.
void Puzzlelauf::ZeitTimerTick() {
    if (!laeuft()) return;
    const qint64 ms = ui_.tick() - startTick_;
    if (Uhrtext(std::max<qint64>(0, ms) / 1000) == zeittext_) return;
    statusAktualisieren();
}

// The tiles are created anew because their size changes; board, move count and start time stay as
// they are.
void Puzzlelauf::NeuAnordnen() {
    if (!laeuft() || !panel_) return;
    masse_ = PuzzleMasseFuer(panel_->groesse(), quelle_.size(), puzzle_.Spalten);
    panel_->teileAnlegen(quelle_, puzzle_, masse_);
    panel_->teileLegen(puzzle_, masse_);
}

// Releases the tiles and the picture; the board and its measures remain readable through brett()
// and masse().
void Puzzlelauf::verlassen() {
    if (panel_) panel_->leeren();
    quelle_ = QImage();
}

// The time text is remembered even when nobody shows the status, since ZeitTimerTick compares
// against it.
void Puzzlelauf::statusAktualisieren() {
    const PuzzleStatuswerte werte = PuzzleStatuswerteBilden(puzzle_, ui_.tick() - startTick_);
    zeittext_ = werte.zeit;
    if (dienste_.statusZeigen) dienste_.statusZeigen(werte);
}

} // namespace kreidolin
