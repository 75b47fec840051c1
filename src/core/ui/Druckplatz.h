#pragma once

#include <QPrinter>
#include <QString>
#include <functional>
#include <optional>

#include "core/dienste/Druckziel.h"

class QTextDocument;
class QWidget;

namespace kreidolin {

class UiPort;

// The program's one printer: the printer setup and the print dialog work on it, so what the
// user chose there holds for every later print of the run. Where no printer is installed a
// job goes into a PDF file chosen through the UI port.
class Druckplatz {
public:
    explicit Druckplatz(UiPort& ui);

    // The installed printer jobs go to; QPrinterInfo's default (or first) printer unless
    // replaced (tests).
    std::function<std::optional<Druckerangabe>()> druckerAbfrage;
    // The system print dialog on the printer; true when the user confirms. Replaceable.
    std::function<bool(QPrinter& drucker, QWidget* eltern)> druckDialog;
    // The system printer-setup dialog. Replaceable.
    std::function<void(QPrinter& drucker, QWidget* eltern)> einrichtungsDialog;

    // The text of `DruckerInfo`: the printer the next job goes to, which is the one last chosen
    // in a print dialog while it is installed.
    QString druckerInfo() const;
    bool druckerVorhanden() const { return druckerAbfrage().has_value(); }

    // Printer setup (paper, orientation) on the program's printer.
    void einrichten(QWidget* eltern);

    // Readies a job with the title: with a printer the print dialog when `mitDialog`, without
    // one the choice of a PDF file. Null when the user cancels or the file cannot be made.
    QPrinter* auftragBeginnen(const QString& jobTitel, QWidget* eltern, bool mitDialog = true);
    // Ends the job once painting has ended: a PDF file replaces its target only now. False (and
    // the error shown) when it could not be written.
    bool auftragBeenden();
    // Gives up a readied job whose painting could not start: a PDF file in the making is
    // removed and the chosen file stays as it was.
    void auftragAbbrechen();

    // The print dialog, then the document printed as a job with the title. True when printed.
    bool dokumentDrucken(const QTextDocument& dokument, const QString& jobTitel, QWidget* eltern);

    static QString PdfTitel() { return QStringLiteral("Druck als PDF-Datei speichern"); }

private:
    bool druckerWaehlen(); // false when none is installed

    UiPort& ui_;
    QPrinter drucker_;
    QString pdfZiel_; // the chosen file of a running PDF job; the printer writes beside it
};

} // namespace kreidolin
