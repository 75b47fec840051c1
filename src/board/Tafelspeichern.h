#pragma once

#include <QImage>
#include <QString>
#include <functional>

namespace kreidolin {

struct Dokument;
struct Szene;
class DokumentDienste;
class UiPort;

// What saving the board as a document needs from the main window.
struct TafelspeichernDienste {
    std::function<QString()> ordner;               // the open document's or the topic folder
    std::function<void(int index)> objektZeichnen; // redraws one object into the scene
    std::function<void()> anzeigeErneuern;         // the whole view changed
    std::function<void()> themenlisteLesen;
    // What is not an object, flattened: the page, its base picture or sheet and the drawings.
    // Empty: the view as shown.
    std::function<QImage()> grundbild;
};

class Tafelstrich;
// The page of the scene's size without its objects and generated layouts, with the board's
// drawings on it: the base picture of the board saved as a document.
QImage TafelGrundbild(const Dokument& dok, Szene& szene, const Tafelstrich& strich);

// Asks for a file and writes the board as a document: its base picture is the page with the
// drawings, its objects stay objects and are saved uncovered, while the screen stays as it was.
// True when written.
bool TafelAlsDokumentSpeichern(Dokument& dok, Szene& szene, UiPort& ui, DokumentDienste& umgebung,
                               const TafelspeichernDienste& dienste);

} // namespace kreidolin
