/*
 * Connects two buttons made elsewhere with the functions that bring a picture onto the board, and
 * keeps what those need between clicks. It is a child of the open button and goes with it.
 */
#include "board/ui/Bildblattknoepfe.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QToolButton>

#include "board/Bildblatt.h"
#include "core/einstellungen/Einstellungen.h"

namespace kreidolin {

Bildblattknoepfe::Bildblattknoepfe(QToolButton* oeffnen, QToolButton* einfuegen, Dokument& dok,
                                   Zeigersteuerung& steuerung, Tafelstrich& strich,
                                   const Einstellungen& einst, UiPort& ui, BlattDienste dienste)
    : QObject(oeffnen), dok_(dok), steuerung_(steuerung), strich_(strich), einst_(einst), ui_(ui),
      dienste_(std::move(dienste)) {
    connect(oeffnen, &QToolButton::clicked, this, &Bildblattknoepfe::BildOeffnenBtnClick);
    connect(einfuegen, &QToolButton::clicked, this, &Bildblattknoepfe::AusClipboardBtnClick);
}

void Bildblattknoepfe::BildOeffnenBtnClick() {
    // The memory limit is worked out anew at each click, so changed settings count at once.
    BilddateiAlsBlatt(dok_, steuerung_, {dienste_, BildSpeicherBytes(einst_), &ordner_}, ui_);
}

void Bildblattknoepfe::AusClipboardBtnClick() {
    // The clipboard is handed over as a function and read only when that is called.
    ZwischenablageEinfuegen(dok_, steuerung_, strich_, {dienste_, BildSpeicherBytes(einst_)}, ui_,
                            [] { return QGuiApplication::clipboard()->mimeData(); });
}

} // namespace kreidolin
