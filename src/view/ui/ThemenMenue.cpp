/*
 * Offers the topic list as a menu, one checkable action per document, in one column or two.
 * `Auffrischen` is the way in after a change of list, page or open document: it remakes the
 * actions if the list differs, sets the check marks and lays out the page. A one-column page holds
 * the actions themselves; a two-column page replaces them with buttons inside a single widget
 * action, each of which triggers its action, so the handlers are the same in both forms. Mouse and
 * keyboard share `kursor_`, an index into `zellen_`, and the event filter supplies the key
 * handling that the menu gives only to real entries.
 */
#include "view/ui/ThemenMenue.h"

#include <QAction>
#include <QActionGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidgetAction>
#include <algorithm>
#include <cstdlib>

#include "core/modell/Dokument.h"
#include "view/themen/Themennavigation.h"
#include "view/ui/TThemenlisteForm.h"

namespace kreidolin {

namespace {

// The entries of a two-column page look like the menu's own entries.
const QString kSpaltenStil = QStringLiteral(
    "QPushButton { text-align: left; border: none; border-left: 4px solid transparent; "
    "padding: 3px 22px 3px 20px; background: transparent; color: palette(window-text); }"
    "QPushButton:focus { background: palette(highlight); "
    "color: palette(highlighted-text); }"
    "QPushButton:checked { font-weight: bold; border-left: 4px solid palette(highlight); }"
    "QPushButton:disabled { color: palette(mid); }"
    "QPushButton[kursor=\"true\"] { background: palette(highlight); "
    "color: palette(highlighted-text); }");

} // namespace

ThemenMenue::ThemenMenue(Themennavigation& navigation, UiPort& ui, Druckplatz& druckplatz,
                         QWidget* fenster)
    : QObject(fenster), nav_(navigation), ui_(ui), druckplatz_(druckplatz), fenster_(fenster) {
    menue_ = new QMenu(QStringLiteral("&Themenauswahl"), fenster);
    menue_->setObjectName(QStringLiteral("Themenauswahl1"));
    // The filter on the menu catches key presses for a two-column page; the same filter on the
    // buttons catches the pointer entering them.
    menue_->installEventFilter(this);

    // Appends one entry, so the order of these calls is the order in the menu.
    auto eintrag = [this](const QString& name, const QString& text, auto handler) {
        QAction* a = menue_->addAction(text);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    Startseite1 = eintrag(QStringLiteral("Startseite1"), QStringLiteral("&Startseite"),
                          [this] { nav_.Startseite(); });
    ZuvorGezeigt1 = eintrag(QStringLiteral("ZuvorangezeigtesDokument1"),
                            QStringLiteral("&Zuvor angzeigtes Dokument"),
                            [this] { nav_.ZuvorGezeigtesDokument(); });
    menue_->addSeparator();
    VorherigesDokument1 = eintrag(QStringLiteral("VorherigesDokument1"),
                                  QStringLiteral("&Vorheriges Dokument der Liste"),
                                  [this] { nav_.VorherigesDokument(); });
    NaechstesDokument1 = eintrag(QStringLiteral("NaechstesDokument1"),
                                 QStringLiteral("&Nächstes Dokument der Liste"),
                                 [this] { nav_.NaechstesDokument(); });
    menue_->addSeparator();
    OrdnerNeuEinlesen1 = eintrag(QStringLiteral("AktuellenOrdnerneueinlesen1"),
                                 QStringLiteral("&Aktuellen Ordner neu einlesen"),
                                 [this] { nav_.OrdnerNeuEinlesen(); });
    OrdnerWaehlen1 = eintrag(QStringLiteral("Ordnerwaehlen1"), QStringLiteral("&Ordner wählen..."),
                             [this] { nav_.OrdnerWaehlen(); });
    ThemenlisteDrucken1 =
        eintrag(QStringLiteral("Themenlistedrucken1"), QStringLiteral("Themenliste &drucken..."),
                [this] { ThemenlisteDrucken1Click(); });
    menue_->addSeparator();
    Vorherige60 = eintrag(QStringLiteral("Vorherige60Dokumente1"), ThemenSeiten::VorherigeText(),
                          [this] { nav_.Vorherige60(); });
    // The count 0 is provisional; `seiteAuslegen` sets the text for the real count before the
    // constructor ends.
    Naechste60 = eintrag(QStringLiteral("Naechste60Dokumente1"), ThemenSeiten::NaechsteText(0),
                         [this] { nav_.Naechste60(); });
    menue_->addSeparator();
    // Taken before any document action is added, so it holds exactly the fixed entries and their
    // separators. `seiteAuslegen` empties the menu and rebuilds it from this list.
    feste_ = menue_->actions();

    // Reaching the two-column widget with the keyboard puts the cursor on its first entry.
    connect(menue_, &QMenu::hovered, this, [this](QAction* a) {
        // On a one-column page `spalten_` is null, so any entry clears the cursor. When the
        // pointer is over the widget, the cursor is left to the Enter events of the buttons.
        if (a != spalten_)
            kursorSetzen(-1);
        else if (kursor_ < 0 && !spalten_->defaultWidget()->underMouse())
            kursorSetzen(ersteZelle());
    });
    connect(menue_, &QMenu::aboutToHide, this, [this] { kursorSetzen(-1); });

    gruppe_ = new QActionGroup(this);
    // Allows the group to have no checked entry, as is needed when the open document is not in the
    // list.
    gruppe_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    Auffrischen();
}

// Defined here because destroying `listeForm_` needs the complete type, which the header only
// declares.
ThemenMenue::~ThemenMenue() = default;

QWidget* ThemenMenue::spaltenWidget() const {
    return spalten_ && spalten_->isVisible() ? spalten_->defaultWidget() : nullptr;
}

void ThemenMenue::WiederOeffnen(QMenuBar* leiste) {
    if (!leiste) return;
    // Waits for the next pass of the event loop, so that the current event is finished before the
    // menu opens again. With `leiste` as context, the call is dropped if the menu bar is destroyed
    // first.
    QTimer::singleShot(0, leiste,
                       [leiste, m = menue_] { leiste->setActiveAction(m->menuAction()); });
}

void ThemenMenue::Auffrischen() {
    std::vector<QString> pfade;
    pfade.reserve(nav_.liste().size());
    // The key joins path and display name, so a changed name alone also leads to new entries.
    for (const auto& t : nav_.liste())
        pfade.push_back(t.Pfad + QLatin1Char('\n') + ThemenAnzeigename(t));
    if (pfade != pfade_) {
        pfade_ = std::move(pfade);
        eintraegeErzeugen();
    }
    // A position outside the list, such as -1, leaves every entry unchecked.
    const int offen = nav_.listenposition();
    for (int i = 0; i < int(eintraege_.size()); ++i)
        eintraege_[size_t(i)]->setChecked(i == offen);
    // Runs even for an unchanged list, as the page may have moved. It must follow the check marks,
    // because the buttons of a two-column page copy them once.
    seiteAuslegen();
}

void ThemenMenue::eintraegeErzeugen() {
    // Deleting an action also takes it out of the menu and out of `gruppe_`.
    for (QAction* a : eintraege_)
        delete a;
    eintraege_.clear();
    const Themenliste& liste = nav_.liste();
    eintraege_.reserve(liste.size());
    for (int i = 0; i < int(liste.size()); ++i) {
        auto* a = new QAction(ThemenMenueText(i, liste[size_t(i)]), menue_);
        a->setObjectName(QStringLiteral("MenueThemaItem%1").arg(i));
        a->setCheckable(true);
        // Hidden until `seiteAuslegen` shows the entries of the current page.
        a->setVisible(false);
        gruppe_->addAction(a);
        // The handler keeps the list position `i`, so a changed list needs new actions. Triggering
        // the entry of the open document unchecks it in this kind of group; the refresh sets the
        // mark again.
        connect(a, &QAction::triggered, this, [this, i] {
            nav_.ThemaOeffnen(i);
            // A cancelled opening leaves the check mark where it was.
            Auffrischen();
        });
        menue_->addAction(a);
        eintraege_.push_back(a);
    }
}

// Indexes `eintraege_` up to `nav_.anzahl()`, so the entries must match the list beforehand, which
// `Auffrischen` takes care of.
void ThemenMenue::seiteAuslegen() {
    const int n = nav_.anzahl();
    const ThemenSeiten& s = nav_.seiten();
    Vorherige60->setText(ThemenSeiten::VorherigeText());
    Vorherige60->setEnabled(s.VorherigeMoeglich());
    Naechste60->setText(ThemenSeiten::NaechsteText(n));
    Naechste60->setEnabled(s.NaechsteMoeglich(n));

    // The list index of the entry that starts the second column; a negative value means one
    // column.
    const int umbruch = s.SpaltenumbruchVor(n);
    for (int i = 0; i < n; ++i)
        eintraege_[size_t(i)]->setVisible(s.Sichtbar(i));
    // Reset while the cells still exist; otherwise `kursor_` would point into an emptied vector.
    kursorSetzen(-1);
    zellen_.clear();
    if (spalten_) {
        // Deletion is deferred because this can run inside the click of one of these buttons: the
        // click triggers the action, whose handler calls `Auffrischen`. The action owns the
        // widget, so both go together.
        spalten_->deleteLater();
        spalten_ = nullptr;
    }
    // A hidden action counts as disabled, so the entries a two-column page shows as buttons
    // leave the menu instead of hiding.
    for (QAction* a : menue_->actions())
        menue_->removeAction(a);
    // `removeAction` does not delete, so the same actions can be added again, fixed entries first.
    if (umbruch < 0) {
        menue_->addActions(feste_);
        for (QAction* a : eintraege_)
            menue_->addAction(a);
    } else
        spaltenAuslegen(s.Seitenanfang(),
                        std::min(n, s.Seitenanfang() + ThemenSeiten::kSeitenGroesse), umbruch);
}

// Builds the page from the list positions `anfang` up to but not including `ende`. `umbruch` is a
// list position too, not an offset within the page.
void ThemenMenue::spaltenAuslegen(int anfang, int ende, int umbruch) {
    auto* widget = new QWidget;
    widget->setObjectName(QStringLiteral("ThemenSpalten"));
    widget->setStyleSheet(kSpaltenStil);
    auto* zeile = new QHBoxLayout(widget);
    zeile->setContentsMargins(0, 0, 0, 0);
    zeile->setSpacing(0);
    QVBoxLayout* spalten[2] = {new QVBoxLayout, new QVBoxLayout};
    for (QVBoxLayout* sp : spalten)
        sp->setSpacing(0);
    zeile->addLayout(spalten[0]);
    auto* linie = new QFrame;
    linie->setFrameShape(QFrame::VLine);
    linie->setFrameShadow(QFrame::Sunken);
    zeile->addWidget(linie);
    zeile->addLayout(spalten[1]);

    auto knopfFuer = [this](QAction* a, int spalte, int position, QVBoxLayout* layout) {
        auto* knopf = new QPushButton(a->text());
        knopf->setObjectName(a->objectName());
        knopf->setFlat(true);
        knopf->setCheckable(a->isCheckable());
        knopf->setChecked(a->isChecked());
        // Text, check mark and enabled state are copied once, so a later change of the action
        // shows only after the next layout. A hidden action would count as disabled here, which is
        // why visibility is set earlier.
        knopf->setEnabled(a->isEnabled());
        // The buttons take no focus, so key presses keep going to the menu, where the filter
        // handles them.
        knopf->setFocusPolicy(Qt::NoFocus);
        connect(knopf, &QPushButton::clicked, this, [this, a] {
            // The menu closes first, since a handler may open a modal dialog, as the one for
            // printing the list does.
            menue_->close();
            a->trigger();
        });
        knopf->installEventFilter(this);
        layout->addWidget(knopf);
        // Cells are stored top to bottom within each column, fixed entries first; `ersteZelle` and
        // the arrow keys depend on that order.
        zellen_.push_back({knopf, a, spalte, position});
    };
    // As in a menu broken into columns, the fixed entries head the first column.
    for (QAction* a : feste_) {
        // Separators become lines without a cell, so the keyboard passes over them.
        if (a->isSeparator()) {
            auto* strich = new QFrame;
            strich->setFrameShape(QFrame::HLine);
            strich->setFrameShadow(QFrame::Sunken);
            spalten[0]->addWidget(strich);
        } else
            knopfFuer(a, 0, -1, spalten[0]);
    }
    for (int i = anfang; i < ende; ++i) {
        // With `anfang` 60, `ende` 90 and `umbruch` 70, positions 60 to 69 go left and 70 to 89 go
        // right.
        const int spalte = i < umbruch ? 0 : 1;
        knopfFuer(eintraege_[size_t(i)], spalte, i, spalten[spalte]);
    }
    // Keeps both columns aligned at the top when their heights differ.
    for (QVBoxLayout* sp : spalten)
        sp->addStretch(1);
    spalten_ = new QWidgetAction(this);
    spalten_->setObjectName(QStringLiteral("ThemenSpaltenAction"));
    // Hands the widget over to the action.
    spalten_->setDefaultWidget(widget);
    menue_->addAction(spalten_);
}

int ThemenMenue::tastaturPosition() const {
    return kursor_ >= 0 ? zellen_[size_t(kursor_)].position : -1;
}

QAction* ThemenMenue::tastaturEintrag() const {
    return kursor_ >= 0 ? zellen_[size_t(kursor_)].aktion : nullptr;
}

void ThemenMenue::kursorSetzen(int zelle) {
    auto markieren = [this](int z, bool an) {
        if (z < 0 || z >= int(zellen_.size())) return;
        QWidget* k = zellen_[size_t(z)].knopf;
        k->setProperty("kursor", an);
        // The style sheet's `kursor` selector is evaluated when a widget is polished, so a changed
        // property shows only after polishing again.
        k->style()->unpolish(k);
        k->style()->polish(k);
    };
    markieren(kursor_, false);
    // Anything out of range becomes -1, so callers may pass on the -1 of `ersteZelle`, and a
    // non-negative `kursor_` is a valid index.
    kursor_ = zelle >= 0 && zelle < int(zellen_.size()) ? zelle : -1;
    markieren(kursor_, true);
}

int ThemenMenue::ersteZelle() const {
    for (size_t i = 0; i < zellen_.size(); ++i)
        if (zellen_[i].knopf->isEnabled()) return int(i);
    return -1;
}

// Returns true when the key is used up, even if the cursor did not move; false leaves it to the
// menu, as for other keys or without a cursor.
bool ThemenMenue::spaltenTaste(int taste) {
    if (kursor_ < 0) return false;
    const Zelle& jetzt = zellen_[size_t(kursor_)];
    // The enabled cells of a column, top to bottom.
    auto spalte = [this](int s) {
        std::vector<int> z;
        for (size_t i = 0; i < zellen_.size(); ++i)
            if (zellen_[i].spalte == s && zellen_[i].knopf->isEnabled()) z.push_back(int(i));
        return z;
    };
    switch (taste) {
    case Qt::Key_Down:
    case Qt::Key_Up: {
        const std::vector<int> z = spalte(jetzt.spalte);
        const auto it = std::find(z.begin(), z.end(), kursor_);
        if (z.empty() || it == z.end()) return true;
        const int i = int(it - z.begin());
        const int n = int(z.size());
        // Wraps around at both ends: with five cells, Down from index 4 gives 5 % 5 = 0, and Up
        // from index 0 gives 4 % 5 = 4.
        kursorSetzen(z[size_t((i + (taste == Qt::Key_Down ? 1 : n - 1)) % n)]);
        return true;
    }
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const int ziel = taste == Qt::Key_Right ? 1 : 0;
        if (ziel == jetzt.spalte) return true;
        // The entry of the other column nearest to this one's height.
        const int y = jetzt.knopf->geometry().center().y();
        int beste = -1, abstand = 0;
        // The heights are comparable because all buttons lie in the same widget. The strict
        // comparison keeps the upper of two equally near entries: from 100, an entry at 88 wins
        // over one at 112.
        for (int i : spalte(ziel)) {
            const int d = std::abs(zellen_[size_t(i)].knopf->geometry().center().y() - y);
            if (beste < 0 || d < abstand) beste = i, abstand = d;
        }
        if (beste >= 0) kursorSetzen(beste);
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: {
        // Copied first, because triggering can lay the page out anew and clear `zellen_`, leaving
        // `jetzt` dangling.
        QAction* a = jetzt.aktion;
        menue_->close();
        a->trigger();
        return true;
    }
    default:
        return false;
    }
}

bool ThemenMenue::eventFilter(QObject* objekt, QEvent* e) {
    // The pointer and the keyboard share one highlighted entry.
    if (e->type() == QEvent::Enter)
        for (size_t i = 0; i < zellen_.size(); ++i)
            if (zellen_[i].knopf == objekt && zellen_[i].knopf->isEnabled()) kursorSetzen(int(i));
    // The buttons of a two-column page are no menu entries, so their accelerators are
    // answered here: the letters of the fixed entries and the digits of the first nine.
    if (objekt == menue_ && e->type() == QEvent::KeyPress && spalten_) {
        const auto* taste = static_cast<QKeyEvent*>(e);
        // The keypad flag is ignored so that digits typed there count too; with Shift, Ctrl or Alt
        // held, no accelerator is looked up.
        if ((taste->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
            !taste->text().isEmpty()) {
            const QChar zeichen = taste->text().at(0).toLower();
            for (const Zelle& z : zellen_) {
                const QString text = z.aktion->text();
                // The accelerator is the character after the ampersand: "&Startseite" answers to
                // s. Texts without one and disabled buttons are skipped, and the first matching
                // cell wins.
                const qsizetype und = text.indexOf(QLatin1Char('&'));
                if (und < 0 || und + 1 >= text.size() || !z.knopf->isEnabled()) continue;
                if (text.at(und + 1).toLower() != zeichen) continue;
                // The method returns right after the trigger, because the handler may clear the
                // very vector this loop walks through.
                QAction* a = z.aktion;
                menue_->close();
                a->trigger();
                return true;
            }
        }
        // Comes after the accelerators, so it sees only keys that none of them claimed.
        if (spaltenTaste(taste->key())) return true;
    }
    return QObject::eventFilter(objekt, e);
}

TThemenlisteForm& ThemenMenue::themenlisteForm() {
    // Created on first use and then kept for later calls.
    if (!listeForm_) listeForm_ = std::make_unique<TThemenlisteForm>(ui_, druckplatz_, fenster_);
    return *listeForm_;
}

void ThemenMenue::ThemenlisteDrucken1Click() {
    // The text is made from the current list at each call, and the call returns once the window is
    // closed.
    themenlisteForm().Zeigen(ThemenlisteDrucktext(nav_.liste()));
}

} // namespace kreidolin
