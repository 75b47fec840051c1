#pragma once

#include <QStringList>
#include <functional>
#include <vector>

#include "core/ui/DialogAussehen.h"
#include "exercise/Uebungsserie.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace kreidolin {

class Radiogruppe;
class UiPort;

// What the dialog hands over when a series starts.
struct SerienAuswahl {
    std::vector<UebungsserieDokTyp> dokumente; // the active entries, in order
    QString titel;
    QString info;
    int modus = 0;
};

// "Übungs-Serie erstellen": the documents of a folder with their weight, time and whether they
// take part, the series mode, title and information; starts the series or packs it.
class UebungsserieForm : public KreidolinDialog {
    Q_OBJECT
public:
    UebungsserieForm(UiPort& ui, QWidget* parent = nullptr);

    // The current documents folder, taken when the folder edit names none.
    std::function<QString()> dokumentenOrdner;

    const std::vector<UebungsserieDokTyp>& eintraege() const { return eintraege_; }

signals:
    // "Übungs-Serie direkt starten", after the dialog closed.
    void serieStarten(const SerienAuswahl& auswahl);

public:
    void EinlesenBtnClick();
    void DurchsuchenBtnClick();
    void StartBtnClick();
    void UebSerieSpeichernBtnClick();

    QLineEdit* OrdnerEdit1 = nullptr;
    QSpinBox* StdGewichtungEdit = nullptr;
    QSpinBox* StdtZeitEdit = nullptr;
    QTableWidget* Grid1 = nullptr;
    Radiogruppe* ZuordnungFalschRadio = nullptr;
    QLineEdit* ProtokollTitelEdit = nullptr;
    QPlainTextEdit* InfoMemo = nullptr;
    QPushButton* EinlesenBtn = nullptr;
    QPushButton* StartBtn = nullptr;
    QPushButton* UebSerieSpeichernBtn = nullptr;

    // Grid columns.
    enum Spalte { Pos, Aktiv, Titel, Dateiname, Gewichtung, Zeit, Spalten };

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    void gitterFuellen();
    void zelleGeaendert(int zeile, int spalte);
    void zeilenLesen();
    bool pruefen();
    QString infoText() const;

    UiPort& ui_;
    std::vector<UebungsserieDokTyp> eintraege_;
    bool fuellt_ = false;
    int ziehZeile_ = -1;
};

} // namespace kreidolin
