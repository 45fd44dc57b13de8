#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>

#include "common/tekst_datum.h"
#include "localdatabase.h"
#include "localquery.h"
#include "project/projectdatabase.h"

// A fresh project database on disk for a test, with helpers to store grids as the project
// save stores them.
class ProjectDb {
public:
    ProjectDb()
    {
        QString fout;
        pad = map.filePath("proef.pdb");
        ok = projectdatabase::aanmaken(db, pad, &fout);
        EXPECT_TRUE(ok) << fout.toStdString();
    }

    // Grid memo text of the given cells ("col~row~text" per line), quote-escaped as stored.
    static QString memo(const QStringList& regels)
    {
        return tekst::schone(regels.join(QStringLiteral("\r\n")));
    }

    void voegToe(const QString& sql, const QVariantList& waarden)
    {
        ASSERT_TRUE(db.exec(sql, waarden)) << db.lastError().toStdString();
    }

    // The given fields of every row of a select, as text.
    static QList<QStringList> rijen(LocalDatabase& db, const QString& sql,
                                    const QStringList& velden)
    {
        QList<QStringList> uit;
        LocalQuery q(db);
        q.add(sql);
        EXPECT_TRUE(q.open()) << q.lastError().toStdString();
        for (bool rij = q.first(); rij; rij = q.next()) {
            QStringList waarden;
            for (const QString& veld : velden)
                waarden << q.asString(veld);
            uit << waarden;
        }
        return uit;
    }
    QList<QStringList> rijen(const QString& sql, const QStringList& velden)
    {
        return rijen(db, sql, velden);
    }

    QTemporaryDir map;
    QString pad;
    LocalDatabase db;
    bool ok = false;
};
