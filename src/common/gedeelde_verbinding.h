#pragma once

#include <QPointer>
#include <QString>

#include <memory>

class LocalDatabase;
class LocalQuery;

// The main window's shared local connection and query (f_s->ACRDatabase1 / ACRQuery1), which
// a screen points at its own database file and leaves in a known state when it closes. Without
// a main window (a screen made on its own) a connection of its own stands in for it. The
// shared objects belong to the main window; when it is gone, valid() is false.
class GedeeldeVerbinding {
public:
    GedeeldeVerbinding();
    ~GedeeldeVerbinding();
    GedeeldeVerbinding(const GedeeldeVerbinding&) = delete;
    GedeeldeVerbinding& operator=(const GedeeldeVerbinding&) = delete;

    bool valid() const;
    LocalDatabase& db() const { return *m_db; }
    LocalQuery& query() const { return *m_query; }
    // The file the connection is on; empty when it is released.
    QString bestand() const;

    // Drops the query's result and text and points the connection at the file; false with the
    // reason in *fout.
    bool openen(const QString& pad, QString* fout = nullptr);
    // Drops the query's result and text and releases the file.
    void vrijgeven();

private:
    LocalDatabase* m_db = nullptr;
    LocalQuery* m_query = nullptr;
    QPointer<LocalDatabase> m_wacht;
    std::unique_ptr<LocalDatabase> m_eigenDb;
    std::unique_ptr<LocalQuery> m_eigenQuery;
};
