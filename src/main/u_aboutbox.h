#pragma once

#include <QDialog>

class QLabel;

// The about box: product, maker, version and a link to the maker's web site.
class Tf_aboutbox : public QDialog {
    Q_OBJECT
public:
    explicit Tf_aboutbox(QWidget* parent = nullptr);
    ~Tf_aboutbox() override;

    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QLabel* Link = nullptr;

    // "versie <major>.<minor>.<release>" of this program.
    static QString versieTekst();
};

extern Tf_aboutbox* f_aboutbox;
