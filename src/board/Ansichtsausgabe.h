#pragma once

#include <QImage>
#include <QString>
#include <functional>

namespace kreidolin {

class UiPort;

inline const QString kAnsichtSpeichernTitel = QStringLiteral("Ansicht in Bilddatei speichern");
inline const QString kAnsichtSpeichernFilter =
    QStringLiteral("Alle Dateien (*.*)|*.*|PNG-Datei (*.png)|*.png|JPEG-Datei (*.jpg)|*.jpg|"
                   "Bitmap-Datei (*.bmp)|*.bmp");

// Whether a picture file of the board may have this name: ".bmp", ".png" or ".jpg" in any case.
bool TafelbildEndungErlaubt(const QString& pfad);
// Whether a picture may be opened as a sheet: also ".jpeg" and ".jpe", as phones name photos.
bool BildblattEndungErlaubt(const QString& pfad);

// Asks for a file and saves the view there by its extension; any other extension gets an error
// and nothing is written. False when cancelled or not saved.
bool AnsichtExportieren(const QImage& ansicht, UiPort& ui);

// Puts the view on the clipboard as a bitmap under the hourglass, which stays 100 ms more.
void AnsichtKopieren(const QImage& ansicht, UiPort& ui);

} // namespace kreidolin
