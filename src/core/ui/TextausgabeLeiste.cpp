/*
 * Turns the current content of a text window into a print job, an RTF file or clipboard data. The
 * content is fetched through the callback `quelle_` at each action, so the row holds no copy that
 * could grow stale. Printing goes to the Druckplatz, while path choice and write errors go through
 * the UiPort; both are references and must outlive the row.
 */
#include "core/ui/TextausgabeLeiste.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QMimeData>
#include <QPushButton>
#include <QTextDocument>

#include "core/datei/RtfSchreiber.h"
#include "core/datei/SicheresSchreiben.h"
#include "core/dienste/UiPort.h"
#include "core/ui/DialogAussehen.h"
#include "core/ui/Druckplatz.h"

namespace kreidolin {

// The clone has no parent, so the unique_ptr is its sole owner and the result stays valid after
// the source document is gone.
Textausgabe AusgabeVonDokument(const QTextDocument& dokument) {
    Textausgabe a;
    a.dokument.reset(dokument.clone());
    a.klartext = dokument.toPlainText();
    a.rtf = RtfAusTextDokument(dokument);
    return a;
}

TextausgabeLeiste::TextausgabeLeiste(UiPort& ui, Druckplatz& druckplatz, TextausgabeAngaben angaben,
                                     std::function<Textausgabe()> quelle, QWidget* parent)
    : QWidget(parent), ui_(ui), druckplatz_(druckplatz), angaben_(std::move(angaben)),
      quelle_(std::move(quelle)) {
    DruckBtn = DialogKnopf(QStringLiteral("DruckBtn"), QStringLiteral("Drucken..."));
    SaveBtn = DialogKnopf(QStringLiteral("SaveBtn"), QStringLiteral("Speichern..."));
    InClipBtn = DialogKnopf(QStringLiteral("InClipBtn"), angaben_.kopierenText);
    SchliessenBtn = DialogKnopf(QStringLiteral("SchliessenBtn"), QStringLiteral("Schließen"));
    connect(DruckBtn, &QPushButton::clicked, this, &TextausgabeLeiste::drucken);
    connect(SaveBtn, &QPushButton::clicked, this, &TextausgabeLeiste::speichern);
    connect(InClipBtn, &QPushButton::clicked, this, &TextausgabeLeiste::kopieren);

    // The layout belongs to this widget, and adding the buttons makes them its children, which are
    // deleted with it.
    auto* knoepfe = new QHBoxLayout(this);
    knoepfe->setContentsMargins(0, 0, 0, 0);
    knoepfe->setSpacing(6);
    knoepfe->addWidget(DruckBtn);
    knoepfe->addWidget(SaveBtn);
    knoepfe->addWidget(InClipBtn);
    // The stretch takes up the spare width and so keeps "Schließen" at the far right.
    knoepfe->addStretch(1);
    knoepfe->addWidget(SchliessenBtn);
}

void TextausgabeLeiste::drucken() {
    const Textausgabe a = quelle_();
    druckplatz_.dokumentDrucken(*a.dokument, angaben_.jobTitel, window());
}

void TextausgabeLeiste::speichern() {
    const std::optional<QString> pfad = ui_.dateiSpeichernWaehlen(
        angaben_.speichernTitel, RtfFilter(), QStringLiteral("rtf"),
        angaben_.speichernVorschlag ? angaben_.speichernVorschlag() : QString());
    // Cancelling ends here, before the source is asked to build any output.
    if (!pfad || pfad->isEmpty()) return;
    const Schreibergebnis ergebnis = DateiSicherSchreiben(*pfad, quelle_().rtf);
    if (ergebnis != Schreibergebnis::Geschrieben) MeldeSchreibfehler(ui_, *pfad, ergebnis);
}

void TextausgabeLeiste::kopieren() {
    const Textausgabe a = quelle_();
    // No parent and no delete: setMimeData hands the object over to the clipboard.
    auto* daten = new QMimeData;
    daten->setText(a.klartext);
    daten->setHtml(a.dokument->toHtml());
    // The same RTF goes out under two MIME names, because programs differ in which one they look
    // for.
    daten->setData(QStringLiteral("text/rtf"), a.rtf);
    daten->setData(QStringLiteral("application/rtf"), a.rtf);
    QApplication::clipboard()->setMimeData(daten);
}

} // namespace kreidolin
