/*
 * Turns targetFile and merge into the fixed, ordered setting list; mergefile carries the target
 * only when merging.
 */
#include "pdfsettings.h"

QList<QPair<QString, QString>> PdfSettings::entries() const
{
    return {
        {"Output", targetFile},
        {"Showsettings", "never"},
        {"ShowPDF", "no"},
        {"ShowProgress", "yes"},
        {"ShowProgressFinished", "yes"},
        {"SuppressErrors", "no"},
        {"ConfirmOverwrite", "no"},
        {"mergefile", merge ? targetFile : QString()},
    };
}
