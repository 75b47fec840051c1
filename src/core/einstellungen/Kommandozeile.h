#pragma once

#include <QString>
#include <QStringList>

namespace kreidolin {

// What the command line decides at start: the topic folder (ending in '/') and the document to
// open, if any.
struct StartAuswahl {
    QString themenordner;
    QString startdokument; // absolute path; empty = none
    // An exercise series package (".kdusp", opened from the file manager) to run once the
    // program stands; its folder becomes the topic folder. Absolute path; empty = none.
    QString serienpaket;
};

// `argumente` without the program name. The first argument is a folder (it becomes the topic
// folder) or a document (its folder becomes the topic folder, the document is opened). Without
// one, the start-topic folder of the central defaults, else the topic folder of the last run
// while it still exists, else the program folder.
StartAuswahl KommandozeileAuswerten(const QStringList& argumente, const QString& startThemenordner,
                                    const QString& programmordner,
                                    const QString& letzterThemenordner = {});

} // namespace kreidolin
