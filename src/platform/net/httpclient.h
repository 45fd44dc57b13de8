#pragma once

#include "netclient.h"

#include <QByteArray>
#include <QList>
#include <QUrl>

// HTTP client for posting forms: a multipart/form-data POST with text fields in the given
// order and an optional file part. Time-outs: 3 s to connect, 60 s without data.
class HttpClient : public NetClient {
public:
    struct Field {
        QString name;
        QString value;
    };
    struct FilePart {
        QString name;     // the form field's name; no file part when empty
        QString path;     // the local file
        QString fileName; // the name sent for it; default the local file's name
    };
    struct Response {
        int status = 0;
        QByteArray body;
    };

    HttpClient();

    void setUserAgent(const QString& userAgent) { m_userAgent = userAgent; }

    // Posts the form. True when the server answered with a status below 400; the status
    // and the body are filled whenever the server answered. A status of 400 or more fails
    // with the error "HTTP-fout <status>".
    bool postMultipart(const QUrl& url, const QList<Field>& fields, Response& response,
                       const FilePart& file = FilePart());

private:
    QString m_userAgent;
};
