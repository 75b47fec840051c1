#pragma once

#include <QString>

namespace kreidolin {

// Paging of the topic menu in pages of 60 documents.
class ThemenSeiten {
public:
    static constexpr int kSeitenGroesse = 60;

    int Seitenanfang() const { return anfang_; }

    // Keeps the start inside 0 … max(0, n − 60).
    void Auffrischen(int anzahl);
    // Moves page by page until position p is on the shown page.
    void SeiteMitPosition(int position, int anzahl);
    void Vorherige(int anzahl);
    void Naechste(int anzahl);
    void Zuruecksetzen() { anfang_ = 0; }

    bool VorherigeMoeglich() const { return anfang_ > 0; }
    bool NaechsteMoeglich(int anzahl) const { return anfang_ + kSeitenGroesse < anzahl; }
    bool Sichtbar(int position) const {
        return position >= anfang_ && position < anfang_ + kSeitenGroesse;
    }
    // The entry before which the menu breaks into a second column; −1 for short lists.
    int SpaltenumbruchVor(int anzahl) const;

    static QString VorherigeText() { return QStringLiteral("Vor&herige 60 Dokumente anzeigen"); }
    static QString NaechsteText(int anzahl) {
        return QStringLiteral("Nächste 60 Do&kumente anzeigen (von %1)").arg(anzahl);
    }

private:
    int anfang_ = 0;
};

} // namespace kreidolin
