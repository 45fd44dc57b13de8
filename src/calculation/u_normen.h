#pragma once

#include <QDialog>
#include <QAction>

// Screen opened modally from the main menu; its own subsystem gives it its content.
class Tf_normen : public QDialog {
    Q_OBJECT
public:
    explicit Tf_normen(QWidget* parent = nullptr);
    ~Tf_normen() override;
    // The command that enters a norm: its tool button and its menu entry.
    QAction* ToolButton2 = nullptr;
    QAction* Norminvoeren1 = nullptr;
};

extern Tf_normen* f_normen;
