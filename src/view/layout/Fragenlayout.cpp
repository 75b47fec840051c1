#include "view/layout/Fragenlayout.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "core/modell/DeckStatus.h"
#include "core/modell/ObjektTypen.h"
#include "core/modell/Resampling.h"
#include "core/modell/Runden.h"
#include "view/layout/GenerierteObjekte.h"

namespace kreidolin {

// Each non-blank line is one question, split at the first "//" only: "a // b // c" gives the
// question "a" and the answer "b // c". A line without the separator gets "---" as its answer.
std::vector<Einzelfrage> EinzelfragenLesen(const QString& fragentext) {
    std::vector<Einzelfrage> fragen;
    for (const QString& zeile : TextZeilen(fragentext)) {
        const QString z = zeile.trimmed();
        if (z.isEmpty()) continue;
        const qsizetype trenner = z.indexOf(QStringLiteral("//"));
        if (trenner < 0)
            fragen.push_back({z, QStringLiteral("---")});
        else
            fragen.push_back({z.left(trenner).trimmed(), z.mid(trenner + 2).trimmed()});
    }
    return fragen;
}

// Items are separated by a comma or by blanks, and quotes protect both: `a,"b, c" d` gives a, then
// b, c as one item, then d. Two commas in a row produce an empty item. An unclosed quote runs to
// the end of the text.
QStringList KommatextLesen(const QString& text) {
    QStringList items;
    const qsizetype n = text.size();
    qsizetype i = 0;
    auto leerzeichen = [&](qsizetype k) { return text.at(k).unicode() <= 32; };
    auto ueberspringen = [&] {
        while (i < n && leerzeichen(i))
            ++i;
    };
    ueberspringen();
    while (i < n) {
        QString item;
        if (text.at(i) == u'"') {
            ++i;
            while (i < n) {
                if (text.at(i) == u'"') {
                    // A doubled quote inside a quoted item stands for one quote character; a
                    // single one ends the item.
                    if (i + 1 < n && text.at(i + 1) == u'"') {
                        item += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += text.at(i++);
            }
        } else {
            const qsizetype start = i;
            while (i < n && text.at(i) != u',' && !leerzeichen(i))
                ++i;
            item = text.mid(start, i - start);
        }
        items << item;
        ueberspringen();
        if (i < n && text.at(i) == u',') {
            ++i;
            ueberspringen();
            if (i >= n) items << QString(); // a trailing comma ends with an empty item
        }
    }
    return items;
}

// Relies on `AnzFrageNummern` being current, so the generators set it first. With no questions the
// current number becomes -1, otherwise it lies in 1 to n.
void AktFrageNummerBegrenzen(Dokument& dok) {
    const int n = dok.Header.AnzFrageNummern;
    if (n <= 0)
        dok.AktFrageNummer = -1;
    else
        dok.AktFrageNummer = std::clamp(dok.AktFrageNummer, 1, n);
}

namespace {

// The five question buttons in a row along the bottom of the page, first question first.
void NaviKnoepfeErzeugen(Dokument& dok) {
    const DRechteck& rand = dok.Header.EinrueckRand;
    // The row sits 0.03 above the lower margin, and the buttons follow each other at 0.06: without
    // margins they start at 0, 0.06, 0.12, 0.18 and 0.24.
    const double y = 1.0 - rand.unten - 0.03;
    const int typen[] = {typ::NaviErste, typ::NaviZurueck, typ::NaviVor, typ::NaviLetzte,
                         typ::NaviZufall};
    for (int k = 0; k < 5; ++k)
        GeneriertesObjekt(dok, typen[k], ebene::Infopunkte, QString(), -1, rand.links + 0.06 * k, y,
                          kausr::Rechts, 0);
}

// Trims the end alone, so leading blanks of a question text survive, which `trimmed` would remove.
QString rechtsGetrimmt(const QString& s) {
    qsizetype ende = s.size();
    while (ende > 0 && s.at(ende - 1).unicode() <= 32)
        --ende;
    return s.left(ende);
}

} // namespace

void ErzeugeEinzelfragen(Dokument& dok, bool neuErzeugen, bool uebungLaeuft) {
    if (neuErzeugen) {
        ObjekteDerTypenEntfernen(dok, typ::EinzelAntwort, typ::FrageBeschriftung);
        const DRechteck& rand = dok.Header.EinrueckRand;
        const double L = rand.links, T = rand.oben;
        const double l = (1.0 - T - rand.unten) / 0.64;
        NaviKnoepfeErzeugen(dok);
        const std::vector<Einzelfrage> fragen = EinzelfragenLesen(dok.Header.fragentext);
        const int n = int(fragen.size());
        for (int i = 1; i <= n; ++i) {
            const Einzelfrage& f = fragen[std::size_t(i - 1)];
            const int e = ebene::TexteBilder, k = kausr::Rechts;
            GeneriertesObjekt(dok, typ::FrageBeschriftung, e,
                              QStringLiteral("Frage Nr. %1 von %2").arg(i).arg(n), i, L, T + 0.01,
                              k, -5);
            GeneriertesObjekt(dok, typ::EinzelFrage, e, f.frage, i, L, T + 0.22 * l, k, 5);
            GeneriertesObjekt(dok, typ::FrageBeschriftung, e, QStringLiteral("Antwort:"), i, L,
                              T + 0.435 * l, k, 0);
            const int a = GeneriertesObjekt(dok, typ::EinzelAntwort, e, f.antwort, i, L + 0.125,
                                            T + 0.435 * l, k, 0);
            if (!uebungLaeuft) dok.Objekte[std::size_t(a)].DeckStatus = DeckStatus::Verdeckt;
        }
        dok.Header.AnzFrageNummern = n;
    }
    AktFrageNummerBegrenzen(dok);
}

// Up to 71 characters give size 5, then each further 12 take one off: 72 gives 4, and from 132 on
// it stays at -1.
int MCFragetextFsize(int laenge) {
    return std::max(-1, 5 - std::max(0, laenge - 60) / 12);
}

void ErzeugeMCFragen(Dokument& dok, bool neuErzeugen, bool uebungLaeuft) {
    if (!neuErzeugen) {
        AktFrageNummerBegrenzen(dok);
        return;
    }
    ObjekteDerTypenEntfernen(dok, typ::NaviZurueck, typ::FrageBeschriftung);
    ObjekteDerTypenEntfernen(dok, typ::MCFrageText, typ::MCAntwortBild);
    NaviKnoepfeErzeugen(dok);

    std::vector<std::size_t> quellen;
    for (std::size_t i = 0; i < dok.Objekte.size(); ++i)
        if (dok.Objekte[i].Typ == typ::MCFrage || dok.Objekte[i].Typ == typ::MCFrageBild)
            quellen.push_back(i);
    const int n = int(quellen.size());

    const DRechteck& rand = dok.Header.EinrueckRand;
    const double L = rand.links, T = rand.oben, R = rand.rechts, B = rand.unten;
    const double yc = T + (1.0 - T - B) * 0.47 / 0.915;
    const double zweiteSpalte = L + (1.0 - L - R) * 0.45 / 0.9;
    const QImage angekreuzt = AntwortkastenBild(true), leer = AntwortkastenBild(false);
    const int e = ebene::TexteBilder, k = kausr::Rechts;

    for (int j = 1; j <= n; ++j) {
        // The run finds a question's boxes by the question's own number.
        dok.Objekte[quellen[std::size_t(j - 1)]].FrageNummer = j;
        // Copies: appending objects may move the list.
        const ObjDataTyp quelle = dok.Objekte[quellen[std::size_t(j - 1)]];
        const QStringList items = KommatextLesen(quelle.Cap);
        const bool bildFrage = quelle.Typ == typ::MCFrageBild && !quelle.Bild.isNull();
        const bool bildAntworten = quelle.Untertyp == 1;

        GeneriertesObjekt(dok, typ::FrageBeschriftung, e,
                          QStringLiteral("Frage Nr. %1 von %2").arg(j).arg(n), j, L, T + 0.01, k,
                          -5);
        const QString frage = rechtsGetrimmt(items.value(0));
        GeneriertesObjekt(dok, typ::MCFrageText, e, frage, j, L, T + 0.08, k,
                          MCFragetextFsize(int(frage.size())));

        double xa;
        if (bildFrage) {
            const double s0 = runden((1.0 - L - R) * 120 / 0.95);
            const double e0 =
                std::max(double(quelle.Bild.width()) / std::max(1, quelle.Bild.height()), 1.05);
            const int i = GeneriertesObjekt(dok, typ::MCFragebild, e, QString(), j, L, yc, k,
                                            runden(s0 / (e0 / 1.05)));
            ObjDataTyp& o = dok.Objekte[std::size_t(i)];
            o.Bild = quelle.Bild;
            setzeResampling(o.Bild, Resampling::Linear);
            o.ZielX = (1.0 - L - R) * 0.4 / 0.9;
            xa = zweiteSpalte;
        } else {
            xa = bildAntworten ? L + 0.05 : L + 0.12;
        }

        QStringList zeilen;
        if (items.size() > 1) zeilen = TextZeilen(items.at(1).trimmed());
        int anzahl = std::min(int(zeilen.size()), kMaxAntworten);
        if (items.size() < 2 || items.at(1).trimmed().isEmpty()) anzahl = 0;
        if (anzahl == 0) {
            zeilen = QStringList{QStringLiteral("+ Antwort")};
            anzahl = 1;
        }
        const bool zweiSpalten = bildAntworten && !bildFrage;
        const int rc = zweiSpalten ? (anzahl + 1) / 2 : anzahl;
        const double u = zweiSpalten ? 0.3 : 0.15;
        const double s = bildAntworten ? 0.2 : 0.15;
        const double dy = (1.0 - T - B) * std::min(s, (anzahl * 0.1 / 12 + 0.6) / rc) / 0.915;

        for (int r = 0; r < anzahl; ++r) {
            if (zweiSpalten && r == rc) xa = zweiteSpalte;
            const int zeile = zweiSpalten && r >= rc ? r - rc : r;
            const QString z = zeilen.at(r).trimmed();
            if (z.isEmpty()) continue;
            const double y = yc + (zeile - (rc - 1) / 2.0) * dy;
            const int b = GeneriertesObjekt(dok, typ::MCAntwortBox, e, z.left(1), j, xa, y, k, 4);
            ObjDataTyp& box = dok.Objekte[std::size_t(b)];
            box.AntwortAnz = anzahl;
            box.Bild = z.at(0) == u'+' ? angekreuzt : leer;
            if (!uebungLaeuft) box.DeckStatus = DeckStatus::Verdeckt;
            const QString text = z.mid(1).trimmed();
            if (bildAntworten) {
                const int a = GeneriertesObjekt(dok, typ::MCAntwortBild, e, text, j, xa + 0.06, y,
                                                k, runden(dy * 240) - 10);
                ObjDataTyp& o = dok.Objekte[std::size_t(a)];
                o.Bild = quelle.BildAntw[std::size_t(r)];
                o.ZielX = (1.0 - L - R - u) * 0.5;
            } else {
                GeneriertesObjekt(dok, typ::MCAntwortText, e, text, j, xa + 0.06, y, k, 1);
            }
        }
        const double c = rc - (rc - 1) / 2.0;
        GeneriertesObjekt(dok, typ::MCOkKnopf, e, QStringLiteral("OK"), j, xa,
                          yc + dy * c - (bildAntworten ? 0.1 : 0.0), k, 1);
    }
    dok.Header.AnzFrageNummern = n;
    AktFrageNummerBegrenzen(dok);
}

QImage AntwortkastenBild(bool angekreuzt) {
    constexpr int groesse = 64;
    QImage bild(groesse, groesse, QImage::Format_ARGB32);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(64, 64, 64), 4));
    p.setBrush(Qt::white);
    // The 4 pixel pen is centred on the outline, so the frame covers 2 to 62 and is not cut at the
    // edge of the image.
    p.drawRoundedRect(QRectF(4, 4, groesse - 8, groesse - 8), 6, 6);
    if (angekreuzt) {
        QPainterPath haken;
        haken.moveTo(15, 33);
        haken.lineTo(27, 46);
        haken.lineTo(50, 17);
        p.setPen(QPen(QColor(0, 150, 0), 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(haken);
    }
    // The painter has to finish before the image it draws on is returned.
    p.end();
    return bild;
}

} // namespace kreidolin
