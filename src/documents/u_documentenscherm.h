#pragma once

#include <QMainWindow>

// The document screen: the activities, the subcontractors asked for each and their documents.
// It lives for the whole run of the program.
class Tf_documentenscherm : public QMainWindow {
    Q_OBJECT
public:
    explicit Tf_documentenscherm(QWidget* parent = nullptr);
    ~Tf_documentenscherm() override;
};

extern Tf_documentenscherm* f_documentenscherm;
