/*
 * Checks the command line and the samples folder, then runs the topics one after another.
 */
#include "Themen.h"

#include <QGuiApplication>
#include <cstdio>

// Usage: zeichner SAMPLES-FOLDER. Writes the pictures into the "bilder" folder of each topic.
int main(int argc, char** argv) {
    // Must come before the argument count is tested, since Qt removes the options it knows itself
    // from argc and argv.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("Aufruf: zeichner SAMPLES-ORDNER\n", stderr);
        return 1;
    }
    const QDir samples(QString::fromLocal8Bit(argv[1]));
    if (!samples.exists()) {
        std::fprintf(stderr, "Ordner %s existiert nicht\n", argv[1]);
        return 1;
    }
    zeichner::zeichneSachunterricht(QDir(samples.filePath("Sachunterricht/bilder")));
    // Shares its folder with the call before, so file names must differ between the two.
    zeichner::zeichneWasserkreislauf(QDir(samples.filePath("Sachunterricht/bilder")));
    zeichner::zeichneDeutsch(QDir(samples.filePath("Deutsch/bilder")));
    zeichner::zeichneMathematik(QDir(samples.filePath("Mathematik/bilder")));
    zeichner::zeichneErdkunde(QDir(samples.filePath("Erdkunde/bilder")));
    zeichner::zeichneEnglisch(QDir(samples.filePath("Englisch/bilder")));
    return 0;
}
