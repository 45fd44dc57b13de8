#include "u_deelnemers.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QShowEvent>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "adresboek.h"
#include "dialogs.h"
#include "localdatabase.h"
#include "main/u_s.h"

Tf_deelnemers* f_deelnemers = nullptr;

Tf_deelnemers::Tf_deelnemers(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_deelnemers");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    auto* menu = new QMenuBar(this);
    menu->setObjectName("MainMenu1");
    QMenu* opties = menu->addMenu(QStringLiteral("Opties"));
    opties->setObjectName("Opties1");
    QAction* invoeren = opties->addAction(QStringLiteral("Invoeren"));
    invoeren->setObjectName("Invoeren1");
    QAction* leegmaken = opties->addAction(QStringLiteral("Leegmaken"));
    leegmaken->setObjectName("Leegmaken1");
    QAction* sluiten = opties->addAction(QStringLiteral("Scherm sluiten"));
    sluiten->setObjectName("Schermsluiten1");

    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName("ToolBar1");
    ToolBar1->setIconSize(QSize(16, 16));
    const struct {
        const char* naam;
        const char* tekst;
        QStyle::StandardPixmap icoon;
        QAction* actie;
    } knoppen[] = {
        {"invoeren_textbutton", "invoeren", QStyle::SP_DialogSaveButton, invoeren},
        {"leegmaken_textbutton", "scherm leegmaken", QStyle::SP_DialogResetButton, leegmaken},
        {"sluiten_textbutton", "scherm sluiten", QStyle::SP_DialogCloseButton, sluiten}};
    for (const auto& k : knoppen) {
        auto* b = new QToolButton(ToolBar1);
        b->setObjectName(QLatin1String(k.naam));
        b->setText(QLatin1String(k.tekst));
        b->setToolTip(QLatin1String(k.tekst));
        b->setIcon(style()->standardIcon(k.icoon));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setAutoRaise(true);
        ToolBar1->addWidget(b);
        connect(b, &QToolButton::clicked, k.actie, &QAction::trigger);
    }
    connect(invoeren, &QAction::triggered, this, [this] { invoeren_textbuttonClick(); });
    connect(leegmaken, &QAction::triggered, this, [this] { leegmaken_textbuttonClick(); });
    connect(sluiten, &QAction::triggered, this, [this] { reject(); });

    auto* vlak = new QWidget(this);
    auto* g = new QGridLayout(vlak);
    g->setVerticalSpacing(4);
    ComboBox1 = new QComboBox(vlak);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setMaxVisibleItems(20);
    ComboBox2 = new QComboBox(vlak);
    ComboBox2->setObjectName("ComboBox2");
    ComboBox2->hide();
    g->addWidget(new QLabel(QStringLiteral("naam"), vlak), 0, 0);
    g->addWidget(ComboBox1, 0, 1);
    const struct {
        QLineEdit** veld;
        const char* naam;
        const char* label;
    } invoer[] = {{&Edit1, "Edit1", "adres"},  {&Edit2, "Edit2", "postcode"},
                  {&Edit3, "Edit3", "plaats"}, {&Edit4, "Edit4", "telefoon"},
                  {&Edit5, "Edit5", "email"},  {&Edit6, "Edit6", "contactpersoon"}};
    int rij = 1;
    for (const auto& v : invoer) {
        auto* e = new QLineEdit(vlak);
        e->setObjectName(QLatin1String(v.naam));
        *v.veld = e;
        g->addWidget(new QLabel(QLatin1String(v.label), vlak), rij, 0);
        g->addWidget(e, rij++, 1);
    }
    id = new QLineEdit(vlak);
    id->setObjectName("id");
    id->hide();
    g->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 4);
    layout->setMenuBar(menu);
    layout->addWidget(ToolBar1);
    layout->addWidget(vlak);
    setFixedSize(420, 260);
    if (f_s)
        f_s->ProcessMenu(opties);

    connect(ComboBox1, &QComboBox::activated, this, &Tf_deelnemers::ComboBox1Select);
}

Tf_deelnemers::~Tf_deelnemers()
{
    FormCloseQuery();
    if (f_deelnemers == this)
        f_deelnemers = nullptr;
}

QList<QLineEdit*> Tf_deelnemers::velden() const
{
    return {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6};
}

void Tf_deelnemers::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormActivate();
}

void Tf_deelnemers::FormActivate()
{
    QString fout;
    if (!m_verbinding.openen(adresboek::registerpad(), &fout)) {
        Dialogs::error(QStringLiteral("Het projectenbestand kan niet geopend worden:\n\r") + fout,
                       this);
        return;
    }
    QStringList namen;
    QStringList ids;
    if (!adresboek::namen(m_verbinding.db(), beroep, &namen, &ids, &fout)) {
        Dialogs::error(QStringLiteral("Het projectenbestand kan niet gelezen worden:\n\r") + fout,
                       this);
        return;
    }
    const QString getypt = ComboBox1->currentText();
    ComboBox1->clear();
    ComboBox2->clear();
    ComboBox1->addItems(namen);
    ComboBox2->addItems(ids);
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText(getypt);
    if (!id->text().isEmpty())
        velden_vullen(id->text());
}

void Tf_deelnemers::velden_vullen(const QString& sleutel)
{
    adresboek::Deelnemer d;
    bool gevonden = false;
    QString fout;
    if (!adresboek::lees(m_verbinding.db(), sleutel, &d, &gevonden, &fout)) {
        Dialogs::error(QStringLiteral("Het projectenbestand kan niet gelezen worden:\n\r") + fout,
                       this);
        return;
    }
    if (!gevonden)
        return;
    id->setText(d.id);
    ComboBox1->setEditText(d.naam);
    const QString waarden[] = {d.adres, d.postcode, d.plaats, d.telefoon, d.email, d.contact};
    const QList<QLineEdit*> v = velden();
    for (int k = 0; k < v.size(); ++k)
        v.at(k)->setText(waarden[k]);
}

void Tf_deelnemers::ComboBox1Select(int index)
{
    if (index < 0 || index >= ComboBox2->count())
        return;
    velden_vullen(ComboBox2->itemText(index));
}

void Tf_deelnemers::leegmaken_textbuttonClick()
{
    id->clear();
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText(QString());
    for (QLineEdit* e : velden())
        e->clear();
}

namespace {

adresboek::Deelnemer uit_velden(const Tf_deelnemers& f)
{
    adresboek::Deelnemer d;
    d.id = f.id->text();
    d.beroep = f.beroep;
    d.naam = f.ComboBox1->currentText();
    d.adres = f.Edit1->text();
    d.postcode = f.Edit2->text();
    d.plaats = f.Edit3->text();
    d.telefoon = f.Edit4->text();
    d.email = f.Edit5->text();
    d.contact = f.Edit6->text();
    return d;
}

} // namespace

void Tf_deelnemers::invoeren_textbuttonClick()
{
    if (ComboBox1->currentText().trimmed().isEmpty()) {
        Dialogs::plainInfo(QStringLiteral("U dient de naam van de ") + beroep +
                           QStringLiteral(" op te geven"));
        ComboBox1->setFocus();
        return;
    }
    const bool gelukt = id->text().isEmpty() ? nieuwe_invoeren() : bestaande_aanpassen();
    if (gelukt)
        accept();
}

bool Tf_deelnemers::bestaande_aanpassen()
{
    int gewijzigd = 0;
    QString fout;
    if (!adresboek::bijwerken(m_verbinding.db(), uit_velden(*this), &gewijzigd, &fout)) {
        Dialogs::error(QStringLiteral("De gegevens konden niet opgeslagen worden:\n\r") + fout,
                       this);
        return false;
    }
    // A participant that is no longer in the address book is entered anew, so that the
    // project does not point at a row that does not exist.
    if (gewijzigd == 0)
        return nieuwe_invoeren();
    return true;
}

bool Tf_deelnemers::nieuwe_invoeren()
{
    adresboek::Deelnemer d = uit_velden(*this);
    bool vrij = false;
    QString fout;
    if (!adresboek::naam_vrij(m_verbinding.db(), beroep, d.naam, d.plaats, &vrij, &fout) ||
        (vrij && !adresboek::invoegen(m_verbinding.db(), d, &fout))) {
        Dialogs::error(QStringLiteral("De gegevens konden niet opgeslagen worden:\n\r") + fout,
                       this);
        return false;
    }
    if (!vrij) {
        Dialogs::plainInfo(QStringLiteral("Deze naam is al ingevoerd als ") + beroep);
        return false;
    }
    id->setText(d.id);
    return true;
}

void Tf_deelnemers::done(int resultaat)
{
    FormCloseQuery();
    QDialog::done(resultaat);
}

void Tf_deelnemers::FormCloseQuery()
{
    if (m_gesloten)
        return;
    m_gesloten = true;
    const QString project = f_s ? f_s->projectbestand : QString();
    if (project.isEmpty() || !m_verbinding.openen(project))
        m_verbinding.vrijgeven();
}
