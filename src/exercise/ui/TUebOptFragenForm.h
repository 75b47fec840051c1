#pragma once

#include "exercise/ui/UebOptDialog.h"

namespace kreidolin {

// The options of single-question and multiple-choice exercises.
class TUebOptFragenForm : public UebOptDialog {
    Q_OBJECT
public:
    explicit TUebOptFragenForm(QWidget* parent = nullptr);

    UebOptWerte werte() const override;
    void setWerte(const UebOptWerte& werte) override;

    // Single questions order their answers alphabetically, multiple choice keeps the author's
    // order: the first item of the answer order names what the document type does.
    void setDokTyp(int dokTyp);

    Radiogruppe* zuordnungFalsch() const { return zuordnungFalsch_; }
    Radiogruppe* zuordnungstexte() const { return zuordnungstexte_; }
    Radiogruppe* zuordnungsziele() const { return zuordnungsziele_; }

private:
    Radiogruppe* zuordnungFalsch_;
    Radiogruppe* zuordnungstexte_;
    Radiogruppe* zuordnungsziele_;
};

} // namespace kreidolin
