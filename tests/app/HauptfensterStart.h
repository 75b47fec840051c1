#pragma once

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "app/ui/TForm1.h"
#include "core/datei/DokumentDatei.h"
#include "core/datei/DokumentDienste.h"
#include "core/dienste/Anzeigepruefung.h"
#include "core/einstellungen/Arbeitsordner.h"
#include "support/FakeGeheimSpeicher.h"
#include "support/FakeUiPort.h"

namespace kreidolin::test {

// A small offscreen screen makes the main window ask whether to start anyway: answer it.
inline void AnzeigewarnungBeantworten(FakeUiPort& ui, bool ja = true) {
    const QScreen* s = QGuiApplication::primaryScreen();
    if (AnzeigeWarnung(s->geometry().width(), s->geometry().height(), s->depth()))
        ui.bestaetigungen.push_back(ja);
}

// The main window with the program folder `<ordner>/programm/` and the given settings file,
// shown and past its first activation.
inline std::unique_ptr<TForm1> HauptfensterStarten(const QString& ordner, FakeUiPort& ui,
                                                   FakeGeheimSpeicher& geheim,
                                                   const QStringList& argumente,
                                                   const QString& einstellungen) {
    QDir().mkpath(ordner + "/programm/hilfe");
    AnzeigewarnungBeantworten(ui);
    const Arbeitsordner o = ArbeitsordnerBestimmen(ordner + "/programm/", true, "", ordner + "/x");
    auto form =
        std::make_unique<TForm1>(Startumgebung{ui, geheim, o, einstellungen, argumente, "2.19"});
    form->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    TForm1* f = form.get();
    EXPECT_TRUE(QTest::qWaitFor([f] { return f->ersteAktivierungErledigt(); }));
    return form;
}

// A document whose page is a picture of 870 x 600 pixels in one colour.
inline Dokument Bilddokument(const QString& titel, QColor farbe) {
    Dokument d;
    d.Header.titel = titel;
    d.Basisbild = QImage(870, 600, QImage::Format_ARGB32);
    d.Basisbild.fill(farbe);
    return d;
}

// Writes the document as the program does; false when that fails.
inline bool DokumentAblegen(Dokument d, const QString& datei) {
    DokumentDienste u;
    FakeUiPort stumm;
    return DokumentSchreiben(d, datei, false, stumm, u);
}

} // namespace kreidolin::test
