/*
 * Edits the lower percent bounds of grades and points and the choice of the scale they serve.
 * bearbeiten loads the settings into the edits and runs the dialog while ziel_ points at the
 * target; OK goes through uebernehmen, which checks the input before it writes and leaves the
 * dialog open on an error. The settings hold fractions and the edits percent, so values are
 * multiplied by 100 on loading and divided by 100 on saving. skalaGewaehlt fits labels, the fifth
 * grade bound and the visible point rows to the scale, after loading as well as on a click.
 */
#include "exercise/ui/NotenskalaForm.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

#include "core/dienste/UiPort.h"
#include "core/einstellungen/Einstellungen.h"
#include "exercise/Notenskala.h"

namespace kreidolin {

namespace {

// Indexed by row from the best grade down, not by grade number, because one scale counts from 5
// down to 1.
const char* const kNotenworte[] = {"sehr gut",    "gut",        "befriedigend",
                                   "ausreichend", "mangelhaft", "ungenügend"};

// Percent with one decimal and a decimal comma.
QString prozentText(double prozent) {
    // QString::number writes a decimal point whatever the locale, so 87.5 becomes "87,5" only
    // through the replacement. A stored 0.3333 shows as "33,3" and is read back as 33.3.
    return QString::number(prozent, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Takes a comma or a point and an optional percent sign: "87,5 %" turns into "87.5 %", loses the
// sign and the space before it and gives 87.5. Text that is no number, an empty edit included,
// gives NaN, so it stays distinct from a real 0.
double prozentWert(const QLineEdit* edit) {
    QString t = edit->text().trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.endsWith(QLatin1Char('%'))) t = t.chopped(1).trimmed();
    bool ok = false;
    const double w = t.toDouble(&ok);
    return ok ? w : std::nan("");
}

QLabel* empfohlen(double bruch) {
    return new QLabel(QStringLiteral("(empfohlen: %1 %)").arg(prozentText(bruch * 100.0)));
}

} // namespace

NotenskalaForm::NotenskalaForm(UiPort& ui, QWidget* parent) : KreidolinDialog(parent), ui_(ui) {
    setObjectName(QStringLiteral("NotenskalaForm"));
    setWindowTitle(QStringLiteral("Noten-/Punkteskala zur Bewertung der Übungsergebnisse"));
    // A default-constructed scale supplies the recommended values shown beside the edits.
    const Notenskala vorgabe;

    auto* noten = new QGroupBox(QStringLiteral(" Notengrenzen (Gesamtleistung mindestens) "));
    auto* notenGitter = new QGridLayout(noten);
    for (int i = 0; i < 6; ++i) {
        NotenLab[size_t(i)] = new QLabel;
        QuoteEdit[size_t(i)] = new QLineEdit;
        QuoteEdit[size_t(i)]->setObjectName(QStringLiteral("QuoteEdit%1").arg(i + 1));
        QuoteEdit[size_t(i)]->setFixedWidth(60);
        notenGitter->addWidget(NotenLab[size_t(i)], i, 0);
        notenGitter->addWidget(QuoteEdit[size_t(i)], i, 1);
        notenGitter->addWidget(new QLabel(QStringLiteral("%")), i, 2);
        // NoteMinQuote is addressed one higher than the row: row 0, the best grade, reads element
        // 1. The last row has no recommendation because its bound is fixed at 0.
        if (i < 5) notenGitter->addWidget(empfohlen(vorgabe.NoteMinQuote[size_t(i + 1)]), i, 3);
    }
    QuoteEdit[5]->setText(QStringLiteral("0,0"));
    QuoteEdit[5]->setEnabled(false);
    notenGitter->setRowStretch(6, 1);

    auto* punkte = new QGroupBox(QStringLiteral(" Punktegrenzen (Gesamtleistung mindestens) "));
    auto* punkteSpalte = new QVBoxLayout(punkte);
    punkteSpalte->setSpacing(2);
    for (int p = 15; p >= 0; --p) {
        // Each point row is a widget of its own, so that skalaGewaehlt can hide label, edit and
        // percent sign together.
        auto* reihe = new QWidget;
        auto* zeile = new QHBoxLayout(reihe);
        zeile->setContentsMargins(0, 0, 0, 0);
        PunkteLab[size_t(p)] = new QLabel(QStringLiteral("%1 Punkte").arg(p));
        PunkteLab[size_t(p)]->setFixedWidth(70);
        QuoteEditP[size_t(p)] = new QLineEdit;
        QuoteEditP[size_t(p)]->setObjectName(QStringLiteral("QuoteEditP%1").arg(p));
        QuoteEditP[size_t(p)]->setFixedWidth(60);
        zeile->addWidget(PunkteLab[size_t(p)]);
        zeile->addWidget(QuoteEditP[size_t(p)]);
        zeile->addWidget(new QLabel(QStringLiteral("%")));
        if (p > 0) zeile->addWidget(empfohlen(vorgabe.PunkteMinQuote[size_t(p)]));
        zeile->addStretch(1);
        punkteReihe_[size_t(p)] = reihe;
        punkteSpalte->addWidget(reihe);
    }
    QuoteEditP[0]->setText(QStringLiteral("0,0"));
    QuoteEditP[0]->setEnabled(false);
    punkteSpalte->addStretch(1);

    BewertSkalaGroup = new QGroupBox(QStringLiteral(" Bewertungsskala "));
    BewertSkalaGroup->setObjectName(QStringLiteral("BewertSkalaGroup"));
    skalen = new QButtonGroup(this);
    auto* skalenSpalte = new QVBoxLayout(BewertSkalaGroup);
    for (int s = 0; s < BewertSkalen::Anzahl; ++s) {
        auto* knopf = new QRadioButton(BewertSkalaTexte()[size_t(s)]);
        // The button id is the scale number itself, which lets skala() return checkedId() without
        // a mapping.
        skalen->addButton(knopf, s);
        skalenSpalte->addWidget(knopf);
    }
    connect(skalen, &QButtonGroup::idClicked, this, &NotenskalaForm::skalaGewaehlt);

    HinweisLab = new QLabel(
        QStringLiteral("Die Noten-/Punkteskala kann während einer Übung nicht geändert werden."));
    HinweisLab->setObjectName(QStringLiteral("HinweisLab"));
    HinweisLab->setWordWrap(true);
    OKBtn = DialogKnopf(QStringLiteral("OKBtn"), QStringLiteral("OK"));
    AbbrechenBtn = DialogKnopf(QStringLiteral("AbbrechenBtn"), QStringLiteral("Abbrechen"));
    connect(OKBtn, &QPushButton::clicked, this, &NotenskalaForm::okClick);
    connect(AbbrechenBtn, &QPushButton::clicked, this, &QDialog::reject);

    auto* links = new QVBoxLayout;
    links->addWidget(BewertSkalaGroup);
    links->addWidget(noten);
    links->addWidget(HinweisLab);
    links->addStretch(1);
    auto* oben = new QHBoxLayout;
    oben->addLayout(links);
    oben->addWidget(punkte);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(OKBtn);
    knoepfe->addWidget(AbbrechenBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(oben);
    layout->addLayout(knoepfe);
}

int NotenskalaForm::skala() const {
    // checkedId() is -1 while no button is checked; that case counts as scale 0.
    return std::max(0, skalen->checkedId());
}

void NotenskalaForm::laden(const Einstellungen& einst) {
    const Notenskala s = NotenskalaAusEinstellungen(einst);
    for (int i = 0; i < 5; ++i)
        QuoteEdit[size_t(i)]->setText(prozentText(s.NoteMinQuote[size_t(i + 1)] * 100.0));
    for (int p = 1; p <= 15; ++p)
        QuoteEditP[size_t(p)]->setText(prozentText(s.PunkteMinQuote[size_t(p)] * 100.0));
    // Checking a button in code does not emit idClicked, so skalaGewaehlt is called by hand. It
    // must follow the filling of the edits, since it may replace the bound just loaded for the
    // fifth row.
    skalen->button(s.BewertSkala)->setChecked(true);
    skalaGewaehlt(s.BewertSkala);
}

void NotenskalaForm::skalaGewaehlt(int s) {
    // On this scale the fifth grade is the lowest, so its bound drops to 0. Going back to six
    // grades turns that 0 into 25 again, while another number or unreadable text (NaN never equals
    // 0) stays as typed.
    if (s == BewertSkalen::Noten1bis5) QuoteEdit[4]->setText(prozentText(0.0));
    if (s == BewertSkalen::Noten1bis6 && prozentWert(QuoteEdit[4]) == 0.0)
        QuoteEdit[4]->setText(prozentText(25.0));
    for (int i = 0; i < 6; ++i) {
        QString text;
        // The number runs against the row here: row 0 is "Note 5 - sehr gut" and row 4 is "Note 1
        // - mangelhaft". With five grades in either direction the sixth label stays empty.
        if (s == BewertSkalen::Noten5bis1) {
            if (i < 5)
                text = QStringLiteral("Note %1 - %2")
                           .arg(5 - i)
                           .arg(QString::fromUtf8(kNotenworte[i]));
        } else if (!(s == BewertSkalen::Noten1bis5 && i == 5)) {
            text = QStringLiteral("Note %1 - %2").arg(i + 1).arg(QString::fromUtf8(kNotenworte[i]));
        }
        NotenLab[size_t(i)]->setText(text);
    }
    for (int p = 13; p <= 15; ++p)
        punkteReihe_[size_t(p)]->setVisible(s != BewertSkalen::Punkte0bis12);
}

bool NotenskalaForm::uebernehmen(Einstellungen& einst) {
    // Both arrays start at zero, and the loops leave noten[5] and punkte[0] alone, which matches
    // the two disabled edits that show 0,0.
    std::array<double, 6> noten{};
    std::array<double, 16> punkte{};
    for (int i = 0; i < 5; ++i)
        noten[size_t(i)] = prozentWert(QuoteEdit[size_t(i)]);
    for (int p = 1; p <= 15; ++p)
        punkte[size_t(p)] = prozentWert(QuoteEditP[size_t(p)]);
    // The check comes before the first write, so a rejected input leaves the settings untouched.
    const QString fehler = NotengrenzenFehler(noten, punkte, skala());
    if (!fehler.isEmpty()) {
        ui_.fehler(fehler);
        return false;
    }
    const Notenskala bisher = NotenskalaAusEinstellungen(einst);
    // Points that passed the check without being a finite number fall back to the stored bound. It
    // is scaled to percent here because the division by 100 below applies to the whole array.
    for (int p = 1; p <= 15; ++p)
        if (!std::isfinite(punkte[size_t(p)]))
            punkte[size_t(p)] = bisher.PunkteMinQuote[size_t(p)] * 100.0;
    Notenskala s;
    s.BewertSkala = skala();
    for (int i = 0; i < 5; ++i)
        s.NoteMinQuote[size_t(i + 1)] = noten[size_t(i)] / 100.0;
    // On the 12-point scale the hidden rows keep the values they showed.
    for (int p = 1; p <= 15; ++p)
        s.PunkteMinQuote[size_t(p)] = punkte[size_t(p)] / 100.0;
    NotenskalaInEinstellungen(s, einst);
    return true;
}

void NotenskalaForm::okClick() {
    // Without a target, when the dialog was not opened through bearbeiten, OK closes it and stores
    // nothing.
    if (ziel_ && !uebernehmen(*ziel_)) return;
    accept();
}

bool NotenskalaForm::bearbeiten(Einstellungen& einst) {
    laden(einst);
    // The pointer is valid only during exec(); it is cleared afterwards so that it cannot outlive
    // the caller's settings.
    ziel_ = &einst;
    const bool ok = exec() == QDialog::Accepted;
    ziel_ = nullptr;
    return ok;
}

} // namespace kreidolin
