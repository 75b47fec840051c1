/*
 * Builds the menu of sheet kinds and turns each choice into a Blattwunsch. Fixed entries carry
 * their values in the handler, while the free ones ask a dialog first. Both ways end in
 * BlattMachen, which passes the wish with the document, the pointer control and the services to
 * NeuesBlatt. The menu is built once in the constructor, before the button is connected to it.
 */
#include "board/ui/Blattmenue.h"

#include <QColorDialog>
#include <QMenu>
#include <QToolButton>

#include "board/ui/TBlattAnzahlForm.h"
#include "board/ui/TBlattTabelleForm.h"

namespace kreidolin {

Blattmenue::Blattmenue(QToolButton* knopf, QWidget* hauptfenster, Dokument& dok,
                       Zeigersteuerung& steuerung, BlattDienste dienste)
    : QObject(hauptfenster), BlattBtn(knopf), hauptfenster_(hauptfenster), dok_(dok),
      steuerung_(steuerung), dienste_(std::move(dienste)) {
    menueErzeugen();
    connect(BlattBtn, &QToolButton::pressed, this, [this] {
        BlattMenu->popup(BlattBtn->mapToGlobal(QPoint(0, BlattBtn->height())));
        // popup returns at once and the open menu takes the mouse, so the button might miss its
        // release and stay pressed without this line.
        BlattBtn->setDown(false);
    });
}

// Defined here and not in the header, because the unique_ptr members need the complete form types
// to delete them.
Blattmenue::~Blattmenue() = default;

void Blattmenue::menueErzeugen() {
    BlattMenu = new QMenu(hauptfenster_);
    BlattMenu->setObjectName(QStringLiteral("BlattMenu"));
    // Adds an entry with an object name and a handler. With this object as the context, Qt drops
    // the connection when the object is destroyed.
    auto eintrag = [this](QMenu* m, const char* name, const QString& text, auto handler) {
        QAction* a = m->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    // Returns a handler for a fixed sheet. It holds copies of the values, because it runs long
    // after menueErzeugen has ended.
    auto fest = [this](Blattart art, int anzahl, int spalten = 1) {
        return [this, art, anzahl, spalten] {
            Blattwunsch w;
            w.art = art;
            w.anzahl = anzahl;
            w.spalten = spalten;
            BlattMachen(w);
        };
    };

    // Held in the menu's first place but never shown.
    QAction* aktuell = BlattMenu->addAction(QStringLiteral("Aktueller Bildschirm"));
    aktuell->setObjectName(QStringLiteral("AktuellerBildschirm1"));
    aktuell->setVisible(false);
    // The separator is hidden as well, otherwise it would be left without an entry above it.
    BlattMenu->addSeparator()->setVisible(false);

    QMenu* leer = BlattMenu->addMenu(QStringLiteral("Leeres Blatt"));
    eintrag(leer, "LeeresBlattWeiss1", QStringLiteral("Leeres Blatt - weiß"),
            [this] { WeissesBlatt(); });
    eintrag(leer, "LeeresBlattTafelgruen1", QStringLiteral("Leeres Blatt - tafelgrün"), [this] {
        // Only the background is set; the other fields keep the defaults that also make up the
        // white sheet.
        Blattwunsch w;
        w.hintergrund = 0x004000;
        BlattMachen(w);
    });
    eintrag(leer, "LeeresBlattFrei1", QStringLiteral("Leeres Blatt - frei..."),
            [this] { FreieFarbe(); });

    struct Stufe {
        const char* name;
        const char* text;
        int anzahl;
    };
    // Makes one submenu of fixed steps and a free entry at its end. A step's number serves both
    // the label and the sheet: "Linien weit" with 10 reads "Linien weit (10)" and asks for a count
    // of 10, so the two cannot drift apart.
    auto gruppe = [&](const QString& titel, Blattart art, std::initializer_list<Stufe> stufen,
                      const char* freiName, const QString& freiText) {
        QMenu* m = BlattMenu->addMenu(titel);
        for (const Stufe& s : stufen)
            eintrag(m, s.name,
                    QStringLiteral("%1 (%2)").arg(QString::fromUtf8(s.text)).arg(s.anzahl),
                    fest(art, s.anzahl));
        // art is copied into the handler, since gruppe's parameters are gone by the time of the
        // click.
        eintrag(m, freiName, freiText, [this, art] { FreiesBlatt(art); });
    };
    gruppe(QStringLiteral("Linien"), Blattart::Linien,
           {{"Linienweit1", "Linien weit", 10},
            {"Linienmittel151", "Linien mittel", 15},
            {"Linieneng201", "Linien eng", 20}},
           "Linienfrei1", QStringLiteral("Linien frei..."));
    gruppe(QStringLiteral("Kariert"), Blattart::Kariert,
           {{"Kariertgro1", "Kariert groß", 20},
            {"Kariertmittel301", "Kariert mittel", 30},
            {"Kariertklein401", "Kariert klein", 40}},
           "Kariertfrei1", QStringLiteral("Kariert frei..."));
    gruppe(QStringLiteral("Notenlinien"), Blattart::Noten,
           {{"Notenliniengro31", "Notenlinien groß", 3},
            {"Notenlinienmittel51", "Notenlinien mittel", 5},
            {"Notenlinieneng71", "Notenlinien eng", 7}},
           "Notenlinienfrei1", QStringLiteral("Notenlinien frei..."));

    QMenu* tabelle = BlattMenu->addMenu(QStringLiteral("Tabelle"));
    for (int zeilen : {6, 12})
        for (int spalten : {2, 3, 4}) {
            // The name ends in an extra 1 after the column count: 6 rows and 2 columns give
            // "Tabelle6x21", while the text reads "Tabelle 6x2".
            const QByteArray name =
                "Tabelle" + QByteArray::number(zeilen) + 'x' + QByteArray::number(spalten) + '1';
            QAction* a =
                tabelle->addAction(QStringLiteral("Tabelle %1x%2").arg(zeilen).arg(spalten));
            a->setObjectName(QString::fromLatin1(name));
            // For a table, the count is the number of rows, and the columns replace the default of
            // 1.
            connect(a, &QAction::triggered, this, fest(Blattart::Tabelle, zeilen, spalten));
        }
    eintrag(tabelle, "Tabelle1", QStringLiteral("Tabelle frei..."), [this] { FreieTabelle(); });

    gruppe(QStringLiteral("Lineatur 1. Klasse"), Blattart::Lineatur1,
           {{"Lineatur1Klasse1", "Lineatur 1. Klasse weit", 3},
            {"Lineatur1Klassemittel51", "Lineatur 1. Klasse mittel", 5},
            {"Lineatur1Klasseeng71", "Lineatur 1. Klasse eng", 7}},
           "Lineatur1Klassefrei1", QStringLiteral("Lineatur 1. Klasse frei..."));
    gruppe(QStringLiteral("Lineatur 2. Klasse"), Blattart::Lineatur2,
           {{"Lineatur2Klasseweit31", "Lineatur 2. Klasse weit", 4},
            {"Lineatur2Klassemittel51", "Lineatur 2. Klasse mittel", 6},
            {"Lineatur2Klasseeng71", "Lineatur 2. Klasse eng", 8}},
           "Lineatur2Klassefrei1", QStringLiteral("Lineatur 2. Klasse frei..."));
    gruppe(QStringLiteral("Lineatur 3. Klasse"), Blattart::Lineatur3,
           {{"Lineatur3Klasseweit31", "Lineatur 3. Klasse weit", 6},
            {"Lineatur2Klassemittel52", "Lineatur 3. Klasse mittel", 9},
            {"Lineatur3Klasseeng71", "Lineatur 3. Klasse eng", 12}},
           "Lineatur3Klassefrei1", QStringLiteral("Lineatur 3. Klasse frei..."));
    gruppe(QStringLiteral("Lineatur 4. Klasse"), Blattart::Lineatur4,
           {{"Lineatur4Klasseweit31", "Lineatur 4. Klasse weit", 8},
            {"Lineatur4Klassemittel51", "Lineatur 4. Klasse mittel", 12},
            {"Lineatur4Klasseeng71", "Lineatur 4. Klasse eng", 16}},
           "Lineatur4Klassefrei1", QStringLiteral("Lineatur 4. Klasse frei..."));
}

bool Blattmenue::BlattMachen(const Blattwunsch& wunsch) {
    // The result reaches direct callers of BlattMachen and WeissesBlatt; the menu handlers ignore
    // it.
    return NeuesBlatt(dok_, steuerung_, wunsch, dienste_);
}

bool Blattmenue::WeissesBlatt() {
    return BlattMachen({});
}

void Blattmenue::FreieFarbe() {
    const QColor c = QColorDialog::getColor(Qt::white, hauptfenster_);
    // A cancelled dialog returns an invalid colour, and the board stays as it is.
    if (!c.isValid()) return;
    Blattwunsch w;
    w.hintergrund = vonQColor(c);
    BlattMachen(w);
}

void Blattmenue::FreiesBlatt(Blattart art) {
    // The dialog is created at its first use and then kept for later calls.
    if (!anzahlForm_) anzahlForm_ = std::make_unique<TBlattAnzahlForm>(hauptfenster_);
    const std::optional<Blattwunsch> w = anzahlForm_->Fragen(art, anzahlen_.fuer(art));
    if (!w) return;
    // Stored only after a confirmed answer, so cancelling keeps the earlier count. A 12 confirmed
    // for Linien is what Fragen gets for Linien next time.
    anzahlen_.fuer(art) = w->anzahl;
    BlattMachen(*w);
}

void Blattmenue::FreieTabelle() {
    if (!tabelleForm_) tabelleForm_ = std::make_unique<TBlattTabelleForm>(hauptfenster_);
    // An empty answer makes no sheet. Unlike FreiesBlatt, nothing is noted here for the next call.
    if (const std::optional<Blattwunsch> w = tabelleForm_->Fragen()) BlattMachen(*w);
}

} // namespace kreidolin
