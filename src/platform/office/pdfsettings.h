#pragma once

#include <QList>
#include <QPair>
#include <QString>

// What the next print job to the PDF output does with its pages.
struct PdfSettings {
    QString targetFile; // empty: nothing prepared
    bool merge = true;  // an existing target gets the new pages appended

    bool isPrepared() const { return !targetFile.isEmpty(); }

    // The settings as the named entries the program reports, in this order: Output,
    // Showsettings, ShowPDF, ShowProgress, ShowProgressFinished, SuppressErrors,
    // ConfirmOverwrite, mergefile (the target when merging, empty otherwise).
    QList<QPair<QString, QString>> entries() const;
};
