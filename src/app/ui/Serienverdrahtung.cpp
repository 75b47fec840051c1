/*
 * Gives the series run its share of the main window: the menu entries and dialogs that start a
 * series or a package, the series panel, and the end window. Calls go both ways: this object fills
 * and starts serie_, and serie_ calls back through the Serienwirt methods. An observer on the run
 * keeps the panel's visibility current. The run, the series and the results are used by reference
 * or plain pointer, so they must outlive this object.
 */
#include "app/ui/Serienverdrahtung.h"

#include <QAction>
#include <QLayout>
#include <QMenu>
#include <QWidget>

#include "app/ui/Uebungsverdrahtung.h"
#include "core/dienste/UiPort.h"
#include "core/einstellungen/Einstellungen.h"
#include "core/ui/Fensterplatz.h"
#include "exercise/Protokolltext.h"
#include "exercise/Serienlauf.h"
#include "exercise/Serienordner.h"
#include "exercise/Serienpaket.h"
#include "exercise/Statuspanels.h"
#include "exercise/Uebungsaufbau.h"
#include "exercise/Uebungslauf.h"
#include "exercise/ui/Ergebnisse.h"
#include "exercise/ui/UebProtokollForm.h"
#include "exercise/ui/UebSerieFertigForm.h"
#include "exercise/ui/UebserieStatusPan.h"
#include "exercise/ui/Uebstatuspanel.h"
#include "exercise/ui/UebungsStartFenster.h"
#include "exercise/ui/Uebungsflaechenpanel.h"
#include "exercise/ui/UebungsserieForm.h"

namespace kreidolin {

// The series panel is shown while a sub-exercise runs with the status switch on.
class Serienverdrahtung::Statusbeobachter : public Uebungsbeobachter {
public:
    explicit Statusbeobachter(Serienverdrahtung& v) : v_(v) {}
    void gestartet(const UebDataTyp&) override { v_.statusSichtbarkeit(); }
    void statusGeaendert(const UebDataTyp&, const Statuswerte&) override {
        v_.statusSichtbarkeit();
    }
    // Hides the panel outright, without asking the view mode or the status switch.
    void abgebrochen(const UebDataTyp&) override { v_.status_->hide(); }

private:
    Serienverdrahtung& v_;
};

Serienverdrahtung::Serienverdrahtung(Uebungsverdrahtung& uebung, Ergebnisse& ergebnisse,
                                     Einstellungen& einst, UiPort& ui, SerienfensterDienste dienste,
                                     QWidget* fenster)
    : uebung_(uebung), ergebnisse_(ergebnisse), einst_(einst), ui_(ui),
      dienste_(std::move(dienste)), fenster_(fenster) {
    // Directly beside (above, in the tool bar's column) the status panel.
    QWidget* statusPanel = &uebung_.status();
    status_ = new UebserieStatusPan(statusPanel->parentWidget());
    status_->hide();
    if (QLayout* l = statusPanel->parentWidget()->layout()) {
        if (auto* box = qobject_cast<QBoxLayout*>(l)) {
            // Inserting at the status panel's own index pushes that panel down: at index 4, the
            // series panel takes 4 and the status panel moves to 5. If it is not found, the new
            // panel goes to the end.
            const int pos = box->indexOf(statusPanel);
            box->insertWidget(pos < 0 ? box->count() : pos, status_);
        }
    }

    // The series belongs to the exercise's assembly, not to this object; the pointer is just
    // borrowed.
    serie_ = &uebung_.aufbau().serie();
    serie_->wirtSetzen(this);
    beobachter_ = std::make_unique<Statusbeobachter>(*this);
    uebung_.lauf().beobachterAnmelden(beobachter_.get());

    // Into the menu "Übung", before "Übung abbrechen".
    QMenu* menue = uebung_.menue();
    QAction* vor = nullptr;
    for (QAction* a : menue->actions())
        if (a->objectName() == QLatin1String("Lernkarte1")) vor = a;
    Uebungsserie1 = new QAction(QStringLiteral("Übungs-Se&rie erstellen..."), menue);
    Uebungsserie1->setObjectName(QStringLiteral("Uebungsserie1"));
    UebungsSerienPaketausfuehren1 =
        new QAction(QStringLiteral("Übungs-Serien-Paket aus&führen..."), menue);
    UebungsSerienPaketausfuehren1->setObjectName(QStringLiteral("UebungsSerienPaketausfuehren1"));
    // All three go before the same action, so they appear in the order of these calls, ahead of
    // the abort entry. With vor null they are appended.
    menue->insertAction(vor, Uebungsserie1);
    menue->insertAction(vor, UebungsSerienPaketausfuehren1);
    menue->insertSeparator(vor);
    connect(Uebungsserie1, &QAction::triggered, this, &Serienverdrahtung::Uebungsserie1Click);
    connect(UebungsSerienPaketausfuehren1, &QAction::triggered, this,
            &Serienverdrahtung::UebungsSerienPaketausfuehren1Click);
}

// Run and series hold plain pointers to the observer and to this object, so both are told to drop
// them before the members are destroyed.
Serienverdrahtung::~Serienverdrahtung() {
    uebung_.lauf().beobachterAbmelden(beobachter_.get());
    serie_->wirtSetzen(nullptr);
}

// Without a loading function the answer is false, the same as for a document that could not be
// opened.
bool Serienverdrahtung::dokumentLaden(const QString& pfad, qint64 offset) {
    return dienste_.dokumentLaden && dienste_.dokumentLaden(pfad, offset);
}

void Serienverdrahtung::uebungspanelVerbergen() {
    uebung_.panel().hide();
}

void Serienverdrahtung::serienprotokollZeigen(const QString& text) {
    ergebnisse_.protokollZeigen(text, true);
}

// The size is settled before the window is placed, because the placing has to work with the final
// size. exec() returns when the window is closed.
void Serienverdrahtung::serienEndfensterZeigen(const SerienEndwerte& werte) {
    UebSerieFertigForm& f = fertigForm();
    f.werteSetzen(werte);
    f.adjustSize();
    AufElternPlatzieren(f);
    f.exec();
    QWidget* protokoll = ergebnisse_.protokollForm();
    // Undoes the modality that fertigForm() may have given the protocol window. It is changed
    // while that window is hidden, since Qt does not apply a new modality to a visible window.
    if (!protokoll->isVisible()) protokoll->setWindowModality(Qt::NonModal);
}

void Serienverdrahtung::statusVerbergen() {
    uebung_.status().hide();
    status_->hide();
}

void Serienverdrahtung::serienStatus(int teiluebung, int anzahl) {
    status_->setzen(teiluebung, anzahl);
}

void Serienverdrahtung::startseiteZeigen() {
    if (dienste_.startseiteZeigen) dienste_.startseiteZeigen();
}

// Created on first use with fenster_ as parent. The QPointer becomes null if that parent deletes
// the dialog. The folder is asked for at call time, so the dialog sees the current one.
UebungsserieForm& Serienverdrahtung::form() {
    if (!form_) {
        form_ = new UebungsserieForm(ui_, fenster_);
        form_->dokumentenOrdner = [this] {
            return dienste_.dokumentenOrdner ? dienste_.dokumentenOrdner() : QString();
        };
        connect(form_, &UebungsserieForm::serieStarten, this,
                [this](const SerienAuswahl& a) { starten(a); });
    }
    return *form_;
}

UebSerieFertigForm& Serienverdrahtung::fertigForm() {
    if (!fertig_) {
        fertig_ = new UebSerieFertigForm(fenster_);
        // Opened from a modal window, the protocol window must be modal too to take input.
        connect(fertig_, &UebSerieFertigForm::protokollZeigen, this, [this] {
            QWidget* f = ergebnisse_.protokollForm();
            if (!f->isVisible()) f->setWindowModality(Qt::ApplicationModal);
            ergebnisse_.ProtokollderletztenUebung1Click();
        });
    }
    return *fertig_;
}

// Called on run events and by the status switch. A series counts as running when the run is of
// kind Serie and the series itself is active; either alone is not enough.
void Serienverdrahtung::statusSichtbarkeit() {
    const Uebungslauf& l = uebung_.lauf();
    const bool serieLaeuft = l.daten().UebungsArt == UebungsArten::Serie && serie_->aktiv();
    status_->setVisible(
        StatuspanelsIn(l.ansichtModus(), einst_.OptUebStatusInfo, serieLaeuft).serie);
}

void Serienverdrahtung::Uebungsserie1Click() {
    if (uebung_.lauf().laeuftSchonMelden()) return;
    form().exec();
}

// Overwrites the record of the previous series. PaketDatei must be emptied, or a series put
// together by hand would still carry the package run before it.
void Serienverdrahtung::starten(const SerienAuswahl& a) {
    UebungsserieDataTyp& s = serie_->daten();
    s.Dokumente = a.dokumente;
    s.SerienTitel = a.titel;
    s.SerienInfo = a.info;
    s.PaketDatei.clear();
    SerienModusSetzen(s, a.modus);
    serie_->StarteSerie(false);
}

void Serienverdrahtung::UebungsSerienPaketausfuehren1Click() {
    if (uebung_.lauf().laeuftSchonMelden()) return;
    const auto pfad = ui_.dateiOeffnenWaehlen(
        QStringLiteral("Kreidolin-Übungs-Serien-Paket öffnen"), kSerienpaketFilter,
        dienste_.dokumentenOrdner ? dienste_.dokumentenOrdner() : QString());
    if (pfad) paketAusfuehren(*pfad);
}

// Tests for a running exercise again, because the main window also calls this directly for a
// package given at program start. If the package cannot be opened, no series is started.
void Serienverdrahtung::paketAusfuehren(const QString& pfad) {
    if (uebung_.lauf().laeuftSchonMelden()) return;
    Serienpaket paket;
    if (!SerienpaketOeffnen(pfad, paket, ui_)) return;
    serie_->paketStarten(pfad, paket);
}

} // namespace kreidolin
