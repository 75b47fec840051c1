#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "HauptfensterStart.h"

using namespace kreidolin;

namespace {

// The accelerator of a menu text: the character after a single '&'.
QChar beschleuniger(const QString& text) {
    for (int i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '&') {
            if (text[i + 1] != '&') return text[i + 1].toLower();
            ++i;
        }
    return {};
}

// Walks one menu (or the menu bar) and its sub-menus as they are built.
void pruefen(const QList<QAction*>& eintraege, const QString& weg, QStringList& fehler,
             int& gesehen) {
    QMap<QChar, QString> belegt;
    for (QAction* a : eintraege) {
        if (a->isSeparator() || a->text().isEmpty()) continue;
        // The topic list's documents are numbered 1 … 9 by position; further ones have none.
        if (a->objectName().startsWith(QLatin1String("MenueThemaItem"))) continue;
        ++gesehen;
        const QString name = weg + " > " + a->text();
        const QChar taste = beschleuniger(a->text());
        if (taste.isNull())
            fehler << name + ": kein Beschleuniger";
        else if (belegt.contains(taste))
            fehler << name + ": '" + taste + "' wie " + belegt.value(taste);
        else
            belegt.insert(taste, a->text());
        if (QMenu* unter = a->menu()) pruefen(unter->actions(), name, fehler, gesehen);
    }
}

} // namespace

TEST(Menuetasten, jederEintragHatSeinenEigenenBeschleuniger) {
    QTemporaryDir dir;
    test::FakeUiPort ui;
    test::FakeGeheimSpeicher geheim;
    auto form = test::HauptfensterStarten(dir.path(), ui, geheim, {}, dir.filePath("k.ini"));
    QStringList fehler;
    int gesehen = 0;
    pruefen(form->menuBar()->actions(), "Menü", fehler, gesehen);
    EXPECT_GE(gesehen, 60);
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join('\n').toStdString();
}
