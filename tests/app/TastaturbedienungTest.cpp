#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "board/ui/TBlattAnzahlForm.h"
#include "board/ui/TBlattTabelleForm.h"
#include "board/ui/TStempelForm.h"
#include "board/ui/TVerknuepfungenForm.h"
#include "core/einstellungen/Einstellungen.h"
#include "core/modell/Dokument.h"
#include "core/ui/Druckplatz.h"
#include "core/ui/TDateiordnerForm.h"
#include "core/ui/TInfoForm.h"
#include "core/ui/TPasswortForm.h"
#include "core/ui/TSchriftartForm.h"
#include "exercise/ui/BestListForm.h"
#include "exercise/ui/NotenskalaForm.h"
#include "exercise/ui/ProtKomForm.h"
#include "exercise/ui/TNameEingabeForm.h"
#include "exercise/ui/TSPuzzleOptForm.h"
#include "exercise/ui/TUebOptForm.h"
#include "exercise/ui/TUebungsrueckmeldungForm.h"
#include "support/FakeUiPort.h"
#include "worksheet/Druckfelder.h"
#include "worksheet/ui/TDruckForm.h"

using namespace kreidolin;

namespace {

struct Umgebung {
    test::FakeUiPort ui;
    Dokument dok;
    Einstellungen einst;
    Druckfelder druckwerte;
    Druckplatz druckplatz{ui};
};

struct Fenster {
    const char* name;
    std::function<std::unique_ptr<QDialog>(Umgebung&)> erzeugen;
};

template <typename F> Fenster fenster(const char* name, F erzeugen) {
    return {name, [erzeugen](Umgebung& u) -> std::unique_ptr<QDialog> { return erzeugen(u); }};
}

const Fenster kFenster[] = {
    fenster("TDateiordnerForm",
            [](Umgebung& u) { return std::make_unique<TDateiordnerForm>(u.ui); }),
    fenster("TSchriftartForm",
            [](Umgebung& u) { return std::make_unique<TSchriftartForm>(u.dok); }),
    fenster("TInfoForm",
            [](Umgebung&) { return std::make_unique<TInfoForm>("Kreidolin", "2.19"); }),
    fenster("TPasswortForm", [](Umgebung&) { return std::make_unique<TPasswortForm>(); }),
    fenster("TDruckForm",
            [](Umgebung& u) {
                return std::make_unique<TDruckForm>("Ansicht", u.druckwerte, u.druckplatz, u.ui);
            }),
    fenster("TUebungsrueckmeldungForm",
            [](Umgebung& u) {
                return std::make_unique<TUebungsrueckmeldungForm>(u.einst, u.ui, "/ton/");
            }),
    fenster("NotenskalaForm", [](Umgebung& u) { return std::make_unique<NotenskalaForm>(u.ui); }),
    fenster("BestListForm",
            [](Umgebung& u) { return std::make_unique<BestListForm>(u.ui, u.druckplatz); }),
    fenster("ProtKomForm", [](Umgebung&) { return std::make_unique<ProtKomForm>(); }),
    fenster("TNameEingabeForm", [](Umgebung&) { return std::make_unique<TNameEingabeForm>(); }),
    fenster("TSPuzzleOptForm", [](Umgebung&) { return std::make_unique<TSPuzzleOptForm>(); }),
    fenster("TUebOptForm", [](Umgebung&) { return std::make_unique<TUebOptForm>(); }),
    fenster("TBlattAnzahlForm", [](Umgebung&) { return std::make_unique<TBlattAnzahlForm>(); }),
    fenster("TBlattTabelleForm", [](Umgebung&) { return std::make_unique<TBlattTabelleForm>(); }),
    fenster("TStempelForm", [](Umgebung&) { return std::make_unique<TStempelForm>(); }),
    fenster("TVerknuepfungenForm",
            [](Umgebung& u) { return std::make_unique<TVerknuepfungenForm>(u.ui, nullptr); }),
};

} // namespace

// Every button of every dialog is reached with Tab (a group of radio buttons at its chosen one,
// the arrow keys choose within), and Esc closes the dialog: a dialog can be worked without a
// mouse.
TEST(Tastaturbedienung, TabReachesEveryControlOfEveryDialogAndEscClosesIt) {
    for (const Fenster& f : kFenster) {
        SCOPED_TRACE(f.name);
        Umgebung u;
        std::unique_ptr<QDialog> d = f.erzeugen(u);
        d->show();
        d->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
        QList<QWidget*> erreichbar;
        for (QWidget* w : d->findChildren<QWidget*>())
            if (w->isVisibleTo(d.get()) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
                !w->focusProxy() && qobject_cast<QAbstractButton*>(w) &&
                !qobject_cast<QRadioButton*>(w))
                erreichbar << w;
        ASSERT_FALSE(erreichbar.isEmpty());
        if (!QApplication::focusWidget()) erreichbar.front()->setFocus();
        QSet<QWidget*> besucht;
        for (int i = 0; i < 3 * int(d->findChildren<QWidget*>().size()); ++i) {
            besucht.insert(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QSet<QWidget*> gruppenBesucht, gruppen;
        for (QRadioButton* r : d->findChildren<QRadioButton*>())
            if (r->isVisibleTo(d.get()) && r->isEnabled()) {
                gruppen.insert(r->parentWidget());
                if (besucht.contains(r)) gruppenBesucht.insert(r->parentWidget());
            }
        EXPECT_EQ(gruppenBesucht, gruppen);
        for (QWidget* w : erreichbar)
            EXPECT_TRUE(besucht.contains(w))
                << w->objectName().toStdString() << " "
                << qobject_cast<QAbstractButton*>(w)->text().toStdString();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(d->isVisible());
    }
}
