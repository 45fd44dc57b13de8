#pragma once

#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>

// Reads produced PDF files with the poppler tools, as an independent check of what was
// written.
namespace PdfTools {

struct Word {
    QString text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0; // points from the page's top-left
};

// Runs a poppler tool; stdout, or an empty string with *ok false when it failed.
QString run(const QString& program, const QStringList& args, bool* ok = nullptr);

int pageCount(const QString& pdf);
// Size of the page in points.
QSizeF pageSize(const QString& pdf, int page);
QString pageText(const QString& pdf, int page);
QList<Word> words(const QString& pdf, int page);
// Names of the embedded fonts.
QStringList fonts(const QString& pdf);
// The page rendered at the given resolution.
QImage render(const QString& pdf, int page, double dpi);

constexpr double mmPerPoint = 25.4 / 72.0;

} // namespace PdfTools
