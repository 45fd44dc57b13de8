/*
 * Detects RTF by its opening bytes and extracts plain text by reading into a scratch document.
 */
#include "rtf.h"

#include <QTextDocument>

namespace Rtf {

bool looksLikeRtf(const QByteArray& data)
{
    qsizetype i = data.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (i < data.size() &&
           (data[i] == ' ' || data[i] == '\t' || data[i] == '\r' || data[i] == '\n'))
        ++i;
    return data.mid(i, 5) == "{\\rtf";
}

QString toPlainText(const QByteArray& rtf)
{
    QTextDocument doc;
    // The result of read() is ignored, so a truncated file still gives the text read so far.
    read(rtf, doc);
    return doc.toPlainText();
}

} // namespace Rtf
