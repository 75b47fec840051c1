/*
 * Carries a print job from the choice of its target to its end, on one QPrinter that keeps its
 * settings between jobs. druckerWaehlen() decides between an installed printer and PDF output,
 * then auftragBeginnen() hands out the printer. The caller paints, ends its painter and calls
 * auftragBeenden(), or auftragAbbrechen() if painting could not start. pdfZiel_ tells the two
 * kinds of job apart: it is filled only for a PDF job and emptied when that job ends.
 */
#include "core/ui/Druckplatz.h"

#include <QDir>
#include <QFile>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTextDocument>
#include <cstdio>
#include <utility>

#include "core/datei/PdfPruefung.h"
#include "core/datei/SicheresSchreiben.h"
#include "core/dienste/UiPort.h"

namespace kreidolin {

Druckplatz::Druckplatz(UiPort& ui) : ui_(ui) {
    // The three hooks get their defaults here and can be replaced afterwards, so the methods below
    // call the hooks and not Qt's dialogs directly.
    druckerAbfrage = []() -> std::optional<Druckerangabe> {
        QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull()) {
            const QList<QPrinterInfo> alle = QPrinterInfo::availablePrinters();
            if (alle.isEmpty()) return std::nullopt;
            info = alle.first();
        }
        return Druckerangabe{info.printerName(), info.location()};
    };
    druckDialog = [](QPrinter& drucker, QWidget* eltern) {
        QPrintDialog dialog(&drucker, eltern);
        return dialog.exec() == QDialog::Accepted;
    };
    einrichtungsDialog = [](QPrinter& drucker, QWidget* eltern) {
        QPageSetupDialog dialog(&drucker, eltern);
        dialog.exec();
    };
}

QString Druckplatz::druckerInfo() const {
    std::optional<Druckerangabe> drucker = druckerAbfrage();
    // The query knows only the default printer. A name kept in drucker_ from an earlier dialog
    // wins over it, but only while that printer is still installed.
    if (drucker && !drucker_.printerName().isEmpty() && drucker_.printerName() != drucker->name) {
        const QPrinterInfo gewaehlt = QPrinterInfo::printerInfo(drucker_.printerName());
        if (!gewaehlt.isNull())
            drucker = Druckerangabe{gewaehlt.printerName(), gewaehlt.location()};
    }
    return DruckerInfoText(drucker);
}

bool Druckplatz::druckerWaehlen() {
    const std::optional<Druckerangabe> drucker = druckerAbfrage();
    if (drucker) {
        // An earlier job may have left the printer on file output; format and file name are both
        // reset so that this job reaches the device.
        if (drucker_.outputFormat() != QPrinter::NativeFormat) {
            drucker_.setOutputFormat(QPrinter::NativeFormat);
            drucker_.setOutputFileName(QString());
        }
        // Only an empty name is filled in, otherwise each job would undo the user's choice of
        // printer.
        if (drucker_.printerName().isEmpty()) drucker_.setPrinterName(drucker->name);
    } else {
        // Has to be set explicitly: QPrinter picks PDF by itself only for names ending in .pdf,
        // and the working file ends in .teil.
        drucker_.setOutputFormat(QPrinter::PdfFormat);
    }
    return drucker.has_value();
}

void Druckplatz::einrichten(QWidget* eltern) {
    druckerWaehlen();
    einrichtungsDialog(drucker_, eltern);
}

QPrinter* Druckplatz::auftragBeginnen(const QString& jobTitel, QWidget* eltern, bool mitDialog) {
    const bool vorhanden = druckerWaehlen();
    drucker_.setDocName(jobTitel);
    if (!vorhanden) {
        const QString ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const std::optional<QString> pfad = ui_.dateiSpeichernWaehlen(
            PdfTitel(), QStringLiteral("PDF-Dokument (*.pdf)|*.pdf|Alle Dateien (*.*)|*.*"),
            QStringLiteral("pdf"), PdfDateiVorschlag(jobTitel, ordner));
        // Leaves before pdfZiel_ is set, so a cancelled choice starts no PDF job.
        if (!pfad || pfad->isEmpty()) return nullptr;
        // Written beside the target under a name of its own, so the file the user chose is
        // replaced only by a complete one.
        pdfZiel_ = *pfad;
        // For "Liste.pdf" the printer writes "Liste.pdf.teil". Being in the same folder, it can be
        // renamed onto the target without copying.
        drucker_.setOutputFileName(*pfad + QStringLiteral(".teil"));
        return &drucker_;
    }
    if (mitDialog && !druckDialog(drucker_, eltern)) return nullptr;
    // The dialog may have turned the job into a file and renamed it.
    drucker_.setDocName(jobTitel);
    return &drucker_;
}

bool Druckplatz::auftragBeenden() {
    // An empty target means a job for a real printer, where the printer's state is all there is to
    // check.
    if (pdfZiel_.isEmpty()) return drucker_.printerState() != QPrinter::Error;
    const QString teil = drucker_.outputFileName();
    // Takes the target and clears the member in one go, so the next job starts clean whichever way
    // this one ends.
    const QString ziel = std::exchange(pdfZiel_, QString());
    drucker_.setOutputFileName(QString());
    // A file the printer could not complete must not replace the chosen one.
    const bool vollstaendig = drucker_.printerState() != QPrinter::Error && PdfVollstaendig(teil);
    // One step that replaces the old file, so that there is no moment without either.
    const bool geschrieben = vollstaendig && std::rename(QFile::encodeName(teil).constData(),
                                                         QFile::encodeName(ziel).constData()) == 0;
    if (!geschrieben) {
        // A complete file that could not be renamed is a plain failure. For an incomplete one the
        // cause is worked out from the partial file, so this has to come before its removal.
        const Schreibergebnis ergebnis =
            vollstaendig ? Schreibergebnis::Fehlgeschlagen : UrsacheEinesAbbruchs(teil);
        QFile::remove(teil);
        MeldeSchreibfehler(ui_, ziel, ergebnis);
    }
    return geschrieben;
}

void Druckplatz::auftragAbbrechen() {
    // A job for a real printer has left no file behind, so there is nothing to undo.
    if (pdfZiel_.isEmpty()) return;
    const QString teil = drucker_.outputFileName();
    pdfZiel_.clear();
    drucker_.setOutputFileName(QString());
    QFile::remove(teil);
}

bool Druckplatz::dokumentDrucken(const QTextDocument& dokument, const QString& jobTitel,
                                 QWidget* eltern) {
    QPrinter* drucker = auftragBeginnen(jobTitel, eltern);
    if (!drucker) return false;
    // print() opens and closes its own painter, so the job can be ended right after it.
    dokument.print(drucker);
    return auftragBeenden();
}

} // namespace kreidolin
