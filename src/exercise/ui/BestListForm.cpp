/*
 * Shows a best list in a read-only grid and hands the same table on to the printer, a text file or
 * the clipboard. zeigen turns the sorted entries into rows of strings and puts them into the
 * grid's model; printing and both text exports read the rows back from that model, so they give
 * what was last loaded, not a fresh read of the entries. The table's first row is the header: the
 * grid shows it as column titles, while print and text carry it as an ordinary first line. The
 * owner calls zeigen before running the dialog, since the constructor leaves the model without
 * rows.
 */
#include "exercise/ui/BestListForm.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QVBoxLayout>

#include "core/datei/Cp1252.h"
#include "core/datei/SicheresSchreiben.h"
#include "core/dienste/UiPort.h"
#include "core/ui/Druckplatz.h"
#include "exercise/Bestenlistenzugang.h"
#include "exercise/ui/Bestlistenraster.h"

namespace kreidolin {

namespace {

// Least widths in pixels, 640 in all. Both width loops index this array, so it needs one entry for
// each of the model's columns.
constexpr int kSpaltenbreiten[] = {40, 200, 100, 80, 80, 140};

} // namespace

BestListForm::BestListForm(UiPort& ui, Druckplatz& druckplatz, QWidget* parent)
    : KreidolinDialog(parent), ui_(ui), druckplatz_(druckplatz) {
    setObjectName(QStringLiteral("BestListForm"));
    setWindowTitle(BestlisteTitel(false));
    StringGrid1 = new QTableView;
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    // A view does not own its model, so the dialog is made the parent that frees it.
    raster_ = new Bestlistenraster(this);
    StringGrid1->setModel(raster_);
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setDefaultSectionSize(StringGrid1->fontMetrics().height() + 6);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    int breite = 0;
    // The model reports its six columns even while its table is empty, so these widths already
    // have sections to apply to.
    for (int s = 0; s < 6; ++s) {
        StringGrid1->setColumnWidth(s, kSpaltenbreiten[s]);
        breite += kSpaltenbreiten[s];
    }
    StringGrid1->horizontalHeader()->setStretchLastSection(true);
    // With the columns at 640 the grid gets at least 664 pixels, and the dialog opens 690 wide.
    StringGrid1->setMinimumWidth(breite + 24);

    HinweisLab = new QLabel(QStringLiteral("Teil-Wiederholungen werden nicht berücksichtigt."));
    HinweisLab->setObjectName(QStringLiteral("HinweisLab"));
    DruckBtn = DialogKnopf(QStringLiteral("DruckBtn"), QStringLiteral("Drucken..."));
    SaveBtn = DialogKnopf(QStringLiteral("SaveBtn"), QStringLiteral("Speichern..."));
    InClipBtn = DialogKnopf(QStringLiteral("InClipBtn"), QStringLiteral("In Zwischenablage"));
    SchliessenBtn = DialogKnopf(QStringLiteral("SchliessenBtn"), QStringLiteral("Schließen"));
    connect(DruckBtn, &QPushButton::clicked, this, &BestListForm::DruckBtnClick);
    connect(SaveBtn, &QPushButton::clicked, this, &BestListForm::SaveBtnClick);
    connect(InClipBtn, &QPushButton::clicked, this, &BestListForm::InClipBtnClick);
    connect(SchliessenBtn, &QPushButton::clicked, this, &QDialog::accept);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(DruckBtn);
    knoepfe->addWidget(SaveBtn);
    knoepfe->addWidget(InClipBtn);
    knoepfe->addStretch(1);
    knoepfe->addWidget(SchliessenBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(StringGrid1, 1);
    layout->addWidget(HinweisLab);
    layout->addLayout(knoepfe);
    resize(breite + 50, 420);
}

// May be called again for another list: the widths start from the constants each time, so a column
// widened for an earlier list shrinks back.
void BestListForm::zeigen(const std::vector<BestListDataTyp>& sortiert, bool netz) {
    setWindowTitle(BestlisteTitel(netz));
    raster_->setzen(BestlisteTabelle(sortiert));
    // A wider font than the one the widths were made for must not cut the header.
    for (int s = 0; s < Bestlistenraster::kSpalten; ++s)
        StringGrid1->setColumnWidth(
            s, std::max(kSpaltenbreiten[s], StringGrid1->horizontalHeader()->sectionSizeHint(s)));
    // Nor may a long list cut its last positions (six digits at the list's bound).
    const int pos = StringGrid1->fontMetrics().horizontalAdvance(
                        QString::number(std::max<std::size_t>(1, sortiert.size()))) +
                    12;
    // The entry count stands for the longest position: 1200 entries measure "1200" plus 12 pixels.
    // The column is only widened here, so the header's width from the loop above is kept.
    if (pos > StringGrid1->columnWidth(0)) StringGrid1->setColumnWidth(0, pos);
}

QString BestListForm::text() const {
    return BestlisteText(raster_->tabelle());
}

void BestListForm::DruckBtnClick() {
    QTextDocument dokument;
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPointSize(10);
    dokument.setDefaultFont(schrift);
    QTextCursor c(&dokument);
    QTextCharFormat fett;
    fett.setFontWeight(QFont::Bold);
    c.insertText(windowTitle(), fett);
    // Ends the title's paragraph, so that the table starts below it.
    c.insertBlock();
    QTextTableFormat format;
    format.setCellPadding(3);
    format.setBorder(0.5);
    // Qt repeats header rows at the top of each printed page the table runs over.
    format.setHeaderRowCount(1);
    const std::vector<QStringList>& zeilen = raster_->tabelle();
    // The row count includes the header, so ten entries make eleven rows. For an empty table the
    // loops do not run and the table pointer is not used.
    QTextTable* tabelle = c.insertTable(int(zeilen.size()), Bestlistenraster::kSpalten, format);
    for (int z = 0; z < int(zeilen.size()); ++z)
        for (int s = 0; s < Bestlistenraster::kSpalten; ++s) {
            QTextCursor zelle = tabelle->cellAt(z, s).firstCursorPosition();
            // The alignment comes from the model, so the print follows the grid's columns. The
            // mask drops the vertical part, as a paragraph takes only the horizontal one.
            QTextBlockFormat b;
            b.setAlignment(
                Qt::Alignment(
                    raster_->headerData(s, Qt::Horizontal, Qt::TextAlignmentRole).toInt()) &
                Qt::AlignHorizontal_Mask);
            zelle.setBlockFormat(b);
            // value() gives an empty cell where a row is shorter than the column count.
            zelle.insertText(zeilen[size_t(z)].value(s), z == 0 ? fett : QTextCharFormat());
        }
    druckplatz_.dokumentDrucken(dokument, windowTitle(), this);
}

void BestListForm::SaveBtnClick() {
    const std::optional<QString> pfad =
        ui_.dateiSpeichernWaehlen(QStringLiteral("Bestenliste in Datei speichern"),
                                  QStringLiteral("Textdatei (*.txt)|*.txt|Alle Dateien (*.*)|*.*"),
                                  QStringLiteral("txt"), speichernVorschlag);
    // No path means the dialog was cancelled, which ends the export without a message.
    if (!pfad || pfad->isEmpty()) return;
    // The file gets Windows-1252 bytes, unlike the clipboard, which takes the same text as
    // Unicode.
    const Schreibergebnis ergebnis = DateiSicherSchreiben(*pfad, nachCp1252(text()));
    if (ergebnis != Schreibergebnis::Geschrieben) MeldeSchreibfehler(ui_, *pfad, ergebnis);
}

void BestListForm::InClipBtnClick() {
    QApplication::clipboard()->setText(text());
}

} // namespace kreidolin
