#pragma once

#include <QDialog>
#include <optional>

class QLineEdit;
class QPushButton;

namespace kreidolin {

// "Bitte Passwort eingeben": asks for the password of a protected info text.
class TPasswortForm : public QDialog {
    Q_OBJECT
public:
    explicit TPasswortForm(QWidget* parent = nullptr);

    // Shows the dialog with an empty field; nullopt when cancelled.
    std::optional<QString> abfragen();

    QLineEdit* PasswortEdit = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* AbbrechenBtn = nullptr;
};

} // namespace kreidolin
