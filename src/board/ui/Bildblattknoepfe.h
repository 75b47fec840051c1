#pragma once

#include <QObject>
#include <QString>

#include "board/Blattanlage.h"

class QToolButton;

namespace kreidolin {

struct Dokument;
struct Einstellungen;
class Tafelstrich;
class UiPort;
class Zeigersteuerung;

// The picture sheets' two buttons: "Bilddatei öffnen" makes a picture file the sheet, "Bild aus
// Zwischenablage einfügen" pastes the clipboard's picture into the area or as the sheet.
class Bildblattknoepfe : public QObject {
    Q_OBJECT
public:
    Bildblattknoepfe(QToolButton* oeffnen, QToolButton* einfuegen, Dokument& dok,
                     Zeigersteuerung& steuerung, Tafelstrich& strich, const Einstellungen& einst,
                     UiPort& ui, BlattDienste dienste);

    void BildOeffnenBtnClick();
    void AusClipboardBtnClick();

private:
    Dokument& dok_;
    Zeigersteuerung& steuerung_;
    Tafelstrich& strich_;
    const Einstellungen& einst_;
    UiPort& ui_;
    BlattDienste dienste_;
    QString ordner_; // the folder of the picture opened last, for the run
};

} // namespace kreidolin
