/*
 * Turns each POP3 operation into one libcurl request through command(). command() builds a pop3 or
 * pop3s URL from the account, sets the log-on, and then either collects a multi-line body or, with
 * NOBODY, keeps only the last answer line. Message operations put the number either in the URL
 * path or in a custom command, and checkNumber() rejects numbers below 1 before any request is
 * made. listing() splits LIST and UIDL bodies into rows, which list() and uidList() turn into
 * entries.
 */
#include "pop3client.h"

#include "curlengine.h"

namespace {

constexpr int defaultConnectTimeoutMs = 5000;
constexpr int defaultReadTimeoutMs = 30000;

} // namespace

Pop3Client::Pop3Client() : NetClient(defaultConnectTimeoutMs, defaultReadTimeoutMs) {}

Pop3Client::Pop3Client(const Account& account) : Pop3Client()
{
    m_account = account;
}

void Pop3Client::setAccount(const Account& account)
{
    // The open session belongs to the old account; closing it first makes the next command log on
    // with the new one.
    disconnectFromHost();
    m_account = account;
}

bool Pop3Client::checkNumber(int number)
{
    if (number >= 1)
        return true;
    setError(QStringLiteral("Ongeldig berichtnummer %1").arg(number));
    return false;
}

bool Pop3Client::command(const QByteArray& path, const QByteArray& request, QByteArray* body,
                         QByteArray* status)
{
    if (!begin())
        return false;
    // A port of 0 or below takes the standard one: 995 for pop3s, 110 otherwise.
    const int port = m_account.port > 0 ? m_account.port : (m_account.tls ? 995 : 110);
    engine().setUrl(CurlEngine::url(m_account.tls ? "pop3s" : "pop3", m_account.host, port, path));
    engine().setLogin(m_account.user, m_account.password);
    CURL* handle = engine().handle();
    // An empty request leaves the choice of command to libcurl, which sends RETR for a URL with a
    // message number in its path.
    if (!request.isEmpty())
        curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.constData());
    QByteArray received;
    QByteArray lastLine;
    if (body) {
        // The sink captures the local received by reference and is only called during run() below,
        // while that local still exists.
        engine().setSink([&received](const char* bytes, size_t size) {
            received.append(bytes, qsizetype(size));
            return true;
        });
    } else {
        // A one-line answer is no body; it arrives with the other answer lines of the
        // session (greeting, log-on), of which it is the last.
        curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
        engine().setHeaderSink([&lastLine](const char* bytes, size_t size) {
            // Each header callback overwrites lastLine, so after run() it holds the last answer
            // line without its CR LF.
            lastLine = QByteArray(bytes, qsizetype(size)).trimmed();
            return true;
        });
    }
    if (!run())
        return false;
    if (body)
        *body = received;
    if (status) {
        // A last line such as "+OK 2 320" gives status "2 320"; a line not starting with +OK fails
        // even though run() succeeded.
        if (!lastLine.startsWith("+OK")) {
            setError(QStringLiteral("Onverwacht antwoord van de server: ") +
                     QString::fromLatin1(lastLine));
            return false;
        }
        *status = lastLine.mid(3).trimmed();
    }
    return true;
}

bool Pop3Client::connectToHost()
{
    return command(QByteArray(), "NOOP", nullptr);
}

int Pop3Client::messageCount()
{
    QByteArray status;
    if (!command(QByteArray(), "STAT", nullptr, &status))
        return -1;
    bool ok = false;
    // For a STAT answer with status "3 4200", the first field gives a count of 3; a missing or
    // non-numeric first field fails.
    const int count = status.split(' ').value(0).toInt(&ok);
    if (!ok) {
        setError(QStringLiteral("Onverwacht antwoord van de server: +OK ") +
                 QString::fromLatin1(status));
        return -1;
    }
    return count;
}

bool Pop3Client::listing(const QByteArray& request, QList<QByteArrayList>& rows)
{
    QByteArray body;
    if (!command(QByteArray(), request, &body))
        return false;
    rows.clear();
    // Lines with fewer than two fields, such as the empty piece after the final line feed, are
    // skipped; one row whose first field is not a number fails the whole listing.
    for (const QByteArray& line : body.split('\n')) {
        const QByteArrayList fields = line.simplified().split(' ');
        if (fields.size() < 2)
            continue;
        bool ok = false;
        fields.at(0).toInt(&ok);
        if (!ok) {
            setError(QStringLiteral("Onverwacht antwoord van de server: ") +
                     QString::fromLatin1(line));
            return false;
        }
        rows.append(fields);
    }
    return true;
}

bool Pop3Client::list(QList<Entry>& entries)
{
    QList<QByteArrayList> rows;
    if (!listing("LIST", rows))
        return false;
    entries.clear();
    for (const QByteArrayList& row : rows)
        entries.append({row.at(0).toInt(), row.at(1).toLongLong(), QString()});
    return true;
}

bool Pop3Client::uidList(QList<Entry>& entries)
{
    QList<QByteArrayList> rows;
    if (!listing("UIDL", rows))
        return false;
    entries.clear();
    for (const QByteArrayList& row : rows)
        entries.append({row.at(0).toInt(), 0, QString::fromLatin1(row.at(1))});
    return true;
}

qint64 Pop3Client::messageSize(int number)
{
    QByteArray status;
    if (!checkNumber(number) || !command(QByteArray::number(number), "LIST", nullptr, &status))
        return -1;
    // "+OK <number> <size>"
    const QByteArrayList fields = status.split(' ');
    bool ok = false;
    const qint64 size = fields.value(1).toLongLong(&ok);
    // The server must echo the number asked for: for number 2, status "2 320" gives a size of 320,
    // while "3 320" is an error.
    if (fields.value(0).toInt() != number || !ok) {
        setError(QStringLiteral("Onverwacht antwoord van de server: +OK ") +
                 QString::fromLatin1(status));
        return -1;
    }
    return size;
}

bool Pop3Client::retrieveHeader(int number, QByteArray& header)
{
    // TOP with 0 lines asks for the header and no body lines; here the number travels in the
    // command, not in the URL path.
    return checkNumber(number) &&
           command(QByteArray(), "TOP " + QByteArray::number(number) + " 0", &header);
}

bool Pop3Client::retrieve(int number, QByteArray& message)
{
    return checkNumber(number) && command(QByteArray::number(number), QByteArray(), &message);
}

bool Pop3Client::remove(int number)
{
    return checkNumber(number) && command(QByteArray::number(number), "DELE", nullptr);
}
