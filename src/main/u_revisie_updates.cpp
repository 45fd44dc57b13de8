/*
 * Builds a fixed-size, read-only dialog that shows revisie.txt from the program folder, with a
 * close button that accepts the dialog. Each time the dialog is shown, the file is read again,
 * decoded through TextCodec, and scrolled to its end.
 */
#include "u_revisie_updates.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "apppaths.h"
#include "textcodec.h"

Tf_revisie_updates* f_revisie_updates = nullptr;

Tf_revisie_updates::Tf_revisie_updates(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_revisie_updates");
    setWindowTitle(QStringLiteral("revisie scherm"));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setFixedSize(985, 385);
    Memo1->setReadOnly(true); // typed characters are ignored; the text is never saved
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSize(9);
    Memo1->setFont(f);
    Button1 = new QPushButton(QStringLiteral("Sluiten"), this);
    Button1->setObjectName("Button1");
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    auto* l = new QVBoxLayout(this);
    l->addWidget(Memo1);
    l->addWidget(Button1, 0, Qt::AlignRight);
    // The fixed size constraint keeps the dialog at the size of the fixed memo plus the button
    // row, so the user cannot resize it.
    l->setSizeConstraint(QLayout::SetFixedSize);
}

Tf_revisie_updates::~Tf_revisie_updates()
{
    // The shared pointer is cleared only when it refers to this dialog, so another instance stored
    // there keeps its pointer.
    if (f_revisie_updates == this)
        f_revisie_updates = nullptr;
}

void Tf_revisie_updates::FormActivate()
{
    QFile f(QDir(AppPaths::programFolder()).filePath(QStringLiteral("revisie.txt")));
    // A missing or unreadable file leaves the memo empty; no error is shown.
    Memo1->setPlainText(f.open(QIODevice::ReadOnly) ? TextCodec::decode(f.readAll()) : QString());
    // Scrolling to the maximum puts the end of the file in view.
    Memo1->verticalScrollBar()->setValue(Memo1->verticalScrollBar()->maximum());
}

void Tf_revisie_updates::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The base class handles the show first; the reload then runs on every show, not once.
    FormActivate();
}
