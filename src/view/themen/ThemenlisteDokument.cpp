/*
 * Turns the plain list text into a text document, one paragraph for each line, with three
 * character formats built on the same font. A heading line yields two paragraphs, so
 * "<TIT>Themenliste" followed by one entry gives a bold title, a 4-point gap and the entry.
 */
#include "view/themen/ThemenlisteDokument.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

namespace kreidolin {

namespace {

constexpr double kPunkte = 9.0;
constexpr double kLueckePunkte = 4.0;
constexpr double kTabstopPixel = 48.0;
const QString kTitelMarke = QStringLiteral("<TIT>");

} // namespace

std::unique_ptr<QTextDocument> ThemenlisteTextDokument(const QString& text) {
    auto dok = std::make_unique<QTextDocument>();
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPointSizeF(kPunkte);
    dok->setDefaultFont(schrift);
    QTextOption option = dok->defaultTextOption();
    option.setTabs({QTextOption::Tab(kTabstopPixel, QTextOption::LeftTab)});
    dok->setDefaultTextOption(option);

    QTextCursor cursor(dok.get());
    QTextCharFormat normal;
    normal.setFont(schrift);
    QTextCharFormat fett = normal;
    fett.setFontWeight(QFont::Bold);
    QTextCharFormat luecke = normal;
    luecke.setFontPointSize(kLueckePunkte);

    QString t = text;
    // Splitting works on "\n" alone; a "\r" left at a line end would end up in the paragraph.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    const QStringList zeilen = t.split(QLatin1Char('\n'));
    bool erste = true;
    auto absatz = [&](const QTextCharFormat& format) {
        // A new document already holds one empty block, which the first paragraph uses; inserting
        // another would print a blank line at the top.
        if (!erste) cursor.insertBlock(QTextBlockFormat(), format);
        cursor.setBlockCharFormat(format);
        erste = false;
    };
    for (const QString& zeile : zeilen) {
        if (zeile.startsWith(kTitelMarke, Qt::CaseInsensitive)) {
            absatz(fett);
            cursor.insertText(zeile.mid(kTitelMarke.size()), fett);
            // This paragraph gets no text; its height comes from the block's small character
            // format.
            absatz(luecke);
        } else {
            absatz(normal);
            cursor.insertText(zeile, normal);
        }
    }
    return dok;
}

} // namespace kreidolin
