#pragma once

#include <vector>

#include "core/ui/DialogAussehen.h"
#include "exercise/Bestenliste.h"

class QLabel;
class QPushButton;
class QTableView;

namespace kreidolin {

class Bestlistenraster;
class Druckplatz;
class UiPort;

// The best list: a grid of the entries best first, with print, text export and clipboard.
class BestListForm : public KreidolinDialog {
    Q_OBJECT
public:
    BestListForm(UiPort& ui, Druckplatz& druckplatz, QWidget* parent = nullptr);

    // Fills the grid with the sorted entries and sets the title of the list's kind.
    void zeigen(const std::vector<BestListDataTyp>& sortiert, bool netz);
    // The grid as text: header and rows, tab-separated, CR LF after each.
    QString text() const;

    // The path the text export's dialog starts with.
    QString speichernVorschlag;

    void DruckBtnClick();
    void SaveBtnClick();
    void InClipBtnClick();

    QTableView* StringGrid1 = nullptr;
    QLabel* HinweisLab = nullptr;
    QPushButton* DruckBtn = nullptr;
    QPushButton* SaveBtn = nullptr;
    QPushButton* InClipBtn = nullptr;
    QPushButton* SchliessenBtn = nullptr;

private:
    UiPort& ui_;
    Druckplatz& druckplatz_;
    Bestlistenraster* raster_ = nullptr;
};

} // namespace kreidolin
