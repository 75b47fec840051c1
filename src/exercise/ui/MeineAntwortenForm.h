#pragma once

#include <QFont>
#include <QImage>
#include <vector>

#include "core/ui/DialogAussehen.h"
#include "exercise/Antwortbogen.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace kreidolin {

struct Dokument;

// "Meine Antworten": every position of the last run as the pupil left it, marked right or
// wrong, the right answer beside each wrong one. Not modal; it keeps what it shows until the
// pupil closes it or the next run starts.
class MeineAntwortenForm : public KreidolinDialog {
    Q_OBJECT
public:
    explicit MeineAntwortenForm(QWidget* parent = nullptr);

    // Copies the rows and the pictures they name out of the document; a position on the page
    // is shown on a small picture of the page. The window takes the height of its rows as far
    // as the screen allows.
    void zeigen(const Antwortbogen& bogen, const Dokument& dok);

    QLabel* UeberschriftLab = nullptr;
    QTableWidget* AntwortenTab = nullptr;
    QPushButton* SchliessenBtn = nullptr;

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    void spaltenVerteilen(int tabellenBreite);
    void groesseAnpassen();

    QFont zeichenSchrift_;
};

} // namespace kreidolin
