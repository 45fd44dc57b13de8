#pragma once

#include <QCoreApplication>
#include <QUuid>

#include "centraldatabase.h"
#include "centralquery.h"
#include "clock.h"
#include "projectinfo_fixture.h"

// The project information screen in new-project mode, with the test account of the central
// server in the settings and a fixed today. Projects registered on the server under the
// names made by uniekeNaam() are removed again afterwards.
class NieuwProjectTest : public ProjectinfoTest {
protected:
    static constexpr const char* accountEmail = "calculatie@bouwbedrijf-test.nl";
    static constexpr const char* accountWachtwoord = "Bou\"w#@2024!";

    void SetUp() override
    {
        ProjectinfoTest::SetUp();
        Clock::setFixed(QDateTime(QDate(2026, 3, 5), QTime(10, 0)));
        algemeen("pellasto", "email", accountEmail);
        algemeen("pellasto", "wachtwoord", accountWachtwoord);
    }
    void TearDown() override
    {
        if (!namen.isEmpty() && !TestEnv::env("PELLASTO_CENTRAL_HOST").isEmpty()) {
            CentralDatabase server;
            CentralQuery q(server);
            for (const QString& naam : namen) {
                q.clear();
                q.add("delete from pellasto_projects where project_name=?");
                q.bindValue(0, naam);
                q.execSql();
            }
        }
        Clock::reset();
        ProjectinfoTest::TearDown();
    }

    // A project name no other test uses, with a double quote so that quoting faults show.
    QString uniekeNaam(const QString& basis = QStringLiteral("Nieuwbouw \"school\""))
    {
        const QString naam =
            basis + QLatin1Char(' ') + QUuid::createUuid().toString(QUuid::Id128).left(10);
        namen << naam;
        return naam;
    }

    // The rows pellasto_projects holds for that name: key, contractor, directory, date, days.
    static QStringList serverrijen(const QString& naam)
    {
        CentralDatabase server;
        CentralQuery q(server);
        q.add("select project_keyno, contractor_keyno, project_directory, date, projectdays "
              "from pellasto_projects where project_name=? order by project_keyno");
        q.bindValue(0, naam);
        EXPECT_TRUE(q.open()) << q.lastError().toStdString();
        QStringList uit;
        for (int n = 1; n <= q.recordCount(); ++n) {
            q.setRecNo(n);
            QStringList rij;
            for (const QString& veld : q.fieldNames())
                rij << q.asString(veld);
            uit << rij.join('|');
        }
        return uit;
    }

    QStringList namen;
};
