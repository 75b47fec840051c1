/*
 * Lets the user set up a worksheet, see it, and print, export or copy it. The settings live in
 * sitzung_.einstellungen: controlsLesen takes them from the controls, and controlsZeigen puts them
 * back after the code has changed them, with setzt_ marking that this is not input. Rendern has
 * the session draw the sheet and keeps it as a picture, which vorschauLegen fits into the scroll
 * box. Printing, export and clipboard render again and use the session's drawing. Rendering takes
 * place only between Zeigen and done, which open and close the session.
 */
#include "worksheet/ui/TArbeitsblattForm.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "core/dienste/UiPort.h"
#include "core/modell/Runden.h"
#include "worksheet/Arbeitsblattausgabe.h"
#include "worksheet/ui/TArbblattDruckForm.h"

namespace kreidolin {

namespace {

QCheckBox* schalter(QWidget* eltern, const char* name, const QString& text, bool an) {
    auto* c = new QCheckBox(text, eltern);
    c->setObjectName(QString::fromLatin1(name));
    c->setChecked(an);
    return c;
}

QPushButton* knopf(QWidget* eltern, const char* name, const QString& text) {
    auto* b = new QPushButton(text, eltern);
    b->setObjectName(QString::fromLatin1(name));
    // Without this, a button in a dialog becomes the default when it has the focus, and Enter
    // would press it instead of OKBtn.
    b->setAutoDefault(false);
    return b;
}

QLineEdit* zahlEdit(QWidget* eltern, const char* name) {
    auto* e = new QLineEdit(eltern);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaximumWidth(70);
    return e;
}

} // namespace

TArbeitsblattForm::TArbeitsblattForm(Dokument& dok, const Szene& szene, Szenenaufbau& aufbau,
                                     Druckplatz& druckplatz, UiPort& ui, QWidget* parent,
                                     const QLocale& locale)
    : KreidolinDialog(parent), dok_(dok), szene_(szene), aufbau_(aufbau), druckplatz_(druckplatz),
      ui_(ui), locale_(locale), druckwerte_(ArbeitsblattDruckVorgabe(locale)) {
    setObjectName(QStringLiteral("ArbeitsblattForm"));
    setWindowTitle(QStringLiteral("Arbeitsblatt"));
    auto* haupt = new QHBoxLayout(this);

    auto* spalte = new QScrollArea(this);
    spalte->setObjectName(QStringLiteral("EinstellungenScroll"));
    spalte->setWidgetResizable(true);
    spalte->setMinimumWidth(330);
    // Made without a parent: setWidget hands it to the scroll area, which then owns it along with
    // its children.
    auto* links = new QWidget;
    auto* l = new QVBoxLayout(links);
    spalte->setWidget(links);
    haupt->addWidget(spalte);

    ModeRadio = new QGroupBox(QStringLiteral(" Was soll erstellt werden "), links);
    ModeRadio->setObjectName(QStringLiteral("ModeRadio"));
    ModeGruppe = new QButtonGroup(this);
    auto* ml = new QVBoxLayout(ModeRadio);
    const QString arten[] = {
        QStringLiteral("Arbeitsblatt"), QStringLiteral("Lösungsblatt (komplett)"),
        QStringLiteral("Lösungsblatt (Auflegefolie)"), QStringLiteral("Ausschneideblatt")};
    // The id of each button is the value stored as modus, so the order of the texts must not
    // change without it.
    for (int i = 0; i < 4; ++i) {
        auto* r = new QRadioButton(arten[i], ModeRadio);
        ModeGruppe->addButton(r, i);
        ml->addWidget(r);
    }
    auto* spaltenZeile = new QHBoxLayout;
    spaltenZeile->addWidget(new QLabel(QStringLiteral("Spalten:"), ModeRadio));
    SpaltenComboBox = new QComboBox(ModeRadio);
    SpaltenComboBox->setObjectName(QStringLiteral("SpaltenComboBox"));
    // The entries start at 1, so the index is one less than the number of columns; controlsZeigen
    // and controlsLesen convert between them.
    for (int i = 1; i <= kMaxSpalten; ++i)
        SpaltenComboBox->addItem(QString::number(i));
    spaltenZeile->addWidget(SpaltenComboBox);
    spaltenZeile->addStretch();
    ml->addLayout(spaltenZeile);
    l->addWidget(ModeRadio);

    OrientRadio = new QGroupBox(QStringLiteral(" Orientierung "), links);
    OrientRadio->setObjectName(QStringLiteral("OrientRadio"));
    OrientGruppe = new QButtonGroup(this);
    auto* ol = new QHBoxLayout(OrientRadio);
    for (int i = 0; i < 2; ++i) {
        auto* r = new QRadioButton(i ? QStringLiteral("Querformat") : QStringLiteral("Hochformat"),
                                   OrientRadio);
        // Id 1 stands for landscape; controlsZeigen, controlsLesen and OrientRadioClick rely on
        // it.
        OrientGruppe->addButton(r, i);
        ol->addWidget(r);
    }
    l->addWidget(OrientRadio);

    auto* kopf = new QGroupBox(QStringLiteral(" Kopfzeile "), links);
    auto* kl = new QGridLayout(kopf);
    ABNameBox = schalter(kopf, "ABNameBox", QStringLiteral("Name"), true);
    ABKlasseBox = schalter(kopf, "ABKlasseBox", QStringLiteral("Klasse"), true);
    ABDatumBox = schalter(kopf, "ABDatumBox", QStringLiteral("Datum"), true);
    ABFachBox = schalter(kopf, "ABFachBox", QStringLiteral("Fach"), false);
    ABBlattNrBox = schalter(kopf, "ABBlattNrBox", QStringLiteral("Blatt-Nr."), false);
    kl->addWidget(ABNameBox, 0, 0);
    kl->addWidget(ABKlasseBox, 0, 1);
    kl->addWidget(ABDatumBox, 0, 2);
    kl->addWidget(ABFachBox, 1, 0);
    kl->addWidget(ABBlattNrBox, 1, 1);
    TitelCheck =
        schalter(kopf, "TitelCheck", QStringLiteral("Titel des Dokuments verwenden"), true);
    kl->addWidget(TitelCheck, 2, 0, 1, 3);
    TitelEdit = new QLineEdit(kopf);
    TitelEdit->setObjectName(QStringLiteral("TitelEdit"));
    kl->addWidget(TitelEdit, 3, 0, 1, 3);
    AufgMemo = new QPlainTextEdit(kopf);
    AufgMemo->setObjectName(QStringLiteral("AufgMemo"));
    AufgMemo->setMaximumHeight(60);
    kl->addWidget(AufgMemo, 4, 0, 1, 3);
    l->addWidget(kopf);

    TextvorgabeCheck =
        schalter(links, "TextvorgabeCheck", QStringLiteral("Antworttexte vorgeben"), false);
    l->addWidget(TextvorgabeCheck);

    KaestchengroessePan = new QWidget(links);
    auto* kg = new QHBoxLayout(KaestchengroessePan);
    kg->setContentsMargins(0, 0, 0, 0);
    kg->addWidget(new QLabel(QStringLiteral("Kästchengröße:"), KaestchengroessePan));
    KaestchengroesseCombo = new QComboBox(KaestchengroessePan);
    KaestchengroesseCombo->setObjectName(QStringLiteral("KaestchengroesseCombo"));
    // The index of the entry is itself the stored setting, unlike the columns with their offset of
    // one.
    for (int i = 0; i < kKaestchenStufen; ++i)
        KaestchengroesseCombo->addItem(KaestchenText(i));
    kg->addWidget(KaestchengroesseCombo);
    kg->addStretch();
    l->addWidget(KaestchengroessePan);

    Typ2Pan = new QWidget(links);
    auto* t2 = new QGridLayout(Typ2Pan);
    t2->setContentsMargins(0, 0, 0, 0);
    t2->addWidget(new QLabel(QStringLiteral("Ab Frage Nr.:"), Typ2Pan), 0, 0);
    AbFrageEdit = new QSpinBox(Typ2Pan);
    AbFrageEdit->setObjectName(QStringLiteral("AbFrageEdit"));
    AbFrageEdit->setRange(1, kMaxAbFrage);
    t2->addWidget(AbFrageEdit, 0, 1);
    t2->addWidget(new QLabel(QStringLiteral("(falls nicht alles auf eine Seite passt)"), Typ2Pan),
                  1, 0, 1, 2);
    l->addWidget(Typ2Pan);

    Typ0Pan = new QWidget(links);
    auto* t0 = new QVBoxLayout(Typ0Pan);
    t0->setContentsMargins(0, 0, 0, 0);
    // Twin of BasisbildCheck in the other panel. Both show the one setting basisbild, and
    // verbinden keeps them equal.
    BasisbildCheck0 =
        schalter(Typ0Pan, "BasisbildCheck0", QStringLiteral("Basisbild anzeigen"), true);
    ZeichnungenEinbindenCheck =
        schalter(Typ0Pan, "ZeichnungenEinbindenCheck",
                 QStringLiteral("Zeichnungen einbinden (wie Lernansicht)"), false);
    t0->addWidget(BasisbildCheck0);
    t0->addWidget(ZeichnungenEinbindenCheck);
    l->addWidget(Typ0Pan);

    Typ1Pan = new QWidget(links);
    auto* t1 = new QGridLayout(Typ1Pan);
    t1->setContentsMargins(0, 0, 0, 0);
    RaenderCheck =
        schalter(Typ1Pan, "RaenderCheck", QStringLiteral("Ränder für Lückentext übernehmen"), true);
    t1->addWidget(RaenderCheck, 0, 0, 1, 4);
    t1->addWidget(new QLabel(QStringLiteral("Schriftanpassung:"), Typ1Pan), 1, 0);
    MaxFontSize = new QSpinBox(Typ1Pan);
    MaxFontSize->setObjectName(QStringLiteral("MaxFontSize"));
    MaxFontSize->setRange(-kMaxFontSizeGrenze, kMaxFontSizeGrenze);
    t1->addWidget(MaxFontSize, 1, 1);
    HoverPanel1 = knopf(Typ1Pan, "HoverPanel1", QStringLiteral("größer"));
    HoverPanel2 = knopf(Typ1Pan, "HoverPanel2", QStringLiteral("kleiner"));
    t1->addWidget(HoverPanel1, 1, 2);
    t1->addWidget(HoverPanel2, 1, 3);
    BasisbildCheck =
        schalter(Typ1Pan, "BasisbildCheck", QStringLiteral("Basisbild anzeigen"), true);
    t1->addWidget(BasisbildCheck, 2, 0, 1, 4);
    BasisbildX = zahlEdit(Typ1Pan, "BasisbildX");
    BasisbildY = zahlEdit(Typ1Pan, "BasisbildY");
    BasisbildGroesse = zahlEdit(Typ1Pan, "BasisbildGroesse");
    BasisbildXMinusBtn = knopf(Typ1Pan, "BasisbildXMinusBtn", QStringLiteral("links"));
    BasisbildXPlusBtn = knopf(Typ1Pan, "BasisbildXPlusBtn", QStringLiteral("rechts"));
    BasisbildYMinusBtn = knopf(Typ1Pan, "BasisbildYMinusBtn", QStringLiteral("höher"));
    BasisbildYPlusBtn = knopf(Typ1Pan, "BasisbildYPlusBtn", QStringLiteral("tiefer"));
    BasisbildGroesseMinusBtn =
        knopf(Typ1Pan, "BasisbildGroesseMinusBtn", QStringLiteral("kleiner"));
    BasisbildGroessePlusBtn = knopf(Typ1Pan, "BasisbildGroessePlusBtn", QStringLiteral("größer"));
    const QString namen[] = {QStringLiteral("X-Bildposition:"), QStringLiteral("Y-Bildposition:"),
                             QStringLiteral("Bildgröße (%):")};
    // The three arrays and namen run in step: entry i of each makes up one row, from grid row 3
    // on. A new row needs an entry in all four, and the switch in row 6 has to move down.
    QLineEdit* edits[] = {BasisbildX, BasisbildY, BasisbildGroesse};
    QPushButton* minus[] = {BasisbildXMinusBtn, BasisbildYMinusBtn, BasisbildGroesseMinusBtn};
    QPushButton* plus[] = {BasisbildXPlusBtn, BasisbildYPlusBtn, BasisbildGroessePlusBtn};
    for (int i = 0; i < 3; ++i) {
        t1->addWidget(new QLabel(namen[i], Typ1Pan), 3 + i, 0);
        t1->addWidget(edits[i], 3 + i, 1);
        t1->addWidget(minus[i], 3 + i, 2);
        t1->addWidget(plus[i], 3 + i, 3);
    }
    VollbreiteCheck = schalter(Typ1Pan, "VollbreiteCheck",
                               QStringLiteral("Basisbild auf volle Seitenbreite fixieren"), false);
    t1->addWidget(VollbreiteCheck, 6, 0, 1, 4);
    l->addWidget(Typ1Pan);

    Typ4Pan = new QWidget(links);
    auto* t4 = new QVBoxLayout(Typ4Pan);
    t4->setContentsMargins(0, 0, 0, 0);
    ObjekteCheck =
        schalter(Typ4Pan, "ObjekteCheck", QStringLiteral("Weitere Objekte zeigen"), true);
    t4->addWidget(ObjekteCheck);
    l->addWidget(Typ4Pan);
    l->addStretch();

    auto* knoepfe = new QGridLayout;
    AktBtn = knopf(links, "AktBtn", QStringLiteral("Vorschau aktualisieren"));
    ResetBtn = knopf(links, "ResetBtn", QStringLiteral("Zurücksetzen"));
    DruckBtn = knopf(links, "DruckBtn", QStringLiteral("Drucken..."));
    SaveBtn = knopf(links, "SaveBtn", QStringLiteral("Exportieren..."));
    InClipBtn = knopf(links, "InClipBtn", QStringLiteral("In Zwischenablage kopieren"));
    OKBtn = knopf(links, "OKBtn", QStringLiteral("Schließen"));
    OKBtn->setDefault(true);
    knoepfe->addWidget(AktBtn, 0, 0);
    knoepfe->addWidget(ResetBtn, 0, 1);
    knoepfe->addWidget(DruckBtn, 1, 0);
    knoepfe->addWidget(SaveBtn, 1, 1);
    knoepfe->addWidget(InClipBtn, 2, 0, 1, 2);
    knoepfe->addWidget(OKBtn, 3, 0, 1, 2);
    l->addLayout(knoepfe);

    ABScrollBox = new QScrollArea(this);
    ABScrollBox->setObjectName(QStringLiteral("ABScrollBox"));
    // The panel keeps the size vorschauLegen gives it; a resizable widget would be stretched to
    // the viewport and lose the proportions of the sheet.
    ABScrollBox->setWidgetResizable(false);
    ABScrollBox->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ABPan = new QWidget;
    ABPan->setObjectName(QStringLiteral("ABPan"));
    ABPan->setAutoFillBackground(true);
    QPalette weiss = ABPan->palette();
    weiss.setColor(QPalette::Window, Qt::white);
    ABPan->setPalette(weiss);
    ABImg = new QLabel(ABPan);
    ABImg->setObjectName(QStringLiteral("ABImg"));
    ABImg->setAlignment(Qt::AlignCenter);
    ABScrollBox->setWidget(ABPan);
    // Panel, picture and viewport send their events through eventFilter, which reads ABScrollBox,
    // so the filters go in only after the box exists.
    ABPan->installEventFilter(this);
    ABScrollBox->viewport()->installEventFilter(this);
    ABImg->installEventFilter(this);
    haupt->addWidget(ABScrollBox, 1);

    KaestchengroesseCombo->setCurrentIndex(kKaestchenVorgabe);
    SpaltenComboBox->setCurrentIndex(0);
    resize(1100, 760);
    // Small screens: the window fits into the screen height less 50.
    if (const QScreen* s = screen()) {
        const int hoch = s->availableGeometry().height();
        // On a screen with 700 usable lines the window shrinks from 760 to 650; from 720 lines on
        // it keeps its height.
        if (hoch < 720 && height() > hoch - 50) {
            resize(width(), hoch - 50);
            spalte->horizontalScrollBar()->setValue(10);
        }
    }
    // Filled before the signals are connected, so setting the start values triggers no handler.
    controlsZeigen();
    verbinden();
}

TArbeitsblattForm::~TArbeitsblattForm() = default;

void TArbeitsblattForm::verbinden() {
    // The common reaction to a change: take over all controls, then draw. While controlsZeigen is
    // at work it does nothing; otherwise the first control set would have the others read back
    // with their old values, overwriting settings not yet shown.
    auto neu = [this] {
        if (setzt_) return;
        controlsLesen();
        Rendern();
    };
    for (QCheckBox* c :
         {ABNameBox, ABKlasseBox, ABDatumBox, ABFachBox, ABBlattNrBox, TextvorgabeCheck,
          RaenderCheck, ObjekteCheck, VollbreiteCheck, ZeichnungenEinbindenCheck})
        connect(c, &QCheckBox::toggled, this, neu);
    // The two base picture switches are one setting.
    connect(BasisbildCheck, &QCheckBox::toggled, this, [this, neu](bool an) {
        // The comparison ends the mutual calls. A click on either switch sets the other, but only
        // this handler calls neu, so the sheet is drawn once and not twice.
        if (BasisbildCheck0->isChecked() != an) BasisbildCheck0->setChecked(an);
        neu();
    });
    connect(BasisbildCheck0, &QCheckBox::toggled, this, [this](bool an) {
        if (BasisbildCheck->isChecked() != an) BasisbildCheck->setChecked(an);
    });
    // clicked comes only from the user, not from setChecked, so the question in TitelCheckClick
    // does not appear when controlsZeigen sets the box.
    connect(TitelCheck, &QCheckBox::clicked, this, &TArbeitsblattForm::TitelCheckClick);
    connect(TitelEdit, &QLineEdit::textChanged, this, neu);
    connect(AufgMemo, &QPlainTextEdit::textChanged, this, neu);
    connect(KaestchengroesseCombo, &QComboBox::currentIndexChanged, this, neu);
    connect(SpaltenComboBox, &QComboBox::currentIndexChanged, this, neu);
    connect(AbFrageEdit, &QSpinBox::valueChanged, this, neu);
    connect(MaxFontSize, &QSpinBox::valueChanged, this, neu);
    // idClicked likewise stays silent when a button is checked from code.
    connect(ModeGruppe, &QButtonGroup::idClicked, this, neu);
    connect(OrientGruppe, &QButtonGroup::idClicked, this, &TArbeitsblattForm::OrientRadioClick);
    connect(HoverPanel1, &QPushButton::clicked, this,
            [this] { MaxFontSize->setValue(std::min(MaxFontSize->value() + 1, 10)); });
    connect(HoverPanel2, &QPushButton::clicked, this,
            [this] { MaxFontSize->setValue(std::max(MaxFontSize->value() - 1, -10)); });
    for (QLineEdit* e : {BasisbildX, BasisbildY, BasisbildGroesse})
        connect(e, &QLineEdit::editingFinished, this, &TArbeitsblattForm::editVerlassen);
    connect(BasisbildXMinusBtn, &QPushButton::clicked, this, [this] { schritt(BasisbildX, -0.1); });
    connect(BasisbildXPlusBtn, &QPushButton::clicked, this, [this] { schritt(BasisbildX, 0.1); });
    connect(BasisbildYMinusBtn, &QPushButton::clicked, this, [this] { schritt(BasisbildY, -0.1); });
    connect(BasisbildYPlusBtn, &QPushButton::clicked, this, [this] { schritt(BasisbildY, 0.1); });
    connect(BasisbildGroesseMinusBtn, &QPushButton::clicked, this,
            [this] { schritt(BasisbildGroesse, -1.0); });
    connect(BasisbildGroessePlusBtn, &QPushButton::clicked, this,
            [this] { schritt(BasisbildGroesse, 1.0); });
    // Goes straight to Rendern without reading the controls, as neu and editVerlassen have already
    // brought the settings up to date.
    connect(AktBtn, &QPushButton::clicked, this, &TArbeitsblattForm::Rendern);
    connect(ResetBtn, &QPushButton::clicked, this, &TArbeitsblattForm::ResetBtnClick);
    connect(DruckBtn, &QPushButton::clicked, this, &TArbeitsblattForm::DruckBtnClick);
    connect(SaveBtn, &QPushButton::clicked, this, &TArbeitsblattForm::SaveBtnClick);
    connect(InClipBtn, &QPushButton::clicked, this, &TArbeitsblattForm::InClipBtnClick);
    // accept ends in done, where the session is closed; Escape and the window's close button lead
    // there as well.
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
}

void TArbeitsblattForm::controlsZeigen() {
    const Arbeitsblatteinstellungen& e = sitzung_.einstellungen;
    // Holds back neu until all controls are set. The flag must be cleared again on every way out,
    // or the form would ignore later input, so an early return added below would have to clear it
    // too.
    setzt_ = true;
    ABNameBox->setChecked(e.name);
    ABKlasseBox->setChecked(e.klasse);
    ABDatumBox->setChecked(e.datum);
    ABFachBox->setChecked(e.fach);
    ABBlattNrBox->setChecked(e.blattNr);
    TitelCheck->setChecked(e.titelCheck);
    // Setting a text again would move the cursor, so a field that already shows the right text is
    // left alone, also while the user types in it.
    if (TitelEdit->text() != e.titel) TitelEdit->setText(e.titel);
    if (AufgMemo->toPlainText() != e.aufgabe) AufgMemo->setPlainText(e.aufgabe);
    TextvorgabeCheck->setChecked(e.textvorgabe);
    KaestchengroesseCombo->setCurrentIndex(e.kaestchen);
    AbFrageEdit->setValue(e.abFrage);
    RaenderCheck->setChecked(e.raender);
    MaxFontSize->setValue(e.maxFontSize);
    BasisbildCheck->setChecked(e.basisbild);
    BasisbildCheck0->setChecked(e.basisbild);
    ObjekteCheck->setChecked(e.objekte);
    BasisbildX->setText(EinstellungszahlText(e.basisbildX, locale_));
    BasisbildY->setText(EinstellungszahlText(e.basisbildY, locale_));
    BasisbildGroesse->setText(EinstellungszahlText(e.basisbildGroesse, locale_));
    VollbreiteCheck->setChecked(e.vollbreite);
    ZeichnungenEinbindenCheck->setChecked(e.zeichnungenEinbinden);
    SpaltenComboBox->setCurrentIndex(e.spalten - 1);
    // button() gives null for an id without a button; an unknown modus then leaves the choice as
    // it was.
    if (auto* b = ModeGruppe->button(e.modus)) b->setChecked(true);
    if (auto* b = OrientGruppe->button(e.querformat ? 1 : 0)) b->setChecked(true);
    setzt_ = false;
}

void TArbeitsblattForm::controlsLesen() {
    Arbeitsblatteinstellungen& e = sitzung_.einstellungen;
    e.name = ABNameBox->isChecked();
    e.klasse = ABKlasseBox->isChecked();
    e.datum = ABDatumBox->isChecked();
    e.fach = ABFachBox->isChecked();
    e.blattNr = ABBlattNrBox->isChecked();
    e.titelCheck = TitelCheck->isChecked();
    e.titel = TitelEdit->text();
    e.aufgabe = AufgMemo->toPlainText();
    e.textvorgabe = TextvorgabeCheck->isChecked();
    e.kaestchen = KaestchengroesseCombo->currentIndex();
    e.abFrage = AbFrageEdit->value();
    e.raender = RaenderCheck->isChecked();
    e.maxFontSize = MaxFontSize->value();
    e.basisbild = BasisbildCheck->isChecked();
    e.objekte = ObjekteCheck->isChecked();
    double d = 0;
    // Text that cannot be read as a number leaves the old setting in place; controlsZeigen later
    // writes that value back into the field.
    if (EinstellungszahlLesen(BasisbildX->text(), d)) e.basisbildX = d;
    if (EinstellungszahlLesen(BasisbildY->text(), d)) e.basisbildY = d;
    if (EinstellungszahlLesen(BasisbildGroesse->text(), d)) e.basisbildGroesse = d;
    e.vollbreite = VollbreiteCheck->isChecked();
    e.zeichnungenEinbinden = ZeichnungenEinbindenCheck->isChecked();
    e.spalten = SpaltenComboBox->currentIndex() + 1;
    // checkedId() is -1 when no button is chosen, which counts as mode 0 here.
    e.modus = std::max(0, ModeGruppe->checkedId());
    e.querformat = OrientGruppe->checkedId() == 1;
}

// The order matters: the typed numbers are read, limited, and shown again in their limited form
// before the sheet is drawn with them.
void TArbeitsblattForm::editVerlassen() {
    controlsLesen();
    BasisbildBegrenzen(sitzung_.einstellungen);
    controlsZeigen();
    Rendern();
}

// Starts from the text in the field and not from the stored setting, so a number typed but not yet
// taken over counts too. 12.3 and a step of -0.1 give 12.2, which editVerlassen then limits and
// draws.
void TArbeitsblattForm::schritt(QLineEdit* edit, double d) {
    double wert = 0;
    EinstellungszahlLesen(edit->text(), wert);
    edit->setText(EinstellungszahlText(wert + d, locale_));
    editVerlassen();
}

void TArbeitsblattForm::ArbeitsblattAnwenden(const QString& text) {
    if (text.isEmpty()) return;
    // The namespace is needed: the method's own name hides the free function with the same name.
    kreidolin::ArbeitsblattAnwenden(sitzung_.einstellungen, text);
    // Zeigen begins by reading the controls, so the new settings must already stand in them, or
    // the old contents would overwrite them. AufgabeAnwenden shows its text for the same reason.
    controlsZeigen();
}

void TArbeitsblattForm::AufgabeAnwenden(const QString& aufgabe) {
    sitzung_.einstellungen.aufgabe = aufgabe;
    controlsZeigen();
}

// Shows the controls that fit the document type. Type 0, for instance, gets Typ0Pan, the given
// answer texts and the box size, while type 5 gets Typ0Pan without the switch for the drawings.
// Hidden controls keep their values, and controlsLesen goes on reading them.
void TArbeitsblattForm::panelsNachTyp() {
    const int t = dok_.Header.DokTyp;
    Typ0Pan->setVisible(t == 0 || t == 5);
    ZeichnungenEinbindenCheck->setVisible(t != 5);
    Typ1Pan->setVisible(t == 1 || t == 4);
    Typ2Pan->setVisible(t == 2 || t == 3);
    Typ4Pan->setVisible(t == 4);
    ObjekteCheck->setVisible(t != 4);
    TextvorgabeCheck->setVisible(t != 3 && t != 5);
    KaestchengroessePan->setVisible(t == 0 || t == 1 || t == 4);
}

// Reads the controls first, so that entries from the last time go into the session, then lets the
// session take up the document and shows what it has made of the settings. exec returns only when
// the dialog is closed.
void TArbeitsblattForm::Zeigen() {
    controlsLesen();
    sitzung_.aktivieren(dok_, zufall_);
    controlsZeigen();
    panelsNachTyp();
    // Must be set before the call of Rendern, which returns at once while it is false.
    zeigt_ = true;
    Rendern();
    OKBtn->setFocus();
    exec();
}

// Reached on each way of closing the dialog. The last entries are read before the session closes
// on the document. With zeigt_ cleared, a later change of a control draws nothing, and the
// preview's memory is given back while the form itself can be shown again.
void TArbeitsblattForm::done(int ergebnis) {
    controlsLesen();
    sitzung_.schliessen(dok_);
    zeigt_ = false;
    vorschau_ = QImage();
    ABImg->clear();
    KreidolinDialog::done(ergebnis);
}

void TArbeitsblattForm::Rendern() {
    if (!zeigt_) return;
    WarteCursor sanduhr(ui_);
    // Noted before the session draws, so the test below goes by the state before that call,
    // whatever the call does to the flag.
    const bool orientierung = sitzung_.orientierungGeaendert;
    const Zeichnungsaufnahme& z =
        sitzung_.rendern(dok_, szene_, zufall_, SeiteOhneLayouts(aufbau_, szene_));
    // Fitting the picture to a new orientation wrote size and y.
    if (orientierung) controlsZeigen();
    vorschau_ = ZeichnungAlsBild(z);
    vorschauLegen();
}

// Works from the kept picture without drawing the sheet anew, so it is cheap enough for each
// resize.
void TArbeitsblattForm::vorschauLegen() {
    // The page panel in the sheet's proportions, as large as the scroll box allows.
    const bool quer = sitzung_.einstellungen.querformat;
    const double hoch = quer ? 1600.0 : 2600.0, breit = quer ? 2600.0 : 1600.0;
    // The 16 units left free let the panel fit into the viewport without scroll bars, unless the
    // box is tiny.
    const QSize raum = ABScrollBox->viewport()->size() - QSize(16, 16);
    int w = std::max(60, raum.width());
    // The sheet has a rim of 20 on each side, so only the inner size follows the proportions. In
    // portrait, 700 by 760 of room first gives a height of 1113, which is too much; the height
    // becomes 760 and the width 720 * 1600 / 2600 + 40 = 483.
    int h = runden((w - 40) * hoch / breit + 40);
    if (h > raum.height()) {
        // At least 60, so that 20 are left for the picture inside the rim.
        h = std::max(60, raum.height());
        w = runden((h - 40) * breit / hoch + 40);
    }
    ABPan->resize(w, h);
    ABImg->setGeometry(20, 20, w - 40, h - 40);
    if (!vorschau_.isNull())
        ABImg->setPixmap(QPixmap::fromImage(
            vorschau_.scaled(ABImg->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    ABScrollBox->verticalScrollBar()->setValue(0);
}

void TArbeitsblattForm::resizeEvent(QResizeEvent* e) {
    KreidolinDialog::resizeEvent(e);
    // The constructor resizes the window too; before Zeigen there is no preview to lay out.
    if (zeigt_) vorschauLegen();
}

bool TArbeitsblattForm::eventFilter(QObject* objekt, QEvent* e) {
    QScrollBar* bar = ABScrollBox->verticalScrollBar();
    // The viewport is only watched: its size can change without that of the window. The event goes
    // on to the base class, so the scroll area still handles it, including its own wheel
    // scrolling.
    if (objekt == ABScrollBox->viewport()) {
        if (e->type() == QEvent::Resize && zeigt_) vorschauLegen();
        return KreidolinDialog::eventFilter(objekt, e);
    }
    switch (e->type()) {
    case QEvent::MouseButtonPress:
        if (objekt == ABImg && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            // ziehY_ holds the last height of the pointer during a drag and goes back to -1 at the
            // release. The position is global because the picture moves along under the pointer,
            // which would falsify a position relative to it.
            ziehY_ = static_cast<QMouseEvent*>(e)->globalPosition().toPoint().y();
            ABImg->setCursor(handZeiger);
            return true;
        }
        break;
    case QEvent::MouseMove:
        if (objekt == ABImg && ziehY_ >= 0) {
            const int y = static_cast<QMouseEvent*>(e)->globalPosition().toPoint().y();
            // The sheet follows the hand: moving the pointer down by 15 lowers the scroll value by
            // 15. The bar itself stops at its ends.
            bar->setValue(bar->value() - (y - ziehY_));
            ziehY_ = y;
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (objekt == ABImg && ziehY_ >= 0) {
            ziehY_ = -1;
            ABImg->unsetCursor();
            return true;
        }
        break;
    case QEvent::Wheel: {
        const int delta = static_cast<QWheelEvent*>(e)->angleDelta().y();
        const int zeilen = std::max(1, QApplication::wheelScrollLines());
        // Each wheel event moves by the system's number of lines, however large its delta: 3 lines
        // and a single step of 20 make 60. Returning true keeps the scroll area from scrolling a
        // second time.
        bar->setValue(bar->value() + (delta <= 0 ? 1 : -1) * zeilen * bar->singleStep());
        return true;
    }
    default:
        break;
    }
    return KreidolinDialog::eventFilter(objekt, e);
}

void TArbeitsblattForm::TitelCheckClick() {
    const bool an = TitelCheck->isChecked();
    // The user is asked only when the box is switched off; switching it on needs no answer.
    const bool entfernen = !an && ui_.bestaetigung(kTitelEntfernenFrage);
    controlsLesen();
    // The controls are read before this call and shown after it, so a title the session changes is
    // neither overwritten by the old text nor missing from the field.
    sitzung_.titelCheckSetzen(an, dok_, entfernen);
    controlsZeigen();
    Rendern();
}

void TArbeitsblattForm::OrientRadioClick(int id) {
    controlsLesen();
    sitzung_.orientierungWaehlen(id == 1);
    // No controlsZeigen is needed here: Rendern calls it when the session has marked the
    // orientation as changed.
    Rendern();
}

void TArbeitsblattForm::ResetBtnClick() {
    // The controls are not read first, as their contents are to be replaced anyway; controlsZeigen
    // then brings them in line with the reset settings.
    sitzung_.zuruecksetzen(dok_);
    controlsZeigen();
    Rendern();
}

// Made at the first print and then kept. The form holds a reference to druckwerte_, so print
// values changed in it are still there the next time. Although this window is its parent, the
// smart pointer deletes it first, which also takes it off the parent's list of children.
TArbblattDruckForm& TArbeitsblattForm::druckForm() {
    if (!druckForm_)
        druckForm_ =
            std::make_unique<TArbblattDruckForm>(druckwerte_, druckplatz_, ui_, this, locale_);
    return *druckForm_;
}

void TArbeitsblattForm::DruckBtnClick() {
    // Drawn anew so that the paper shows the present settings; without a drawing the dialog does
    // not open. The print form only borrows the drawing, which stays with the session.
    Rendern();
    if (const Zeichnungsaufnahme* z = sitzung_.zeichnung())
        druckForm().ArbeitsblattZeigen(*z, sitzung_.verhaeltnis(),
                                       sitzung_.einstellungen.querformat);
}

void TArbeitsblattForm::SaveBtnClick() {
    Rendern();
    const auto pfad = ui_.dateiSpeichernWaehlen(
        QStringLiteral("Arbeitsblatt exportieren"),
        QStringLiteral(
            "Enhanced Metafile (*.emf)|*.emf|Metafile (*.wmf)|*.wmf|Alle Dateien (*.*)|*.*"),
        QStringLiteral("emf"), QString());
    // An empty result means the user cancelled, which ends the export without a message.
    if (!pfad || !sitzung_.zeichnung()) return;
    // The ending of the chosen name decides the format, not the filter picked in the dialog. Under
    // "all files" a name may have another ending, and one that is neither EMF nor WMF is refused
    // before anything is written.
    const auto format = BlattformatAusEndung(*pfad);
    if (!format || (*format != Blattformat::Emf && *format != Blattformat::Wmf)) {
        ui_.fehler(kEndungFalsch);
        return;
    }
    // Begins only after the dialog and the message, so the wait cursor does not cover them.
    WarteCursor sanduhr(ui_);
    if (const auto fehler = ZeichnungSpeichern(*sitzung_.zeichnung(), *pfad, *format))
        ui_.fehler(*fehler);
}

void TArbeitsblattForm::InClipBtnClick() {
    Rendern();
    if (const Zeichnungsaufnahme* z = sitzung_.zeichnung())
        QApplication::clipboard()->setMimeData(ZeichnungAlsZwischenablage(*z));
}

} // namespace kreidolin
