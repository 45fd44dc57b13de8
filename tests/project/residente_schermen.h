#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <memory>

#include "comparison/u_mirror.h"
#include "documents/u_bijlagenscherm.h"
#include "documents/u_documentenscherm.h"
#include "localdatabase.h"
#include "localquery.h"
#include "main/u_s.h"
#include "projectlock.h"

// The three resident project screens, made as the program makes them and kept in their
// globals for the life of the object. At the end the shared connection and the project lock
// are released.
struct ResidenteSchermen {
    std::unique_ptr<Tf_bijlagenscherm> bijlagen = std::make_unique<Tf_bijlagenscherm>();
    std::unique_ptr<Tf_documentenscherm> documenten = std::make_unique<Tf_documentenscherm>();
    std::unique_ptr<Tf_mirror> mirror = std::make_unique<Tf_mirror>();

    ResidenteSchermen()
    {
        f_bijlagenscherm = bijlagen.get();
        f_documentenscherm = documenten.get();
        f_mirror = mirror.get();
    }
    ~ResidenteSchermen()
    {
        if (f_s) {
            f_s->ACRDatabase1->close();
            f_s->projectslot.reset();
        }
    }
};

// Every row of a select, each row its columns joined by "|".
inline QStringList rijenVan(LocalDatabase& db, const QString& select,
                            const QVariantList& waarden = {})
{
    LocalQuery q(db);
    q.add(select);
    for (int i = 0; i < waarden.size(); ++i)
        q.bindValue(i, waarden.at(i));
    EXPECT_TRUE(q.open()) << select.toStdString() << ": " << q.lastError().toStdString();
    QStringList uit;
    for (int n = 1; n <= q.recordCount(); ++n) {
        q.setRecNo(n);
        QStringList kolommen;
        for (const QString& veld : q.fieldNames())
            kolommen << q.asString(veld);
        uit << kolommen.join('|');
    }
    return uit;
}

inline QStringList rijenVan(const QString& pad, const QString& select,
                            const QVariantList& waarden = {})
{
    LocalDatabase db;
    EXPECT_TRUE(db.open(pad)) << pad.toStdString();
    return rijenVan(db, select, waarden);
}
