#pragma once

#include <QDir>
#include <memory>

#include "../main/hoofdscherm_fixture.h"
#include "localdatabase.h"
#include "profilefile.h"
#include "project/projectdatabase.h"
#include "project/u_projectinfo.h"
#include "settings/databestanden.h"

// The main window with its fresh profile folder, and the project information screen made
// as the program makes it (f_s and f_projectinfo set).
class ProjectinfoTest : public HoofdschermTest {
protected:
    std::unique_ptr<Tf_projectinfo> pi;

    void SetUp() override
    {
        HoofdschermTest::SetUp();
        f_s = &maak();
        pi = std::make_unique<Tf_projectinfo>();
        f_projectinfo = pi.get();
    }
    void TearDown() override
    {
        pi.reset();
        HoofdschermTest::TearDown();
    }

    QString profielmap() const { return f_s->profielmap; }
    QString datapad(const QString& naam) const
    {
        return QDir(profielmap()).filePath("data/" + naam);
    }

    // A new project database <profile>/projecten/<naam>/<naam>.pdb, left open on db.
    QString maakProject(LocalDatabase& db, const QString& naam)
    {
        const QString map = QDir(profielmap()).filePath("projecten/" + naam);
        QDir().mkpath(map);
        const QString pad = QDir(map).filePath(naam + ".pdb");
        QString fout;
        EXPECT_TRUE(projectdatabase::aanmaken(db, pad, &fout)) << fout.toStdString();
        return pad;
    }
    static void sql(LocalDatabase& db, const QString& statement, const QVariantList& waarden = {})
    {
        ASSERT_TRUE(db.exec(statement, waarden))
            << statement.toStdString() << ": " << db.lastError().toStdString();
    }
    // The projects register with the given address-book rows (name, place), numbered from 1.
    QString maakRegister(const QList<QStringList>& adressen)
    {
        LocalDatabase db;
        const QString pad = datapad("projectenbestand.dba");
        QString fout;
        EXPECT_TRUE(databestanden::maak(databestanden::Database::Projectenbestand, db, pad, &fout))
            << fout.toStdString();
        EXPECT_TRUE(db.open(pad));
        for (const QStringList& a : adressen)
            sql(db, "insert into adressen (beroep, naam, plaats) values ('aannemer', ?, ?)",
                {a[0], a[1]});
        return pad;
    }
    void algemeen(const QString& sectie, const QString& sleutel, const QString& waarde)
    {
        ASSERT_TRUE(ProfileFile(f_s->algemene_instellingen).writeString(sectie, sleutel, waarde));
    }
};
