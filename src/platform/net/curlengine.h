#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <curl/curl.h>
#include <functional>

// One libcurl easy handle driven by its own multi handle on the calling thread. While a
// request runs, the Qt events of the thread are processed between polls, so windows stay
// alive and a cancel button can stop the transfer. The multi handle keeps the connection
// between requests (FTP and POP3 stay logged in) until closeConnections().
class CurlEngine {
public:
    using Progress = std::function<void(qint64 total, qint64 transferred)>;
    // Receives body bytes; false stops the transfer with a local error.
    using Sink = std::function<bool(const char* data, size_t size)>;
    // Fills buf with up to size bytes of the upload; returns the count, 0 at the end,
    // or -1 when the source cannot be read.
    using Source = std::function<qint64(char* buf, size_t size)>;

    struct Settings {
        int connectTimeoutMs = 0;
        int readTimeoutMs = 0;
        QString caFile;
    };

    CurlEngine();
    ~CurlEngine();
    CurlEngine(const CurlEngine&) = delete;
    CurlEngine& operator=(const CurlEngine&) = delete;

    CURL* handle() const { return m_easy; }
    bool isRunning() const { return m_running; }

    // Clears every option of the previous request and sets the common ones: error buffer,
    // progress, time-outs, TLS (current versions only, certificates always verified).
    void begin(const Settings& settings);
    void setUrl(const QByteArray& url);
    void setLogin(const QString& user, const QString& password);
    void setSink(Sink sink) { m_sink = std::move(sink); }
    void setHeaderSink(Sink sink) { m_headerSink = std::move(sink); }
    void setSource(Source source, qint64 size);
    // A string list option (recipients, headers, FTP commands) that lives until the next
    // begin().
    void setList(CURLoption option, const QList<QByteArray>& items);
    // Marks the request as failed for a local reason (unreadable or unwritable file); the
    // text replaces the transfer's own error.
    void failLocally(const QString& text) { m_localError = text; }

    // Runs the request to its end, its failure or its cancellation.
    CURLcode perform(const Progress& progress);
    // Aborts the running request; perform() then returns CURLE_ABORTED_BY_CALLBACK.
    void cancel() { m_cancelRequested = true; }
    // Closes the connections kept after earlier requests (logging out where the protocol
    // does so).
    void closeConnections();

    // Whether the TCP connection (and, with tls, the TLS handshake) of the last request was
    // completed.
    bool reachedServer(bool tls) const;
    // Dutch text for the result of the last request, with the transfer's own detail.
    QString errorText(CURLcode code) const;

    // "scheme://host:port/" followed by path, which must already be percent-encoded.
    static QByteArray url(const char* scheme, const QString& host, int port,
                          const QByteArray& encodedPath = QByteArray());

private:
    static size_t writeBody(char* data, size_t size, size_t count, void* self);
    static size_t writeHeader(char* data, size_t size, size_t count, void* self);
    static size_t readBody(char* buf, size_t size, size_t count, void* self);
    static int progressCallback(void* self, curl_off_t dlTotal, curl_off_t dlNow,
                                curl_off_t ulTotal, curl_off_t ulNow);
    QString detail(CURLcode code) const;
    void freeLists();

    CURL* m_easy = nullptr;
    CURLM* m_multi = nullptr;
    char m_errorBuffer[CURL_ERROR_SIZE] = {};
    QList<curl_slist*> m_lists;
    Sink m_sink;
    Sink m_headerSink;
    Source m_source;
    const Progress* m_progress = nullptr;
    qint64 m_lastTotal = -1;
    qint64 m_lastDone = -1;
    // Read time-out: bytes seen so far and the time since they last moved.
    int m_readTimeoutMs = 0;
    curl_off_t m_seenDownloaded = 0;
    curl_off_t m_seenUploaded = 0;
    bool m_bytesMoved = false;
    QElapsedTimer m_idle;
    QString m_localError;
    bool m_running = false;
    bool m_cancelRequested = false;
};
