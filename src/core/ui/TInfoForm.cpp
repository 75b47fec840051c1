/*
 * Builds an about dialog with three centred labels above an OK button, all of it laid out in the
 * constructor. The static helper cuts a fixed phrase from the title before the title reaches its
 * label. The dialog keeps no members of its own: the widgets are its children and are destroyed
 * with it.
 */
#include "core/ui/TInfoForm.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kreidolin {

// Edits a copy, because remove() works in place. Every occurrence goes, with its leading space, so
// "Kreidolin am Whiteboard" becomes "Kreidolin"; a title without the phrase comes back unchanged.
QString TInfoForm::TitelOhneWhiteboard(const QString& titel) {
    return QString(titel).remove(QStringLiteral(" am Whiteboard"));
}

TInfoForm::TInfoForm(const QString& titel, const QString& version, QWidget* parent)
    : KreidolinDialog(parent, Hintergrund::Information) {
    setObjectName(QStringLiteral("TInfoForm"));
    setWindowTitle(QStringLiteral("Info"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 34, 40, 26);
    layout->setSpacing(10);

    auto* titelLab = new QLabel(TitelOhneWhiteboard(titel), this);
    titelLab->setObjectName(QStringLiteral("TitelLab"));
    QFont f = titelLab->font();
    // Scaled from the inherited size, so the heading follows the user's font: 10 points become 16.
    f.setPointSizeF(f.pointSizeF() * 1.6);
    f.setBold(true);
    titelLab->setFont(f);
    titelLab->setAlignment(Qt::AlignCenter);

    auto* versionLab = new QLabel(QStringLiteral("Version ") + version, this);
    versionLab->setObjectName(QStringLiteral("VersionLab"));
    versionLab->setAlignment(Qt::AlignCenter);

    auto* text = new QLabel(
        QStringLiteral("Ein Programm für den Unterricht: Lerndokumente zeigen, ihre "
                       "Abfragefelder auf- und abdecken, zoomen, Ebenen schalten, Infopunkte und "
                       "Verknüpfungen öffnen, mit dem Abdeckblatt arbeiten und Dokumente als Übung "
                       "durchführen.\n\n"
                       "Kreidolin-Dokumente (*.kdl) werden mit dem Autorenwerkzeug erstellt und "
                       "hier geöffnet.\n\nFreie Software für Linux, gebaut mit Qt."),
        this);
    text->setObjectName(QStringLiteral("ProduktLab"));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    // A word-wrapped label has no height of its own until its width is known; the fixed width
    // settles both.
    text->setFixedWidth(360);

    auto* knoepfe = new QDialogButtonBox(this);
    QPushButton* ok = knoepfe->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("OkBtn"));
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    knoepfe->setCenterButtons(true);

    layout->addWidget(titelLab);
    layout->addWidget(versionLab);
    layout->addSpacing(8);
    layout->addWidget(text);
    layout->addSpacing(8);
    layout->addWidget(knoepfe);
    // Ties the window to the layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace kreidolin
