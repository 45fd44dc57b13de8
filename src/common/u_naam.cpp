/*
 * Dialog for entering a new name. Key presses in Edit1 pass through eventFilter, which sends Enter
 * to invoeren_buttonClick and drops each character of verbodenTekens with a message.
 * invoeren_buttonClick checks the trimmed, lower-cased name against the empty name, "standaard"
 * and the entries the caller put in namenlijst, and accepts the dialog only when all checks pass;
 * Annuleren rejects it.
 */
#include "u_naam.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs.h"

// Global instance pointer; the destructor clears it only when it points at the dialog being
// destroyed.
Tf_naam* f_naam = nullptr;

// "[" and "]" are refused too: a name can become a section name of a profile file.
const QString Tf_naam::verbodenTekens = QStringLiteral("&~|=[]");

Tf_naam::Tf_naam(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_naam");
    setWindowTitle(QStringLiteral("naam opgeven"));

    Label1 = new QLabel(QStringLiteral("naam"), this);
    Label1->setObjectName("Label1");
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setMinimumWidth(260);
    Edit1->installEventFilter(this);
    invoeren_button = new QPushButton(QStringLiteral("&Invoeren"), this);
    invoeren_button->setObjectName("invoeren_button");
    annuleren_button = new QPushButton(QStringLiteral("&Annuleren"), this);
    annuleren_button->setObjectName("annuleren_button");
    namenlijst = new QListWidget(this);
    namenlijst->setObjectName("namenlijst");
    namenlijst->hide();

    auto* regel = new QHBoxLayout;
    regel->addWidget(Label1);
    regel->addWidget(Edit1, 1);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    knoppen->addWidget(invoeren_button);
    knoppen->addWidget(annuleren_button);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(regel);
    layout->addLayout(knoppen);

    // Enter in the field is handled by the event filter; the buttons are no default buttons
    // so Enter never closes the dialog past the checks.
    invoeren_button->setAutoDefault(false);
    annuleren_button->setAutoDefault(false);
    connect(invoeren_button, &QPushButton::clicked, this, &Tf_naam::invoeren_buttonClick);
    connect(annuleren_button, &QPushButton::clicked, this, &QDialog::reject);
}

Tf_naam::~Tf_naam()
{
    if (f_naam == this)
        f_naam = nullptr;
}

void Tf_naam::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Focus is set after the base show, so typing starts in the name field.
    Edit1->setFocus();
}

bool Tf_naam::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            invoeren_buttonClick();
            // Returning true consumes the key, so the line edit never receives Enter or a refused
            // character.
            return true;
        }
        const QString tekst = key->text();
        if (tekst.size() == 1 && verbodenTekens.contains(tekst.at(0))) {
            Dialogs::plainInfo(tekst + QStringLiteral(" is niet toegestaan in de naam"));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Tf_naam::invoeren_buttonClick()
{
    const QString naam = Edit1->text();
    // The trimmed, lower-cased form is what gets checked, so " Standaard " is refused too, while
    // the message repeats the name as typed.
    const QString sleutel = naam.trimmed().toLower();
    QString melding;
    if (sleutel.isEmpty()) {
        melding = QStringLiteral("U dient eerst een naam op te geven");
    } else if (sleutel == QStringLiteral("standaard")) {
        melding = QStringLiteral("het gebruik van de naam ") + naam +
                  QStringLiteral(" is niet toegestaan");
    } else {
        for (int i = 0; i < namenlijst->count(); ++i) {
            // Entries of namenlijst are compared untrimmed but without regard to case against the
            // trimmed name; the first match stops the search.
            if (namenlijst->item(i)->text().compare(sleutel, Qt::CaseInsensitive) == 0) {
                melding =
                    QStringLiteral("deze naam is al aanwezig en kan daarom niet gebruikt worden");
                break;
            }
        }
    }
    if (!melding.isEmpty()) {
        Dialogs::plainInfo(melding);
        Edit1->setFocus();
        return;
    }
    accept();
}
