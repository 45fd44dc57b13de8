/*
 * Posts a multipart form over HTTP or HTTPS through the NetClient's engine: the URL is checked,
 * the text fields and an optional file are added to a libcurl MIME form, the answer body is
 * collected in memory and the status decides success. The form lives in a MimeForm that frees it
 * when postMultipart returns, after the request has finished.
 */
#include "httpclient.h"

#include "curlengine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr int defaultConnectTimeoutMs = 3000;
constexpr int defaultReadTimeoutMs = 60000;

// Frees the form when the request is done with it.
struct MimeForm {
    explicit MimeForm(CURL* handle) : mime(curl_mime_init(handle)) {}
    ~MimeForm() { curl_mime_free(mime); }
    MimeForm(const MimeForm&) = delete;
    MimeForm& operator=(const MimeForm&) = delete;
    curl_mime* mime;
};

} // namespace

HttpClient::HttpClient()
    : NetClient(defaultConnectTimeoutMs, defaultReadTimeoutMs),
      m_userAgent(QStringLiteral("Pellasto"))
{
}

bool HttpClient::postMultipart(const QUrl& url, const QList<Field>& fields, Response& response,
                               const FilePart& file)
{
    // Reset first, so a failure before any answer leaves status 0 and an empty body.
    response = Response();
    if (!begin())
        return false;
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        setError(QStringLiteral("Ongeldig adres: ") + url.toString());
        return false;
    }
    CURL* handle = engine().handle();
    MimeForm form(handle);
    for (const Field& field : fields) {
        curl_mimepart* part = curl_mime_addpart(form.mime);
        const QByteArray value = field.value.toUtf8();
        curl_mime_name(part, field.name.toUtf8().constData());
        // curl_mime_data copies the bytes, so the local UTF-8 array may go afterwards.
        curl_mime_data(part, value.constData(), size_t(value.size()));
    }
    if (!file.name.isEmpty()) {
        const QFileInfo info(file.path);
        // Checked before the request so a missing file gives a local error rather than a failure
        // during the upload.
        if (!info.isFile() || !info.isReadable()) {
            setError(QStringLiteral("Het bestand %1 kan niet worden gelezen")
                         .arg(QDir::toNativeSeparators(file.path)));
            return false;
        }
        curl_mimepart* part = curl_mime_addpart(form.mime);
        curl_mime_name(part, file.name.toUtf8().constData());
        // Unless fileName is set, libcurl sends the local file's base name.
        curl_mime_filedata(part, QFile::encodeName(file.path).constData());
        if (!file.fileName.isEmpty())
            curl_mime_filename(part, file.fileName.toUtf8().constData());
        curl_mime_type(part, "application/octet-stream");
    }

    engine().setUrl(url.toEncoded());
    curl_easy_setopt(handle, CURLOPT_MIMEPOST, form.mime);
    curl_easy_setopt(handle, CURLOPT_USERAGENT, m_userAgent.toUtf8().constData());
    // No "Expect: 100-continue": servers that do not answer it would cost a second.
    engine().setList(CURLOPT_HTTPHEADER, {"Accept: text/html, */*", "Expect:"});
    QByteArray body;
    engine().setSink([&body](const char* bytes, size_t size) {
        body.append(bytes, qsizetype(size));
        return true;
    });
    const bool ok = run();
    long status = 0;
    // Read even after a failed run; it stays 0 when no answer arrived.
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    response.status = int(status);
    response.body = body;
    if (!ok)
        return false;
    // Example: a 404 answer fills status 404 and the body but returns false with "HTTP-fout 404".
    if (status >= 400) {
        setError(QStringLiteral("HTTP-fout %1").arg(status));
        return false;
    }
    return true;
}
