#include "exercise/ui/MeineAntwortenForm.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/modell/Dokument.h"

namespace kreidolin {

namespace {

constexpr int kBildSeite = 48;

enum Spalte { Zeichen, Wo, Gegeben, Richtig, Spalten };

const QColor kRichtigGrund(0xDF, 0xF5, 0xDF);
const QColor kFalschGrund(0xFB, 0xDD, 0xDD);

QTableWidgetItem* zelle(const QString& text, const Dokument& dok, int objekt, const QColor& grund) {
    auto* z = new QTableWidgetItem(text);
    z->setFlags(Qt::ItemIsEnabled);
    z->setBackground(grund);
    if (objekt >= 0 && std::size_t(objekt) < dok.Objekte.size()) {
        const QImage& bild = dok.Objekte[std::size_t(objekt)].Bild;
        if (!bild.isNull())
            z->setIcon(QPixmap::fromImage(bild.scaled(kBildSeite, kBildSeite, Qt::KeepAspectRatio,
                                                      Qt::SmoothTransformation)));
    }
    return z;
}

} // namespace

MeineAntwortenForm::MeineAntwortenForm(QWidget* parent) : KreidolinDialog(parent) {
    setObjectName(QStringLiteral("MeineAntwortenForm"));
    setWindowTitle(QStringLiteral("Meine Antworten"));
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);

    UeberschriftLab = new QLabel;
    UeberschriftLab->setObjectName(QStringLiteral("UeberschriftLab"));
    QFont gross = UeberschriftLab->font();
    gross.setPointSize(gross.pointSize() + 3);
    gross.setBold(true);
    UeberschriftLab->setFont(gross);

    AntwortenTab = new QTableWidget(0, Spalten);
    AntwortenTab->setObjectName(QStringLiteral("AntwortenTab"));
    AntwortenTab->setHorizontalHeaderLabels({QString(), QStringLiteral("Wo"),
                                             QStringLiteral("Deine Antwort"),
                                             QStringLiteral("Richtig ist")});
    AntwortenTab->verticalHeader()->hide();
    AntwortenTab->setIconSize(QSize(kBildSeite, kBildSeite));
    AntwortenTab->setWordWrap(true);
    AntwortenTab->setSelectionMode(QAbstractItemView::NoSelection);
    AntwortenTab->setFocusPolicy(Qt::StrongFocus);
    QHeaderView* kopf = AntwortenTab->horizontalHeader();
    kopf->setSectionResizeMode(Zeichen, QHeaderView::ResizeToContents);
    for (int s : {Wo, Gegeben, Richtig})
        kopf->setSectionResizeMode(s, QHeaderView::Stretch);
    AntwortenTab->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    QFont lesbar = AntwortenTab->font();
    lesbar.setPointSize(lesbar.pointSize() + 2);
    AntwortenTab->setFont(lesbar);

    SchliessenBtn = DialogKnopf(QStringLiteral("SchliessenBtn"), QStringLiteral("Schließen"));
    SchliessenBtn->setDefault(true);
    connect(SchliessenBtn, &QPushButton::clicked, this, &QDialog::close);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(SchliessenBtn);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->addWidget(UeberschriftLab);
    layout->addWidget(AntwortenTab, 1);
    layout->addLayout(knoepfe);
    resize(760, 520);
}

void MeineAntwortenForm::zeigen(const Antwortbogen& bogen, const Dokument& dok) {
    const auto& zeilen = bogen.zeilen();
    UeberschriftLab->setText(zeilen.empty()
                                 ? QStringLiteral("Du hast nichts beantwortet.")
                                 : AntwortbogenUeberschrift(bogen.richtige(), bogen.falsche()));
    AntwortenTab->setRowCount(int(zeilen.size()));
    for (int r = 0; r < int(zeilen.size()); ++r) {
        const Antwortzeile& z = zeilen[std::size_t(r)];
        const QColor grund = z.stimmt ? kRichtigGrund : kFalschGrund;
        auto* zeichen = zelle(z.stimmt ? QStringLiteral("✓") : QStringLiteral("✗"), dok, -1, grund);
        zeichen->setForeground(z.stimmt ? QColor(0x00, 0x80, 0x00) : QColor(0xC0, 0x00, 0x00));
        zeichen->setTextAlignment(Qt::AlignCenter);
        AntwortenTab->setItem(r, Zeichen, zeichen);
        AntwortenTab->setItem(r, Wo, zelle(z.position, dok, z.positionObjekt, grund));
        AntwortenTab->setItem(r, Gegeben, zelle(z.gegeben, dok, z.gegebenObjekt, grund));
        // The right answer only beside a wrong one.
        AntwortenTab->setItem(r, Richtig,
                              z.stimmt ? zelle(QString(), dok, -1, grund)
                                       : zelle(z.richtig, dok, z.richtigObjekt, grund));
    }
}

} // namespace kreidolin
