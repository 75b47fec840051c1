// Takes the pictures of the help pages and the README from the program's own windows, on the
// offscreen platform: scripts/hilfebilder runs it after the windows change.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "app/ui/TForm1.h"
#include "app/ui/Tafelverdrahtung.h"
#include "app/ui/Uebungsverdrahtung.h"
#include "board/ui/Blattmenue.h"
#include "board/ui/Tafelwerkzeugleiste.h"
#include "core/dienste/StillerUiPort.h"
#include "core/einstellungen/Arbeitsordner.h"
#include "core/einstellungen/GeheimSpeicher.h"
#include "core/zeichnen/Zusatzschriften.h"
#include "exercise/Uebungslauf.h"

using namespace kreidolin;

namespace {

QString zielordner;

// Half the size of the window: small files that still show every control.
void ablegen(QWidget* w, const char* name, int breite = 760) {
    QApplication::processEvents();
    QImage bild = w->grab().toImage();
    if (bild.width() > breite) bild = bild.scaledToWidth(breite, Qt::SmoothTransformation);
    // True colour: a palette of 256 bands the page pictures' skies, and dithered it is no
    // smaller.
    bild = bild.convertToFormat(QImage::Format_RGB888);
    const QString pfad = zielordner + QString::fromLatin1(name) + QStringLiteral(".png");
    if (!bild.save(pfad, "PNG", 9)) std::fprintf(stderr, "%s not written\n", qPrintable(pfad));
}

// The modal dialog that the action opens, photographed and closed again.
void dialogAblegen(const std::function<void()>& oeffnen, const char* name) {
    QTimer::singleShot(300, [name] {
        if (QWidget* d = QApplication::activeModalWidget()) {
            ablegen(d, name, 640);
            if (auto* dialog = qobject_cast<QDialog*>(d)) dialog->reject();
        }
    });
    oeffnen();
}

void ziehen(QWidget* ziel, QPoint von, QPoint nach) {
    QTest::mousePress(ziel, Qt::LeftButton, {}, von);
    for (int i = 1; i <= 20; ++i) {
        const QPoint p = von + (nach - von) * i / 20;
        QMouseEvent e(QEvent::MouseMove, QPointF(p), ziel->mapToGlobal(QPointF(p)), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ziel, &e);
    }
    QTest::mouseRelease(ziel, Qt::LeftButton, {}, nach);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() != 4) {
        std::fputs("Gebrauch: kreidolin-bildschirmfotos DOKUMENT.kdl ORDNER/ EINSTELLUNGEN.ini\n",
                   stderr);
        return 1;
    }
    zielordner = QDir(args[2]).absolutePath() + QLatin1Char('/');
    QDir().mkpath(zielordner);
    ZusatzschriftenRegistrieren();

    StillerUiPort ui;
    // No secret is read or written for the pictures.
    struct : GeheimSpeicher {
        void lesen(const QString&, std::function<void(std::optional<QString>)> fertig) override {
            fertig(std::nullopt);
        }
        bool schreiben(const QString&, const QString&) override { return false; }
    } geheim;
    const Arbeitsordner ordner = ArbeitsordnerDesProgramms(QApplication::applicationDirPath());
    TForm1 form({ui, geheim, ordner, args[3], {args[1]}, QStringLiteral("")});
    form.setGeometry(0, 0, 1076, 720);
    form.show();
    if (!QTest::qWaitFor([&form] { return form.ersteAktivierungErledigt(); })) return 1;
    QTest::qWait(200);
    ablegen(&form, "lernansicht");

    dialogAblegen([&form] { form.Dateiordner1Click(); }, "dateiordner");
    dialogAblegen([&form] { form.findChild<QAction*>(QStringLiteral("Drucken1"))->trigger(); },
                  "drucken");
    dialogAblegen([&form] { form.findChild<QAction*>(QStringLiteral("Uebungsserie1"))->trigger(); },
                  "serie");

    // The exercise: its options, then the run.
    QTimer::singleShot(300, [] {
        if (QWidget* d = QApplication::activeModalWidget()) {
            ablegen(d, "uebungseinstellungen", 640);
            for (QPushButton* k : d->findChildren<QPushButton*>())
                if (k->text().remove('&') == QStringLiteral("Übung starten")) k->click();
        }
    });
    form.uebung().uebungenBtn()->click();
    QTest::qWait(300);
    ablegen(&form, "uebung");
    // Ends the run without its questions: the silent port answers them with "Nein".
    form.uebung().lauf().uebungsansichtVerlassen();
    QTest::qWait(100);

    // The board: a white sheet, a line and a tick.
    form.tafel().blatt().WeissesBlatt();
    QWidget* bild = form.findChild<QWidget*>(QStringLiteral("LernKartPicImg"));
    form.tafel().leiste().StiftClick(1);
    ziehen(bild, {120, 160}, {520, 200});
    ziehen(bild, {140, 260}, {420, 330});
    ablegen(&form, "tafel");
    std::_Exit(0); // past the closing questions of a full shut-down
}
