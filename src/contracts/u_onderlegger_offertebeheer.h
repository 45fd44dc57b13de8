#pragma once

#include <QDialog>

// Screen opened modally from the main menu; its own subsystem gives it its content.
class Tf_onderlegger_offertebeheer : public QDialog {
    Q_OBJECT
public:
    explicit Tf_onderlegger_offertebeheer(QWidget* parent = nullptr);
    ~Tf_onderlegger_offertebeheer() override;
    QString onderleggernaam;
};

extern Tf_onderlegger_offertebeheer* f_onderlegger_offertebeheer;
