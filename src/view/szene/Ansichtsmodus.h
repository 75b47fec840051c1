#pragma once

#include <QObject>

namespace kreidolin {

struct Szene;

// The one owner of the view mode (`AnsichtModus`: learning view, exercise running, sliding
// puzzle). The run, the puzzle and the main window set it here; whoever follows the view (the
// window's layout, the status panels, the puzzle's tiles) hears of every change. The scene
// keeps the value it draws by.
class Ansichtsmodus : public QObject {
    Q_OBJECT
public:
    explicit Ansichtsmodus(Szene& szene);

    int modus() const;
    bool ist(int modus) const { return this->modus() == modus; }
    // Announces only a real change.
    void setzen(int modus);

    Szene& szene() { return szene_; }
    const Szene& szene() const { return szene_; }

signals:
    void gewechselt(int vorher, int jetzt);

private:
    Szene& szene_;
};

} // namespace kreidolin
