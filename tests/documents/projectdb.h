#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>

#include "common/tekst_datum.h"
#include "localdatabase.h"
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

    QTemporaryDir map;
    QString pad;
    LocalDatabase db;
    bool ok = false;
};
