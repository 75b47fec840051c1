#pragma once

#include <QPointer>

#include "exercise/UebungsStartDienste.h"
#include "exercise/Uebungsoptionen.h"

class QWidget;

namespace kreidolin {

struct Einstellungen;
class TNameEingabeForm;
class TUebOptForm;
class TUebOptFragenForm;
class TUebOptKorbForm;
class TUebOptKreuzverbindungForm;
class UebOptDialog;

// The windows the start of a run asks: the options dialog of the document type and the name
// entry. The choices of three dialogs live in the settings (read at start, written at exit);
// the cross-connection dialog keeps its own for the run of the program. Each dialog is made
// on first use and kept, so its look stays as it was left.
class UebungsStartFenster : public UebungsStartDienste {
public:
    UebungsStartFenster(Einstellungen& e, QWidget* parent);
    ~UebungsStartFenster() override;

    bool optionenDialogZeigen(int dokTyp) override;
    UebOptWerte optionenWerte(int dokTyp) const override;
    bool optionenVorJederUebung() const override { return zeigen_; }
    QString teilnehmerNameErfragen() override;

    // The dialog for offering the document as a network exercise: its caption starts with
    // "Netzwerk-" and its network panel shows while it is open.
    bool netzwerkOptionenZeigen(int dokTyp);

    // The dialog of a kind, made on first use; null for `Keiner`.
    UebOptDialog* dialog(OptionenDialog art);
    TNameEingabeForm* nameEingabe();

private:
    bool zeigen(int dokTyp, bool netzwerk);

    Einstellungen& e_;
    QPointer<QWidget> parent_;
    bool zeigen_ = true;
    UebOptWerte kreuzverbindung_;
    // Deleted here unless the parent window took them with it.
    QPointer<TUebOptForm> zuordnung_;
    QPointer<TUebOptFragenForm> fragen_;
    QPointer<TUebOptKorbForm> korb_;
    QPointer<TUebOptKreuzverbindungForm> kreuz_;
    QPointer<TNameEingabeForm> name_;
};

} // namespace kreidolin
