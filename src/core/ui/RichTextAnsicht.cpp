/*
 * Stacks a read-only text view over a bar of output buttons and swaps the document on show. The
 * bar gets a callback instead of a document, so an output is built from whatever document is
 * current at that moment.
 */
#include "core/ui/RichTextAnsicht.h"

#include <QPointer>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

namespace kreidolin {

RichTextAnsicht::RichTextAnsicht(UiPort& ui, Druckplatz& druckplatz, TextausgabeAngaben angaben,
                                 QWidget* parent)
    : QWidget(parent) {
    RichEdit1 = new QTextEdit;
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setReadOnly(true);
    leiste = new TextausgabeLeiste(ui, druckplatz, std::move(angaben),
                                   [this] { return AusgabeVonDokument(*RichEdit1->document()); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(RichEdit1, 1);
    layout->addWidget(leiste);
}

void RichTextAnsicht::dokumentSetzen(std::unique_ptr<QTextDocument> dokument) {
    // The view deletes a document of its own making when it gets another; one set here is ours.
    QPointer<QTextDocument> alt = RichEdit1->document();
    // The new document is set before the old one goes, so the view never points at a deleted one.
    // The QPointer turns null if the view has already deleted the old document itself.
    RichEdit1->setDocument(dokument.get());
    dokument.release()->setParent(RichEdit1);
    if (alt && alt->parent() == RichEdit1) delete alt;
}

} // namespace kreidolin
