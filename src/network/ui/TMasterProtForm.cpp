/*
 * Shows the teacher the running network exercise on two pages, a live grid of the participants and
 * a formatted information text. Both are views of data held by Netzleitung: its signals refill the
 * grid and renew the title, while the information page is rebuilt on demand. Printing, saving and
 * copying act on the page in view and take the grid's content from Netzleitung, not from the table
 * cells. In the other direction the window passes on admission, the end of the exercise and added
 * comments.
 */
#include "network/ui/TMasterProtForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextTable>
#include <QVBoxLayout>

#include "core/datei/Cp1252.h"
#include "core/datei/RtfSchreiber.h"
#include "core/datei/SicheresSchreiben.h"
#include "core/dienste/UiPort.h"
#include "core/ui/DialogAussehen.h"
#include "core/ui/Druckplatz.h"
#include "exercise/Protokolltext.h"
#include "exercise/ui/ProtKomForm.h"
#include "network/Netzleitung.h"

namespace kreidolin {

namespace {
const QColor kFesteZellen(0xFF, 0xFF, 0xD7); // 14155775 as 0x00BBGGRR
} // namespace

// The line, the message port and the print service are kept as references and must outlive the
// window. Qt::Window gives it a frame of its own even with a parent, and the listed hints ask for
// no minimize button. bestenlisteZeigen may be empty.
TMasterProtForm::TMasterProtForm(Netzleitung& leitung, UiPort& ui, Druckplatz& druckplatz,
                                 std::function<void()> bestenlisteZeigen, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint),
      leitung_(leitung), ui_(ui), druckplatz_(druckplatz),
      bestenlisteZeigen_(std::move(bestenlisteZeigen)) {
    setObjectName(QStringLiteral("MasterProtForm"));
    auto* layout = new QVBoxLayout(this);

    auto* kopf = new QHBoxLayout;
    TeilnehmerBtn =
        DialogKnopf(QStringLiteral("TeilnehmerBtn"), QStringLiteral("Teilnehmer-\nProtokoll"));
    TeilnehmerBtn->setToolTip(QStringLiteral("Echtzeit-Teilnehmerprotokoll anzeigen"));
    UebDokuBtn = DialogKnopf(QStringLiteral("UebDokuBtn"), QStringLiteral("Übungs-\nInformation"));
    UebDokuBtn->setToolTip(QStringLiteral("Informationen zur Netzwerk-Übung anzeigen"));
    for (QPushButton* b : {TeilnehmerBtn, UebDokuBtn}) {
        b->setCheckable(true);
        // Under one parent the two checkable buttons behave like radio buttons: checking one
        // releases the other, and a click on the checked one leaves it checked.
        b->setAutoExclusive(true);
        b->setMinimumHeight(40);
        kopf->addWidget(b);
    }
    auto* erlaubnis = new QVBoxLayout;
    TeilnahmeErlaubt = new QCheckBox(QStringLiteral("Anmeldung weiterer Teilnehmer zulassen"));
    TeilnahmeErlaubt->setObjectName(QStringLiteral("TeilnahmeErlaubt"));
    // Sets the display alone. The handler hangs on clicked, which setChecked does not emit, so
    // Netzleitung is not told here.
    TeilnahmeErlaubt->setChecked(true);
    Label1 = new QLabel(QStringLiteral(
        "An den Teilnehmer-PCs muss \"Übung / An Netzwerk-Übung teilnehmen\" aufgerufen werden, "
        "solange Sie weitere Teilnehmer zulassen."));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    erlaubnis->addWidget(TeilnahmeErlaubt);
    erlaubnis->addWidget(Label1);
    kopf->addLayout(erlaubnis, 1);
    NetzUebBeendenBtn = DialogKnopf(QStringLiteral("NetzUebBeendenBtn"),
                                    QStringLiteral("Netz-Übung beenden\nund schließen"));
    NetzUebBeendenBtn->setMinimumHeight(40);
    kopf->addWidget(NetzUebBeendenBtn);
    layout->addLayout(kopf);

    ansicht_ = new QStackedWidget;
    TabGrid = new QTableWidget;
    TabGrid->setObjectName(QStringLiteral("TabGrid"));
    TabGrid->horizontalHeader()->hide();
    TabGrid->verticalHeader()->hide();
    TabGrid->verticalHeader()->setDefaultSectionSize(16);
    // A header does not let a section be smaller than its minimum, so the style's default could
    // otherwise enlarge the 16 pixel rows.
    TabGrid->verticalHeader()->setMinimumSectionSize(16);
    TabGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    TabGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    TabGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    TabGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TabGrid->setShowGrid(true);
    RichEdit1 = new QTextEdit;
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setReadOnly(true);
    auto* rasterRahmen = new QWidget;
    auto* rl = new QVBoxLayout(rasterRahmen);
    rl->setContentsMargins(9, 8, 9, 8);
    rl->addWidget(TabGrid);
    auto* infoRahmen = new QWidget;
    auto* il = new QVBoxLayout(infoRahmen);
    il->setContentsMargins(15, 11, 15, 11);
    il->addWidget(RichEdit1);
    // The order matters: the grid is page 0 and the information page 1, and rasterSichtbar and
    // both page buttons rely on these numbers.
    ansicht_->addWidget(rasterRahmen);
    ansicht_->addWidget(infoRahmen);
    layout->addWidget(ansicht_, 1);

    auto* fuss = new QHBoxLayout;
    DruckBtn = DialogKnopf(QStringLiteral("DruckBtn"), QStringLiteral("Drucken..."));
    SaveBtn = DialogKnopf(QStringLiteral("SaveBtn"), QStringLiteral("Speichern..."));
    InClipBtn = DialogKnopf(QStringLiteral("InClipBtn"), QStringLiteral("In Zw.abl. kopieren"));
    KommBtn = DialogKnopf(QStringLiteral("KommBtn"), QStringLiteral("Kommentar hinzufügen..."));
    BestenlisteBtn =
        DialogKnopf(QStringLiteral("BestenlisteBtn"), QStringLiteral("Bestenliste..."));
    for (QPushButton* b : {DruckBtn, SaveBtn, InClipBtn, KommBtn, BestenlisteBtn})
        fuss->addWidget(b);
    fuss->addStretch();
    layout->addLayout(fuss);

    connect(TeilnehmerBtn, &QPushButton::clicked, this, &TMasterProtForm::TeilnehmerBtnClick);
    connect(UebDokuBtn, &QPushButton::clicked, this, &TMasterProtForm::UebDokuBtnClick);
    connect(TeilnahmeErlaubt, &QCheckBox::clicked, this, &TMasterProtForm::TeilnahmeErlaubtClick);
    connect(NetzUebBeendenBtn, &QPushButton::clicked, this,
            &TMasterProtForm::NetzUebBeendenBtnClick);
    connect(DruckBtn, &QPushButton::clicked, this, &TMasterProtForm::DruckBtnClick);
    connect(SaveBtn, &QPushButton::clicked, this, &TMasterProtForm::SaveBtnClick);
    connect(InClipBtn, &QPushButton::clicked, this, &TMasterProtForm::InClipBtnClick);
    connect(KommBtn, &QPushButton::clicked, this, &TMasterProtForm::KommBtnClick);
    connect(BestenlisteBtn, &QPushButton::clicked, this, [this] {
        // Calling an empty std::function would throw, so without a callback the button does
        // nothing.
        if (bestenlisteZeigen_) bestenlisteZeigen_();
    });
    connect(&leitung_, &Netzleitung::gitterGeaendert, this, &TMasterProtForm::gitterFuellen);
    connect(&leitung_, &Netzleitung::beendetSignal, this, &TMasterProtForm::beschriftungSetzen);
    // Changes signalled before the connections above were made are not repeated, so the current
    // state is fetched once by hand.
    gitterFuellen();
    beschriftungSetzen();
    resize(1000, 420);
}

void TMasterProtForm::beschriftungSetzen() {
    setWindowTitle(QStringLiteral("Netzwerk-Übung - Kontrollanzeige - Status: ") +
                   (leitung_.aktiv() ? QStringLiteral("aktiv") : QStringLiteral("beendet")));
}

// Works for the first showing and for a window already open: all content is renewed, the grid page
// is chosen, and raise and activateWindow bring the window to the front. The page handler is
// called directly because checking a button from code emits no clicked signal.
void TMasterProtForm::zeigen() {
    gitterFuellen();
    informationFuellen();
    beschriftungSetzen();
    TeilnehmerBtnClick();
    show();
    raise();
    activateWindow();
    TabGrid->setFocus();
}

// Brings the table in line with the grid of Netzleitung, where row 0 holds the headings. It runs
// at each change, so existing cells are reused and not rebuilt, which leaves the selection and
// scroll position alone.
void TMasterProtForm::gitterFuellen() {
    const std::vector<QStringList>& zeilen = leitung_.gitter().inhalt();
    const int spalten = leitung_.gitter().spalten();
    // Must be compared before setColumnCount makes both equal. Base widths are set only when the
    // column count changes; otherwise widths the user dragged would be lost at the next report.
    const bool neu = TabGrid->columnCount() != spalten;
    TabGrid->setColumnCount(spalten);
    TabGrid->setRowCount(int(zeilen.size()));
    if (neu)
        for (int c = 0; c < spalten; ++c)
            TabGrid->setColumnWidth(c, Kontrollgitter::breite(c));
    for (int r = 0; r < int(zeilen.size()); ++r) {
        TabGrid->setRowHeight(r, 16);
        for (int c = 0; c < spalten; ++c) {
            QTableWidgetItem* item = TabGrid->item(r, c);
            if (!item) {
                // Alignment, colour and flags depend on the position alone, so they are set once,
                // when the cell is created. setItem then hands the item over to the table.
                item = new QTableWidgetItem;
                const bool links =
                    r == 0 || c == Kontrollgitter::Rechner || c == Kontrollgitter::Teilnehmer;
                item->setTextAlignment(
                    int((links ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter));
                if (r == 0) {
                    item->setBackground(kFesteZellen);
                    // Enabled but not selectable, so the heading row cannot be picked like a
                    // participant.
                    item->setFlags(Qt::ItemIsEnabled);
                }
                TabGrid->setItem(r, c, item);
            }
            // value() gives an empty string where a row is shorter than the grid.
            const QString& text = zeilen[size_t(r)].value(c);
            // Two pixels of margin before left-aligned text.
            const bool links =
                r == 0 || c == Kontrollgitter::Rechner || c == Kontrollgitter::Teilnehmer;
            // "PC7" is shown as " PC7", while an empty cell stays empty. The cell text thus
            // differs from the data, a reason to read the grid itself for export.
            const QString gezeigt = links && !text.isEmpty() ? QStringLiteral(" ") + text : text;
            // Setting an equal text would still count as a change of the item and cause needless
            // repainting.
            if (item->text() != gezeigt) item->setText(gezeigt);
        }
    }
    // The widths are the least; a wider font or text widens a column, never narrows it.
    const QFontMetrics m(TabGrid->font());
    for (int c = 0; c < spalten; ++c) {
        // A column of 90 pixels whose longest text measures 100 grows to 118; one already at 150
        // keeps its width.
        int breite = TabGrid->columnWidth(c);
        // The cell's text, its margin and the grid's own padding.
        for (const QStringList& z : zeilen)
            breite = std::max(breite, m.horizontalAdvance(z.value(c)) + 18);
        TabGrid->setColumnWidth(c, breite);
    }
}

// No signal leads here. The text is rebuilt when the window is shown, when its page is chosen and
// after a comment is added.
void TMasterProtForm::informationFuellen() {
    ZeigeProtokoll(*RichEdit1->document(), leitung_.information(), true);
}

bool TMasterProtForm::rasterSichtbar() const {
    return ansicht_->currentIndex() == 0;
}

// Checks the button itself because zeigen also calls this without a click.
void TMasterProtForm::TeilnehmerBtnClick() {
    TeilnehmerBtn->setChecked(true);
    ansicht_->setCurrentIndex(0);
}

void TMasterProtForm::UebDokuBtnClick() {
    UebDokuBtn->setChecked(true);
    // Filled before the page is switched, so the outdated text does not appear first.
    informationFuellen();
    ansicht_->setCurrentIndex(1);
}

void TMasterProtForm::TeilnahmeErlaubtClick() {
    leitung_.zulassen(TeilnahmeErlaubt->isChecked());
}

void TMasterProtForm::NetzUebBeendenBtnClick() {
    // When beenden returns false, the window stays open and keeps its title.
    if (!leitung_.beenden(true)) return;
    beschriftungSetzen();
    close();
}

// Prints the visible page from a temporary document, so the editor's own document is not touched.
// The information text is fetched anew from Netzleitung; the grid is laid out as a table below a
// bold title.
void TMasterProtForm::DruckBtnClick() {
    if (!rasterSichtbar()) {
        QTextDocument kopie;
        ZeigeProtokoll(kopie, leitung_.information(), true);
        druckplatz_.dokumentDrucken(kopie, QStringLiteral("Netzwerk-Übung"), this);
        return;
    }
    QTextDocument dokument;
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPointSize(8);
    dokument.setDefaultFont(schrift);
    QTextCursor c(&dokument);
    QTextCharFormat fett;
    fett.setFontWeight(QFont::Bold);
    c.insertText(QStringLiteral("Netzwerk-Übung - Teilnehmerprotokoll"), fett);
    c.insertBlock();
    QTextTableFormat format;
    format.setCellPadding(2);
    format.setBorder(0.5);
    // Marks the heading row so that it is repeated on each page a long table runs to.
    format.setHeaderRowCount(1);
    const std::vector<QStringList>& zeilen = leitung_.gitter().inhalt();
    const int spalten = leitung_.gitter().spalten();
    // With no rows or columns insertTable returns null; the loops below then reach no cell, so the
    // pointer is not used.
    QTextTable* tabelle = c.insertTable(int(zeilen.size()), spalten, format);
    for (int z = 0; z < int(zeilen.size()); ++z)
        for (int s = 0; s < spalten; ++s)
            tabelle->cellAt(z, s).firstCursorPosition().insertText(
                zeilen[size_t(z)].value(s), z == 0 ? fett : QTextCharFormat());
    druckplatz_.dokumentDrucken(dokument, QStringLiteral("Netzwerk-Übung"), this);
}

void TMasterProtForm::SaveBtnClick() {
    // Asked once, before the file dialog, so that the offered file type and the content written
    // later belong to the same page.
    const bool raster = rasterSichtbar();
    const std::optional<QString> pfad =
        raster ? ui_.dateiSpeichernWaehlen(
                     QStringLiteral("Teilnehmerprotokoll in Datei speichern"),
                     QStringLiteral("Textdatei (*.txt)|*.txt|Alle Dateien (*.*)|*.*"),
                     QStringLiteral("txt"), QString())
               : ui_.dateiSpeichernWaehlen(
                     QStringLiteral("Übungsinformation in Datei speichern"),
                     QStringLiteral("Rich Text Dokument (*.rtf)|*.rtf|Alle Dateien (*.*)|*.*"),
                     QStringLiteral("rtf"), QString());
    // Covers a cancelled dialog as well as an empty file name.
    if (!pfad || pfad->isEmpty()) return;
    const QByteArray inhalt = raster ? nachCp1252(leitung_.gitter().alsText())
                                     : RtfAusTextDokument(*RichEdit1->document());
    // Any result other than Geschrieben is reported to the user together with the path.
    const Schreibergebnis e = DateiSicherSchreiben(*pfad, inhalt);
    if (e != Schreibergebnis::Geschrieben) MeldeSchreibfehler(ui_, *pfad, e);
}

void TMasterProtForm::InClipBtnClick() {
    if (rasterSichtbar()) {
        QApplication::clipboard()->setText(leitung_.gitter().alsText());
        return;
    }
    // The same text is offered as HTML, plain text and RTF, so the program pasting it can take the
    // richest form it understands. The clipboard becomes the owner of the object, so it must not
    // be deleted here.
    auto* daten = new QMimeData;
    daten->setHtml(RichEdit1->document()->toHtml());
    daten->setText(RichEdit1->document()->toPlainText());
    daten->setData(QStringLiteral("text/rtf"), RtfAusTextDokument(*RichEdit1->document()));
    QApplication::clipboard()->setMimeData(daten);
}

void TMasterProtForm::KommBtnClick() {
    ProtKomForm form(this);
    form.setWindowTitle(QStringLiteral("Kommentar zur Übungsinformation hinzufügen"));
    const std::optional<QString> text = form.abfragen();
    // Cancelling and a comment of nothing but spaces both leave the information unchanged.
    if (!text || text->trimmed().isEmpty()) return;
    // The comment goes to Netzleitung, not into the editor, whose content the next refill
    // replaces. The leading line break puts the <tit> heading on a line of its own.
    leitung_.informationErgaenzen(QStringLiteral("\r\n<tit>Kommentar\r\n") + text->trimmed());
    informationFuellen();
}

} // namespace kreidolin
