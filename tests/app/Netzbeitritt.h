#pragma once

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "core/datei/DokumentDienste.h"
#include "core/modell/Dokument.h"
#include "network/Netzleitung.h"
#include "support/FakeUiPort.h"
#include "view/szene/Szene.h"

namespace kreidolin::test {

// A teacher on another PC who offers a document on the channel "MASTER-1" of a folder.
struct Lehrerangebot {
    FakeUiPort ui;
    Dokument dok;
    Szene szene;
    Netzleitung leitung{ui};
    DokumentDienste umgebung;

    Netzleitung::Start anbieten(const Dokument& d, const QString& kom) {
        dok = d;
        return leitung.initiieren(dok, szene, {}, {kom, "MASTER-1", 0, 41583}, umgebung);
    }
};

// Answers the join dialog, once it is up, with the participant's name.
inline void BeitrittsdialogBeantworten(const QString& name) {
    QTimer::singleShot(700, [name] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        d->findChild<QLineEdit*>("TNameEdit")->setText(name);
        d->findChild<QPushButton*>("OKBtn")->click();
    });
}

} // namespace kreidolin::test
