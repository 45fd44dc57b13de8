/*
 * Builds the fixed-size about dialog: product name in an enlarged bold font, maker, a version text
 * from build-time version macros, a clickable web link, an OK button and a status bar. Clicking
 * the link passes the address to Shell::openUrl. When opening fails, the returned reason is shown
 * in an error dialog.
 */
#include "u_aboutbox.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QVBoxLayout>

#include "dialogs.h"
#include "shell.h"

Tf_aboutbox* f_aboutbox = nullptr;

namespace {
const QString website = QStringLiteral("https://www.pellasto.nl");
}

QString Tf_aboutbox::versieTekst()
{
    // The three numbers come from preprocessor macros that must be defined at build time. Example:
    // 2, 1 and 7 give "versie 2.1.7".
    return QString::asprintf("versie %d.%d.%d", PELLASTO_VERSION_MAJOR, PELLASTO_VERSION_MINOR,
                             PELLASTO_VERSION_PATCH);
}

Tf_aboutbox::Tf_aboutbox(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_aboutbox");
    setWindowTitle(QStringLiteral("infoscherm"));
    auto* plaatje = new QLabel(this);
    plaatje->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(64, 64));
    ProductName = new QLabel(QStringLiteral("Pellasto"), this);
    ProductName->setObjectName("ProductName");
    QFont groot = ProductName->font();
    // Eight points larger than the label's default font, and bold.
    groot.setPointSize(groot.pointSize() + 8);
    groot.setBold(true);
    ProductName->setFont(groot);
    auto* maker = new QLabel(QStringLiteral("Pellasto Software"), this);
    maker->setObjectName("Copyright");
    Version = new QLabel(versieTekst(), this);
    Version->setObjectName("Version");
    Link = new QLabel(QStringLiteral("<a href=\"%1\">%1</a>").arg(website), this);
    Link->setObjectName("Link");
    Link->setCursor(Qt::PointingHandCursor);
    // Only mouse interaction with links is enabled. The label emits linkActivated, and the handler
    // above does the opening.
    Link->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    connect(Link, &QLabel::linkActivated, this, [this](const QString& url) {
        QString fout;
        if (!Shell::openUrl(url, &fout))
            Dialogs::error(fout, this);
    });
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName("OKButton");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* status = new QStatusBar(this);
    status->showMessage(QStringLiteral("Pellasto"));

    auto* l = new QVBoxLayout(this);
    l->addWidget(plaatje, 0, Qt::AlignHCenter);
    l->addWidget(ProductName, 0, Qt::AlignHCenter);
    l->addWidget(maker, 0, Qt::AlignHCenter);
    l->addWidget(Version, 0, Qt::AlignHCenter);
    l->addWidget(Link, 0, Qt::AlignHCenter);
    l->addWidget(ok, 0, Qt::AlignHCenter);
    l->addWidget(status);
    // The dialog takes the layout's preferred size, widened to at least 320 across, and cannot be
    // resized.
    setFixedSize(sizeHint().expandedTo(QSize(320, 0)));
}

Tf_aboutbox::~Tf_aboutbox()
{
    if (f_aboutbox == this)
        f_aboutbox = nullptr;
}
