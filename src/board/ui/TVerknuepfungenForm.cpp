/*
 * Edits the paths, captions and hints of the link fields in one modal dialog. Bearbeiten copies
 * the given values into the line edits with zeigen, runs the dialog and returns what lesen
 * collects from them. Between the two the line edits are the sole store: browsing and deleting
 * change them directly, and OK checks them before it lets the dialog close.
 */
#include "board/ui/TVerknuepfungenForm.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/dienste/UiPort.h"

namespace kreidolin {

namespace {

// Labels and patterns alternate between the bars, so each new entry needs both parts.
const QString kProgrammFilter =
    QStringLiteral("Alle Dateien (*.*)|*.*|Programme (*.exe)|*.exe|Verknüpfungen (*.lnk)|*.lnk");

// Field numbers start at 0 and names at 1: with the stem VerknuepfungEdit, field 0 gives
// VerknuepfungEdit1 and the keyboard field VerknuepfungEditT.
QString feldName(int feld, const char* stamm) {
    return QString::fromLatin1(stamm) +
           (feld == kTastaturfeld ? QStringLiteral("T") : QString::number(feld + 1));
}

} // namespace

TVerknuepfungenForm::TVerknuepfungenForm(UiPort& ui, QWidget* eltern) : QDialog(eltern), ui_(ui) {
    setObjectName(QStringLiteral("TVerknuepfungenForm"));
    setWindowTitle(QStringLiteral("Verknüpfungsfelder"));
    auto* spalte = new QVBoxLayout(this);
    for (int i = 0; i < kVerknuepfungsfelder; ++i) {
        const size_t n = size_t(i);
        auto* gruppe =
            new QGroupBox(i == kTastaturfeld ? QStringLiteral("Bildschirmtastatur")
                                             : QStringLiteral("Verknüpfungsfeld V%1").arg(i + 1),
                          this);
        auto* gitter = new QGridLayout(gruppe);
        auto feld = [&](const char* stamm, int zeile, const QString& text) {
            auto* e = new QLineEdit(gruppe);
            e->setObjectName(feldName(i, stamm));
            e->setMinimumWidth(360);
            auto* l = new QLabel(text, gruppe);
            l->setBuddy(e);
            gitter->addWidget(l, zeile, 0);
            gitter->addWidget(e, zeile, 1);
            return e;
        };
        VerknuepfungEdit[n] = feld("VerknuepfungEdit", 0, QStringLiteral("Datei:"));
        auto* durchsuchen = new QPushButton(QStringLiteral("Durchsuchen..."), gruppe);
        auto* loeschen = new QPushButton(QStringLiteral("Löschen"), gruppe);
        // Push buttons in a QDialog are auto-default, so without this Enter in a line edit could
        // press one of these two instead of OK.
        for (QPushButton* b : {durchsuchen, loeschen})
            b->setAutoDefault(false);
        gitter->addWidget(durchsuchen, 0, 2);
        gitter->addWidget(loeschen, 0, 3);
        connect(durchsuchen, &QPushButton::clicked, this, [this, i] { DurchsuchenClick(i); });
        connect(loeschen, &QPushButton::clicked, this, [this, i] { LoeschenClick(i); });
        // The keyboard group leaves row 1 empty: it has no caption, and VerknuepfungName holds
        // just three entries.
        if (i != kTastaturfeld)
            VerknuepfungName[n] = feld("VerknuepfungName", 1, QStringLiteral("Beschriftung:"));
        VerknuepfungHint[n] = feld("VerknuepfungHint", 2, QStringLiteral("Hinweis:"));
        spalte->addWidget(gruppe);
    }
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    OkBtn = knoepfe->button(QDialogButtonBox::Ok);
    // Wired to the button and not to the box's accepted signal, so that OkBtnClick decides whether
    // the dialog closes.
    connect(OkBtn, &QPushButton::clicked, this, &TVerknuepfungenForm::OkBtnClick);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    spalte->addWidget(knoepfe);
}

std::optional<Verknuepfungsangaben> TVerknuepfungenForm::Bearbeiten(const Verknuepfungsangaben& a) {
    zeigen(a);
    if (exec() != QDialog::Accepted) return std::nullopt;
    return lesen();
}

void TVerknuepfungenForm::OkBtnClick() {
    const int falsch = UngueltigeVerknuepfung(lesen());
    if (falsch < 0) {
        accept();
        return;
    }
    // The dialog stays open with all entries kept, and the cursor goes to the rejected path.
    ui_.fehler(VerknuepfungUngueltigText(falsch));
    VerknuepfungEdit[size_t(falsch)]->setFocus();
}

void TVerknuepfungenForm::DurchsuchenClick(int feld) {
    QLineEdit* e = VerknuepfungEdit[size_t(feld)];
    // The chooser starts in the folder of the present path, C:/Tools for C:/Tools/a.exe; a
    // cancelled choice leaves the field as it was.
    const std::optional<QString> pfad = ui_.dateiOeffnenWaehlen(
        VerknuepfungDateiTitel(feld), kProgrammFilter, QFileInfo(e->text().trimmed()).path());
    if (pfad) e->setText(*pfad);
}

void TVerknuepfungenForm::LoeschenClick(int feld) {
    // Going through the whole set keeps edits not yet confirmed in the other fields.
    Verknuepfungsangaben a = lesen();
    VerknuepfungLoeschen(a, feld);
    zeigen(a);
}

void TVerknuepfungenForm::zeigen(const Verknuepfungsangaben& a) {
    for (size_t i = 0; i < size_t(kVerknuepfungsfelder); ++i) {
        VerknuepfungEdit[i]->setText(a.pfad[i]);
        VerknuepfungHint[i]->setText(a.hinweis[i]);
        if (i < 3) VerknuepfungName[i]->setText(a.name[i]);
    }
}

Verknuepfungsangaben TVerknuepfungenForm::lesen() const {
    Verknuepfungsangaben a;
    for (size_t i = 0; i < size_t(kVerknuepfungsfelder); ++i) {
        a.pfad[i] = VerknuepfungEdit[i]->text();
        a.hinweis[i] = VerknuepfungHint[i]->text();
        if (i < 3) a.name[i] = VerknuepfungName[i]->text();
    }
    return a;
}

} // namespace kreidolin
