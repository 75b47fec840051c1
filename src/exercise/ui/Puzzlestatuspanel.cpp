#include "exercise/ui/Puzzlestatuspanel.h"

#include <QGridLayout>
#include <QLabel>

namespace kreidolin {

namespace {

QLabel* Wert(const QString& name, QWidget* eltern) {
    auto* l = new QLabel(eltern);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

Puzzlestatuspanel::Puzzlestatuspanel(QWidget* eltern)
    : QFrame(eltern), ges_(Wert(QStringLiteral("SPuzzleGesLab"), this)),
      richtig_(Wert(QStringLiteral("SPuzzleRichtigLab"), this)),
      falsch_(Wert(QStringLiteral("SPuzzleFalschLab"), this)),
      quote_(Wert(QStringLiteral("SPuzzleQuoteLab"), this)),
      zuege_(Wert(QStringLiteral("SPuzzleZuegeLab"), this)),
      zeit_(Wert(QStringLiteral("SPuzzleZeitLab"), this)) {
    setObjectName(QStringLiteral("SPuzzleStatusPan"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    auto* g = new QGridLayout(this);
    g->setContentsMargins(8, 6, 8, 6);
    g->setVerticalSpacing(2);
    auto* titel = new QLabel(QStringLiteral("Schiebepuzzle"), this);
    QFont f = titel->font();
    f.setBold(true);
    titel->setFont(f);
    g->addWidget(titel, 0, 0);
    g->addWidget(ges_, 0, 1);
    const std::pair<const char*, QLabel*> zeilen[] = {{"Richtig:", richtig_},
                                                      {"Falsch:", falsch_},
                                                      {"Züge:", zuege_},
                                                      {"Lösungsquote:", quote_},
                                                      {"Benötigte Zeit:", zeit_}};
    int zeile = 1;
    for (const auto& [text, wert] : zeilen) {
        g->addWidget(new QLabel(QString::fromUtf8(text), this), zeile, 0);
        g->addWidget(wert, zeile, 1);
        ++zeile;
    }
}

void Puzzlestatuspanel::zeigen(const PuzzleStatuswerte& werte) {
    ges_->setText(werte.gesamt);
    richtig_->setText(werte.richtig);
    falsch_->setText(werte.falsch);
    quote_->setText(werte.quote);
    zuege_->setText(werte.zuege);
    if (zeit_->text() != werte.zeit) zeit_->setText(werte.zeit);
}

} // namespace kreidolin
