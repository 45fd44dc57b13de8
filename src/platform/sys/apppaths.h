#pragma once

#include <QString>

// Where the program lives. The program folder is the folder of the executable; tests and
// demos can point it elsewhere, so each test case gets a fresh program folder.
class AppPaths {
public:
    static QString programFolder();
    static void setProgramFolder(const QString& folder);
    static void reset();

    // The program file itself; with a program folder set for tests, "pellasto" in that folder.
    static QString programFile();

    // The per-user lock file that keeps a second instance of the program from starting.
    static QString instanceLockFile();
    static void setInstanceLockFile(const QString& path);
};
