#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Handing files and addresses to the desktop, and starting other programs.
// Failures come back as false plus a Dutch text for the user in *error; nothing here shows a
// message box itself.
namespace Shell {

enum class Failure {
    None,
    NotFound,      // the file or program does not exist
    NoApplication, // no program is set up to open this kind of file or address
    CannotStart,   // the program exists but could not be started
};

// Opens a file with the desktop's default program (through xdg-open). Returns once the
// opener has handed the file over, or after at most two seconds when it is still busy (the
// program then counts as started); the user interface keeps running meanwhile.
bool openFile(const QString& path, QString* error = nullptr);
// Opens an address (http:, mailto:, file:) with the desktop's default program.
bool openUrl(const QString& url, QString* error = nullptr);

// Starts a program and waits until it has ended, processing the program's events in slices
// of 50 ms so the windows keep painting and responding. An executable file (a path, or a
// name found on PATH) is started directly with the parameters split like a command line;
// any other file is handed to the desktop's opener and the wait lasts until the opener
// returns. True once the program ran and ended, whatever its exit code.
bool runAndWait(const QString& file, const QString& params, QString* error = nullptr);

// Starts a program that outlives this one (the update installer).
bool startDetached(const QString& program, const QStringList& args);

// How the last openFile/openUrl/runAndWait/startDetached call failed.
Failure lastFailure();

// Script for tests. When installed, openFile and openUrl launch nothing: they record the path
// or address (after the same existence check as always) and return the scripted result.
// startDetached records the program and its arguments and starts nothing. runAndWait still
// really starts executables, so that it can be tested with short programs; a file that is not
// executable is recorded like openFile instead of being opened.
class Script {
public:
    static void install();
    static void uninstall();
    static bool installed();
    static void reset();                 // forget the records; the result goes back to true
    static QStringList opened();         // paths and addresses handed to the desktop
    static QList<QStringList> started(); // startDetached calls: program, then arguments
    static void setResult(bool success); // result of the recorded calls from now on
};

} // namespace Shell
