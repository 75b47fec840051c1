#pragma once

#include <QWidget>
#include <memory>

#include "core/ui/TextausgabeLeiste.h"

class QTextEdit;

namespace kreidolin {

// A read-only rich-text view (`RichEdit1`) above the output buttons, which print, save and copy
// the document it shows.
class RichTextAnsicht : public QWidget {
    Q_OBJECT
public:
    RichTextAnsicht(UiPort& ui, Druckplatz& druckplatz, TextausgabeAngaben angaben,
                    QWidget* parent = nullptr);

    // The view takes the document over.
    void dokumentSetzen(std::unique_ptr<QTextDocument> dokument);

    QTextEdit* RichEdit1 = nullptr;
    TextausgabeLeiste* leiste = nullptr;
};

} // namespace kreidolin
