#pragma once

#include <QImage>
#include <QRect>
#include <vector>

#include "board/Tafeleintrag.h"

namespace kreidolin {

// Everything drawn on the board of the open document, in order, with its undo history: the
// entries before `aktiv()` are on the board, those after it can be redone. Each entry may keep
// the pixels of the scene it covered before it was drawn (its saved window), so that undoing it
// at the same view is one copy; without one the board is drawn again from its entries. The
// history reaches back at most `kTiefe` entries and keeps at most `kFensterBudget` bytes of
// saved windows; older entries drop out of it and stay on the board.
class Tafelanschrieb {
public:
    static constexpr int kTiefe = 64;
    static constexpr qint64 kFensterBudget = 256LL * 1024 * 1024;

    struct Fenster {
        QRect rechteck; // scene pixels
        QImage vorher;
        bool gueltig() const { return !vorher.isNull(); }
    };

    explicit Tafelanschrieb(qint64 fensterBudget = kFensterBudget) : budget_(fensterBudget) {}

    // A new entry at the end of the board; what could be redone is gone.
    void Hinzufuegen(Tafeleintrag e, Fenster vorher);
    // One entry back or forward; the index of that entry, or -1 when there is none.
    int Zurueck();
    int Vor();
    void Leeren();

    bool RueckgaengigMoeglich() const { return aktiv_ > untergrenze_; }
    bool WiederholenMoeglich() const { return aktiv_ < int(eintraege_.size()); }
    int Tiefe() const { return aktiv_ - untergrenze_; }
    int WiederholbarAnzahl() const { return int(eintraege_.size()) - aktiv_; }
    int aktiv() const { return aktiv_; }
    // The first entry that is drawn: the one after the last removal of all drawings.
    int ersterSichtbarer() const;
    // Entries on the board since the last removal of all drawings.
    int sichtbareAnzahl() const { return aktiv_ - ersterSichtbarer(); }
    const std::vector<Tafeleintrag>& eintraege() const { return eintraege_; }

    Fenster& fenster(int index) { return fenster_[size_t(index)]; }
    void FensterSetzen(int index, Fenster f);
    // Saved windows no longer show what lies under their entry.
    void FensterVerwerfen(const QRect& geaendert);
    void AlleFensterVerwerfen();
    qint64 fensterBytes() const { return fensterBytes_; }

private:
    void begrenzen();
    void fensterFreigeben(size_t i);

    std::vector<Tafeleintrag> eintraege_;
    std::vector<Fenster> fenster_;
    int aktiv_ = 0;
    int untergrenze_ = 0;
    qint64 fensterBytes_ = 0;
    qint64 budget_;
    quint64 kennungen_ = 0;
};

} // namespace kreidolin
