#pragma once

#include <QPointF>
#include <QWidget>
#include <functional>
#include <map>

#include "exercise/Tastenfuehrung.h"
#include "exercise/Uebungspanel.h"

class QFrame;
class QLabel;
class QLineEdit;

namespace kreidolin {

struct Dokument;
struct Szene;
class Haekchenbilanzpanel;
class Kartenpanel;
class Uebungslauf;

// The exercise panel `UebungPan` over the canvas during a run: the picture on the left, the
// instruction, the feedback and the cards on the right, text fields over the gaps, and the
// frame `UebMoveAnker` around the target under a dragged card.
class Uebungsflaechenpanel : public QWidget, public Uebungspanel {
    Q_OBJECT
public:
    Uebungsflaechenpanel(Uebungslauf& lauf, const Dokument& dok, const Szene& szene,
                         QWidget* parent);

    // Whether an info point or link lies under the pointer (page fractions): the hand shows
    // over it, and a left press activates it.
    std::function<bool(QPointF punkt)> istAktiverPunkt;
signals:
    void punktAktivieren(QPointF punkt);

public:
    // The scene's displayed bitmap changed, all of it or where one object lies.
    void bildAktualisiert();
    void bildAktualisiert(const DRechteck& umriss);

    QSize groesse() const override { return size(); }
    QRect bildLage() const override;
    void leeren() override;
    void anweisungZeigen(const QString& text) override;
    void rueckmeldungZeigen(const QString& text, Farbe farbe) override;
    int karteMindestbreite(int objekt) const override;
    void karteAnlegen(int objekt, const QRect& lage) override;
    void karteEntfernen(int objekt) override;
    void karteZeigen(int objekt, bool sichtbar) override;
    bool karteSichtbar(int objekt) const override;
    void karteBewegen(int objekt, QPoint linksOben) override;
    QRect karteLage(int objekt) const override;
    void karteFaerben(int objekt, std::optional<Farbe> farbe) override;
    void karteNachVorn(int objekt) override;
    void karteFokussieren(int objekt) override;
    QPoint griffpunkt(int objekt) const override;
    void karteSofortZeichnen(int objekt) override;
    void weiterKarteAnlegen(int objekt, int hoehe) override;
    void textfeldAnlegen(int listenIndex, const Textfeldvorgabe& vorgabe) override;
    void textfeldVersetzen(int listenIndex, const Textfeldvorgabe& vorgabe) override;
    QString textfeldText(int listenIndex) const override;
    bool textfeldSichtbar(int listenIndex) const override;
    void textfeldFaerben(int listenIndex, Farbe hintergrund) override;
    void zielMarkieren(std::optional<DRechteck> umriss) override;
    void karteGestalten(int objekt, const Kartenbild& bild) override;
    void karteAnklickbar(int objekt) override;
    void haekchenbilanzZeigen(std::optional<Haekchenbilanz> bilanz) override;
    void korbMarkieren(std::optional<QRect> rahmen) override;

    Kartenpanel* karte(int objekt) const;
    QLineEdit* textfeld(int listenIndex) const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool event(QEvent* e) override;

private:
    Kartenpanel* neueKarte(int objekt, const QString& text, const QImage& bild);
    std::optional<QPointF> imDokument(QPoint p) const;
    void spalteAnordnen();
    static void feldEinpassen(QLineEdit* feld, const Textfeldvorgabe& vorgabe);

    Uebungslauf& lauf_;
    Tastenfuehrung tasten_{lauf_};
    int gedruecktAnStelle_ = -1; // the card a press on the page stands for
    const Dokument& dok_;
    const Szene& szene_;
    QLabel* AnweisungLab = nullptr;
    QFrame* RiFaPan = nullptr;
    QLabel* RiFaLab = nullptr;
    QFrame* UebMoveAnker = nullptr;
    Haekchenbilanzpanel* RiFaPan3 = nullptr;
    std::optional<DRechteck> markiert_;
    std::map<int, Kartenpanel*> karten_;
    std::map<int, QLineEdit*> felder_;
    void tabfolgeSetzen();
};

} // namespace kreidolin
