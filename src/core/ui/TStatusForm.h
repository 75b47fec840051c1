#pragma once

#include <QWidget>

class QLabel;

namespace kreidolin {

// The non-modal status window "Information" for notices during long work.
class TStatusForm : public QWidget {
    Q_OBJECT
public:
    explicit TStatusForm(QWidget* parent = nullptr);

    // Shows the text at once, without waiting for the event loop, and lets pending events run.
    void zeigen(const QString& text);
    void verbergen();

    QString text() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QLabel* label_;
};

} // namespace kreidolin
