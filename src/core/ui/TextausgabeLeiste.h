#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QPushButton;
class QTextDocument;

namespace kreidolin {

class Druckplatz;
class UiPort;

// What a text window prints, saves and copies.
struct Textausgabe {
    std::unique_ptr<QTextDocument> dokument; // printed, and copied as HTML
    QString klartext;                        // copied as plain text
    QByteArray rtf;                          // saved, and copied as rich text
};

// The output of a rich-text document as a text view shows it.
Textausgabe AusgabeVonDokument(const QTextDocument& dokument);

// The texts of one text window's output.
struct TextausgabeAngaben {
    QString jobTitel;       // of the print job
    QString speichernTitel; // of the save dialog
    QString kopierenText = QStringLiteral("In Zwischenablage");
    std::function<QString()> speichernVorschlag; // the path the save dialog starts with
};

// The button row of a text window, "Drucken...", "Speichern...", copy and "Schließen", with
// what the first three do: print after the print dialog, save as a rich-text file, put plain
// text, HTML and RTF on the clipboard. "Schließen" is the window's to connect.
class TextausgabeLeiste : public QWidget {
    Q_OBJECT
public:
    TextausgabeLeiste(UiPort& ui, Druckplatz& druckplatz, TextausgabeAngaben angaben,
                      std::function<Textausgabe()> quelle, QWidget* parent = nullptr);

    void drucken();
    void speichern();
    void kopieren();

    QPushButton* DruckBtn = nullptr;
    QPushButton* SaveBtn = nullptr;
    QPushButton* InClipBtn = nullptr;
    QPushButton* SchliessenBtn = nullptr;

    static QString RtfFilter() {
        return QStringLiteral("Rich Text Dokument (*.rtf)|*.rtf|Alle Dateien (*.*)|*.*");
    }

private:
    UiPort& ui_;
    Druckplatz& druckplatz_;
    TextausgabeAngaben angaben_;
    std::function<Textausgabe()> quelle_;
};

} // namespace kreidolin
