/*
 * Prints the exercise protocol and the best list with no printer present and checks the resulting
 * PDF. The shared helper answers the printer query with nothing and queues a PDF path in the fake
 * UI port. A test fills a form, clicks its print button and passes the expected words to the
 * helper, which renders the file and searches its extracted text.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include "core/dienste/Mailversand.h"
#include "core/ui/Druckplatz.h"
#include "exercise/ui/BestListForm.h"
#include "exercise/ui/UebProtokollForm.h"
#include "support/FakeUiPort.h"
#include "support/PdfSeite.h"

using namespace kreidolin;

namespace {

class KeinStarter : public Prozessstarter {
public:
    std::optional<int> ausfuehren(const QString&, const QStringList&) override { return 0; }
};

// The text of a PDF file as the real reader extracts it (pdftotext, poppler-utils).
QString PdfText(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // A failed or overlong pdftotext run gives an empty string, so the expected words are then
    // reported as not found.
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Without a printer the job goes into the PDF file chosen through the UI port.
struct OhneDrucker {
    test::FakeUiPort ui;
    Druckplatz druckplatz{ui};
    QTemporaryDir dir;
    // Has to stand below dir, because members are initialised in the order of declaration and the
    // path is built from it.
    QString pdf = dir.filePath("druck.pdf");
    OhneDrucker() {
        druckplatz.druckerAbfrage = [] { return std::optional<Druckerangabe>(); };
        // Queued before the print click, so that the path is there when the save dialog asks for
        // it.
        ui.eingaben.push_back(pdf);
    }
    void pruefen(const QStringList& erwartet) {
        EXPECT_TRUE(ui.texte("fehler").isEmpty()) << ui.texte("fehler").join('|').toStdString();
        EXPECT_EQ(ui.texte("speichern"), QStringList{Druckplatz::PdfTitel()});
        ASSERT_FALSE(test::PdfSeiteRendern(pdf, 50).isNull());
        const QString text = PdfText(pdf);
        for (const QString& t : erwartet)
            EXPECT_TRUE(text.contains(t)) << t.toStdString() << " in " << text.toStdString();
    }
};

} // namespace

TEST(Ergebnisdruck, ProtokollOhneDruckerAlsPdf) {
    OhneDrucker d;
    KeinStarter starter;
    UebProtokollForm form(d.ui, d.druckplatz, starter, nullptr);
    form.ZeigeProtokoll(QStringLiteral("<tit>Übungsprotokoll\r\nTitel:\tWald\r\n"), true);
    form.DruckBtn->click();
    d.pruefen({QStringLiteral("Übungsprotokoll"), QStringLiteral("Wald")});
}

TEST(Ergebnisdruck, BestenlisteOhneDruckerAlsPdf) {
    OhneDrucker d;
    BestListForm form(d.ui, d.druckplatz);
    const QDateTime beginn(QDate(2026, 5, 6), QTime(10, 11, 12));
    form.zeigen({{"Ida", "PC-2", beginn, 185000, 0.9}, {"Ben", "PC-1", beginn, 5000, 0.5}}, true);
    form.DruckBtn->click();
    // The 185000 ms of Ida's run are 185 s, printed as 03:05, and her 0.9 becomes 90.0 %.
    d.pruefen({QStringLiteral("Bestenliste"), QStringLiteral("Ida"), QStringLiteral("90.0 %"),
               QStringLiteral("03:05")});
}
