#pragma once

#include "exercise/ui/UebOptDialog.h"

namespace kreidolin {

// The options of cluster exercises: all cards at once or one at a time, and the time limit.
class TUebOptKorbForm : public UebOptDialog {
    Q_OBJECT
public:
    explicit TUebOptKorbForm(QWidget* parent = nullptr);

    UebOptWerte werte() const override;
    void setWerte(const UebOptWerte& werte) override;

    Radiogruppe* abfrageModus() const { return abfrageModus_; }

private:
    Radiogruppe* abfrageModus_;
};

} // namespace kreidolin
