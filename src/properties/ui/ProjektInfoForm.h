#pragma once

#include "core/ui/DialogAussehen.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace kreidolin {

struct Dokument;

// "Dokumenteigenschaften": the file data, the header fields and the worksheet settings of the
// open document, read-only.
class ProjektInfoForm : public KreidolinDialog {
    Q_OBJECT
public:
    explicit ProjektInfoForm(QWidget* parent = nullptr);

    // Fills the window from the document and shows it modally; true on "OK".
    bool zeigen(const Dokument& dok);
    void fuellen(const Dokument& dok);

    QTabWidget* Seiten = nullptr;
    QLabel* DateiLabel = nullptr;
    QLabel* OrdnerLabel = nullptr;
    QLabel* GroesseLabel = nullptr;
    QLabel* DatumLabel = nullptr;
    QLabel* DokTypLab = nullptr;
    QLineEdit* TitelEdit = nullptr;
    QLineEdit* AutorEdit = nullptr;
    QPlainTextEdit* BemerkungMemo = nullptr;
    QComboBox* NumArtBox = nullptr;
    QComboBox* GeordnetArtBox = nullptr;
    QLabel* pwbildlab = nullptr;
    QLabel* LogoBild = nullptr;
    QLineEdit* LogoGroesseEdit = nullptr;
    QComboBox* LogoAusrichtBox = nullptr;
    QComboBox* FusszeileAusrichtBox = nullptr;
    QLineEdit* FusszeileEdit = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* AbbrBtn = nullptr;

    static QSize LogoBox() { return {240, 120}; }

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override;
};

} // namespace kreidolin
