#pragma once

#include <QStringList>

namespace kreidolin {

class KonsolenUiPort;

// Returned for arguments the command does not take: the caller shows the usage.
constexpr int kGebrauchZeigen = -1;

// `kreidolin-tool eigenschaften DATEI.kdl`: what the document properties window shows, one
// "Label: value" line each.
int EigenschaftenBefehl(const QStringList& args, KonsolenUiPort& ui);

// `kreidolin-tool notiz DATEI [--json]`: a file read as the note box reads it, as plain text or
// (RTF) as paragraphs with their runs and formats.
int NotizBefehl(const QStringList& args, KonsolenUiPort& ui);

// `kreidolin-tool mail DATEI.kdl [--option 0|1|2] [--setup ORDNER] [--senden]`: the message that
// sending the document by e-mail hands over (xdg-email's arguments as JSON); with --senden it is
// handed to the mail program.
int MailBefehl(const QStringList& args, KonsolenUiPort& ui);

} // namespace kreidolin
