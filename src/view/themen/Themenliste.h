#pragma once

#include <QString>
#include <vector>

namespace kreidolin {

class UiPort;

// One document of the topic list.
struct ThemenDataTyp {
    QString Titel;
    QString Pfad;
    QString Sortname; // file name without folder, lower case
};

using Themenliste = std::vector<ThemenDataTyp>;

// Every "*.kdl" document of the folder whose header can be read (other files are left out
// without a message), sorted by lower-case file name. Only the header of each file is read.
// With `ui`, a folder of many documents shows its progress while the headers are read.
Themenliste ThemenlisteLesen(const QString& ordner, UiPort* ui = nullptr);

inline const QString kTextThemenlisteLesen = QStringLiteral("Die Themenliste wird eingelesen ...");

// The title, or the file name when the title is blank.
QString ThemenAnzeigename(const ThemenDataTyp& thema);

// Caption of the menu entry: "&1:  Titel" with an accelerator for the first nine.
QString ThemenMenueText(int position, const ThemenDataTyp& thema);

// Position of the document with this path, −1 when it is not listed.
int ThemenPosition(const Themenliste& liste, const QString& pfad);

// Target of "next" and "previous": −1 for an empty list; both give 0 when no listed document is
// open.
int NaechstesThema(int listenposition, int anzahl);
int VorherigesThema(int listenposition, int anzahl);

// The information after (re-)reading a folder.
QString TextThemenEingelesen(int anzahl);

// The text of the printed topic list, with its "<TIT>" heading line.
QString ThemenlisteDrucktext(const Themenliste& liste);

} // namespace kreidolin
