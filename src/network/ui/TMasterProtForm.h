#pragma once

#include <QWidget>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QTextEdit;

namespace kreidolin {

class Druckplatz;
class Netzleitung;
class UiPort;

// "Netzwerk-Übung - Kontrollanzeige": every pupil of the network exercise with status, times
// and counts, each answered task marked; the exercise information; joining allowed or not.
class TMasterProtForm : public QWidget {
    Q_OBJECT
public:
    TMasterProtForm(Netzleitung& leitung, UiPort& ui, Druckplatz& druckplatz,
                    std::function<void()> bestenlisteZeigen, QWidget* parent = nullptr);

    // Shows the window with the grid view selected and focused; the caption follows the state.
    void zeigen();
    void beschriftungSetzen();

    void TeilnehmerBtnClick();
    void UebDokuBtnClick();
    void TeilnahmeErlaubtClick();
    void NetzUebBeendenBtnClick();
    void DruckBtnClick();
    void SaveBtnClick();
    void InClipBtnClick();
    void KommBtnClick();

    QPushButton* TeilnehmerBtn = nullptr;
    QPushButton* UebDokuBtn = nullptr;
    QCheckBox* TeilnahmeErlaubt = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* NetzUebBeendenBtn = nullptr;
    QPushButton* DruckBtn = nullptr;
    QPushButton* SaveBtn = nullptr;
    QPushButton* InClipBtn = nullptr;
    QPushButton* KommBtn = nullptr;
    QPushButton* BestenlisteBtn = nullptr;
    QTableWidget* TabGrid = nullptr;
    QTextEdit* RichEdit1 = nullptr;

private:
    void gitterFuellen();
    void informationFuellen();
    bool rasterSichtbar() const;

    Netzleitung& leitung_;
    UiPort& ui_;
    Druckplatz& druckplatz_;
    std::function<void()> bestenlisteZeigen_;
    QStackedWidget* ansicht_ = nullptr;
};

} // namespace kreidolin
