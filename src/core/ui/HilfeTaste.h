#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace kreidolin {

class UiPort;

// F1 in any window of the program opens that window's help page with the system: the page of
// its class or of the nearest class it derives from, else the page of the window it belongs to,
// else the index. Installed once on the application, so that windows need nothing of their own.
class HilfeTaste : public QObject {
    Q_OBJECT
public:
    HilfeTaste(QString hilfeordner, UiPort& ui, QObject* parent = nullptr);

    // The address F1 opens in the given window.
    QString zielFuer(const QWidget* fenster) const;

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    QString hilfeordner_;
    UiPort& ui_;
};

} // namespace kreidolin
