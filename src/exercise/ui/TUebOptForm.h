/*
 * Extends the shared options dialog with six radio groups, a check box and a reduced and an
 * expanded view. Option values go in through setWerte and come out through werte. Both are
 * virtual, and the base class calls werte itself when a time field is edited, so the override has
 * to work whenever the dialog accepts input.
 */
#pragma once

#include "exercise/ui/UebOptDialog.h"

class QCheckBox;
class QPushButton;

namespace kreidolin {

// The options of assignment and gap-text exercises. "Erweitert..." / "Reduziert..." shows or
// hides the four groups of right and wrong handling and of the order of cards and positions.
class TUebOptForm : public UebOptDialog {
    Q_OBJECT
public:
    static constexpr int kReduzierteHoehe = 276;
    static constexpr int kVolleHoehe = 514;
    static constexpr int kAbstandUnten = 80;

    explicit TUebOptForm(QWidget* parent = nullptr);

    UebOptWerte werte() const override;
    void setWerte(const UebOptWerte& werte) override;

    bool erweitert() const { return erweitert_; }
    void setErweitert(bool an);

    // These getters hand out the dialog's own widgets, so a change made through them shows up in
    // the dialog.
    Radiogruppe* abfrageModus() const { return abfrageModus_; }
    Radiogruppe* zuordnungRichtig() const { return zuordnungRichtig_; }
    Radiogruppe* zuordnungFalsch() const { return zuordnungFalsch_; }
    Radiogruppe* zuordnungstexte() const { return zuordnungstexte_; }
    Radiogruppe* zuordnungsziele() const { return zuordnungsziele_; }
    Radiogruppe* riFaRueckmeldung() const { return riFaRueckmeldung_; }
    QCheckBox* anzZeichenCheck() const { return anzZeichen_; }
    QWidget* texteingabePanel() const { return abfrageModus3Pan_; }
    QPushButton* erweitertKnopf() const { return erweitertBtn_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void texteingabeSicherstellen();
    void abfrageModusGewaehlt();
    void riFaRueckmeldungGewaehlt(int index);

    // The pointers have no initialisers, so the constructor must set each one before it is read.
    Radiogruppe* abfrageModus_;
    Radiogruppe* zuordnungRichtig_;
    Radiogruppe* zuordnungFalsch_;
    Radiogruppe* zuordnungstexte_;
    Radiogruppe* zuordnungsziele_;
    Radiogruppe* riFaRueckmeldung_;
    QCheckBox* anzZeichen_;
    QWidget* erweitertPan_;
    QWidget* zuordnungPan_;
    QWidget* abfrageModus3Pan_;
    QPushButton* erweitertBtn_;
    bool erweitert_ = false;
};

} // namespace kreidolin
