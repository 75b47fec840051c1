/*
 * Keeps the entries and their saved windows in two lists of equal length, where one index means
 * the same entry. Undo and redo only move `aktiv_` and hand the index to the caller, who does the
 * drawing. Changes to a window go through fensterFreigeben or FensterSetzen, which keep the byte
 * count right.
 */
#include "board/Tafelanschrieb.h"

namespace kreidolin {

void Tafelanschrieb::Hinzufuegen(Tafeleintrag e, Fenster vorher) {
    // Releases the window before removing the entry, so that its bytes leave the sum.
    while (int(eintraege_.size()) > aktiv_) {
        fensterFreigeben(eintraege_.size() - 1);
        eintraege_.pop_back();
        fenster_.pop_back();
    }
    e.kennung = ++kennungen_;
    eintraege_.push_back(std::move(e));
    fenster_.push_back({});
    ++aktiv_;
    FensterSetzen(aktiv_ - 1, std::move(vorher));
    begrenzen();
}

void Tafelanschrieb::FensterSetzen(int index, Fenster f) {
    if (index < 0 || index >= int(fenster_.size())) return;
    // The old window goes first, so replacing one does not count both.
    fensterFreigeben(size_t(index));
    // An entry that can no longer be undone needs no window.
    if (index < untergrenze_) return;
    fensterBytes_ += f.vorher.sizeInBytes();
    fenster_[size_t(index)] = std::move(f);
    begrenzen();
}

void Tafelanschrieb::begrenzen() {
    const auto vorne = [this] {
        fensterFreigeben(size_t(untergrenze_));
        ++untergrenze_;
    };
    while (Tiefe() > kTiefe)
        vorne();
    // The oldest drop out first; the newest keeps its place even when its window alone is too
    // large, and is then undone by drawing the board again.
    while (fensterBytes_ > budget_ && Tiefe() > 1)
        vorne();
    if (fensterBytes_ > budget_ && aktiv_ > 0) fensterFreigeben(size_t(aktiv_ - 1));
}

void Tafelanschrieb::fensterFreigeben(size_t i) {
    if (i >= fenster_.size()) return;
    fensterBytes_ -= fenster_[i].vorher.sizeInBytes();
    fenster_[i] = {};
}

int Tafelanschrieb::Zurueck() {
    if (!RueckgaengigMoeglich()) return -1;
    return --aktiv_;
}

int Tafelanschrieb::Vor() {
    if (!WiederholenMoeglich()) return -1;
    return aktiv_++;
}

// `kennungen_` runs on, so a new entry does not get the number of an earlier one.
void Tafelanschrieb::Leeren() {
    eintraege_.clear();
    fenster_.clear();
    aktiv_ = untergrenze_ = 0;
    fensterBytes_ = 0;
}

int Tafelanschrieb::ersterSichtbarer() const {
    // Searches backwards: stroke, removal, stroke with `aktiv_` 3 gives 2.
    for (int i = aktiv_ - 1; i >= 0; --i)
        if (eintraege_[size_t(i)].art == Tafeleintrag::Art::Loeschen) return i + 1;
    return 0;
}

void Tafelanschrieb::FensterVerwerfen(const QRect& geaendert) {
    for (size_t i = 0; i < fenster_.size(); ++i)
        if (fenster_[i].gueltig() && fenster_[i].rechteck.intersects(geaendert))
            fensterFreigeben(i);
}

void Tafelanschrieb::AlleFensterVerwerfen() {
    for (size_t i = 0; i < fenster_.size(); ++i)
        fensterFreigeben(i);
}

} // namespace kreidolin
