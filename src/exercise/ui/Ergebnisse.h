#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

#include "exercise/Uebungsende.h"

class QAction;
class QMenu;
class QWidget;

namespace kreidolin {

class BestListForm;
class MeineAntwortenForm;
class Druckplatz;
class NotenskalaForm;
class Prozessstarter;
class UebFertigForm;
class UebProtokollForm;
class Uebungsaufbau;
class Uebungslauf;
class UiPort;
struct Dokument;
struct Einstellungen;

// The results of the runs with their windows and menu entries: the end window and the protocol
// window of a run's end, the protocol of the last run, both best lists and the grade-scale
// dialog. The main window creates it once and hands it the run's assembly, whose end it shows.
class Ergebnisse : public QObject, public UebungsendeFenster {
    Q_OBJECT
public:
    Ergebnisse(Dokument& dok, Einstellungen& einst, UiPort& ui, Druckplatz& druckplatz,
               QWidget* fenster);
    ~Ergebnisse() override;

    // Shows the end of the assembly's runs.
    void anschliessen(Uebungsaufbau& aufbau);
    // The same, with the entries in the main window's menus "Übung" and "Optionen" (the
    // grade-scale entry enabled only in the learning view).
    void einhaengen(Uebungsaufbau& aufbau, QMenu* uebung, QMenu* optionen);

    // The entries of the menus "Übung" and "Optionen".
    void uebungsmenueFuellen(QMenu* uebung);
    void optionsmenueFuellen(QMenu* optionen);

    void Bestenliste1Click();
    void BestenlistezurNetzwerkuebung1Click();
    void ProtokollderletztenUebung1Click();
    void Notenskala1Click();

    // The grade-scale entry is enabled only in the learning view.
    void menueZustand(bool lernansicht);

    UebFertigForm* fertigForm();
    UebProtokollForm* protokollForm();
    BestListForm* bestListForm();
    NotenskalaForm* notenskalaForm();
    // "Meine Antworten" of the last run, while the pupil keeps it open and no run has started
    // since; else null.
    MeineAntwortenForm* antwortenForm() const;
    Uebungsende* ende();

    QAction* Bestenliste1 = nullptr;
    QAction* BestenlistezurNetzwerkuebung1 = nullptr;
    QAction* ProtokollderletztenUebung1 = nullptr;
    QAction* Notenskala1 = nullptr;

    // UebungsendeFenster
    void protokollZeigen(const QString& text, bool ersetzen) override;
    void endfensterFuellen(const Endfensterwerte& werte) override;
    bool endfensterZeigen() override;
    bool nurNichtGeloesteWiederholen() const override;

private:
    class Laufbeginn;

    void listeZeigen(bool netz);
    void antwortenZeigen();
    // What belongs to the last run goes out of the way of the one that starts.
    void laufBeginnt();

    Dokument& dok_;
    Einstellungen& einst_;
    UiPort& ui_;
    Druckplatz& druckplatz_;
    QPointer<QWidget> fenster_;
    std::unique_ptr<Prozessstarter> starter_;
    Uebungsaufbau* aufbau_ = nullptr;
    Uebungslauf* lauf_ = nullptr;
    std::unique_ptr<Laufbeginn> beginn_;
    QPointer<UebFertigForm> fertig_;
    QPointer<UebProtokollForm> protokoll_;
    QPointer<BestListForm> liste_;
    QPointer<NotenskalaForm> skala_;
    QPointer<MeineAntwortenForm> antworten_;
};

} // namespace kreidolin
