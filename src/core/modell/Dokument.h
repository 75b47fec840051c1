#pragma once

#include <QImage>
#include <QString>
#include <array>
#include <vector>

#include "core/modell/HeaderDataTyp.h"
#include "core/modell/ObjDataTyp.h"

namespace kreidolin {

// Page ratio a new document starts with; comes from the settings.
struct SeitenVorgaben {
    int SeitenModus = 1;
    int SeitenBreite = 10;
    int SeitenHoehe = 7;
};

// The one open document: header, object list, base picture and document font, plus the few
// values that a header reset touches although they belong to the view.
struct Dokument {
    HeaderDataTyp Header;
    std::vector<ObjDataTyp> Objekte;
    QImage Basisbild; // empty (0 x 0) = none
    QString Schriftart = QStringLiteral("Arial");

    QString ZuvorGezeigt;    // `Dateiname` before the last header reset
    int Listenposition = -1; // position in the topic list
    int AktFrageNummer = 0;  // question currently shown
    SeitenVorgaben Vorgaben;

    bool offen() const { return !Header.Dateiname.isEmpty(); }
};

// Sets every header field to its default, frees the cell pictures, remembers `Dateiname` as the
// previously shown document. Objects and base picture stay.
void KopfZuruecksetzen(Dokument& dok);

// Appends an object with the given fields and the defaults of a new object; returns its index.
int ObjektHinzufuegen(Dokument& dok, int typ, int ebene, const QString& cap, int frageNummer,
                      double kx, double ky, int kausr, int fsize);

// Frees every object's pictures and empties the list.
void ObjekteLoeschen(Dokument& dok);

// Removes one object keeping the order of the rest; an index outside the list does nothing.
void ObjektEntfernen(Dokument& dok, int index);

// The name the program shows for a document type.
QString DokTypName(int dokTyp, int dokUnterTyp);
inline QString DokTypName(const HeaderDataTyp& kopf) {
    return DokTypName(kopf.DokTyp, kopf.DokUnterTyp);
}

// Switches of the four layers in the learning view.
using EbenenSchalter = std::array<bool, 4>;

// The one place that decides whether an object's layer is shown: always in an exercise,
// otherwise by the switch of its layer.
bool EbeneSichtbar(const ObjDataTyp& obj, int ansichtModus, const EbenenSchalter& schalter);

} // namespace kreidolin
