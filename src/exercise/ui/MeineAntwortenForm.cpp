#include "exercise/ui/MeineAntwortenForm.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/modell/Dokument.h"
#include "core/modell/ObjektTypen.h"
#include "view/szene/Seitenbild.h"

namespace kreidolin {

namespace {

constexpr int kBildSeite = 48;
constexpr int kRand = 14;
// The small page beside a position: wide enough to tell the parts of a page apart.
constexpr QSize kKartenmass(84, 56);

enum Spalte { Zeichen, Wo, Gegeben, Richtig, Spalten };

const QColor kRichtigGrund(0xDF, 0xF5, 0xDF);
const QColor kFalschGrund(0xFB, 0xDD, 0xDD);
const QColor kRichtigZeichen(0x00, 0x70, 0x00);
const QColor kFalschZeichen(0xB0, 0x00, 0x00);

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

// The page in small, the base picture on its margins, for marking where a position lies: a
// field that shows no number on the page (text entry, a gap) is found again by its place.
class Seitenkarte {
public:
    explicit Seitenkarte(const Dokument& dok) {
        const Seitenmass mass = SeitenmassBerechnen(dok);
        const QSize groesse = SeiteEingepasst(mass, kKartenmass.width(), kKartenmass.height(), 1.0);
        seite_ = QImage(groesse, QImage::Format_ARGB32_Premultiplied);
        seite_.fill(Qt::white);
        if (dok.Basisbild.isNull()) return;
        QPainter p(&seite_);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(SeitenBildrechteck(mass, groesse), dok.Basisbild);
    }

    // Null where the position has no place on the page yet.
    QPixmap mitStelle(const DRechteck& u, const QColor& farbe) const {
        if (!(u.links >= 0.0 && u.oben >= 0.0 && u.rechts > u.links && u.unten > u.oben)) return {};
        QImage bild = seite_;
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        const double w = bild.width();
        const double h = bild.height();
        // A small field still gets a mark that can be seen.
        QRectF stelle(u.links * w, u.oben * h, (u.rechts - u.links) * w, (u.unten - u.oben) * h);
        const double fehltB = std::max(0.0, 8.0 - stelle.width());
        const double fehltH = std::max(0.0, 6.0 - stelle.height());
        stelle.adjust(-fehltB / 2, -fehltH / 2, fehltB / 2, fehltH / 2);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
        p.setPen(QPen(farbe, 2.5));
        p.setBrush(QColor(farbe.red(), farbe.green(), farbe.blue(), 110));
        p.drawRect(stelle);
        return QPixmap::fromImage(bild);
    }

private:
    QImage seite_;
};

// A position on the page: a query field the run has laid out.
bool stehtAufDerSeite(const Dokument& dok, int objekt) {
    if (objekt < 0 || std::size_t(objekt) >= dok.Objekte.size()) return false;
    return istAbfrageTyp(dok.Objekte[std::size_t(objekt)].Typ);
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
    AntwortenTab->setIconSize(
        QSize(kKartenmass.width(), std::max(kBildSeite, kKartenmass.height())));
    AntwortenTab->setWordWrap(true);
    AntwortenTab->setSelectionMode(QAbstractItemView::NoSelection);
    AntwortenTab->setFocusPolicy(Qt::StrongFocus);
    AntwortenTab->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont lesbar = AntwortenTab->font();
    lesbar.setPointSize(lesbar.pointSize() + 2);
    AntwortenTab->setFont(lesbar);
    // The marks are what a pupil looks for first: large and bold.
    zeichenSchrift_ = lesbar;
    zeichenSchrift_.setPointSize(lesbar.pointSize() + 6);
    zeichenSchrift_.setBold(true);
    QHeaderView* kopf = AntwortenTab->horizontalHeader();
    // Its own font, or the header takes the class font of its new owner when the end window
    // hands the window to the main window.
    kopf->setFont(lesbar);
    kopf->setSectionResizeMode(QHeaderView::Fixed);
    kopf->setStretchLastSection(true);
    const QFontMetrics zm(zeichenSchrift_);
    kopf->resizeSection(Zeichen, std::max(zm.horizontalAdvance(QStringLiteral("✓")),
                                          zm.horizontalAdvance(QStringLiteral("✗"))) +
                                     18);
    AntwortenTab->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The columns follow the table's width, and the rows their wrapped texts.
    AntwortenTab->installEventFilter(this);

    SchliessenBtn = DialogKnopf(QStringLiteral("SchliessenBtn"), QStringLiteral("Schließen"));
    SchliessenBtn->setDefault(true);
    connect(SchliessenBtn, &QPushButton::clicked, this, &QDialog::close);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(SchliessenBtn);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kRand, kRand, kRand, kRand);
    layout->addWidget(UeberschriftLab);
    layout->addWidget(AntwortenTab, 1);
    layout->addLayout(knoepfe);
    resize(760, 520);
}

bool MeineAntwortenForm::eventFilter(QObject* objekt, QEvent* e) {
    if (objekt == AntwortenTab && e->type() == QEvent::Resize)
        spaltenVerteilen(AntwortenTab->width());
    return KreidolinDialog::eventFilter(objekt, e);
}

void MeineAntwortenForm::spaltenVerteilen(int tabellenBreite) {
    QHeaderView* kopf = AntwortenTab->horizontalHeader();
    // Room for the scroll bar is kept, so that its coming does not push a column out of view.
    const int leiste =
        AntwortenTab->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, AntwortenTab);
    const int frei = std::max(120, tabellenBreite - 2 * AntwortenTab->frameWidth() - leiste -
                                       kopf->sectionSize(Zeichen));
    // The place names a question and its option, the answers are mostly short.
    kopf->resizeSection(Wo, frei * 44 / 100);
    kopf->resizeSection(Gegeben, frei * 28 / 100);
    kopf->resizeSection(Richtig, frei - kopf->sectionSize(Wo) - kopf->sectionSize(Gegeben));
    AntwortenTab->resizeRowsToContents();
}

void MeineAntwortenForm::groesseAnpassen() {
    const QScreen* s = parentWidget() ? parentWidget()->screen() : screen();
    const QRect frei = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    // Room for the frame a window manager puts around it.
    const int hoechstens = std::max(240, frei.height() - 64);
    const int breite = std::clamp(frei.width() * 6 / 10, std::min(640, frei.width() - 40),
                                  std::max(320, std::min(980, frei.width() - 40)));
    spaltenVerteilen(breite - 2 * kRand);
    int zeilen = 0;
    for (int r = 0; r < AntwortenTab->rowCount(); ++r)
        zeilen += AntwortenTab->rowHeight(r);
    const int abstand = layout() ? layout()->spacing() : 6;
    const int hoehe = 2 * kRand + UeberschriftLab->sizeHint().height() +
                      SchliessenBtn->sizeHint().height() + 2 * abstand +
                      2 * AntwortenTab->frameWidth() +
                      AntwortenTab->horizontalHeader()->sizeHint().height() + zeilen + 4;
    resize(breite, std::clamp(hoehe, std::min(300, hoechstens), hoechstens));
}

void MeineAntwortenForm::zeigen(const Antwortbogen& bogen, const Dokument& dok) {
    const auto& zeilen = bogen.zeilen();
    UeberschriftLab->setText(zeilen.empty()
                                 ? QStringLiteral("Du hast nichts beantwortet.")
                                 : AntwortbogenUeberschrift(bogen.richtige(), bogen.falsche()));
    const Seitenkarte karte(dok);
    AntwortenTab->setRowCount(int(zeilen.size()));
    for (int r = 0; r < int(zeilen.size()); ++r) {
        const Antwortzeile& z = zeilen[std::size_t(r)];
        const QColor grund = z.stimmt ? kRichtigGrund : kFalschGrund;
        const QColor farbe = z.stimmt ? kRichtigZeichen : kFalschZeichen;
        auto* zeichen = zelle(z.stimmt ? QStringLiteral("✓") : QStringLiteral("✗"), dok, -1, grund);
        zeichen->setForeground(farbe);
        zeichen->setFont(zeichenSchrift_);
        zeichen->setTextAlignment(Qt::AlignCenter);
        AntwortenTab->setItem(r, Zeichen, zeichen);
        QTableWidgetItem* wo = zelle(z.position, dok, z.positionObjekt, grund);
        if (z.positionObjekt < 0 && stehtAufDerSeite(dok, z.schluessel)) {
            const QPixmap stelle =
                karte.mitStelle(dok.Objekte[std::size_t(z.schluessel)].Umriss, farbe);
            if (!stelle.isNull()) wo->setIcon(stelle);
        }
        AntwortenTab->setItem(r, Wo, wo);
        AntwortenTab->setItem(r, Gegeben, zelle(z.gegeben, dok, z.gegebenObjekt, grund));
        // The right answer only beside a wrong one.
        AntwortenTab->setItem(r, Richtig,
                              z.stimmt ? zelle(QString(), dok, -1, grund)
                                       : zelle(z.richtig, dok, z.richtigObjekt, grund));
    }
    groesseAnpassen();
    // Enter closes; the list takes the keys once the pupil moves into it.
    SchliessenBtn->setFocus();
}

} // namespace kreidolin
