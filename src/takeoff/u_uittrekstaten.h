#pragma once

#include <QDialog>

// Screen opened modally from the main menu; its own subsystem gives it its content.
class Tf_uittrekstaten : public QDialog {
    Q_OBJECT
public:
    explicit Tf_uittrekstaten(QWidget* parent = nullptr);
    ~Tf_uittrekstaten() override;
};

extern Tf_uittrekstaten* f_uittrekstaten;
// Folder of the profile's projects; the main menu sets it before the take-off screen opens.
extern QString projectenmap;
