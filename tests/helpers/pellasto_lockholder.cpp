// Second process for the project lock tests: locks the project folder given as argument,
// prints "locked" (or "refused") and holds the lock until its standard input closes.
#include "projectlock.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: pellasto_lockholder <project folder>\n");
        return 2;
    }
    ProjectLock lock;
    if (!lock.lock(QString::fromLocal8Bit(argv[1]))) {
        std::printf("refused\n");
        std::fflush(stdout);
        return 1;
    }
    std::printf("locked\n");
    std::fflush(stdout);
    char buffer[256];
    while (std::fread(buffer, 1, sizeof buffer, stdin) > 0) {
    }
    lock.unlock();
    return 0;
}
