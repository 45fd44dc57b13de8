/*
 * Creates the dialog with its object name and title; destroying it clears the global pointer.
 */
#include "u_word_bestand.h"

Tf_word_bestand* f_word_bestand = nullptr;

Tf_word_bestand::Tf_word_bestand(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_word_bestand");
    setWindowTitle(QStringLiteral("Word onderlegger aanmaken/wijzigen"));
}

Tf_word_bestand::~Tf_word_bestand()
{
    // The check leaves a pointer to another instance untouched.
    if (f_word_bestand == this)
        f_word_bestand = nullptr;
}
