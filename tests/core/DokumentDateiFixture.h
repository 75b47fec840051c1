#pragma once

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DokumentTestHilfen.h"
#include "core/datei/DokumentDatei.h"
#include "core/modell/Dokument.h"
#include "support/FakeUiPort.h"

namespace kreidolin::test {

// A folder, a scripted UI, a recording environment and a font service for each test.
class DokumentDateiTest : public ::testing::Test {
protected:
    QTemporaryDir ordner;
    FakeUiPort ui;
    ProtokollUmgebung umgebung;
    TestSchriften schriften;

    QString pfad(const QString& name) const { return QDir(ordner.path()).filePath(name); }

    bool lesen(Dokument& dok, const QString& datei, qint64 offset = 0, bool alsAktuell = true) {
        return DokumentLesen(dok, datei, alsAktuell, offset, ui, umgebung, schriften);
    }
    bool schreiben(Dokument& dok, const QString& datei, bool alsAktuell = true) {
        return DokumentSchreiben(dok, datei, alsAktuell, ui, umgebung);
    }
    // Writes bytes into a file of the folder and reads them as a document.
    bool bytesLesen(Dokument& dok, const QByteArray& daten, const QString& name = "d.kdl") {
        EXPECT_TRUE(dateiSchreiben(pfad(name), daten));
        return lesen(dok, pfad(name));
    }
};

// A document with every stored field away from its default: objects of the stored kinds with
// pictures and answer pictures, a table of the given type, a logo, a password.
Dokument vollesDokument(int dokTyp, int dokUnterTyp);

// Every stored field of header, table, objects and base picture compared.
void erwarteGleicheDokumente(const Dokument& a, const Dokument& b);

// The bytes of a file in the layout of version 1.01 with an empty key list.
Bytes alterAnfang(const QByteArray& magic, const QByteArray& schluessel);

} // namespace kreidolin::test
