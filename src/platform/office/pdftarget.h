#pragma once

#include <QByteArray>
#include <QString>

// Writes a finished PDF into its target file: either replacing the target or appending
// its pages to the PDF already there. The target is only ever replaced whole (a new file
// beside it, then renamed over it), so a failure leaves the old file as it was.
class PdfTarget {
public:
    // pdf: a complete PDF document. With merge and an existing, non-empty target, the
    // pages of pdf are appended to the target's pages; otherwise pdf replaces the target.
    // On failure returns false with a Dutch message in *error.
    static bool write(const QString& targetFile, const QByteArray& pdf, bool merge, QString* error);

    // The pages of `appended` after those of `base`, as one PDF; false with a message in
    // *error when either is not a readable PDF.
    static bool appendPages(const QByteArray& base, const QByteArray& appended, QByteArray* result,
                            QString* error);
};
