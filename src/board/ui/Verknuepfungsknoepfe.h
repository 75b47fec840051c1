#pragma once

#include <QObject>
#include <array>
#include <memory>

#include "board/Programmverknuepfung.h"

class QAction;
class QMenu;
class QToolButton;
class QWidget;

namespace kreidolin {

struct Einstellungen;
class TVerknuepfungenForm;
class UiPort;

// The program links V1 .. V3 and the on-screen keyboard button: a left or middle press runs
// the link, a right press or a link without path opens the link dialog.
class Verknuepfungsknoepfe : public QObject {
    Q_OBJECT
public:
    Verknuepfungsknoepfe(QWidget* werkzeugleiste, QMenu* werkzeugMenue, Einstellungen& einst,
                         UiPort& ui, Programmstart starten);
    ~Verknuepfungsknoepfe() override;

    // A press on the field (0 .. 2, or the keyboard).
    void FeldGedrueckt(int feld, bool rechts);
    void VerknuepfungenBearbeiten();
    // Captions and hints from the settings.
    void anzeigen();

    std::array<QToolButton*, kVerknuepfungsfelder> knoepfe{}; // last: TastaturBtn
    QAction* Verknuepfungsfelderdefinieren1 = nullptr;

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    QWidget* werkzeugleiste_;
    Einstellungen& einst_;
    UiPort& ui_;
    Programmstart starten_;
    std::unique_ptr<TVerknuepfungenForm> form_;
};

} // namespace kreidolin
