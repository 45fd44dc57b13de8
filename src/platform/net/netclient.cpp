/*
 * Owns one CurlEngine and keeps the outcome of its last request. Subclasses call begin(), then
 * configure engine(), then call run(). begin() refuses while a transfer runs, clears the error and
 * passes the time-outs and CA file on. run() performs the transfer with the progress handler and
 * keeps the result code and its text.
 */
#include "netclient.h"

#include "curlengine.h"

NetClient::NetClient(int connectTimeoutMs, int readTimeoutMs)
    : m_engine(std::make_unique<CurlEngine>()), m_connectTimeoutMs(connectTimeoutMs),
      m_readTimeoutMs(readTimeoutMs)
{
}

NetClient::~NetClient() = default;

QString NetClient::caFile() const
{
    if (!m_caFile.isEmpty())
        return m_caFile;
    // When m_caFile is empty, the environment variable is used instead; an unset variable gives an
    // empty string.
    return qEnvironmentVariable("PELLASTO_TLS_CA_FILE");
}

void NetClient::cancel()
{
    if (m_engine->isRunning())
        m_engine->cancel();
}

bool NetClient::isBusy() const
{
    return m_engine->isRunning();
}

void NetClient::disconnectFromHost()
{
    m_engine->closeConnections();
}

QString NetClient::cancelledText()
{
    return QStringLiteral("geannuleerd");
}

bool NetClient::begin()
{
    if (m_engine->isRunning()) {
        m_lastError = QStringLiteral("Er loopt al een overdracht; wacht tot die klaar is");
        return false;
    }
    m_lastError.clear();
    m_lastCode = CURLE_OK;
    m_engine->begin({m_connectTimeoutMs, m_readTimeoutMs, caFile()});
    return true;
}

bool NetClient::run()
{
    const CURLcode code = m_engine->perform(m_progress);
    m_lastCode = code;
    m_lastError = m_engine->errorText(code);
    return code == CURLE_OK;
}
