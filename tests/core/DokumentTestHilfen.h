#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>

#include "core/datei/DokumentDatei.h"
#include "core/datei/DokumentDienste.h"
#include "core/modell/DRechteck.h"

namespace kreidolin::test {

// Builds document bytes by hand, for files of older versions and damaged ones.
class Bytes {
public:
    Bytes& i32(qint32 v);
    Bytes& dbl(double v);
    Bytes& rect(const DRechteck& r);
    Bytes& str(const QString& text);     // counted, Windows-1252
    Bytes& roh(const QByteArray& bytes); // counted, as they stand
    Bytes& png(const QImage& bild);
    Bytes& anhaengen(const QByteArray& bytes);
    const QByteArray& daten() const { return d_; }
    qsizetype size() const { return d_.size(); }

private:
    QByteArray d_;
};

// Records the hooks of reading and writing in the order they were called.
class ProtokollUmgebung : public DokumentDienste {
public:
    QStringList aufrufe;
    QString arbeitsblattVorgabe = QStringLiteral("frisch");

    void ZeigerwerkzeugWaehlen() override { aufrufe << "Zeiger"; }
    void ArbeitsblattAnwenden(const QString& e) override { aufrufe << "Arbeitsblatt:" + e; }
    void AufgabeAnwenden(const QString& a) override { aufrufe << "Aufgabe:" + a; }
    void ZoomUndNummernNachLesen() override { aufrufe << "Zoom"; }
    void GenerierteObjekteAnordnen() override { aufrufe << "Anordnen"; }
    void AlsAktuellZeigen() override { aufrufe << "Aktuell"; }
    void ZeigerpositionenLoeschen() override { aufrufe << "Positionen"; }
    void DokumentGeschlossen() override { aufrufe << "Geschlossen"; }
    QString ArbeitsblattEinstellungen(const QString&) override {
        aufrufe << "Einstellungen";
        return arbeitsblattVorgabe;
    }
};

// A font service with a fixed answer for installed fonts and the real height factors.
class TestSchriften : public SchriftDienst {
public:
    std::function<bool(const QString&)> istInstalliert = [](const QString&) { return true; };
    mutable QStringList gefragt; // fonts whose factor was asked for
    bool installiert(const QString& name) const override { return istInstalliert(name); }
    double hoehenFaktor(const QString& name) const override;
};

// A picture that does not compress trivially: smooth gradients plus noise.
QImage fotoBild(int breite, int hoehe, quint32 saat, bool mitAlpha = false);

// Same size and the same non-premultiplied ARGB32 bytes.
bool gleichePixel(const QImage& a, const QImage& b);

bool dateiSchreiben(const QString& pfad, const QByteArray& daten);
QByteArray dateiLesen(const QString& pfad);

} // namespace kreidolin::test
