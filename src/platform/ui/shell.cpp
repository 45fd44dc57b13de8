#include "shell.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

namespace Shell {

namespace {

struct ScriptState {
    bool installed = false;
    bool result = true;
    QStringList opened;
    QList<QStringList> started;
};

ScriptState script;
Failure failure = Failure::None;

// How long openFile waits for the opener to report before it counts the program as started.
constexpr int kOpenerWaitMs = 2000;
constexpr int kSliceMs = 50;

bool fail(Failure f, const QString& text, QString* error)
{
    failure = f;
    if (error)
        *error = text;
    return false;
}

QString fileNotFound(const QString& path)
{
    return QStringLiteral("Het bestand \"%1\" is niet gevonden.").arg(path);
}

QString noApplication(const QString& what)
{
    return QStringLiteral("Er is geen programma ingesteld om \"%1\" te openen.").arg(what);
}

QString cannotStart(const QString& program)
{
    return QStringLiteral("Het programma \"%1\" kon niet worden gestart.").arg(program);
}

// Result of xdg-open: 0 handed over, 2 the file does not exist, anything else (3: no tool,
// 4: the action failed) means nothing could open it.
bool openerResult(int exitCode, const QString& what, QString* error)
{
    if (exitCode == 0)
        return true;
    if (exitCode == 2)
        return fail(Failure::NotFound, fileNotFound(what), error);
    return fail(Failure::NoApplication, noApplication(what), error);
}

// Hands a path or address to the desktop's opener. xdg-open runs detached, so that closing
// this program never closes what it opened; a small shell around it leaves the opener's exit
// code in a status file, which is awaited for a short while with the event loop running.
bool launchOpener(const QString& target, QString* error)
{
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        const QUrl url = QUrl::fromUserInput(target, QString(), QUrl::AssumeLocalFile);
        if (QDesktopServices::openUrl(url))
            return true;
        return fail(Failure::NoApplication, noApplication(target), error);
    }
    QTemporaryDir dir;
    if (!dir.isValid())
        return fail(Failure::CannotStart, cannotStart(opener), error);
    const QString status = dir.filePath(QStringLiteral("status"));
    const QString wrapper = QStringLiteral(
        "\"$0\" \"$1\"; s=$?; { echo $s > \"$2.tmp\" && mv \"$2.tmp\" \"$2\"; } 2>/dev/null");
    // The opened program's output does not belong in ours.
    QProcess wrapperProcess;
    wrapperProcess.setProgram(QStringLiteral("/bin/sh"));
    wrapperProcess.setArguments({QStringLiteral("-c"), wrapper, opener, target, status});
    wrapperProcess.setStandardInputFile(QProcess::nullDevice());
    wrapperProcess.setStandardOutputFile(QProcess::nullDevice());
    wrapperProcess.setStandardErrorFile(QProcess::nullDevice());
    if (!wrapperProcess.startDetached())
        return fail(Failure::CannotStart, cannotStart(opener), error);

    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < kOpenerWaitMs) {
        QCoreApplication::processEvents();
        QFile f(status);
        if (f.open(QIODevice::ReadOnly)) {
            bool ok = false;
            const int code = f.readAll().trimmed().toInt(&ok);
            return openerResult(ok ? code : 4, target, error);
        }
        QThread::msleep(20);
    }
    return true; // still busy: the opener runs the program in the foreground
}

void recordOpen(const QString& what)
{
    script.opened.append(what);
}

} // namespace

bool openFile(const QString& path, QString* error)
{
    failure = Failure::None;
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return fail(Failure::NotFound, fileNotFound(path), error);
    if (script.installed) {
        recordOpen(path);
        return script.result || fail(Failure::NoApplication, noApplication(path), error);
    }
    return launchOpener(info.absoluteFilePath(), error);
}

bool openUrl(const QString& url, QString* error)
{
    failure = Failure::None;
    const QUrl parsed(url, QUrl::StrictMode);
    if (url.trimmed().isEmpty() || !parsed.isValid() || parsed.scheme().isEmpty())
        return fail(Failure::NotFound, QStringLiteral("Het adres \"%1\" is ongeldig.").arg(url),
                    error);
    if (script.installed) {
        recordOpen(url);
        return script.result || fail(Failure::NoApplication, noApplication(url), error);
    }
    return launchOpener(url, error);
}

bool runAndWait(const QString& file, const QString& params, QString* error)
{
    failure = Failure::None;
    const QFileInfo info(file);
    QString program;
    bool viaOpener = false;
    if (!file.isEmpty() && info.exists()) {
        if (info.isFile() && info.isExecutable()) {
            program = info.absoluteFilePath();
        } else {
            // A document: the opener starts its program. The opener may return at once
            // (the program then runs on by itself) or only when the program has ended.
            if (script.installed) {
                recordOpen(file);
                return script.result || fail(Failure::NoApplication, noApplication(file), error);
            }
            program = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
            if (program.isEmpty())
                return fail(Failure::NoApplication, noApplication(file), error);
            viaOpener = true;
        }
    } else if (!file.isEmpty() && !file.contains(QLatin1Char('/'))) {
        program = QStandardPaths::findExecutable(file); // a program name on PATH
    }
    if (program.isEmpty())
        return fail(Failure::NotFound, fileNotFound(file), error);
    const QStringList args =
        viaOpener ? QStringList{info.absoluteFilePath()} : QProcess::splitCommand(params);

    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, args);
    if (!process.waitForStarted())
        return fail(Failure::CannotStart, cannotStart(file), error);
    while (!process.waitForFinished(kSliceMs) && process.state() != QProcess::NotRunning)
        QCoreApplication::processEvents();
    if (viaOpener)
        return openerResult(process.exitStatus() == QProcess::NormalExit ? process.exitCode() : 4,
                            file, error);
    return true;
}

bool startDetached(const QString& program, const QStringList& args)
{
    failure = Failure::None;
    if (script.installed) {
        script.started.append(QStringList{program} + args);
        if (!script.result)
            failure = Failure::CannotStart;
        return script.result;
    }
    if (QProcess::startDetached(program, args))
        return true;
    failure = Failure::CannotStart;
    return false;
}

Failure lastFailure()
{
    return failure;
}

void Script::install()
{
    script.installed = true;
}

void Script::uninstall()
{
    script.installed = false;
}

bool Script::installed()
{
    return script.installed;
}

void Script::reset()
{
    script.result = true;
    script.opened.clear();
    script.started.clear();
}

QStringList Script::opened()
{
    return script.opened;
}

QList<QStringList> Script::started()
{
    return script.started;
}

void Script::setResult(bool success)
{
    script.result = success;
}

} // namespace Shell
