/*
 * Sets up the link buttons and the matching menu entry, and turns mouse presses on the buttons
 * into actions. The event filter passes a press to `FeldGedrueckt`, which runs the stored link or
 * opens the dialog. Link data is not kept here: it is read from the settings each time, so after a
 * change only the captions and hints have to be refreshed.
 */
#include "board/ui/Verknuepfungsknoepfe.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

#include "board/ui/TVerknuepfungenForm.h"
#include "canvas/ui/Werkzeugknoepfe.h"
#include "core/einstellungen/Einstellungen.h"

namespace kreidolin {

namespace {

QIcon tastaturSymbol() {
    return gezeichnetesSymbol([](QPainter& p) {
        p.setPen(QPen(QColor(70, 70, 70), 1.2));
        p.setBrush(QColor(235, 235, 235));
        p.drawRoundedRect(QRectF(2, 7, 24, 14), 2, 2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(90, 90, 90));
        // Five keys per row, 4 apart and 2.5 wide, span x 5 to 23.5 and so stay inside the body,
        // which ends at 26.
        for (int reihe = 0; reihe < 2; ++reihe)
            for (int x = 0; x < 5; ++x)
                p.drawRect(QRectF(5 + x * 4, 10 + reihe * 4, 2.5, 2.5));
        p.drawRect(QRectF(8, 18, 12, 1.5));
    });
}

} // namespace

Verknuepfungsknoepfe::Verknuepfungsknoepfe(QWidget* werkzeugleiste, QMenu* werkzeugMenue,
                                           Einstellungen& einst, UiPort& ui, Programmstart starten)
    : QObject(werkzeugleiste), werkzeugleiste_(werkzeugleiste), einst_(einst), ui_(ui),
      starten_(std::move(starten)) {
    for (int i = 0; i < kVerknuepfungsfelder; ++i) {
        // Object names count from 1, so index 0 becomes "Verknuepfungsfeld1".
        const QByteArray name = i == kTastaturfeld
                                    ? QByteArray("TastaturBtn")
                                    : "Verknuepfungsfeld" + QByteArray::number(i + 1);
        QToolButton* b =
            WerkzeugknopfErzeugen(werkzeugleiste, name.constData(), QString(),
                                  i == kTastaturfeld ? tastaturSymbol() : QIcon(), false);
        if (i != kTastaturfeld) b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // The filter is needed because a button's own click signal reports left clicks only, while
        // middle and right presses matter here too.
        b->installEventFilter(this);
        knoepfe[size_t(i)] = b;
    }
    if (werkzeugMenue) {
        Verknuepfungsfelderdefinieren1 =
            werkzeugMenue->addAction(QStringLiteral("Verknüpfungs&felder..."));
        Verknuepfungsfelderdefinieren1->setObjectName(
            QStringLiteral("Verknuepfungsfelderdefinieren1"));
        connect(Verknuepfungsfelderdefinieren1, &QAction::triggered, this,
                &Verknuepfungsknoepfe::VerknuepfungenBearbeiten);
    }
    // Must come after the loop, since it dereferences every entry of `knoepfe`.
    anzeigen();
}

Verknuepfungsknoepfe::~Verknuepfungsknoepfe() = default;

void Verknuepfungsknoepfe::anzeigen() {
    const Verknuepfungsangaben a = VerknuepfungenLesen(einst_);
    for (size_t i = 0; i < size_t(kVerknuepfungsfelder); ++i) {
        if (i != size_t(kTastaturfeld)) knoepfe[i]->setText(a.name[i]);
        knoepfe[i]->setToolTip(a.hinweis[i]);
    }
}

void Verknuepfungsknoepfe::FeldGedrueckt(int feld, bool rechts) {
    const QString pfad = VerknuepfungenLesen(einst_).pfad[size_t(feld)];
    // `rechts` counts even when a path is set; otherwise a filled field could not be edited from
    // its button.
    if (rechts || pfad.isEmpty()) {
        VerknuepfungenBearbeiten();
        return;
    }
    VerknuepfungAusfuehren(pfad, ui_, starten_);
}

void Verknuepfungsknoepfe::VerknuepfungenBearbeiten() {
    if (!form_) form_ = std::make_unique<TVerknuepfungenForm>(ui_, werkzeugleiste_->window());
    const std::optional<Verknuepfungsangaben> a = form_->Bearbeiten(VerknuepfungenLesen(einst_));
    // Without a result from the dialog, settings and captions stay as they were.
    if (!a) return;
    VerknuepfungenSchreiben(*a, einst_);
    anzeigen();
}

bool Verknuepfungsknoepfe::eventFilter(QObject* objekt, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < kVerknuepfungsfelder; ++i)
            if (objekt == knoepfe[size_t(i)]) {
                const auto knopf = static_cast<QMouseEvent*>(e)->button();
                // Further mouse buttons are left to the tool button's own handling.
                if (knopf != Qt::LeftButton && knopf != Qt::MiddleButton &&
                    knopf != Qt::RightButton)
                    return false;
                FeldGedrueckt(i, knopf == Qt::RightButton);
                // The press is consumed, so the button neither goes down nor emits a click of its
                // own.
                return true;
            }
    }
    return QObject::eventFilter(objekt, e);
}

} // namespace kreidolin
