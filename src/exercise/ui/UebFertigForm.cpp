/*
 * Presents the result of a finished exercise and lets the user pick the way on. The constructor
 * builds the controls once, and werteSetzen fills them from prepared texts and may be called again
 * while the dialog is open. Repeating accepts the dialog and returning to the learning view
 * rejects it, while the other buttons only emit signals and leave it open. After an accept,
 * nurNichtGeloeste tells which kind of repeat was chosen.
 */
#include "exercise/ui/UebFertigForm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "exercise/Skalenbild.h"
#include "exercise/ui/Statuszeilen.h"

namespace kreidolin {

UebFertigForm::UebFertigForm(QWidget* parent) : KreidolinDialog(parent) {
    setObjectName(QStringLiteral("UebFertigForm"));
    setWindowTitle(QStringLiteral("Übung beendet"));
    // Modal over its parent, never over the windows it opens (best list, protocol).
    setModal(true);

    // The labels start without a parent. They get the dialog as parent, and so their owner, when
    // their layouts are attached to it at the end, so a control left out of the layouts would
    // belong to nobody.
    RichtigLab = StatusWert(nullptr, "RichtigLab");
    FalschLab = StatusWert(nullptr, "FalschLab");
    QuoteLab = StatusWert(nullptr, "QuoteLab");
    GesamtleistungLab = StatusWert(nullptr, "GesamtleistungLab");
    ZeitArtLab = new QLabel;
    ZeitArtLab->setObjectName(QStringLiteral("ZeitArtLab"));
    UebZeitLab = StatusWert(nullptr, "UebZeitLab");
    UebNummernOffenLab = StatusWert(nullptr, "UebNummernOffenLab");
    BewertLab = StatusWert(nullptr, "BewertLab");
    SchulnotelLab = new QLabel;
    SchulnotelLab->setObjectName(QStringLiteral("SchulnotelLab"));
    NoteLab = StatusWert(nullptr, "NoteLab");
    // Copied from NoteLab after StatusWert has made it bold, so both labels stay bold and gain six
    // points, for example from 9 to 15.
    QFont gross = NoteLab->font();
    gross.setPointSize(gross.pointSize() + 6);
    NoteLab->setFont(gross);
    BewertLab->setFont(gross);

    auto* zahlen = new QGridLayout;
    zahlen->setHorizontalSpacing(14);
    const auto reihe = [&](int zeile, QLabel* beschriftung, QLabel* feld) {
        zahlen->addWidget(beschriftung, zeile, 0);
        zahlen->addWidget(feld, zeile, 1);
    };
    reihe(0, new QLabel(QStringLiteral("Richtig gelöst:")), RichtigLab);
    reihe(1, new QLabel(QStringLiteral("Fehlversuche:")), FalschLab);
    reihe(2, new QLabel(QStringLiteral("Erfolgsquote:")), QuoteLab);
    reihe(3, new QLabel(QStringLiteral("Offene Positionen:")), UebNummernOffenLab);
    reihe(4, new QLabel(QStringLiteral("Gesamtleistung:")), GesamtleistungLab);
    // This caption is a member, like SchulnotelLab below, because its wording comes from the run's
    // values.
    reihe(5, ZeitArtLab, UebZeitLab);
    // Row 6 holds no controls. Its minimum height is the gap between the figures and the rating,
    // so new figures must not be put there without moving it.
    zahlen->setRowMinimumHeight(6, 12);
    reihe(7, new QLabel(QStringLiteral("Bewertung:")), BewertLab);
    reihe(8, SchulnotelLab, NoteLab);
    // The empty row after the last one takes up spare height, so that the rows stay together
    // beside a taller scale picture.
    zahlen->setRowStretch(9, 1);

    BewertSkalaImg = new QLabel;
    BewertSkalaImg->setObjectName(QStringLiteral("BewertSkalaImg"));
    // Reserves the room for the picture before there is one, so the layout does not jump when
    // werteSetzen supplies it.
    BewertSkalaImg->setFixedSize(kSkalenbildBreite, kSkalenbildHoehe);

    auto* oben = new QHBoxLayout;
    oben->addLayout(zahlen, 1);
    oben->addWidget(BewertSkalaImg);

    WiederholenMode = new QGroupBox;
    WiederholenMode->setObjectName(QStringLiteral("WiederholenMode"));
    WiederholenKomplett = new QRadioButton(QStringLiteral(" Komplett wiederholen "));
    WiederholenFehler = new QRadioButton(
        QStringLiteral(" Nur Abfragen wiederholen, die nicht auf Anhieb korrekt gelöst wurden "));
    WiederholenKomplett->setChecked(true);
    // Adding the radio buttons to this layout makes the group box their common parent, and that is
    // what lets them exclude each other.
    auto* wahl = new QVBoxLayout(WiederholenMode);
    wahl->addWidget(WiederholenKomplett);
    wahl->addWidget(WiederholenFehler);

    BestenlisteLab = new QLabel;
    BestenlisteLab->setObjectName(QStringLiteral("BestenlisteLab"));
    ProtokollBtn =
        DialogKnopf(QStringLiteral("ProtokollBtn"), QStringLiteral("Übungsprotokoll..."));
    BestListBtn = DialogKnopf(QStringLiteral("BestListBtn"), QStringLiteral("Bestenliste..."));
    InBestenlisteBtn =
        DialogKnopf(QStringLiteral("InBestenlisteBtn"), QStringLiteral("In Bestenliste eintragen"));
    WiederholenBtn =
        DialogKnopf(QStringLiteral("WiederholenBtn"), QStringLiteral("Übung wiederholen"));
    LernBtn = DialogKnopf(QStringLiteral("LernBtn"), QStringLiteral("Zur Lernansicht"));
    AntwortenBtn = DialogKnopf(QStringLiteral("AntwortenBtn"), QStringLiteral("Meine Antworten"));
    // The lambdas drop the checked flag that clicked carries, as the form's own signals take no
    // argument.
    connect(AntwortenBtn, &QPushButton::clicked, this, [this] { emit meineAntwortenZeigen(); });
    connect(ProtokollBtn, &QPushButton::clicked, this, [this] { emit protokollZeigen(); });
    connect(BestListBtn, &QPushButton::clicked, this, [this] { emit bestenlisteZeigen(); });
    connect(InBestenlisteBtn, &QPushButton::clicked, this,
            [this] { emit inBestenlisteEintragen(); });
    connect(WiederholenBtn, &QPushButton::clicked, this, &QDialog::accept);
    // Escape rejects the dialog, which is "Zur Lernansicht".
    connect(LernBtn, &QPushButton::clicked, this, &QDialog::reject);

    auto* liste = new QHBoxLayout;
    liste->addWidget(BestenlisteLab, 1);
    liste->addWidget(InBestenlisteBtn);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(ProtokollBtn);
    knoepfe->addWidget(BestListBtn);
    knoepfe->addWidget(AntwortenBtn);
    knoepfe->addStretch(1);
    knoepfe->addWidget(WiederholenBtn);
    knoepfe->addWidget(LernBtn);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->addLayout(oben);
    layout->addWidget(WiederholenMode);
    layout->addLayout(liste);
    layout->addLayout(knoepfe);
}

void UebFertigForm::werteSetzen(const Endfensterwerte& w) {
    RichtigLab->setText(w.richtig);
    FalschLab->setText(w.falsch);
    QuoteLab->setText(w.quote);
    GesamtleistungLab->setText(w.gesamtleistung);
    ZeitArtLab->setText(w.zeitArt);
    UebZeitLab->setText(w.uhr);
    UebNummernOffenLab->setText(w.offen);
    BewertLab->setText(w.bewertung);
    NoteLab->setText(w.note);
    SchulnotelLab->setText(w.notenBezeichnung);
    // The panel colour is read on each call and passed to the picture. A change of scheme
    // therefore reaches the picture only with the next werteSetzen.
    const QColor panel = zuQColor(ProgrammFarbschema().panel);
    BewertSkalaImg->setPixmap(QPixmap::fromImage(Skalenbild(w.leistung, w.skala, panel)));
    WiederholenMode->setEnabled(w.wiederholenWaehlbar);
    // Without this, a choice of the failed questions made after an earlier run would stay checked
    // in the disabled box.
    if (!w.wiederholenWaehlbar) WiederholenKomplett->setChecked(true);
    // The label is emptied rather than hidden, so its stretch keeps the entry button at the right
    // edge of the row.
    BestenlisteLab->setText(
        w.eingetragen ? QStringLiteral("Das Ergebnis wurde in die Bestenliste eingetragen.")
                      : QString());
    InBestenlisteBtn->setVisible(w.eintragenAnbieten);
}

// A disabled box counts as a complete repeat whichever item is checked, so callers need not ask
// separately whether the choice was on offer.
bool UebFertigForm::nurNichtGeloeste() const {
    return WiederholenMode->isEnabled() && WiederholenFehler->isChecked();
}

} // namespace kreidolin
