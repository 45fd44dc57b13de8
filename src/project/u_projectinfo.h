#pragma once

#include <QDialog>

// The current-project record: the open project's data, participants, staff, dates and tender
// result. It lives for the whole run of the program.
class Tf_projectinfo : public QDialog {
    Q_OBJECT
public:
    explicit Tf_projectinfo(QWidget* parent = nullptr);
    ~Tf_projectinfo() override;

    // 0: a new project is made; 1: the open project is shown.
    int Tag = 0;
    QString projectdir;
    QString projectbestand;
};

extern Tf_projectinfo* f_projectinfo;
