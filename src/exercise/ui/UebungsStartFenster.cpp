/*
 * Runs the dialogs that precede an exercise and carries their values between uses. zeigen() is the
 * common path for normal and network exercises: it picks the dialog for the document type, fills
 * it, runs it and stores what it holds. optionenWerte() reads from the same places, so a start
 * without the dialog gets the values last chosen.
 */
#include "exercise/ui/UebungsStartFenster.h"

#include <QWidget>

#include "core/einstellungen/Einstellungen.h"
#include "exercise/Optionsuebernahme.h"
#include "exercise/ui/TNameEingabeForm.h"
#include "exercise/ui/TUebOptForm.h"
#include "exercise/ui/TUebOptFragenForm.h"
#include "exercise/ui/TUebOptKorbForm.h"
#include "exercise/ui/TUebOptKreuzverbindungForm.h"

namespace kreidolin {

UebungsStartFenster::UebungsStartFenster(Einstellungen& e, QWidget* parent)
    : e_(e), parent_(parent) {}

UebungsStartFenster::~UebungsStartFenster() {
    // Windows already deleted by the parent have left a null QPointer, and deleting null does
    // nothing.
    delete zuordnung_.data();
    delete fragen_.data();
    delete korb_.data();
    delete kreuz_.data();
    delete name_.data();
}

namespace {

// Makes the window if there is none, or if the earlier one was deleted along with its parent.
template <class Form> Form* gemacht(QPointer<Form>& fenster, QWidget* parent) {
    if (!fenster) fenster = new Form(parent);
    return fenster.data();
}

} // namespace

UebOptDialog* UebungsStartFenster::dialog(OptionenDialog art) {
    // The generic lambda serves the different form types; each return converts the result to the
    // common base pointer.
    auto machen = [this](auto& fenster) { return gemacht(fenster, parent_.data()); };
    switch (art) {
    case OptionenDialog::Zuordnung:
        return machen(zuordnung_);
    case OptionenDialog::Fragen:
        return machen(fragen_);
    case OptionenDialog::Korb:
        return machen(korb_);
    case OptionenDialog::Kreuzverbindung:
        return machen(kreuz_);
    case OptionenDialog::Keiner:
        break;
    }
    return nullptr;
}

TNameEingabeForm* UebungsStartFenster::nameEingabe() {
    return gemacht(name_, parent_.data());
}

UebOptWerte UebungsStartFenster::optionenWerte(int dokTyp) const {
    const OptionenDialog art = OptionenDialogFuer(dokTyp);
    return art == OptionenDialog::Kreuzverbindung ? kreuzverbindung_
                                                  : GespeicherteOptionen(e_, dokTyp);
}

bool UebungsStartFenster::optionenDialogZeigen(int dokTyp) {
    return zeigen(dokTyp, false);
}

bool UebungsStartFenster::netzwerkOptionenZeigen(int dokTyp) {
    return zeigen(dokTyp, true);
}

bool UebungsStartFenster::zeigen(int dokTyp, bool netzwerk) {
    const OptionenDialog art = OptionenDialogFuer(dokTyp);
    UebOptDialog* d = dialog(art);
    // A document type without an options dialog counts as not confirmed, and nothing is stored.
    if (!d) return false;
    // The cast holds because dialog() returns fragen_ for this kind. The form serves several
    // document types and has to be told which one.
    if (art == OptionenDialog::Fragen) static_cast<TUebOptFragenForm*>(d)->setDokTyp(dokTyp);
    d->setWerte(optionenWerte(dokTyp));
    d->setZeigenVorJederUebung(zeigen_);
    const bool ok = d->ausfuehren(netzwerk);
    // Closing keeps what was chosen, as the dialog's controls would.
    const UebOptWerte werte = d->werte();
    if (art == OptionenDialog::Kreuzverbindung)
        kreuzverbindung_ = werte;
    else
        OptionenSpeichern(art, werte, e_);
    // Like the values, this choice is kept even if the dialog was not confirmed; just the return
    // value tells the caller about that.
    zeigen_ = d->zeigenVorJederUebung();
    return ok;
}

QString UebungsStartFenster::teilnehmerNameErfragen() {
    return nameEingabe()->erfragen();
}

} // namespace kreidolin
