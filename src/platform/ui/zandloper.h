#pragma once

#include <QApplication>

// Shows the hourglass while a long job runs; the previous cursor comes back when the job
// ends, also when it ends early or with an error.
class Zandloper {
public:
    Zandloper() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Zandloper() { QApplication::restoreOverrideCursor(); }
    Zandloper(const Zandloper&) = delete;
    Zandloper& operator=(const Zandloper&) = delete;
};
