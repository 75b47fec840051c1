#include "exercise/ui/BestListForm.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QVBoxLayout>

#include "core/datei/Cp1252.h"
#include "core/datei/SicheresSchreiben.h"
#include "core/dienste/UiPort.h"
#include "core/ui/Druckplatz.h"
#include "exercise/Bestenlistenzugang.h"

namespace kreidolin {

namespace {

constexpr int kSpaltenbreiten[] = {40, 200, 100, 80, 80, 140};
constexpr bool kRechtsbuendig[] = {true, false, false, true, true, false};

} // namespace

BestListForm::BestListForm(UiPort& ui, Druckplatz& druckplatz, QWidget* parent)
    : KreidolinDialog(parent), ui_(ui), druckplatz_(druckplatz) {
    setObjectName(QStringLiteral("BestListForm"));
    setWindowTitle(BestlisteTitel(false));
    StringGrid1 = new QTableWidget(0, 6);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setDefaultSectionSize(StringGrid1->fontMetrics().height() + 6);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    int breite = 0;
    for (int s = 0; s < 6; ++s) {
        StringGrid1->setColumnWidth(s, kSpaltenbreiten[s]);
        breite += kSpaltenbreiten[s];
    }
    StringGrid1->horizontalHeader()->setStretchLastSection(true);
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

void BestListForm::zeigen(const std::vector<BestListDataTyp>& sortiert, bool netz) {
    setWindowTitle(BestlisteTitel(netz));
    tabelle_ = BestlisteTabelle(sortiert);
    StringGrid1->setHorizontalHeaderLabels(tabelle_.front());
    StringGrid1->setRowCount(int(tabelle_.size()) - 1);
    for (int z = 1; z < int(tabelle_.size()); ++z)
        for (int s = 0; s < 6; ++s) {
            auto* zelle = new QTableWidgetItem(tabelle_[size_t(z)][s]);
            zelle->setTextAlignment(Qt::AlignVCenter |
                                    (kRechtsbuendig[s] ? Qt::AlignRight : Qt::AlignLeft));
            StringGrid1->setItem(z - 1, s, zelle);
        }
    for (int s = 0; s < 6; ++s) {
        StringGrid1->horizontalHeaderItem(s)->setTextAlignment(
            Qt::AlignVCenter | (kRechtsbuendig[s] ? Qt::AlignRight : Qt::AlignLeft));
        // A wider font than the one the widths were made for must not cut the header.
        StringGrid1->setColumnWidth(
            s, std::max(kSpaltenbreiten[s], StringGrid1->horizontalHeader()->sectionSizeHint(s)));
    }
}

QString BestListForm::text() const {
    return BestlisteText(tabelle_);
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
    c.insertBlock();
    QTextTableFormat format;
    format.setCellPadding(3);
    format.setBorder(0.5);
    format.setHeaderRowCount(1);
    QTextTable* tabelle = c.insertTable(int(tabelle_.size()), 6, format);
    for (int z = 0; z < int(tabelle_.size()); ++z)
        for (int s = 0; s < 6; ++s) {
            QTextCursor zelle = tabelle->cellAt(z, s).firstCursorPosition();
            QTextBlockFormat b;
            b.setAlignment(kRechtsbuendig[s] ? Qt::AlignRight : Qt::AlignLeft);
            zelle.setBlockFormat(b);
            zelle.insertText(tabelle_[size_t(z)][s], z == 0 ? fett : QTextCharFormat());
        }
    druckplatz_.dokumentDrucken(dokument, windowTitle(), this);
}

void BestListForm::SaveBtnClick() {
    const std::optional<QString> pfad =
        ui_.dateiSpeichernWaehlen(QStringLiteral("Bestenliste in Datei speichern"),
                                  QStringLiteral("Textdatei (*.txt)|*.txt|Alle Dateien (*.*)|*.*"),
                                  QStringLiteral("txt"), QString());
    if (!pfad || pfad->isEmpty()) return;
    const Schreibergebnis ergebnis = DateiSicherSchreiben(*pfad, nachCp1252(text()));
    if (ergebnis != Schreibergebnis::Geschrieben) MeldeSchreibfehler(ui_, *pfad, ergebnis);
}

void BestListForm::InClipBtnClick() {
    QApplication::clipboard()->setText(text());
}

} // namespace kreidolin
