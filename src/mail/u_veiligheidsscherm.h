#pragma once

#include <QDialog>

// Screen opened modally from the main menu; its own subsystem gives it its content.
class Tf_veiligheidsscherm : public QDialog {
    Q_OBJECT
public:
    explicit Tf_veiligheidsscherm(QWidget* parent = nullptr);
    ~Tf_veiligheidsscherm() override;
};

extern Tf_veiligheidsscherm* f_veiligheidsscherm;
