#pragma once

#include "pdfsettings.h"

// The settings of the program's PDF output for its next print job. A print job to the PDF
// printer (PrintJob) takes them when it starts, so each preparation serves one job: a run
// that sends several sheets into one file prepares before every sheet.
class PdfOutput {
public:
    // The next job to the PDF printer writes to targetFile without asking; with merge, a
    // target that already exists gets the job's pages appended instead of being replaced.
    static void prepare(const QString& targetFile, bool merge = true);
    static PdfSettings settings();
    static void clear();

    // Returns the prepared settings and clears them (used by the print job).
    static PdfSettings take();
};
