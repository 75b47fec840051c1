#pragma once

#include <QString>
#include <functional>

#include "board/Blattanlage.h"

class QMimeData;

namespace kreidolin {

struct Dokument;
class Tafelstrich;
class UiPort;
class Zeigersteuerung;

inline const QString kBildOeffnenTitel = QStringLiteral("Bilddatei öffnen");
inline const QString kBildOeffnenFilter =
    QStringLiteral("PNG-Datei (*.png)|*.png|JPEG-Datei "
                   "(*.jpg;*.jpeg;*.jpe)|*.jpg;*.jpeg;*.jpe|Bitmap-Datei (*.bmp)|*.bmp|"
                   "Alle Dateien (*.*)|*.*");
inline const QString kKeineBitmap =
    QStringLiteral("Die Zwischenablage enthält keine Bitmap-Grafik.");
inline const QString kGanzerZeichenbereichFrage = QStringLiteral(
    "Bild aus der Zwischenablage auf den gesamten Zeichenbereich kopieren?\r\n(Hinweis: Verwenden "
    "Sie die Bereichsauswahlfunktion, um das Bild aus der Zwischenablage nur in einem Teilbereich "
    "der Zeichenfläche einzufügen.)\r\n\r\nMöchten Sie fortfahren und den gesamten Zeichenbereich "
    "ersetzen?");

// What a picture sheet needs besides making the sheet.
struct BildblattDienste {
    BlattDienste blatt;
    qint64 bildSpeicher = 0;   // the picture budget in bytes
    QString* ordner = nullptr; // where the file dialog opens; the chosen file's folder after
};

// "Bilddatei öffnen": after the save question and the file dialog, a ".bmp", ".png" or ".jpg"
// file becomes the base picture of a new sheet. The picture is loaded before the document is
// replaced, so a damaged file leaves the open document as it was. False when nothing changed.
bool BilddateiAlsBlatt(Dokument& dok, Zeigersteuerung& steuerung, const BildblattDienste& dienste,
                       UiPort& ui);

// How pasting the clipboard ended.
enum class Einfuegen { Abgebrochen, KeinBild, ZuGross, InBereich, AlsBlatt, Abgelehnt };

// "Bild aus Zwischenablage einfügen": after the save question, with the area tool and a valid
// area the clipboard's picture is fitted into the area on the board (one undo step); otherwise,
// once confirmed, it becomes the base picture of a new sheet.
Einfuegen ZwischenablageEinfuegen(Dokument& dok, Zeigersteuerung& steuerung, Tafelstrich& strich,
                                  const BildblattDienste& dienste, UiPort& ui,
                                  const std::function<const QMimeData*()>& zwischenablage);

} // namespace kreidolin
