/*
 * Runs one request at a time over a libcurl easy handle attached to its own multi handle, on the
 * calling thread, while Qt events keep being processed. A caller prepares each request with
 * begin(), then sets the URL, log-on, sinks, source or lists, and finally calls perform(). The
 * static callbacks get the engine back through the this pointer passed as callback data and hand
 * bytes to the sink, header sink and source functions. The progress callback also serves cancel
 * and the read time-out by restarting m_idle, which perform() checks between polls; errorText()
 * then turns the returned code into Dutch text, preferring a local error.
 */
#include "curlengine.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHostAddress>
#include <QUrl>

namespace {

// How long one poll waits for network activity before the Qt events are looked at again.
constexpr int pollIntervalMs = 20;

// curl_global_init must run before any handle exists; the function-local static makes it run once
// per process, on the first engine, and C++ makes that initialisation thread-safe.
void initialiseCurl()
{
    static const bool done = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)done;
}

// Rounds up so a time-out never gets shorter than asked: 1500 ms gives (1500 + 999) / 1000 = 2 s,
// 1000 ms gives 1 s, 1 ms gives 1 s.
long secondsRoundedUp(int ms)
{
    return (ms + 999) / 1000;
}

} // namespace

CurlEngine::CurlEngine()
{
    initialiseCurl();
    m_easy = curl_easy_init();
    m_multi = curl_multi_init();
}

CurlEngine::~CurlEngine()
{
    // perform() removes the easy handle from the multi handle before it returns, so the two can be
    // freed separately; the lists go last because the easy handle's options may still point at
    // them.
    curl_multi_cleanup(m_multi);
    curl_easy_cleanup(m_easy);
    freeLists();
}

void CurlEngine::freeLists()
{
    for (curl_slist* list : m_lists)
        curl_slist_free_all(list);
    m_lists.clear();
}

void CurlEngine::begin(const Settings& settings)
{
    // The reset drops every option, the list pointers included, so the lists can be freed right
    // after; clearing the sinks and source keeps a new request from feeding the previous request's
    // functions.
    curl_easy_reset(m_easy);
    freeLists();
    m_sink = nullptr;
    m_headerSink = nullptr;
    m_source = nullptr;
    m_localError.clear();
    // An empty buffer lets detail() tell whether this request wrote a text of its own.
    m_errorBuffer[0] = '\0';

    curl_easy_setopt(m_easy, CURLOPT_ERRORBUFFER, m_errorBuffer);
    // Keeps libcurl from using signals for its time-outs, since signals do not mix with a threaded
    // program.
    curl_easy_setopt(m_easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, &CurlEngine::writeBody);
    curl_easy_setopt(m_easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(m_easy, CURLOPT_HEADERFUNCTION, &CurlEngine::writeHeader);
    curl_easy_setopt(m_easy, CURLOPT_HEADERDATA, this);
    // Progress reports are off by default; turning them on is what lets progressCallback stop a
    // cancelled request and watch the read time-out.
    curl_easy_setopt(m_easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(m_easy, CURLOPT_XFERINFOFUNCTION, &CurlEngine::progressCallback);
    curl_easy_setopt(m_easy, CURLOPT_XFERINFODATA, this);

    if (settings.connectTimeoutMs > 0)
        curl_easy_setopt(m_easy, CURLOPT_CONNECTTIMEOUT_MS, long(settings.connectTimeoutMs));
    // No byte for this long ends the request once connected (checked in perform()); the
    // answers of FTP, SMTP and POP3 commands, the log-on included, get the same time.
    m_readTimeoutMs = settings.readTimeoutMs;
    // This option takes whole seconds, hence the rounding up.
    if (settings.readTimeoutMs > 0)
        curl_easy_setopt(m_easy, CURLOPT_SERVER_RESPONSE_TIMEOUT,
                         secondsRoundedUp(settings.readTimeoutMs));
    curl_easy_setopt(m_easy, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    if (!settings.caFile.isEmpty())
        curl_easy_setopt(m_easy, CURLOPT_CAINFO, settings.caFile.toLocal8Bit().constData());
}

void CurlEngine::setUrl(const QByteArray& url)
{
    curl_easy_setopt(m_easy, CURLOPT_URL, url.constData());
}

void CurlEngine::setLogin(const QString& user, const QString& password)
{
    // libcurl copies string options, so the temporary UTF-8 buffers may be freed once the call
    // returns.
    curl_easy_setopt(m_easy, CURLOPT_USERNAME, user.toUtf8().constData());
    curl_easy_setopt(m_easy, CURLOPT_PASSWORD, password.toUtf8().constData());
}

void CurlEngine::setSource(Source source, qint64 size)
{
    m_source = std::move(source);
    curl_easy_setopt(m_easy, CURLOPT_READFUNCTION, &CurlEngine::readBody);
    curl_easy_setopt(m_easy, CURLOPT_READDATA, this);
    curl_easy_setopt(m_easy, CURLOPT_UPLOAD, 1L);
    // The size given in advance becomes the upload total that progressCallback reports.
    curl_easy_setopt(m_easy, CURLOPT_INFILESIZE_LARGE, curl_off_t(size));
}

void CurlEngine::setList(CURLoption option, const QList<QByteArray>& items)
{
    // libcurl does not copy a string list, so each one is kept in m_lists until freeLists() runs
    // in the next begin() or the destructor; an empty items gives a null list, which clears the
    // option.
    curl_slist* list = nullptr;
    for (const QByteArray& item : items)
        list = curl_slist_append(list, item.constData());
    m_lists.append(list);
    curl_easy_setopt(m_easy, option, list);
}

size_t CurlEngine::writeBody(char* data, size_t size, size_t count, void* self)
{
    auto* engine = static_cast<CurlEngine*>(self);
    const size_t bytes = size * count;
    if (engine->m_sink && !engine->m_sink(data, bytes))
        return 0; // curl ends the request with a write error
    return bytes;
}

size_t CurlEngine::writeHeader(char* data, size_t size, size_t count, void* self)
{
    auto* engine = static_cast<CurlEngine*>(self);
    const size_t bytes = size * count;
    // Headers are only watched: the sink's result is ignored, so a header sink cannot stop the
    // request.
    if (engine->m_headerSink)
        engine->m_headerSink(data, bytes);
    return bytes;
}

size_t CurlEngine::readBody(char* buf, size_t size, size_t count, void* self)
{
    auto* engine = static_cast<CurlEngine*>(self);
    // Without a source, 0 means end of data, so the upload is empty.
    const qint64 n = engine->m_source ? engine->m_source(buf, size * count) : 0;
    // A failed read aborts the transfer; setting the local text makes errorText() name the
    // unreadable file instead of a cancel, while a text already set by failLocally() is kept.
    if (n < 0) {
        if (engine->m_localError.isEmpty())
            engine->m_localError = QStringLiteral("Het bestand kon niet worden gelezen");
        return CURL_READFUNC_ABORT;
    }
    return size_t(n);
}

int CurlEngine::progressCallback(void* self, curl_off_t dlTotal, curl_off_t dlNow,
                                 curl_off_t ulTotal, curl_off_t ulNow)
{
    auto* engine = static_cast<CurlEngine*>(self);
    // A non-zero return makes libcurl abort the transfer with CURLE_ABORTED_BY_CALLBACK.
    if (engine->m_cancelRequested)
        return 1;
    // Bytes moved: the read time-out starts again.
    if (dlNow != engine->m_seenDownloaded || ulNow != engine->m_seenUploaded) {
        engine->m_seenDownloaded = dlNow;
        engine->m_seenUploaded = ulNow;
        engine->m_bytesMoved = true;
        engine->m_idle.restart();
    }
    // An upload (FTP store, HTTP post, SMTP message) reports what was sent; the answer that
    // follows is small and does not count.
    const bool upload = ulTotal > 0 || ulNow > 0;
    // Example: an FTP store of 10000 bytes has ulTotal 10000, so the report follows the upload
    // even while dlNow grows with the server's reply.
    const qint64 total = upload ? ulTotal : dlTotal;
    const qint64 done = upload ? ulNow : dlNow;
    // libcurl calls this often, also while nothing moves, so the progress function only hears of a
    // change; m_progress is null outside perform().
    if (engine->m_progress && *engine->m_progress &&
        (total != engine->m_lastTotal || done != engine->m_lastDone)) {
        engine->m_lastTotal = total;
        engine->m_lastDone = done;
        (*engine->m_progress)(total, done);
    }
    // Checked again because the progress function itself may have called cancel().
    return engine->m_cancelRequested ? 1 : 0;
}

CURLcode CurlEngine::perform(const Progress& progress)
{
    m_progress = &progress;
    // -1 lets the first report through.
    m_lastTotal = -1;
    m_lastDone = -1;
    m_cancelRequested = false;
    m_running = true;
    m_seenDownloaded = 0;
    m_seenUploaded = 0;
    m_bytesMoved = false;
    // The idle timer starts only once connected, so the connect phase is timed by the connect
    // time-out alone.
    bool connected = false;

    CURLcode result = CURLE_OK;
    if (curl_multi_add_handle(m_multi, m_easy) != CURLM_OK) {
        result = CURLE_FAILED_INIT;
    } else {
        for (;;) {
            int running = 0;
            if (curl_multi_perform(m_multi, &running) != CURLM_OK) {
                result = CURLE_FAILED_INIT;
                break;
            }
            // running reaching 0 also ends the loop when no DONE message was read, leaving the
            // result at CURLE_OK.
            bool finished = running == 0;
            int left = 0;
            // Every queued message is read so none is left for a later request; only the message
            // for this engine's handle sets the result.
            while (CURLMsg* msg = curl_multi_info_read(m_multi, &left)) {
                if (msg->msg == CURLMSG_DONE && msg->easy_handle == m_easy) {
                    result = msg->data.result;
                    finished = true;
                }
            }
            if (finished)
                break;
            if (!m_cancelRequested) {
                // Waits at most 20 ms for socket activity, then gives Qt events up to 20 ms, so a
                // cancel click is seen within about one round; without an application object there
                // are no events to serve.
                curl_multi_poll(m_multi, nullptr, 0, pollIntervalMs, nullptr);
                if (QCoreApplication::instance())
                    QCoreApplication::processEvents(QEventLoop::AllEvents, pollIntervalMs);
            }
            if (m_cancelRequested) {
                result = CURLE_ABORTED_BY_CALLBACK;
                break;
            }
            // Example with 60000 ms: once a connect time is known or a byte has moved, m_idle
            // starts; each change in the byte counts restarts it, and 60000 ms with no change ends
            // the request as a time-out with "no data for 60000 ms" in the error buffer, which
            // detail() then shows.
            if (m_readTimeoutMs > 0) {
                if (!connected) {
                    curl_off_t connectTime = 0;
                    curl_easy_getinfo(m_easy, CURLINFO_CONNECT_TIME_T, &connectTime);
                    connected = connectTime > 0 || m_bytesMoved;
                    if (connected)
                        m_idle.start();
                } else if (m_idle.hasExpired(m_readTimeoutMs)) {
                    snprintf(m_errorBuffer, sizeof m_errorBuffer, "no data for %d ms",
                             m_readTimeoutMs);
                    result = CURLE_OPERATION_TIMEDOUT;
                    break;
                }
            }
        }
        // Removing a request that has not finished closes its connection.
        curl_multi_remove_handle(m_multi, m_easy);
    }

    m_running = false;
    m_progress = nullptr;
    return result;
}

void CurlEngine::closeConnections()
{
    // Cleaning up the multi handle closes its cached connections, and a fresh handle serves later
    // requests; while a request runs nothing is closed.
    if (m_running)
        return;
    curl_multi_cleanup(m_multi);
    m_multi = curl_multi_init();
}

bool CurlEngine::reachedServer(bool tls) const
{
    curl_off_t connect = 0;
    curl_off_t handshake = 0;
    curl_easy_getinfo(m_easy, CURLINFO_CONNECT_TIME_T, &connect);
    curl_easy_getinfo(m_easy, CURLINFO_APPCONNECT_TIME_T, &handshake);
    // A non-zero connect time means the TCP connection was made; with tls the handshake time must
    // be non-zero too.
    return connect > 0 && (!tls || handshake > 0);
}

QString CurlEngine::detail(CURLcode code) const
{
    // Holds the specific text libcurl or perform() wrote for this request; when empty, the generic
    // text for the code is used.
    const QString text = QString::fromUtf8(m_errorBuffer).trimmed();
    return text.isEmpty() ? QString::fromUtf8(curl_easy_strerror(code)) : text;
}

QString CurlEngine::errorText(CURLcode code) const
{
    if (code == CURLE_OK)
        return QString();
    // A local error wins over the code, which then only says the transfer was aborted or failed to
    // write.
    if (!m_localError.isEmpty())
        return m_localError;
    QString text;
    switch (code) {
    case CURLE_ABORTED_BY_CALLBACK:
        // A cancel gets its bare text, without the detail in parentheses.
        return QStringLiteral("geannuleerd");
    case CURLE_COULDNT_RESOLVE_HOST:
        text = QStringLiteral("De server is niet gevonden");
        break;
    case CURLE_URL_MALFORMAT:
        text = QStringLiteral("Ongeldig serveradres");
        break;
    case CURLE_COULDNT_CONNECT:
        text = QStringLiteral("Er kan geen verbinding met de server worden gemaakt");
        break;
    case CURLE_OPERATION_TIMEDOUT:
        text = QStringLiteral("De server antwoordt niet (time-out)");
        break;
    case CURLE_LOGIN_DENIED:
        text = QStringLiteral("Aanmelden geweigerd: gebruikersnaam of wachtwoord onjuist");
        break;
    case CURLE_REMOTE_ACCESS_DENIED:
        text = QStringLiteral("De server weigert de toegang tot deze map of dit bestand");
        break;
    case CURLE_REMOTE_FILE_NOT_FOUND:
        text = QStringLiteral("Het bestand bestaat niet op de server");
        break;
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_QUOTE_ERROR:
        text = QStringLiteral("De server weigert de opdracht");
        break;
    case CURLE_UPLOAD_FAILED:
        text = QStringLiteral("De server weigert het bestand");
        break;
    case CURLE_WRITE_ERROR:
        text = QStringLiteral("Het bestand kon niet worden geschreven");
        break;
    case CURLE_PEER_FAILED_VERIFICATION:
        text = QStringLiteral("Het certificaat van de server wordt niet vertrouwd");
        break;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_USE_SSL_FAILED:
        text = QStringLiteral("De beveiligde verbinding is mislukt");
        break;
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
        text = QStringLiteral("De verbinding met de server is verbroken");
        break;
    default:
        text = QStringLiteral("Netwerkfout");
        break;
    }
    return text + QStringLiteral(" (") + detail(code) + QLatin1Char(')');
}

QByteArray CurlEngine::url(const char* scheme, const QString& host, int port,
                           const QByteArray& encodedPath)
{
    // An IP address as it is, a host name in its ASCII form; anything else (blanks,
    // slashes, "@") leaves the host empty, which the request refuses as a bad address.
    QByteArray hostPart;
    const QHostAddress address(host);
    if (address.protocol() == QAbstractSocket::IPv6Protocol)
        hostPart = '[' + host.toLatin1() + ']';
    else if (!address.isNull())
        hostPart = host.toLatin1();
    else
        hostPart = QUrl::toAce(host);
    return QByteArray(scheme) + "://" + hostPart + ':' + QByteArray::number(port) + '/' +
           encodedPath;
}
