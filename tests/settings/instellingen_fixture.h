#pragma once

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QUuid>

#include "../main/hoofdscherm_fixture.h"
#include "clock.h"

// A main window in a fresh program folder (with its standard profile folder), kept in f_s as
// the settings screens expect, and a fixed "today" (6 May 2031).
class InstellingenTest : public HoofdschermTest {
protected:
    void SetUp() override
    {
        HoofdschermTest::SetUp();
        Clock::setFixed(QDateTime(QDate(2031, 5, 6), QTime(10, 0)));
    }
    void TearDown() override
    {
        HoofdschermTest::TearDown();
        Clock::reset();
    }
    Tf_s& start()
    {
        Tf_s& hoofd = maak();
        f_s = &hoofd;
        return hoofd;
    }
    QString data(const QString& naam) const { return QDir(s->profielmap).filePath("data/" + naam); }

    // What SQLite itself reports, read on a connection of the test's own.
    struct Sqlite {
        explicit Sqlite(const QString& pad) : naam(QUuid::createUuid().toString())
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", naam);
            db.setDatabaseName(pad);
            db.open();
        }
        ~Sqlite() { QSqlDatabase::removeDatabase(naam); }
        QStringList rijen(const QString& sql)
        {
            QStringList uit;
            {
                QSqlQuery q(QSqlDatabase::database(naam));
                q.exec(sql);
                while (q.next()) {
                    QStringList velden;
                    for (int i = 0; i < q.record().count(); ++i)
                        velden.append(q.value(i).toString());
                    uit.append(velden.join('|'));
                }
            }
            QSqlDatabase::database(naam).close();
            return uit;
        }
        QStringList tabellen()
        {
            return rijen("select name from sqlite_master where type='table' and "
                         "name not like 'sqlite_%' order by rowid");
        }
        // "name TYPE" per column, " pk" for the key.
        QStringList kolommen(const QString& tabel)
        {
            QStringList uit;
            for (const QString& r : rijen(QString("PRAGMA table_info(\"%1\")").arg(tabel))) {
                const QStringList v = r.split('|');
                uit.append(v[1] + ' ' + v[2] + (v[5] == "1" ? " pk" : ""));
            }
            return uit;
        }
        QString naam;
    };
};
