/*
 * Shows a folder picker through Dialogs::getExistingDirectory with the caption, message and start
 * folder, plus a placement callback and, when FolderCheck is set, a check of each folder. A
 * non-empty answer is stored in Folder.
 */
#include "shbrowse.h"

#include <QGuiApplication>
#include <QScreen>

#include "dialogs.h"

TShBrowse::TShBrowse()
    : Caption(QStringLiteral("Browse for Folder")), UserMessage(QStringLiteral("Select folder"))
{
}

QPoint TShBrowse::centre(const QRect& workArea, const QSize& dialog)
{
    return {(workArea.width() - dialog.width()) / 2, (workArea.height() - dialog.height()) / 2};
}

bool TShBrowse::Execute()
{
    Dialogs::FolderDialogOptions o;
    o.caption = Caption;
    o.message = UserMessage;
    o.startFolder = InitFolder;
    o.placement = [this](const QSize& size) {
        // Either coordinate at zero recentres the dialog, and the result is written back into Left
        // and Top, so later calls reuse that place.
        if (Left == 0 || Top == 0) {
            QRect werkgebied;
            if (QScreen* scherm = QGuiApplication::primaryScreen())
                werkgebied = scherm->availableGeometry();
            const QPoint p = centre(werkgebied, size);
            Left = p.x();
            Top = p.y();
        }
        return QPoint(Left, Top);
    };
    if (FolderCheck)
        o.folderCheck = [this](const QString& map) {
            Folder = map;
            return FolderCheck(this, map);
        };
    const QString gekozen = Dialogs::getExistingDirectory(nullptr, o);
    if (gekozen.isEmpty())
        return false;
    Folder = gekozen;
    return true;
}
