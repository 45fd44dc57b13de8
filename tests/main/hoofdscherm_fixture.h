#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "apppaths.h"
#include "dialogs.h"
#include "main/u_s.h"
#include "network.h"
#include "systemlocale.h"
#include "testenv.h"

// A fresh program folder per test, with the instance lock inside it, internet present and
// a Dutch date format; the main window is made by maak().
class HoofdschermTest : public ::testing::Test {
protected:
    QTemporaryDir programmamap;
    std::unique_ptr<Tf_s> s;

    void SetUp() override
    {
        AppPaths::setProgramFolder(programmamap.path());
        AppPaths::setInstanceLockFile(programmamap.filePath("instance.lock"));
        Network::setOverride(true);
        SystemLocale::setShortDateFormat("dd-MM-yyyy");
        geenUpdates();
    }
    // Points the update check at a folder of the test FTP server whose list holds only its
    // header row, so a first activation finds nothing to update. Without the FTP service the
    // update server is unreachable and the first activation says so.
    void geenUpdates()
    {
        const QString root = qEnvironmentVariable("PELLASTO_TEST_FTP_ROOT");
        if (root.isEmpty()) {
            omgeving.push_back(
                std::make_unique<TestEnv::EnvOverride>("PELLASTO_UPDATE_FTP_HOST", "127.0.0.1"));
            omgeving.push_back(
                std::make_unique<TestEnv::EnvOverride>("PELLASTO_UPDATE_FTP_PORT", "1"));
            return;
        }
        updatemap = QStringLiteral("/updates-%1-%2")
                        .arg(QCoreApplication::applicationPid())
                        .arg(++teller());
        QDir().mkpath(root + updatemap);
        schrijf(root + updatemap + "/update_files.dat", "3,1\r\ncw 0,64\r\ncw 1,64\r\ncw 2,64\r\n"
                                                        "0,0,bestand\r\n1,0,datum\r\n2,0,map\r\n");
        omgeving.push_back(std::make_unique<TestEnv::EnvOverride>("PELLASTO_UPDATE_FTP_FOLDER",
                                                                  updatemap.toUtf8()));
    }
    QString updateRoot() const
    {
        return qEnvironmentVariable("PELLASTO_TEST_FTP_ROOT") + updatemap;
    }
    static int& teller()
    {
        static int n = 0;
        return n;
    }
    QString updatemap;
    std::vector<std::unique_ptr<TestEnv::EnvOverride>> omgeving;
    void TearDown() override
    {
        s.reset();
        omgeving.clear();
        AppPaths::reset();
        Network::setOverride(std::nullopt);
        SystemLocale::reset();
    }
    Tf_s& maak()
    {
        s = std::make_unique<Tf_s>();
        f_s = s.get();
        return *s;
    }
    QString pad(const QString& naam) const { return programmamap.filePath(naam); }
    QString persoonlijk() const { return pad("standaardprofiel_persoonlijke_data.dat"); }
    static void schrijf(const QString& bestand, const QByteArray& inhoud)
    {
        QFile f(bestand);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhoud);
    }
    static QByteArray lees(const QString& bestand)
    {
        QFile f(bestand);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};
