#pragma once

#include <QObject>
#include <QPointer>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace kreidolin {

struct Einstellungen;
class TUebungsrueckmeldungForm;
class UiPort;

// The exercise entries of the options menu: the six switches the runs read, each checked as
// its setting stands, and "Übungsrückmeldung...".
class UebungsOptionenMenue : public QObject {
    Q_OBJECT
public:
    UebungsOptionenMenue(QMenu* optionen, Einstellungen& e, UiPort& ui, const QString& tonOrdner,
                         QWidget* fenster);
    ~UebungsOptionenMenue() override;

    // The switch with this control name, or null.
    QAction* schalter(const QString& name) const;
    QAction* rueckmeldungEintrag() const { return rueckmeldung_; }
    TUebungsrueckmeldungForm* rueckmeldungForm();

signals:
    // The status switch changed: every status panel (exercise, puzzle, series) follows at once.
    void statusGeschaltet(bool an);

private:
    // The check marks follow the settings, which the start and the central defaults may have
    // changed since the menu was built.
    void haekchenSetzen();

    Einstellungen& e_;
    UiPort& ui_;
    QString tonOrdner_;
    QPointer<QWidget> fenster_;
    std::vector<QAction*> schalter_;
    QAction* rueckmeldung_;
    QPointer<TUebungsrueckmeldungForm> form_;
};

} // namespace kreidolin
