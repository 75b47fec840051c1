#pragma once

#include <QDialog>
#include <QString>
#include <array>

class QComboBox;
class QFontComboBox;

namespace kreidolin {

struct Einstellungen;

// The stamp dialog: a font and a character for each of the ten stamps.
class TStempelForm : public QDialog {
    Q_OBJECT
public:
    explicit TStempelForm(QWidget* parent = nullptr);

    // Shows the stamps of the settings; after OK they hold the chosen ones. True on OK.
    bool Bearbeiten(Einstellungen& einst);

    std::array<QFontComboBox*, 10> FontBox{};
    std::array<QComboBox*, 10> SymbolBox{};

private:
    void zeichenFuellen(int zeile);
    void kastenschriftSetzen(int zeile);
    void uebernehmen(Einstellungen& einst) const;

    // A font that is not installed keeps its name unless the row's font is changed.
    std::array<QString, 10> schrift_;
    std::array<bool, 10> geaendert_{};
};

} // namespace kreidolin
