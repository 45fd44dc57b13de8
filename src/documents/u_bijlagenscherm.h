#pragma once

#include <QMainWindow>

// The attachments screen: tabs of files linked to the project's activities.
// It lives for the whole run of the program.
class Tf_bijlagenscherm : public QMainWindow {
    Q_OBJECT
public:
    explicit Tf_bijlagenscherm(QWidget* parent = nullptr);
    ~Tf_bijlagenscherm() override;
};

extern Tf_bijlagenscherm* f_bijlagenscherm;
