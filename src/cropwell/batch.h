#pragma once

#include <QStringList>
#include <QTextStream>

namespace cropwell {

// True when the command line asks for a batch command ("make" or "multimake").
bool isBatchCommand(const QStringList& arguments);

// Runs a batch command without any window:
//   make INPUT --size WxH [--quality Q] [--crop LEFT,TOP,RIGHT,BOTTOM] --output OUT
//   multimake INPUT --group NAME --base BASE [--output-dir DIR] [--quality Q]
// arguments[0] is the program, arguments[1] the command. presetsDir holds the groups.
// Prints the files written on out and one line naming the problem on err; returns the
// exit status (0 done, 1 failed, 2 bad command line).
int runBatch(const QStringList& arguments, const QString& presetsDir, QTextStream& out,
             QTextStream& err);

}  // namespace cropwell
