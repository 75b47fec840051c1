#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

#include "exercise/Serienlauf.h"

class QAction;
class QWidget;

namespace kreidolin {

class Ergebnisse;
class Serienlauf;
class UebSerieFertigForm;
class UebserieStatusPan;
class UebungsserieForm;
class Uebungsverdrahtung;
class UiPort;
struct Einstellungen;
struct SerienAuswahl;

// What the series needs of the main window.
struct SerienfensterDienste {
    // Opens the document at `offset` of `pfad` (0: a document file) as the open document.
    std::function<bool(const QString& pfad, qint64 offset)> dokumentLaden;
    // The current documents folder.
    std::function<QString()> dokumentenOrdner;
    // Closes the document and shows the start page.
    std::function<void()> startseiteZeigen;
};

// Wires exercise series into the main window: the entries "Übungs-Serie erstellen..." and
// "Übungs-Serien-Paket ausführen..." of the menu "Übung", the series dialog, the series panel
// beside the status panel and the end window. The series itself runs in the run's assembly
// (Serienlauf); this gives it the window's part. The main window lets it go before the run.
class Serienverdrahtung : public QObject, public Serienwirt {
    Q_OBJECT
public:
    Serienverdrahtung(Uebungsverdrahtung& uebung, Ergebnisse& ergebnisse, Einstellungen& einst,
                      UiPort& ui, SerienfensterDienste dienste, QWidget* fenster);
    ~Serienverdrahtung() override;

    Serienlauf& serie() { return *serie_; }
    UebungsserieForm& form();
    UebSerieFertigForm& fertigForm();
    UebserieStatusPan* statusPan() const { return status_; }

    void Uebungsserie1Click();
    void UebungsSerienPaketausfuehren1Click();
    // Runs the package at `pfad`, as the menu entry does after its file choice.
    void paketAusfuehren(const QString& pfad);
    // The status switch or the view changed: the series panel follows.
    void statusSichtbarkeit();

    QAction* Uebungsserie1 = nullptr;
    QAction* UebungsSerienPaketausfuehren1 = nullptr;

    // Serienwirt
    bool dokumentLaden(const QString& pfad, qint64 offset) override;
    void uebungspanelVerbergen() override;
    void serienprotokollZeigen(const QString& text) override;
    void serienEndfensterZeigen(const SerienEndwerte& werte) override;
    void statusVerbergen() override;
    void serienStatus(int teiluebung, int anzahl) override;
    void startseiteZeigen() override;

private:
    class Statusbeobachter;
    void starten(const SerienAuswahl& auswahl);

    Uebungsverdrahtung& uebung_;
    Ergebnisse& ergebnisse_;
    Einstellungen& einst_;
    UiPort& ui_;
    SerienfensterDienste dienste_;
    QPointer<QWidget> fenster_;
    Serienlauf* serie_ = nullptr;
    std::unique_ptr<Statusbeobachter> beobachter_;
    UebserieStatusPan* status_ = nullptr;
    QPointer<UebungsserieForm> form_;
    QPointer<UebSerieFertigForm> fertig_;
};

} // namespace kreidolin
