/*
 * Paints the decorative pictures behind the dialogs and reads the window and panel colours from
 * the same pictures, so that they match. Pictures and colour scheme are made on first use and then
 * shared by every window. A KreidolinDialog sets its window colour at construction and its panel
 * colour when shown. Its buttons are styled at construction, on show and on each activation,
 * because children added later exist only after the base constructor has run. Painting and button
 * styling are free functions, so windows with another base class can use them too.
 */
#include "core/ui/DialogAussehen.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>

#include "core/zeichnen/NeunTeile.h"

namespace kreidolin {

namespace {

// Constant for the whole run: drawn on first use, never changed.
const std::array<QImage, 4>& bilder() {
    static const std::array<QImage, 4> b = Dekorbilder();
    return b;
}

bool istPanel(const QWidget* w) {
    const QString n = w->objectName();
    return n.endsWith(QLatin1String("Pan")) || n.endsWith(QLatin1String("Panel"));
}

} // namespace

void HintergrundZeichnen(QPainter& p, const QRect& ziel, Hintergrund bild) {
    // The enum's value is the index into the picture array, so the order of Hintergrund has to
    // follow the order in which Dekorbilder() returns the pictures.
    p.drawImage(ziel.topLeft(), NeunTeileSkalieren(bilder()[int(bild)], ziel.size()));
}

const Farbschema& ProgrammFarbschema() {
    static const Farbschema s = FarbschemaAusBildern(bilder());
    return s;
}

KreidolinDialog::KreidolinDialog(QWidget* parent, Hintergrund bild) : QDialog(parent), bild_(bild) {
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, zuQColor(ProgrammFarbschema().dialog));
    setPalette(pal);
    KnoepfeEinfaerben(*this);
}

void KreidolinDialog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    HintergrundZeichnen(p, rect(), bild_);
}

void KreidolinDialog::showEvent(QShowEvent* e) {
    // Panels are set up by the subclass after this constructor ran, so colour them here.
    const QColor panel = zuQColor(ProgrammFarbschema().panel);
    // findChildren searches the whole tree, so panels nested in other panels are coloured too.
    for (QWidget* w : findChildren<QWidget*>())
        if (istPanel(w)) {
            QPalette pal = w->palette();
            pal.setColor(QPalette::Window, panel);
            w->setPalette(pal);
            // Without this a plain child widget would not paint its Window colour, and the
            // dialog's picture would show through the panel.
            w->setAutoFillBackground(true);
        }
    knoepfeEinfaerben();
    QDialog::showEvent(e);
}

bool KreidolinDialog::event(QEvent* e) {
    // Catches buttons that were added while the dialog was already open.
    if (e->type() == QEvent::WindowActivate) knoepfeEinfaerben();
    return QDialog::event(e);
}

void KreidolinDialog::knoepfeEinfaerben() {
    KnoepfeEinfaerben(*this);
}

QPushButton* DialogKnopf(const QString& name, const QString& text) {
    auto* b = new QPushButton(text);
    b->setObjectName(name);
    // In a QDialog push buttons are auto-default, so Return would press whichever has the focus.
    b->setAutoDefault(false);
    return b;
}

QHBoxLayout* OkAbbrechenLeiste(QDialog& dialog, QPushButton*& ok, QPushButton*& abbrechen) {
    ok = DialogKnopf(QStringLiteral("OKBtn"), QStringLiteral("OK"));
    abbrechen = DialogKnopf(QStringLiteral("AbbrBtn"), QStringLiteral("Abbrechen"));
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(abbrechen, &QPushButton::clicked, &dialog, &QDialog::reject);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(ok);
    knoepfe->addWidget(abbrechen);
    // The row has no parent yet; the buttons get theirs once the caller puts the row into the
    // dialog's layout.
    return knoepfe;
}

void KnoepfeEinfaerben(QWidget& fenster) {
    // A style sheet on the window, because not every widget style paints the palette's button
    // colour, and so that buttons added later and their sizes follow it too.
    const QColor farbe = zuQColor(kKnopfFarbe);
    const QString stil =
        QStringLiteral("QPushButton { background: %1; border: 1px solid %2; border-radius: 4px; "
                       "padding: 4px 14px; min-width: 64px; }"
                       "QPushButton:hover { background: %3; }"
                       "QPushButton:pressed { background: %2; }"
                       "QPushButton:default { border: 2px solid %4; }")
            .arg(farbe.name(), farbe.darker(140).name(), farbe.lighter(106).name(),
                 farbe.darker(190).name());
    // Setting a style sheet restyles the window and all its children, and this runs on each
    // activation, so an unchanged sheet is not set again.
    if (fenster.styleSheet() != stil) fenster.setStyleSheet(stil);
    for (QPushButton* k : fenster.findChildren<QPushButton*>()) {
        k->setCursor(Qt::ArrowCursor);
        // Some boxes size their buttons before the sheet's padding is known.
        const int breite = k->fontMetrics().horizontalAdvance(QString(k->text()).remove('&')) + 34;
        // The 34 covers the sheet's 14 px padding on both sides and the default button's 2 px
        // border twice, 32 together, and leaves 2 spare. A larger minimum set elsewhere is kept.
        if (k->minimumWidth() < breite) k->setMinimumWidth(breite);
    }
}

} // namespace kreidolin
