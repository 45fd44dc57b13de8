/*
 * Gives a screen a database connection and query: the main window's shared ones when f_s has both,
 * else a pair it owns. m_wacht is a QPointer to the chosen connection, so valid() turns false once
 * that object is destroyed; openen and vrijgeven check it before touching anything.
 */
#include "gedeelde_verbinding.h"

#include "localdatabase.h"
#include "localquery.h"
#include "main/u_s.h"

GedeeldeVerbinding::GedeeldeVerbinding()
{
    if (f_s && f_s->ACRDatabase1 && f_s->ACRQuery1) {
        m_db = f_s->ACRDatabase1;
        m_query = f_s->ACRQuery1;
    } else {
        m_eigenDb = std::make_unique<LocalDatabase>();
        m_eigenQuery = std::make_unique<LocalQuery>(*m_eigenDb);
        m_db = m_eigenDb.get();
        m_query = m_eigenQuery.get();
    }
    // Only the connection is watched; the code takes the query to be gone whenever the connection
    // is.
    m_wacht = m_db;
}

GedeeldeVerbinding::~GedeeldeVerbinding()
{
    // The query refers to the connection: it goes first.
    m_eigenQuery.reset();
    m_eigenDb.reset();
}

bool GedeeldeVerbinding::valid() const
{
    return !m_wacht.isNull();
}

QString GedeeldeVerbinding::bestand() const
{
    return valid() ? m_db->fileName() : QString();
}

bool GedeeldeVerbinding::openen(const QString& pad, QString* fout)
{
    if (!valid()) {
        if (fout)
            *fout = QStringLiteral("er is geen verbinding met de database");
        return false;
    }
    bool gelukt = false;
    // The main window's connection is reopened through database_initialiseren rather than a plain
    // close and open.
    if (f_s && m_db == f_s->ACRDatabase1) {
        gelukt = f_s->database_initialiseren(pad);
    } else {
        m_query->close();
        m_query->clear();
        m_db->close();
        gelukt = m_db->open(pad);
    }
    if (!gelukt && fout)
        *fout = m_db->lastError();
    return gelukt;
}

void GedeeldeVerbinding::vrijgeven()
{
    if (!valid())
        return;
    m_query->close();
    m_query->clear();
    m_db->close();
}
