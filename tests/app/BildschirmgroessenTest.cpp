#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "Dialogliste.h"
#include "HauptfensterStart.h"
#include "core/ui/DialogEinpassung.h"

using namespace kreidolin;

// The offscreen platform takes its screen from a configuration file when the application
// starts, so each screen runs this test binary once more with the screen set; the inner run
// checks the window and reports through its exit status.
namespace {

constexpr const char* kInnerLauf = "KREIDOLIN_BILDSCHIRMTEST";

struct Bildschirm {
    const char* name;
    int breite, hoehe; // physical pixels
    const char* skalierung;
};

// Every screen a classroom has, from an old projector to a 4K board.
const Bildschirm kBildschirme[] = {
    {"800x600", 800, 600, "1"},
    {"1024x768", 1024, 768, "1"},
    {"1200x900 at 1.5", 1200, 900, "1.5"},
    {"1536x1152 at 1.5", 1536, 1152, "1.5"},
    {"1600x1200 at 2", 1600, 1200, "2"},
    {"3840x2160", 3840, 2160, "1"},
    {"3840x2160 at 2", 3840, 2160, "2"},
};

} // namespace

TEST(Bildschirmgroessen, dasErsteFensterPasstAufJedenBildschirm) {
    if (qEnvironmentVariableIsSet(kInnerLauf)) GTEST_SKIP() << "inner run";
    QTemporaryDir dir;
    for (const Bildschirm& b : kBildschirme) {
        SCOPED_TRACE(b.name);
        const QJsonObject schirm{{"name", "Schirm"},
                                 {"x", 0},
                                 {"y", 0},
                                 {"width", b.breite},
                                 {"height", b.hoehe},
                                 {"logicalDpi", 96},
                                 {"logicalBaseDpi", 96},
                                 {"dpr", 1}};
        const QString konfig = dir.filePath(QString::fromLatin1(b.name) + ".json");
        QFile f(konfig);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QJsonDocument(QJsonObject{{"screens", QJsonArray{schirm}}}).toJson());
        f.close();
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kInnerLauf, "1");
        env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + konfig);
        env.insert("QT_SCALE_FACTOR", b.skalierung);
        env.insert("XDG_CONFIG_HOME", dir.path());
        p.setProcessEnvironment(env);
        p.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=Bildschirmgroessen.innerer*", "--gtest_also_run_disabled_tests"});
        ASSERT_TRUE(p.waitForFinished(60000));
        const QString aus = QString::fromUtf8(p.readAllStandardOutput());
        EXPECT_EQ(p.exitCode(), 0) << aus.toStdString();
        EXPECT_TRUE(aus.contains("[  PASSED  ] 1 test")) << aus.toStdString();
    }
}

// Run by the test above on a screen of its choice.
TEST(Bildschirmgroessen, innererLaufAufDemVorgegebenenBildschirm) {
    if (!qEnvironmentVariableIsSet(kInnerLauf)) GTEST_SKIP() << "run by the screen test";
    QTemporaryDir dir;
    test::FakeUiPort ui;
    test::FakeGeheimSpeicher geheim;
    auto form = test::HauptfensterStarten(dir.path(), ui, geheim, {}, dir.filePath("k.ini"));
    const QRect frei = form->screen()->availableGeometry();
    // The window with the frame a window manager adds stays inside the free area.
    EXPECT_TRUE(frei.contains(form->geometry())) << form->width() << "x" << form->height();
    EXPECT_LE(form->minimumHeight(), frei.height());
    EXPECT_LE(form->minimumWidth(), frei.width());

    auto* rollen = form->findChild<QScrollArea*>("WerkzeugScroll");
    ASSERT_NE(rollen, nullptr);
    EXPECT_TRUE(form->rect().contains(rollen->mapTo(form.get(), rollen->rect().bottomRight())));
    int gesehen = 0;
    for (QAbstractButton* k :
         form->findChild<QWidget*>("WerkzeugPan")->findChildren<QAbstractButton*>()) {
        if (!k->isVisibleTo(form.get())) continue;
        rollen->ensureWidgetVisible(k, 0, 0);
        const QRect r(k->mapTo(rollen->viewport(), QPoint(0, 0)), k->size());
        EXPECT_TRUE(rollen->viewport()->rect().contains(r)) << k->objectName().toStdString();
        // No caption is cut off.
        EXPECT_GE(k->width(), k->fontMetrics().horizontalAdvance(k->text()))
            << k->text().toStdString();
        ++gesehen;
    }
    EXPECT_GE(gesehen, 20);

    // Every dialog fits the screen (scrolling where it must) and cuts no button's caption off.
    DialogEinpassung einpassung;
    qApp->installEventFilter(&einpassung);
    for (const test::Fenster& f : test::kFenster) {
        SCOPED_TRACE(f.name);
        test::Umgebung u;
        std::unique_ptr<QDialog> d = f.erzeugen(u);
        d->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
        EXPECT_LE(d->height(), frei.height());
        EXPECT_LE(d->width(), frei.width());
        for (QAbstractButton* k : d->findChildren<QAbstractButton*>()) {
            if (!k->isVisibleTo(d.get()) || k->text().isEmpty()) continue;
            const int noetig = k->fontMetrics().horizontalAdvance(QString(k->text()).remove('&'));
            EXPECT_GE(k->width(), noetig) << k->text().toStdString();
        }
    }
    qApp->removeEventFilter(&einpassung);
}
