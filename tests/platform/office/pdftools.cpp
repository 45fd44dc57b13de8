/*
 * Implements PdfTools by running poppler's command-line programs through run and parsing their
 * text output with regular expressions. Each query returns a neutral value when the tool fails or
 * its output does not match: -1, an invalid size, an empty string or list, or a null image.
 */
#include "pdftools.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace PdfTools {

QString run(const QString& program, const QStringList& args, bool* ok)
{
    QProcess process;
    process.start(program, args);
    // Success requires finishing within 30 s with a normal exit and code 0. A program that cannot
    // start fails the wait, and any failure gives an empty string.
    const bool done = process.waitForFinished(30000) &&
                      process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (ok)
        *ok = done;
    return done ? QString::fromUtf8(process.readAllStandardOutput()) : QString();
}

int pageCount(const QString& pdf)
{
    // MultilineOption lets ^ match the "Pages:" line anywhere in pdfinfo's output.
    const QRegularExpression re("^Pages:\\s+(\\d+)", QRegularExpression::MultilineOption);
    const auto m = re.match(run("pdfinfo", {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QSizeF pageSize(const QString& pdf, int page)
{
    const QString p = QString::number(page);
    // With -f/-l pdfinfo prints "Page N size: W x H pts". The page number is part of the pattern,
    // so only this page's line matches.
    const QRegularExpression re("^Page\\s+" + p + " size:\\s+([\\d.]+) x ([\\d.]+) pts",
                                QRegularExpression::MultilineOption);
    const auto m = re.match(run("pdfinfo", {"-f", p, "-l", p, pdf}));
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

QString pageText(const QString& pdf, int page)
{
    const QString p = QString::number(page);
    // "-" writes the text to standard output; -layout keeps the words' physical arrangement.
    return run("pdftotext", {"-f", p, "-l", p, "-layout", pdf, "-"});
}

QList<Word> words(const QString& pdf, int page)
{
    const QString p = QString::number(page);
    // -bbox gives HTML with one <word> element per word, with coordinates in points.
    const QString html = run("pdftotext", {"-f", p, "-l", p, "-bbox", pdf, "-"});
    static const QRegularExpression re(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">"
        "([^<]*)</word>");
    QList<Word> list;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        list.append({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                     m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return list;
}

QStringList fonts(const QString& pdf)
{
    QStringList names;
    const QStringList lines = run("pdffonts", {pdf}).split('\n');
    // pdffonts starts with two header lines. The first space-separated column is the name, so
    // callers match only part of it.
    for (const QString& line : lines.mid(2)) // two header lines
        if (!line.trimmed().isEmpty())
            names.append(line.section(' ', 0, 0));
    return names;
}

QImage render(const QString& pdf, int page, double dpi)
{
    // The folder and the PNG are deleted when dir goes out of scope, after QImage has loaded the
    // file.
    QTemporaryDir dir;
    const QString p = QString::number(page);
    const QString prefix = dir.filePath("page");
    run("pdftoppm",
        {"-png", "-r", QString::number(dpi), "-f", p, "-l", p, "-singlefile", pdf, prefix});
    return QImage(prefix + ".png");
}

} // namespace PdfTools
