/*
 * Builds the planning date dialog in code and reads the allowed date range from the project
 * information screen once, at construction. Each time the dialog is shown, it switches between the
 * typed and the fixed description. Button1Click checks the description, then the lower bound, then
 * the upper bound, and accepts only when all three pass; Button2 rejects. The destructor clears
 * the global pointer when it refers to this dialog.
 */
#include "u_planningsdatum_invoer.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "dialogs.h"
#include "fonts.h"
#include "project/u_projectinfo.h"
#include "systemlocale.h"

Tf_planningsdatum_invoer* f_planningsdatum_invoer = nullptr;

Tf_planningsdatum_invoer::Tf_planningsdatum_invoer(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_planningsdatum_invoer");
    setWindowTitle(QStringLiteral("gegevens planningsdatum"));

    auto* omschrijving = new QLabel(QStringLiteral("omschrijving"), this);
    Edit3 = new QLineEdit(this);
    Edit3->setObjectName("Edit3");
    Edit3->setMaxLength(50);
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    auto* datum = new QLabel(QStringLiteral("datum"), this);
    DateTimePicker1 = new QDateEdit(this);
    DateTimePicker1->setObjectName("DateTimePicker1");
    DateTimePicker1->setCalendarPopup(true);
    DateTimePicker1->setDisplayFormat(SystemLocale::shortDateFormat());
    auto* notitie = new QLabel(QStringLiteral("notitie"), this);
    RichEdit2 = new QTextEdit(this);
    RichEdit2->setObjectName("RichEdit2");
    RichEdit2->setAcceptRichText(true);
    RichEdit2->document()->setDefaultFont(Fonts::font(QStringLiteral("Arial"), 10));
    RichEdit2->setMinimumSize(393, 161);
    Button1 = new QPushButton(QStringLiteral("planningsdatum invoeren"), this);
    Button1->setObjectName("Button1");
    Button2 = new QPushButton(QStringLiteral("sluiten"), this);
    Button2->setObjectName("Button2");
    // Neither button becomes the default, so Enter in the description field does not run the
    // checks or close the dialog.
    Button1->setAutoDefault(false);
    Button2->setAutoDefault(false);

    auto* velden = new QGridLayout;
    velden->addWidget(omschrijving, 0, 0);
    velden->addWidget(Edit3, 0, 1);
    // Edit3 and Label1 share cell (0,1); FormActivate keeps only one of them visible.
    velden->addWidget(Label1, 0, 1);
    velden->addWidget(datum, 1, 0);
    velden->addWidget(DateTimePicker1, 1, 1, Qt::AlignLeft);
    velden->addWidget(notitie, 2, 0, Qt::AlignTop);
    velden->addWidget(RichEdit2, 2, 1);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    knoppen->addWidget(Button1);
    knoppen->addWidget(Button2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(velden);
    layout->addLayout(knoppen);

    connect(Button1, &QPushButton::clicked, this, &Tf_planningsdatum_invoer::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);

    // Without the project information screen both dates stay invalid, and Button1Click then skips
    // both range checks.
    if (f_projectinfo) {
        binnenkomst = f_projectinfo->binnenkomstdatum();
        aanbesteding = f_projectinfo->aanbestedingsdatum();
    }
    FormActivate();
}

Tf_planningsdatum_invoer::~Tf_planningsdatum_invoer()
{
    if (f_planningsdatum_invoer == this)
        f_planningsdatum_invoer = nullptr;
}

void Tf_planningsdatum_invoer::showEvent(QShowEvent* event)
{
    // Tag may be set by the caller after construction, so the visible description widget is chosen
    // again here.
    FormActivate();
    QDialog::showEvent(event);
}

void Tf_planningsdatum_invoer::FormActivate()
{
    Edit3->setVisible(Tag == 0);
    Label1->setVisible(Tag != 0);
}

void Tf_planningsdatum_invoer::Button1Click()
{
    // Only a new date (Tag 0) needs a typed description; whitespace alone counts as empty.
    if (Tag == 0 && Edit3->text().trimmed().isEmpty()) {
        Dialogs::plainInfo(
            QStringLiteral("U dient een omschrijving voor de planningsdatum op te geven"));
        Edit3->setFocus();
        return;
    }
    const QDate datum = DateTimePicker1->date();
    // The bounds are inclusive. Example: with binnenkomst on day 3 and aanbesteding on day 20 of a
    // month, days 3 to 20 pass, while day 2 and day 21 are refused.
    if (binnenkomst.isValid() && datum < binnenkomst) {
        Dialogs::plainInfo(QStringLiteral("De ingevoerde datum valt voor binnenkomst project"));
        DateTimePicker1->setFocus();
        return;
    }
    if (aanbesteding.isValid() && datum > aanbesteding) {
        Dialogs::plainInfo(
            QStringLiteral("De ingevoerde datum valt na de aanbesteding van het project"));
        DateTimePicker1->setFocus();
        return;
    }
    // After accept, the caller reads Edit3, the date and RichEdit2.
    accept();
}
