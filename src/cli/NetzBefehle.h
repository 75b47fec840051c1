#pragma once

#include <QStringList>

namespace kreidolin {

class KonsolenUiPort;

// kreidolin-tool teilnehmen --ordner DIR [--kanal K] [--verfahren 0|1] [--port N]
//   [--warte SECONDS] --name NAME [--seed N] (--solve | --script SCRIPT.json)
// Joins the channel's network exercise as a pupil PC and works through it; prints the run,
// the identity and every report sent. Exit 0 joined, 1 bad input, 2 document or settings file
// unreadable, 3 no exercise on the channel.
int TeilnehmenBefehl(const QStringList& args, KonsolenUiPort& ui);

// kreidolin-tool leiten DOC.kdl --ordner DIR [--kanal K] [--verfahren 0|1] [--port N]
//   [--option NAME=VALUE ...] --dauer SECONDS
// Offers the document as a network exercise, collects the reports for SECONDS (standard input:
// "zulassen 0|1", "ende"), ends it and prints grid, participants, information, best list,
// collection ticks and messages. Exit 0 after the end, 1 bad input, 2 document unreadable or
// its type not offered, 3 the port cannot be opened.
int LeitenBefehl(const QStringList& args, KonsolenUiPort& ui);

} // namespace kreidolin
