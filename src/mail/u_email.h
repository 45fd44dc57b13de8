#pragma once

#include <QDialog>

// Screen opened modally from the main menu; its own subsystem gives it its content.
class Tf_email : public QDialog {
    Q_OBJECT
public:
    explicit Tf_email(QWidget* parent = nullptr);
    ~Tf_email() override;

    int Tag = 0;
    QString filenaam;
    int docrow = 0;
    QString mode;
};

extern Tf_email* f_email;
