/*
 * Sends one message per call through libcurl. send() reduces the sender and every recipient to a
 * bracketed envelope address and refuses empty recipients and addresses with control characters or
 * stray brackets. It then builds an smtp or smtps URL with the HELO name as its path and streams
 * the message, with CR LF line endings, from a read callback. The connection is closed after every
 * attempt. Failures are sorted into the three error prefixes by the libcurl code and by whether
 * the server was reached.
 */
#include "smtpclient.h"

#include "curlengine.h"

#include <QUrl>

namespace {

constexpr int defaultTimeoutMs = 30000;

// A control character (a line break above all) would end the SMTP command and start
// another one; brackets left in an address would make a second address.
bool isUnsafeAddress(const QString& given, const QString& address)
{
    // The text is checked as given, so a control character in the display name also refuses the
    // address.
    for (const QChar c : given) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    }
    // For "x> <y" no bracket pair is found in order, so the whole text comes back and its brackets
    // make it unsafe.
    return address.contains(QLatin1Char('<')) || address.contains(QLatin1Char('>'));
}

// Every line ending as CR LF: a lone LF or a lone CR becomes CR LF.
QByteArray withCrLf(const QByteArray& message)
{
    QByteArray out;
    // Reserves about 3% extra room for the CRs that may be inserted.
    out.reserve(message.size() + message.size() / 32);
    for (qsizetype i = 0; i < message.size(); ++i) {
        const char c = message.at(i);
        if (c == '\r') {
            out += "\r\n";
            // A CR followed by LF is one ending: the LF is skipped, so "a\r\nb" stays as it is
            // instead of gaining an empty line.
            if (i + 1 < message.size() && message.at(i + 1) == '\n')
                ++i;
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

// Codes for failures on this side (set-up, memory, build options) rather than on the network or at
// the server.
bool isLocalFault(CURLcode code)
{
    switch (code) {
    case CURLE_FAILED_INIT:
    case CURLE_OUT_OF_MEMORY:
    case CURLE_BAD_FUNCTION_ARGUMENT:
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_NOT_BUILT_IN:
        return true;
    default:
        return false;
    }
}

} // namespace

SmtpClient::SmtpClient() : NetClient(defaultTimeoutMs, defaultTimeoutMs) {}

void SmtpClient::setServer(const QString& host, int port)
{
    m_host = host;
    m_port = port;
}

void SmtpClient::setLogin(const QString& user, const QString& password)
{
    m_user = user;
    m_password = password;
}

QString SmtpClient::envelopeAddress(const QString& address)
{
    const qsizetype open = address.lastIndexOf(QLatin1Char('<'));
    const qsizetype close = address.lastIndexOf(QLatin1Char('>'));
    // Both brackets are needed, in that order: "Ann <a@x>" gives "a@x", and " a@x " is only
    // trimmed.
    if (open >= 0 && close > open)
        return address.mid(open + 1, close - open - 1).trimmed();
    return address.trimmed();
}

bool SmtpClient::send(const QString& sender, const QStringList& recipients,
                      const QByteArray& message)
{
    if (!begin())
        return false;
    const QString from = envelopeAddress(sender);
    QList<QByteArray> to;
    for (const QString& recipient : recipients) {
        const QString address = envelopeAddress(recipient);
        if (address.isEmpty() || isUnsafeAddress(recipient, address)) {
            setError(QStringLiteral("Send error: ongeldig adres \"%1\"").arg(recipient));
            return false;
        }
        to.append('<' + address.toUtf8() + '>');
    }
    if (to.isEmpty()) {
        setError(QStringLiteral("Send error: geen ontvanger opgegeven"));
        return false;
    }
    if (isUnsafeAddress(sender, from)) {
        setError(QStringLiteral("Send error: ongeldig adres \"%1\"").arg(sender));
        return false;
    }

    const bool tls = m_security == Security::ImplicitTls;
    // A port of 0 takes 465 for implicit TLS, 25 otherwise.
    const int port = m_port > 0 ? m_port : (tls ? 465 : 25);
    // libcurl takes the URL path as the name to greet with, so the HELO name is percent-encoded
    // into it.
    engine().setUrl(
        CurlEngine::url(tls ? "smtps" : "smtp", m_host, port, QUrl::toPercentEncoding(m_heloName)));
    if (!m_user.isEmpty())
        engine().setLogin(m_user, m_password);
    CURL* handle = engine().handle();
    curl_easy_setopt(handle, CURLOPT_MAIL_FROM, ('<' + from.toUtf8() + '>').constData());
    engine().setList(CURLOPT_MAIL_RCPT, to);

    const QByteArray data = withCrLf(message);
    qsizetype sent = 0;
    engine().setSource(
        [&data, &sent](char* buf, size_t size) {
            // Copies at most the buffer size per call; once sent reaches data.size(), it returns
            // 0, which ends the upload.
            const qsizetype n = qMin(qsizetype(size), data.size() - sent);
            memcpy(buf, data.constData() + sent, size_t(n));
            sent += n;
            return qint64(n);
        },
        data.size());

    const bool ok = run();
    // reached decides below between a connection error and a send error.
    const bool reached = engine().reachedServer(tls);
    disconnectFromHost();
    if (ok)
        return true;
    const auto code = CURLcode(lastCode());
    // A cancel keeps the text that run() stored, without a prefix.
    if (code == CURLE_ABORTED_BY_CALLBACK)
        return false; // "geannuleerd"
    if (isLocalFault(code))
        setError(QStringLiteral("SMTP unknown error"));
    else if (!reached)
        setError(QStringLiteral("Connection error: ") + lastError());
    else
        setError(QStringLiteral("Send error: ") + lastError());
    return false;
}
