#pragma once

#include <QPointF>
#include <QRect>
#include <QString>
#include <optional>

namespace kreidolin {

// The printer a print goes to.
struct Druckerangabe {
    QString name;
    QString anschluss; // the port or device address; may be empty
};

// What the print dialogs show about the printer: "{name} an {port}", the name alone when there
// is no port, "- Kein Drucker -" when none is installed.
QString DruckerInfoText(const std::optional<Druckerangabe>& drucker);

// Margins and size of a printed picture in centimetres, as the print dialogs take them.
struct Druckmasse {
    double linksCm = 0.0;
    double obenCm = 0.0;
    double breiteCm = 0.0;
    double hoeheCm = 0.0;
};

// The rectangle to print into, in 0.1 mm from the printable area's top left: each measure
// times 100, rounded; left and top less the unprintable margin (device pixels at the device's
// resolution), each at least 0.
QRect DruckrechteckZehntelMm(const Druckmasse& masse, QPointF unbedruckbarPixel, double dpiX,
                             double dpiY);

// The PDF file a job goes into when no printer is installed: the job title as a file name in
// the folder.
QString PdfDateiVorschlag(const QString& jobTitel, const QString& ordner);

} // namespace kreidolin
