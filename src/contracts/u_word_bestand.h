#pragma once

#include <QDialog>

// Screen opened modally from the main menu; its own subsystem gives it its content.
class Tf_word_bestand : public QDialog {
    Q_OBJECT
public:
    explicit Tf_word_bestand(QWidget* parent = nullptr);
    ~Tf_word_bestand() override;
    // Path of the Word template made or chosen, when the screen closes with OK.
    QString filenaam;
};

extern Tf_word_bestand* f_word_bestand;
