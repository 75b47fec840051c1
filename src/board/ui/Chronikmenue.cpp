/*
 * Stores the displayed board in the chronicle and offers the stored boards in a menu from which
 * they can be opened again. Storing adds a menu entry that remembers its position in the
 * chronicle's list; choosing it loads the picture file and makes it the new sheet. A hidden entry
 * holds the menu's first place, and the insertion of new entries relies on it. The flag for a
 * stored board is shared with the owner through a reference, which must outlive this object.
 */
#include "board/ui/Chronikmenue.h"

#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QToolButton>
#include <QWidgetAction>

#include "board/Blattbild.h"
#include "core/dienste/UiPort.h"
#include "core/einstellungen/Einstellungen.h"
#include "core/modell/Dokument.h"
#include "core/modell/Runden.h"
#include "view/szene/Szene.h"

namespace kreidolin {

Chronikmenue::Chronikmenue(QToolButton* zu, QToolButton* von, QWidget* hauptfenster, Dokument& dok,
                           Zeigersteuerung& steuerung, const Szene& szene,
                           const Einstellungen& einst, UiPort& ui, BlattDienste dienste,
                           std::function<void()> titelZeigen, bool& inChronikAbgelegt)
    : QObject(hauptfenster), zu_(zu), von_(von), hauptfenster_(hauptfenster), dok_(dok),
      steuerung_(steuerung), szene_(szene), einst_(einst), ui_(ui), dienste_(std::move(dienste)),
      titelZeigen_(std::move(titelZeigen)), inChronikAbgelegt_(inChronikAbgelegt) {
    ChronikMenu = new QMenu(hauptfenster);
    ChronikMenu->setObjectName(QStringLiteral("ChronikMenu"));
    ersterEintrag();
    connect(zu_, &QToolButton::pressed, this, &Chronikmenue::ZuChronikBtnClick);
    connect(von_, &QToolButton::pressed, this, [this] {
        // QMenu counts visible entries only, so the menu is empty here while it holds just the
        // hidden one.
        if (ChronikMenu->isEmpty()) return;
        ChronikMenu->popup(von_->mapToGlobal(QPoint(0, von_->height())));
        // The open menu takes the mouse, so the button may not see the release and would stay
        // pressed.
        von_->setDown(false);
    });
}

void Chronikmenue::ZuChronikBtnClick() {
    zu_->setDown(false);
    if (szene_.Anzeigebild.isNull()) return;
    const std::optional<Chronikeintrag> e = chronik_.Ablegen(
        szene_.Anzeigebild, einst_.ChronikOrdner, QDateTime::currentDateTime(), ui_);
    // Without a stored entry the menu, the title and the flag stay as they were.
    if (!e) return;
    const QScreen* schirm = QGuiApplication::primaryScreen();
    const QSize s = schirm ? schirm->size() : QSize(1920, 1080);
    // The thumbnail has the screen's proportions at a height of 120: 1920 x 1080 gives 1920 * 120
    // / 1080, about 213 pixels. The limits of 1 prevent a division by zero and an empty width.
    const QSize vorschau(std::max(1, runden(s.width() * 120.0 / std::max(1, s.height()))), 120);
    const QIcon bildchen(QPixmap::fromImage(
        szene_.Anzeigebild.scaled(vorschau, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    // A menu draws its icons at the small icon size; the entry is a button that shows the
    // thumbnail at its own size, so that two boards can be told apart.
    auto* a = new QWidgetAction(ChronikMenu);
    a->setIcon(bildchen);
    a->setText(e->beschriftung);
    auto* knopf = new QToolButton(ChronikMenu);
    knopf->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    knopf->setAutoRaise(true);
    knopf->setIcon(bildchen);
    knopf->setIconSize(vorschau);
    knopf->setText(e->beschriftung);
    knopf->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    a->setDefaultWidget(knopf);
    // The embedded button takes the click itself, so the menu has to be closed and the action
    // triggered by hand.
    connect(knopf, &QToolButton::clicked, a, [this, a] {
        ChronikMenu->close();
        a->trigger();
    });
    // The position of the entry just stored, captured by value; EintragAbrufen uses it as an index
    // and checks its range.
    const int tag = chronik_.zaehler() - 1;
    connect(a, &QAction::triggered, this, [this, tag] { EintragAbrufen(tag); });
    // Newest first: right below the hidden first entry.
    ChronikMenu->insertAction(ChronikMenu->actions().value(1, nullptr), a);
    dok_.Header.titel = QStringLiteral("Tafelanschrieb ") + e->beschriftung;
    if (titelZeigen_) titelZeigen_();
    inChronikAbgelegt_ = true;
}

void Chronikmenue::EintragAbrufen(int tag) {
    if (tag < 0 || tag >= int(chronik_.eintraege().size())) return;
    // A copy, so the entry stays usable even if the callback below changes the list.
    const Chronikeintrag e = chronik_.eintraege()[size_t(tag)];
    if (dienste_.wechselErlaubt && !dienste_.wechselErlaubt()) return;
    // Loaded before the board is replaced: a file gone from the folder is reported and the
    // board stays.
    QImage bild = BlattbildLaden(e.datei, BildSpeicherBytes(einst_), ui_);
    if (bild.isNull()) return;
    // The picture is moved out, so the function can deliver it once; the requested size is
    // ignored.
    BlattUebernehmen(
        dok_, steuerung_, [&bild](QSize) { return std::move(bild); },
        QStringLiteral("Tafelanschrieb ") + e.beschriftung, dienste_);
}

bool Chronikmenue::Beenden() {
    const bool weiter = chronik_.Beenden(einst_.ChronikOrdner, ui_);
    // Ending may be refused or leave entries behind; the menu is emptied only when the list is
    // empty too. Clearing also removes the hidden entry, which must come back for the next
    // insertion.
    if (weiter && chronik_.eintraege().empty()) {
        ChronikMenu->clear();
        ersterEintrag();
    }
    return weiter;
}

void Chronikmenue::ersterEintrag() {
    // Held in the menu's first place but never shown.
    QAction* a = ChronikMenu->addAction(QStringLiteral("Aktueller Bildschirm"));
    a->setObjectName(QStringLiteral("AktuellerBildschirm2"));
    a->setVisible(false);
}

} // namespace kreidolin
