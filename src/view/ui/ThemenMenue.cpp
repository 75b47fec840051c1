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

#include "core/Dokument.h"
#include "view/Themennavigation.h"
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
    "QPushButton[kursor=\"true\"] { background: palette(highlight); "
    "color: palette(highlighted-text); }");

} // namespace

ThemenMenue::ThemenMenue(Themennavigation& navigation, UiPort& ui, QWidget* fenster)
    : QObject(fenster), nav_(navigation), ui_(ui), fenster_(fenster) {
    menue_ = new QMenu(QStringLiteral("&Themenauswahl"), fenster);
    menue_->setObjectName(QStringLiteral("Themenauswahl1"));
    menue_->installEventFilter(this);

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
    Naechste60 = eintrag(QStringLiteral("Naechste60Dokumente1"), ThemenSeiten::NaechsteText(0),
                         [this] { nav_.Naechste60(); });
    menue_->addSeparator();

    // Reaching the two-column widget with the keyboard puts the cursor on its first entry.
    connect(menue_, &QMenu::hovered, this, [this](QAction* a) {
        if (a != spalten_)
            kursorSetzen(-1);
        else if (kursor_ < 0 && !knoepfe_.empty() && !spalten_->defaultWidget()->underMouse())
            kursorSetzen(spaltenAnfang_);
    });
    connect(menue_, &QMenu::aboutToHide, this, [this] { kursorSetzen(-1); });

    gruppe_ = new QActionGroup(this);
    gruppe_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    Auffrischen();
}

ThemenMenue::~ThemenMenue() = default;

QWidget* ThemenMenue::spaltenWidget() const {
    return spalten_ && spalten_->isVisible() ? spalten_->defaultWidget() : nullptr;
}

void ThemenMenue::WiederOeffnen(QMenuBar* leiste) {
    if (!leiste) return;
    QTimer::singleShot(0, leiste,
                       [leiste, m = menue_] { leiste->setActiveAction(m->menuAction()); });
}

void ThemenMenue::Auffrischen() {
    std::vector<QString> pfade;
    pfade.reserve(nav_.liste().size());
    for (const auto& t : nav_.liste())
        pfade.push_back(t.Pfad + QLatin1Char('\n') + ThemenAnzeigename(t));
    if (pfade != pfade_) {
        pfade_ = std::move(pfade);
        eintraegeErzeugen();
    }
    const int offen = nav_.listenposition();
    for (int i = 0; i < int(eintraege_.size()); ++i)
        eintraege_[size_t(i)]->setChecked(i == offen);
    seiteAuslegen();
}

void ThemenMenue::eintraegeErzeugen() {
    for (QAction* a : eintraege_)
        delete a;
    eintraege_.clear();
    const Themenliste& liste = nav_.liste();
    eintraege_.reserve(liste.size());
    for (int i = 0; i < int(liste.size()); ++i) {
        auto* a = new QAction(ThemenMenueText(i, liste[size_t(i)]), menue_);
        a->setObjectName(QStringLiteral("MenueThemaItem%1").arg(i));
        a->setCheckable(true);
        a->setVisible(false);
        gruppe_->addAction(a);
        connect(a, &QAction::triggered, this, [this, i] {
            nav_.ThemaOeffnen(i);
            // A cancelled opening leaves the check mark where it was.
            Auffrischen();
        });
        menue_->addAction(a);
        eintraege_.push_back(a);
    }
}

void ThemenMenue::seiteAuslegen() {
    const int n = nav_.anzahl();
    const ThemenSeiten& s = nav_.seiten();
    Vorherige60->setText(ThemenSeiten::VorherigeText());
    Vorherige60->setEnabled(s.VorherigeMoeglich());
    Naechste60->setText(ThemenSeiten::NaechsteText(n));
    Naechste60->setEnabled(s.NaechsteMoeglich(n));

    const int umbruch = s.SpaltenumbruchVor(n);
    for (int i = 0; i < n; ++i)
        eintraege_[size_t(i)]->setVisible(umbruch < 0 && s.Sichtbar(i));
    kursorSetzen(-1);
    knoepfe_.clear();
    if (spalten_) {
        menue_->removeAction(spalten_);
        spalten_->deleteLater();
        spalten_ = nullptr;
    }
    if (umbruch >= 0)
        spaltenAuslegen(s.Seitenanfang(),
                        std::min(n, s.Seitenanfang() + ThemenSeiten::kSeitenGroesse), umbruch);
}

void ThemenMenue::spaltenAuslegen(int anfang, int ende, int umbruch) {
    spaltenAnfang_ = anfang;
    spaltenUmbruch_ = umbruch;
    auto* widget = new QWidget;
    widget->setObjectName(QStringLiteral("ThemenSpalten"));
    widget->setStyleSheet(kSpaltenStil);
    auto* zeile = new QHBoxLayout(widget);
    zeile->setContentsMargins(0, 0, 0, 0);
    zeile->setSpacing(0);
    QVBoxLayout* spalte = nullptr;
    for (int i = anfang; i < ende; ++i) {
        if (!spalte || i == umbruch) {
            if (spalte) {
                spalte->addStretch(1);
                auto* linie = new QFrame;
                linie->setFrameShape(QFrame::VLine);
                linie->setFrameShadow(QFrame::Sunken);
                zeile->addWidget(linie);
            }
            spalte = new QVBoxLayout;
            spalte->setSpacing(0);
            zeile->addLayout(spalte);
        }
        QAction* a = eintraege_[size_t(i)];
        auto* knopf = new QPushButton(a->text());
        knopf->setObjectName(a->objectName());
        knopf->setFlat(true);
        knopf->setCheckable(true);
        knopf->setChecked(a->isChecked());
        knopf->setFocusPolicy(Qt::StrongFocus);
        connect(knopf, &QPushButton::clicked, this, [this, a] {
            menue_->close();
            a->trigger();
        });
        spalte->addWidget(knopf);
        knoepfe_.push_back(knopf);
        knopf->installEventFilter(this);
    }
    if (spalte) spalte->addStretch(1);
    spalten_ = new QWidgetAction(this);
    spalten_->setObjectName(QStringLiteral("ThemenSpaltenAction"));
    spalten_->setDefaultWidget(widget);
    menue_->addAction(spalten_);
}

void ThemenMenue::kursorSetzen(int position) {
    auto markieren = [this](int p, bool an) {
        const int i = p - spaltenAnfang_;
        if (p < 0 || i < 0 || i >= int(knoepfe_.size())) return;
        QWidget* k = knoepfe_[size_t(i)];
        k->setProperty("kursor", an);
        k->style()->unpolish(k);
        k->style()->polish(k);
    };
    markieren(kursor_, false);
    kursor_ = position;
    markieren(kursor_, true);
}

bool ThemenMenue::spaltenTaste(int taste) {
    if (kursor_ < 0 || knoepfe_.empty()) return false;
    const int ende = spaltenAnfang_ + int(knoepfe_.size());
    const int links = spaltenUmbruch_ - spaltenAnfang_; // entries of the first column
    switch (taste) {
    case Qt::Key_Down:
        if (kursor_ + 1 >= ende) return kursorSetzen(-1), false; // on to the menu's first entry
        kursorSetzen(kursor_ + 1);
        return true;
    case Qt::Key_Up:
        if (kursor_ <= spaltenAnfang_) return kursorSetzen(-1), false;
        kursorSetzen(kursor_ - 1);
        return true;
    case Qt::Key_Right:
        if (kursor_ < spaltenUmbruch_) kursorSetzen(std::min(kursor_ + links, ende - 1));
        return true;
    case Qt::Key_Left:
        if (kursor_ >= spaltenUmbruch_)
            kursorSetzen(std::min(kursor_ - links, spaltenUmbruch_ - 1));
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: {
        QAction* a = eintraege_[size_t(kursor_)];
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
        for (size_t i = 0; i < knoepfe_.size(); ++i)
            if (knoepfe_[i] == objekt) kursorSetzen(spaltenAnfang_ + int(i));
    // The buttons of a two-column page are no menu entries, so their accelerators are
    // answered here.
    if (objekt == menue_ && e->type() == QEvent::KeyPress && spalten_) {
        const auto* taste = static_cast<QKeyEvent*>(e);
        const int pos = taste->key() - Qt::Key_1;
        if ((taste->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && pos >= 0 && pos <= 8 &&
            pos < nav_.anzahl() && nav_.seiten().Sichtbar(pos)) {
            menue_->close();
            eintraege_[size_t(pos)]->trigger();
            return true;
        }
        if (spaltenTaste(taste->key())) return true;
    }
    return QObject::eventFilter(objekt, e);
}

TThemenlisteForm& ThemenMenue::themenlisteForm() {
    if (!listeForm_) listeForm_ = std::make_unique<TThemenlisteForm>(ui_, fenster_);
    return *listeForm_;
}

void ThemenMenue::ThemenlisteDrucken1Click() {
    themenlisteForm().Zeigen(ThemenlisteDrucktext(nav_.liste()));
}

} // namespace kreidolin
