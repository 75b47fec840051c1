/*
 * Adds the exercise switches and the feedback entry to the options menu and ties them to the
 * settings. A click writes straight into the shared Einstellungen object, and opening the menu
 * reads the check marks back from it, so that object must outlive this one.
 */
#include "exercise/ui/UebungsOptionenMenue.h"

#include <QAction>
#include <QMenu>

#include "core/einstellungen/Einstellungen.h"
#include "exercise/Optionsschalter.h"
#include "exercise/ui/TUebungsrueckmeldungForm.h"

namespace kreidolin {

UebungsOptionenMenue::UebungsOptionenMenue(QMenu* optionen, Einstellungen& e, UiPort& ui,
                                           const QString& tonOrdner, QWidget* fenster)
    : QObject(optionen), e_(e), ui_(ui), tonOrdner_(tonOrdner), fenster_(fenster) {
    optionen->addSeparator();
    const auto& tabelle = OptionsschalterTabelle();
    for (const Optionsschalter& s : tabelle) {
        QAction* a = optionen->addAction(QString::fromUtf8(s.text));
        a->setObjectName(QString::fromLatin1(s.name));
        a->setCheckable(true);
        a->setChecked(e_.*s.wert);
        const bool istStatus = QLatin1String(s.name) == QLatin1String(kStatusSchalter);
        // triggered() fires on a user's choice but not on setChecked(), so haekchenSetzen()
        // neither writes settings nor emits statusGeschaltet().
        connect(a, &QAction::triggered, this, [this, wert = s.wert, istStatus](bool an) {
            e_.*wert = an;
            if (istStatus) emit statusGeschaltet(an);
        });
        schalter_.push_back(a);
    }
    optionen->addSeparator();
    rueckmeldung_ = optionen->addAction(QStringLiteral("Übungs&rückmeldung..."));
    rueckmeldung_->setObjectName(QStringLiteral("Uebungsrueckmeldung1"));
    connect(rueckmeldung_, &QAction::triggered, this, [this] { rueckmeldungForm()->exec(); });
    connect(optionen, &QMenu::aboutToShow, this, &UebungsOptionenMenue::haekchenSetzen);
}

// A form with a parent is deleted by that parent.
UebungsOptionenMenue::~UebungsOptionenMenue() {
    if (form_ && !form_->parent()) delete form_.data();
}

QAction* UebungsOptionenMenue::schalter(const QString& name) const {
    for (QAction* a : schalter_)
        if (a->objectName() == name) return a;
    return nullptr;
}

TUebungsrueckmeldungForm* UebungsOptionenMenue::rueckmeldungForm() {
    // The QPointer turns null when the window deletes the form, and the next call makes a new one.
    if (!form_) form_ = new TUebungsrueckmeldungForm(e_, ui_, tonOrdner_, fenster_.data());
    return form_.data();
}

// Relies on schalter_ having the same order as the table.
void UebungsOptionenMenue::haekchenSetzen() {
    const auto& tabelle = OptionsschalterTabelle();
    for (std::size_t i = 0; i < tabelle.size(); ++i)
        schalter_[i]->setChecked(e_.*tabelle[i].wert);
}

} // namespace kreidolin
