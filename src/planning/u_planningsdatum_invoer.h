#pragma once

#include <QDate>
#include <QDialog>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

// One planning date with its description and note. Tag 0: a new date whose description is
// typed in Edit3; Tag 1: a date whose description is fixed and shown in Label1. The date must
// lie between the date the tender request came in and the tender date of the project.
class Tf_planningsdatum_invoer : public QDialog {
    Q_OBJECT
public:
    explicit Tf_planningsdatum_invoer(QWidget* parent = nullptr);
    ~Tf_planningsdatum_invoer() override;

    int Tag = 0;
    QLineEdit* Edit3 = nullptr; // description of a new date
    QLabel* Label1 = nullptr;   // fixed description
    QDateEdit* DateTimePicker1 = nullptr;
    QTextEdit* RichEdit2 = nullptr; // the note
    QPushButton* Button1 = nullptr; // "planningsdatum invoeren"
    QPushButton* Button2 = nullptr; // "sluiten"

    // The allowed range, compared by day; taken from the project information screen when
    // the dialog is made, and settable by the caller.
    QDate binnenkomst;
    QDate aanbesteding;

    // Shows the description field or the fixed description as Tag says.
    void FormActivate();
    // Closes with OK when the input passes the checks; otherwise says why and stays open.
    void Button1Click();

protected:
    void showEvent(QShowEvent* event) override;
};

extern Tf_planningsdatum_invoer* f_planningsdatum_invoer;
