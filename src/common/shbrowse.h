#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

// The folder-browse dialog: a window caption, an instruction text, a start folder, a
// position (0,0 centres it on the work area) and an optional check of the folder under the
// cursor. It touches no file.
class TShBrowse {
public:
    TShBrowse();

    QString Caption;
    QString UserMessage;
    QString InitFolder;
    QString Folder;
    int Left = 0;
    int Top = 0;
    int Options = 0;
    int SelIconIndex = 0;
    std::function<bool(TShBrowse*, const QString&)> FolderCheck;

    // True with Folder set when a folder was chosen; false when cancelled (Folder unchanged).
    bool Execute();

    // Centring as the dialog does it: half the free width and height of the work area, used
    // as screen coordinates as they are (the work area's own offset is not added).
    static QPoint centre(const QRect& workArea, const QSize& dialog);
};
