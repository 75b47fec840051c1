/*
 * Builds a modal dialog around the vector eintraege_, whose index is also the row in the grid.
 * Reading a folder replaces the vector and gitterFuellen writes it into the table; from there
 * zelleGeaendert carries edited numbers back, a click flips the Aktiv flag, and dragging a
 * position number reorders the entries and refills the table. While the code itself sets cell
 * texts, fuellt_ is true so that the cellChanged signal is not taken for input. Starting and
 * packing both go through pruefen first, which brings the vector up to date with the table.
 */
#include "exercise/ui/UebungsserieForm.h"

#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "core/dienste/UiPort.h"
#include "core/einstellungen/Arbeitsordner.h"
#include "exercise/Serienordner.h"
#include "exercise/Serienpaket.h"
#include "exercise/ui/Radiogruppe.h"

namespace kreidolin {

namespace {

// Indexed by the enum Spalte, as are kBreiten and the array werte in gitterFuellen; a new or moved
// column has to change in all of them together.
const QStringList kKopf = {QStringLiteral(" Pos."),      QStringLiteral("Aktiv"),
                           QStringLiteral("Titel"),      QStringLiteral("Dateiname"),
                           QStringLiteral("Gewichtung"), QStringLiteral(" Zeit (Min.)")};
// Minimum widths in pixels; the constructor widens a column whose header text needs more.
constexpr int kBreiten[] = {40, 40, 305, 305, 70, 70};

bool rechtsbuendig(int spalte) {
    return spalte == UebungsserieForm::Pos || spalte == UebungsserieForm::Aktiv ||
           spalte == UebungsserieForm::Gewichtung || spalte == UebungsserieForm::Zeit;
}

// Decides twice over: gitterFuellen gives only these cells the editable flag, and zelleGeaendert
// ignores changes in other columns.
bool editierbar(int spalte) {
    return spalte == UebungsserieForm::Gewichtung || spalte == UebungsserieForm::Zeit;
}

QString jaNein(bool aktiv) {
    return aktiv ? QStringLiteral("ja") : QStringLiteral("nein");
}

} // namespace

// The controls are created without a parent. They become children of the dialog when their layouts
// are added to the column layout installed on it, and are deleted with it.
UebungsserieForm::UebungsserieForm(UiPort& ui, QWidget* parent) : KreidolinDialog(parent), ui_(ui) {
    setObjectName(QStringLiteral("UebungsserieForm"));
    setWindowTitle(QStringLiteral("Übungs-Serie erstellen"));
    setModal(true);

    OrdnerEdit1 = new QLineEdit;
    OrdnerEdit1->setObjectName(QStringLiteral("OrdnerEdit1"));
    auto* DurchsuchenBtn = new QPushButton(QStringLiteral("Durchsuchen..."));
    DurchsuchenBtn->setObjectName(QStringLiteral("DurchsuchenBtn"));
    EinlesenBtn = new QPushButton(QStringLiteral("Ordner neu einlesen und Standardwerte setzen"));
    EinlesenBtn->setObjectName(QStringLiteral("EinlesenBtn"));
    StdGewichtungEdit = new QSpinBox;
    StdGewichtungEdit->setObjectName(QStringLiteral("StdGewichtungEdit"));
    // The range comes before the value because a spin box forces a value into the range it has at
    // that moment.
    StdGewichtungEdit->setRange(kGewichtungMin, kGewichtungMax);
    StdGewichtungEdit->setValue(1);
    StdtZeitEdit = new QSpinBox;
    StdtZeitEdit->setObjectName(QStringLiteral("StdtZeitEdit"));
    StdtZeitEdit->setRange(0, kMinutenMax);
    StdtZeitEdit->setValue(0);

    auto* ordnerZeile = new QHBoxLayout;
    ordnerZeile->addWidget(new QLabel(QStringLiteral("Ordner:")));
    ordnerZeile->addWidget(OrdnerEdit1, 1);
    ordnerZeile->addWidget(DurchsuchenBtn);
    auto* standardZeile = new QHBoxLayout;
    standardZeile->addWidget(new QLabel(QStringLiteral("Standard-Gewichtung:")));
    standardZeile->addWidget(StdGewichtungEdit);
    standardZeile->addSpacing(16);
    standardZeile->addWidget(new QLabel(QStringLiteral("Standard-Zeit (Min., 0 = ohne Limit):")));
    standardZeile->addWidget(StdtZeitEdit);
    standardZeile->addStretch(1);
    standardZeile->addWidget(EinlesenBtn);

    Grid1 = new QTableWidget(0, Spalten);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    Grid1->verticalHeader()->hide();
    Grid1->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    // These triggers only open an editor on cells whose item carries the editable flag, so typing
    // on a title or file name changes nothing.
    Grid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    for (int s = 0; s < Spalten; ++s) {
        auto* kopf = new QTableWidgetItem(kKopf[s]);
        kopf->setTextAlignment(rechtsbuendig(s) ? int(Qt::AlignRight | Qt::AlignVCenter)
                                                : int(Qt::AlignLeft | Qt::AlignVCenter));
        Grid1->setHorizontalHeaderItem(s, kopf);
        // A header wider in this font than its column is not cut.
        Grid1->setColumnWidth(
            s, std::max(kBreiten[s],
                        Grid1->horizontalHeader()->fontMetrics().horizontalAdvance(kKopf[s]) + 14));
    }
    Grid1->horizontalHeader()->setHighlightSections(false);
    Grid1->verticalHeader()->setDefaultSectionSize(Grid1->fontMetrics().height() + 6);
    // Wide enough for every column beside the row header and a vertical scroll bar, so that
    // "Zeit (Min.)" is never cut off.
    int spalten = 0;
    // The base widths add up to 830, so with no widened header and a margin of 20 the sum is 850
    // and beats the floor of 840. Widened headers push the minimum up with them.
    for (int s = 0; s < Spalten; ++s)
        spalten += Grid1->columnWidth(s);
    // The row header was hidden above and then adds 0; its size hint counts only if it is shown
    // again.
    const QHeaderView* zeilen = Grid1->verticalHeader();
    const int rand = 2 * Grid1->frameWidth() +
                     (zeilen->isHidden() ? 0 : zeilen->sizeHint().width()) +
                     Grid1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Grid1);
    Grid1->setMinimumSize(std::max(840, spalten + rand), 260);
    // Mouse events of an item view arrive at its viewport, not at the table, so the filter for
    // dragging rows has to sit there.
    Grid1->viewport()->installEventFilter(this);
    Grid1->setToolTip(QStringLiteral(
        "\"Aktiv\" anklicken, um ein Dokument auszulassen; eine Zeile an ihrer Positionsnummer "
        "ziehen, um die Reihenfolge zu ändern"));

    // The position of a text in this list is the mode number handed on in SerienAuswahl and
    // Serienpaket, so reordering the texts changes what a number means.
    ZuordnungFalschRadio = new Radiogruppe(
        QStringLiteral("ZuordnungFalschRadio"), QStringLiteral(" Übungsmodus "),
        {QStringLiteral(" wiederholen bis alles richtig gelöst "),
         QStringLiteral(" nur einen Versuch pro Frage bzw. pro Position (*)"),
         QStringLiteral(" nur einen Versuch und keine Richtig-/Falsch-Rückmeldung (*) ")});
    ZuordnungFalschRadio->setItemIndex(0);
    auto* hinweis =
        new QLabel(QStringLiteral("(*) nicht bei Über-Kreuz-Zuordnung und Cluster-Übung"));
    hinweis->setStyleSheet(QStringLiteral("color: #4A5050;"));

    ProtokollTitelEdit = new QLineEdit(kStandardSerienTitel);
    ProtokollTitelEdit->setObjectName(QStringLiteral("ProtokollTitelEdit"));
    // The edit works with plain line feeds; infoText turns them back into CR LF when the text
    // leaves the dialog.
    InfoMemo = new QPlainTextEdit(
        QString(kStandardSerienInfo).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    InfoMemo->setObjectName(QStringLiteral("InfoMemo"));
    InfoMemo->setMinimumHeight(80);
    // The protocol takes "<tab>" for a tab stop; the key goes on to the next control.
    InfoMemo->setTabChangesFocus(true);
    auto* protokoll = new QGridLayout;
    protokoll->addWidget(new QLabel(QStringLiteral("Titel für das Protokoll:")), 0, 0);
    protokoll->addWidget(ProtokollTitelEdit, 0, 1);
    protokoll->addWidget(new QLabel(QStringLiteral("Weitere Angaben:")), 1, 0, Qt::AlignTop);
    protokoll->addWidget(InfoMemo, 1, 1);

    auto* modus = new QVBoxLayout;
    modus->addWidget(ZuordnungFalschRadio);
    modus->addWidget(hinweis);
    modus->addStretch(1);
    auto* unten = new QHBoxLayout;
    unten->addLayout(modus);
    unten->addLayout(protokoll, 1);

    StartBtn = new QPushButton(QStringLiteral("Übungs-Serie direkt starten"));
    StartBtn->setObjectName(QStringLiteral("StartBtn"));
    UebSerieSpeichernBtn = new QPushButton(QStringLiteral("Übungs-Serien-Paket erstellen..."));
    UebSerieSpeichernBtn->setObjectName(QStringLiteral("UebSerieSpeichernBtn"));
    auto* SchliessenBtn = new QPushButton(QStringLiteral("Schließen"));
    SchliessenBtn->setObjectName(QStringLiteral("SchliessenBtn"));
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(StartBtn);
    knoepfe->addWidget(UebSerieSpeichernBtn);
    knoepfe->addStretch(1);
    knoepfe->addWidget(SchliessenBtn);

    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(ordnerZeile);
    spalte->addLayout(standardZeile);
    spalte->addWidget(Grid1, 1);
    spalte->addLayout(unten);
    spalte->addLayout(knoepfe);

    connect(DurchsuchenBtn, &QPushButton::clicked, this, &UebungsserieForm::DurchsuchenBtnClick);
    connect(EinlesenBtn, &QPushButton::clicked, this, &UebungsserieForm::EinlesenBtnClick);
    connect(StartBtn, &QPushButton::clicked, this, &UebungsserieForm::StartBtnClick);
    connect(UebSerieSpeichernBtn, &QPushButton::clicked, this,
            &UebungsserieForm::UebSerieSpeichernBtnClick);
    connect(SchliessenBtn, &QPushButton::clicked, this, &QDialog::reject);
    // This signal also fires for texts set by the program, which is why each setText or setItem on
    // a filled grid is bracketed by fuellt_.
    connect(Grid1, &QTableWidget::cellChanged, this, &UebungsserieForm::zelleGeaendert);
    // The Aktiv cell is no editor but a switch: the flag in the entry changes first and the cell
    // then shows it as "ja" or "nein". The range check covers a grid row without an entry.
    connect(Grid1, &QTableWidget::cellClicked, this, [this](int zeile, int spalte) {
        if (spalte != Aktiv || zeile < 0 || zeile >= int(eintraege_.size())) return;
        UebungsserieDokTyp& d = eintraege_[std::size_t(zeile)];
        d.Aktiv = !d.Aktiv;
        fuellt_ = true;
        Grid1->item(zeile, Aktiv)->setText(jaNein(d.Aktiv));
        fuellt_ = false;
    });
}

// A folder already named in the edit is kept if it exists; otherwise the callback supplies one.
// The callback is tested first because calling an empty std::function throws. Showing the dialog
// again reads the folder anew and so replaces earlier edits of the list.
void UebungsserieForm::showEvent(QShowEvent* e) {
    KreidolinDialog::showEvent(e);
    const QString ordner = OrdnerEdit1->text().trimmed();
    if ((ordner.isEmpty() || !QFileInfo(ordner).isDir()) && dokumentenOrdner)
        OrdnerEdit1->setText(dokumentenOrdner());
    // Read once the window stands: a large folder shows its progress over it.
    QTimer::singleShot(0, this, [this] {
        // The dialog may have been closed before the timer fires, and then no folder is read. With
        // this as context object, the call is dropped altogether if the dialog has been destroyed.
        if (isVisible()) EinlesenBtnClick();
    });
}

// The adjusted path goes back into the edit before the check, so the user sees the very text that
// was tested, and packing later uses the same one. An invalid folder leaves the list untouched and
// puts the focus on the edit.
void UebungsserieForm::EinlesenBtnClick() {
    const QString ordner = MitSchraegstrich(OrdnerEdit1->text().trimmed());
    OrdnerEdit1->setText(ordner);
    if (ordner.isEmpty() || !QFileInfo(ordner).isDir()) {
        ui_.fehler(kTextOrdnerUngueltig);
        OrdnerEdit1->setFocus();
        return;
    }
    // Cancelled, the list stays as it was.
    auto gelesen =
        SerienOrdnerEinlesen(ordner, StdGewichtungEdit->value(), StdtZeitEdit->value(), ui_);
    if (!gelesen) return;
    eintraege_ = std::move(*gelesen);
    gitterFuellen();
}

void UebungsserieForm::DurchsuchenBtnClick() {
    const auto ordner =
        ui_.ordnerWaehlen(QStringLiteral("Ordner für Übungsserie auswählen"), OrdnerEdit1->text());
    // Cancelled, both the edit and the list stay as they are.
    if (!ordner) return;
    OrdnerEdit1->setText(*ordner);
    EinlesenBtnClick();
}

// Rebuilds all cells from eintraege_. The position is computed from the row, z = 0 showing "1", so
// a moved entry gets its new number simply by refilling. Number cells not yet read back are
// overwritten, hence zeilenLesen before a move.
void UebungsserieForm::gitterFuellen() {
    fuellt_ = true;
    Grid1->setRowCount(int(eintraege_.size()));
    for (int z = 0; z < int(eintraege_.size()); ++z) {
        const UebungsserieDokTyp& d = eintraege_[std::size_t(z)];
        const QString werte[Spalten] = {QString::number(z + 1),
                                        jaNein(d.Aktiv),
                                        d.Titel,
                                        QFileInfo(d.Pfad).fileName(),
                                        QString::number(d.Gewichtung),
                                        QString::number(d.Minuten)};
        for (int s = 0; s < Spalten; ++s) {
            auto* item = new QTableWidgetItem(werte[s]);
            item->setTextAlignment(rechtsbuendig(s) ? int(Qt::AlignRight | Qt::AlignVCenter)
                                                    : int(Qt::AlignLeft | Qt::AlignVCenter));
            item->setFlags(editierbar(s)
                               ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                               : Qt::ItemIsEnabled);
            if (s == Pos) item->setToolTip(QStringLiteral("Zum Verschieben ziehen"));
            // The table takes ownership of the item and deletes the one that was in the cell
            // before.
            Grid1->setItem(z, s, item);
        }
    }
    fuellt_ = false;
}

// Takes one edited number into its entry: a change in row 2, column Zeit, goes to Minuten of
// eintraege_[2]. Calls for other columns, for rows without an entry or during filling return
// without effect.
void UebungsserieForm::zelleGeaendert(int zeile, int spalte) {
    if (fuellt_ || !editierbar(spalte) || zeile < 0 || zeile >= int(eintraege_.size())) return;
    QTableWidgetItem* item = Grid1->item(zeile, spalte);
    if (!item) return;
    UebungsserieDokTyp& d = eintraege_[std::size_t(zeile)];
    int& feld = spalte == Gewichtung ? d.Gewichtung : d.Minuten;
    // ZellenZahl gets the upper limit belonging to the column, as weight and minutes have
    // different ones.
    feld = ZellenZahl(item->text(), spalte == Gewichtung ? kGewichtungMax : kMinutenMax);
    fuellt_ = true;
    // The stored number is written back so that the cell shows what will be used, not what was
    // typed. Without fuellt_ this setText would call the method again.
    item->setText(QString::number(feld));
    fuellt_ = false;
}

// Runs each number cell through zelleGeaendert once more. It stops at the shorter of grid and
// vector, so a difference in length does no harm.
void UebungsserieForm::zeilenLesen() {
    for (int z = 0; z < Grid1->rowCount() && z < int(eintraege_.size()); ++z)
        for (int s : {int(Gewichtung), int(Zeit)})
            zelleGeaendert(z, s);
}

// The numbers are read first, even if the check then fails. An empty list fails like one with
// every entry switched off, since any_of is false on an empty range.
bool UebungsserieForm::pruefen() {
    zeilenLesen();
    const bool eines = std::any_of(eintraege_.begin(), eintraege_.end(),
                                   [](const UebungsserieDokTyp& d) { return d.Aktiv; });
    if (!eines) {
        ui_.information(kTextKeineDokumente);
        return false;
    }
    return true;
}

QString UebungsserieForm::infoText() const {
    QStringList zeilen = InfoMemo->toPlainText().split(QLatin1Char('\n'));
    // Only empty lines at the end go: "a", "", "b", "" becomes "a", "", "b". A line of blanks
    // counts as text, and a wholly empty memo gives an empty string.
    while (!zeilen.isEmpty() && zeilen.back().isEmpty())
        zeilen.removeLast();
    return zeilen.join(QStringLiteral("\r\n"));
}

void UebungsserieForm::StartBtnClick() {
    if (!pruefen()) return;
    SerienAuswahl a;
    // Skipping the inactive entries keeps the order of the others, which is the order in the grid.
    for (const UebungsserieDokTyp& d : eintraege_)
        if (d.Aktiv) a.dokumente.push_back(d);
    a.titel = ProtokollTitelEdit->text();
    a.info = infoText();
    // A negative index, with no radio button chosen, counts as mode 0.
    a.modus = std::max(0, ZuordnungFalschRadio->itemIndex());
    // Closing comes before the signal, so a directly connected receiver runs with the modal dialog
    // already out of the way.
    accept();
    emit serieStarten(a);
}

// Unlike a direct start, the package receives all entries, inactive ones included, along with the
// folder and the default values. The dialog stays open afterwards, and cancelling the file choice
// writes nothing.
void UebungsserieForm::UebSerieSpeichernBtnClick() {
    if (!pruefen()) return;
    const auto ziel = ui_.dateiSpeichernWaehlen(
        QStringLiteral("Übungs-Serien-Paket erstellen"), kSerienpaketFilter, kSerienpaketEndung,
        PaketVorschlag(OrdnerEdit1->text(), ProtokollTitelEdit->text()));
    if (!ziel) return;
    Serienpaket p;
    p.ordner = OrdnerEdit1->text();
    p.standardGewichtung = StdGewichtungEdit->value();
    p.standardMinuten = StdtZeitEdit->value();
    p.modus = std::max(0, ZuordnungFalschRadio->itemIndex());
    p.titel = ProtokollTitelEdit->text();
    p.info = infoText();
    p.dokumente = eintraege_;
    SerienpaketSchreiben(*ziel, p, ui_);
}

// ziehZeile_ holds the row being dragged, or -1 when there is none. Press, move and release return
// true during a drag so that the table does not also select cells or start an editor.
bool UebungsserieForm::eventFilter(QObject* objekt, QEvent* e) {
    if (objekt != Grid1->viewport()) return KreidolinDialog::eventFilter(objekt, e);
    // A row is dragged by its position number to its new place.
    if (e->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(e);
        // Event positions are relative to the viewport, which is just what indexAt expects.
        const QModelIndex i = Grid1->indexAt(m->position().toPoint());
        if (m->button() == Qt::LeftButton && i.isValid() && i.column() == Pos) {
            ziehZeile_ = i.row();
            Grid1->viewport()->setCursor(Qt::SizeVerCursor);
            return true;
        }
    } else if (e->type() == QEvent::MouseMove && ziehZeile_ >= 0) {
        return true;
    } else if (e->type() == QEvent::MouseButtonRelease && ziehZeile_ >= 0) {
        auto* m = static_cast<QMouseEvent*>(e);
        const int von = ziehZeile_;
        // Reset before the move is carried out, so the drag is over whatever follows.
        ziehZeile_ = -1;
        Grid1->viewport()->unsetCursor();
        // The cell texts still match the old order here; read after the move, they would land in
        // the wrong entries.
        zeilenLesen();
        const QModelIndex i = Grid1->indexAt(m->position().toPoint());
        // Released outside any cell, the row goes to the end: with 5 entries the target is 4.
        // Released on its own row, nothing moves and the grid is not refilled.
        const int nach = i.isValid() ? i.row() : int(eintraege_.size()) - 1;
        if (nach != von && EintragVerschieben(eintraege_, von, nach)) gitterFuellen();
        return true;
    }
    return KreidolinDialog::eventFilter(objekt, e);
}

} // namespace kreidolin
