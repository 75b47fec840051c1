#include "exercise/Vergleichsbezeichnung.h"

#include <QRegularExpression>

#include "core/modell/ObjektTypen.h"

namespace kreidolin {

QString NormalisierteBezeichnung(const QString& text) {
    QString s = text;
    const QString umbruch = QStringLiteral("-\r\n");
    for (qsizetype pos = s.indexOf(umbruch); pos >= 0 && pos + 3 < s.size();
         pos = s.indexOf(umbruch, pos)) {
        const QChar folgt = s.at(pos + 3);
        if (folgt != folgt.toUpper())
            s.remove(pos, 3); // Haus-/tür: one word
        else
            s.remove(pos + 1, 2); // Nord-/Süd: the hyphen belongs to the word
    }
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    // Every run of blanks becomes one, however long: extra blanks typed into a field must not
    // make an answer wrong.
    static const QRegularExpression blanks(QStringLiteral(" {2,}"));
    s.replace(blanks, QStringLiteral(" "));
    s = s.trimmed();
    if (!s.isEmpty() && s.at(0) == QChar(0xFF)) s.prepend(QLatin1Char(' '));
    return s;
}

bool IstBildkarte(int t) {
    return t == typ::AbfrageBild || t == typ::TabelleAbfrageBild || t == typ::ClusterAbfrageBild ||
           t == typ::KreuzAbfrageBild;
}

QString BildkartenBezeichnung(const ObjDataTyp& obj, std::mt19937& zufall) {
    if (!obj.BildKenn.trimmed().isEmpty()) return obj.BildKenn + QStringLiteral(" (Bildkennung)");
    std::uniform_int_distribution<int> buchstabe(0, 25);
    QString kennung;
    for (int i = 0; i < 20; ++i)
        kennung += QChar(u'a' + buchstabe(zufall));
    return kennung + QStringLiteral(" (Zufallskennung für Bild)");
}

} // namespace kreidolin
