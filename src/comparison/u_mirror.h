#pragma once

#include <QMainWindow>

// The quote comparison: one grid per activity with a band of columns per quote.
// It lives for the whole run of the program.
class Tf_mirror : public QMainWindow {
    Q_OBJECT
public:
    explicit Tf_mirror(QWidget* parent = nullptr);
    ~Tf_mirror() override;
};

extern Tf_mirror* f_mirror;
