#pragma once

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
};

// Asks for a file and writes the board as a document: its base picture is the view with the
// drawings, every covered field uncovered in it, while the screen stays as it was. True when
// written.
bool TafelAlsDokumentSpeichern(Dokument& dok, Szene& szene, UiPort& ui, DokumentDienste& umgebung,
                               const TafelspeichernDienste& dienste);

} // namespace kreidolin
