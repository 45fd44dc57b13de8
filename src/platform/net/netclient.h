#pragma once

#include <QString>
#include <functional>
#include <memory>

class CurlEngine;

// What the network clients (FTP, HTTP, SMTP, POP3) share: time-outs, the certificate
// authority for TLS, progress, cancel and the text of the last error.
//
// Every call blocks its caller until the request ends, but keeps the Qt events of the
// thread running meanwhile, so the windows stay alive and a cancel button works. A client
// runs one request at a time: a call made while one runs (from an event handler) fails.
// An event handler must not destroy a client whose request is running (use deleteLater()).
class NetClient {
public:
    // Total and transferred byte counts of the running transfer (total 0 when unknown).
    using Progress = std::function<void(qint64 total, qint64 transferred)>;

    virtual ~NetClient();
    NetClient(const NetClient&) = delete;
    NetClient& operator=(const NetClient&) = delete;

    // Time to connect (including the log-on) and the longest wait for the server, in ms.
    void setConnectTimeout(int ms) { m_connectTimeoutMs = ms; }
    int connectTimeout() const { return m_connectTimeoutMs; }
    void setReadTimeout(int ms) { m_readTimeoutMs = ms; }
    int readTimeout() const { return m_readTimeoutMs; }

    // The certificates that TLS connections trust: this file when set, otherwise the file
    // named by the environment variable PELLASTO_TLS_CA_FILE when set, otherwise the
    // system's. The server's certificate and name are always checked.
    void setCaFile(const QString& path) { m_caFile = path; }
    QString caFile() const;

    void setProgressHandler(Progress progress) { m_progress = std::move(progress); }
    // Stops the running transfer; the call that runs it returns false with the error
    // "geannuleerd". Without a running transfer it does nothing.
    void cancel();
    bool isBusy() const;

    // Closes the connection kept after the last request (logs out).
    void disconnectFromHost();

    // Text of the last failure; empty after a success.
    QString lastError() const { return m_lastError; }

    static QString cancelledText();

protected:
    NetClient(int connectTimeoutMs, int readTimeoutMs);

    CurlEngine& engine() { return *m_engine; }
    // Prepares a new request; false (with the error set) while another one runs.
    bool begin();
    // Runs the prepared request; false with lastError() set when it failed.
    bool run();
    void setError(const QString& text) { m_lastError = text; }
    // The result code of the last run().
    int lastCode() const { return m_lastCode; }

private:
    std::unique_ptr<CurlEngine> m_engine;
    Progress m_progress;
    QString m_caFile;
    QString m_lastError;
    int m_connectTimeoutMs;
    int m_readTimeoutMs;
    int m_lastCode = 0;
};
