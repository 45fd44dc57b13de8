/*
 * Builds the shared parts of the address-book dialogs and moves the shared connection between the
 * projects register and the project database. opdrachten_maken must run before opbouwen, because
 * opbouwen lays out the menu bar and tool bar it creates. naamvak and adresvelden_maken fill one
 * grid on the same widget. namenlijst_laden opens the register and fills the visible name box and
 * the hidden id box in step. FormCloseQuery runs once, from done or the destructor, and points the
 * connection back at the project.
 */
#include "adresinvoer.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QShowEvent>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "main/u_s.h"

AdresInvoer::AdresInvoer(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
}

AdresInvoer::~AdresInvoer()
{
    // A dialog destroyed without done still gets its connection switched back; m_gesloten keeps a
    // second call from doing anything.
    FormCloseQuery();
}

void AdresInvoer::opdrachten_maken(const QList<Opdracht>& opdrachten)
{
    m_menu = new QMenuBar(this);
    m_menu->setObjectName("MainMenu1");
    m_opties = m_menu->addMenu(QStringLiteral("Opties"));
    m_opties->setObjectName("Opties1");
    QList<QAction*> acties;
    // Menu actions and the command list share their order, so index i links each tool button and
    // handler to its action.
    for (const Opdracht& o : opdrachten) {
        if (o.scheidingervoor)
            m_opties->addSeparator();
        QAction* a = m_opties->addAction(o.menutekst);
        a->setObjectName(QLatin1String(o.actienaam));
        acties << a;
    }

    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName("ToolBar1");
    ToolBar1->setIconSize(QSize(16, 16));
    for (int i = 0; i < opdrachten.size(); ++i) {
        const Opdracht& o = opdrachten.at(i);
        auto* b = new QToolButton(ToolBar1);
        b->setObjectName(QLatin1String(o.knopnaam));
        b->setText(o.knoptekst);
        b->setToolTip(o.hint);
        b->setIcon(style()->standardIcon(o.icoon));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setAutoRaise(true);
        ToolBar1->addWidget(b);
        // A button click triggers the matching action, so its handler runs once whether it is
        // started from the menu or the tool bar.
        connect(b, &QToolButton::clicked, acties.at(i), &QAction::trigger);
    }
    for (int i = 0; i < opdrachten.size(); ++i) {
        // The handler is copied into the lambda, so the command list need not outlive this call.
        const std::function<void()> handler = opdrachten.at(i).handler;
        connect(acties.at(i), &QAction::triggered, this, [handler] { handler(); });
    }
}

QGridLayout* AdresInvoer::naamvak(QWidget* vlak)
{
    auto* g = new QGridLayout(vlak);
    g->setVerticalSpacing(4);
    ComboBox1 = new QComboBox(vlak);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->setEditable(true);
    // NoInsert keeps typed names out of the list, so ComboBox1 and the id list in ComboBox2 stay
    // the same length and index for index.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setMaxVisibleItems(20);
    ComboBox2 = new QComboBox(vlak);
    ComboBox2->setObjectName("ComboBox2");
    // ComboBox2 is never added to the grid; it only carries the ids.
    ComboBox2->hide();
    g->addWidget(new QLabel(QStringLiteral("naam"), vlak), 0, 0);
    g->addWidget(ComboBox1, 0, 1);
    return g;
}

int AdresInvoer::adresvelden_maken(QGridLayout* g, int rij, QList<QLabel*>* labels)
{
    QWidget* vlak = g->parentWidget();
    const struct {
        QLineEdit** veld;
        const char* naam;
        const char* label;
    } invoer[] = {{&Edit1, "Edit1", "adres"},  {&Edit2, "Edit2", "postcode"},
                  {&Edit3, "Edit3", "plaats"}, {&Edit4, "Edit4", "telefoon"},
                  {&Edit5, "Edit5", "email"},  {&Edit6, "Edit6", "contactpersoon"}};
    for (const auto& v : invoer) {
        auto* e = new QLineEdit(vlak);
        e->setObjectName(QLatin1String(v.naam));
        *v.veld = e;
        auto* label = new QLabel(QLatin1String(v.label), vlak);
        if (labels)
            *labels << label;
        g->addWidget(label, rij, 0);
        g->addWidget(e, rij++, 1);
    }
    return rij;
}

void AdresInvoer::opbouwen(QWidget* vlak, QSize maat)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 4);
    layout->setMenuBar(m_menu);
    layout->addWidget(ToolBar1);
    layout->addWidget(vlak);
    setFixedSize(maat);
    if (f_s)
        f_s->ProcessMenu(m_opties);
}

QList<QLineEdit*> AdresInvoer::adresvelden() const
{
    // The order matches adres, postcode, plaats, telefoon, email, contact in adresboek::Deelnemer;
    // adres_tonen relies on it.
    return {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6};
}

void AdresInvoer::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous shows, such as a restore by the window system, do not run FormActivate again.
    if (!event->spontaneous())
        FormActivate();
}

// --- the address book ----------------------------------------------------------------------

bool AdresInvoer::namenlijst_laden(QString* reden, bool* geopend)
{
    const bool open = m_verbinding.openen(adresboek::registerpad(), reden);
    // geopend is set before any early return, so callers can tell a failed open from a failed
    // query.
    if (geopend)
        *geopend = open;
    if (!open)
        return false;
    QStringList namen;
    QStringList ids;
    if (!adresboek::namen(m_verbinding.db(), beroep, &namen, &ids, reden))
        return false;
    // Clearing an editable box also wipes its edit text, so the typed name is kept and put back
    // afterwards. Index -1 leaves no stored name selected.
    const QString getypt = ComboBox1->currentText();
    ComboBox1->clear();
    ComboBox2->clear();
    ComboBox1->addItems(namen);
    ComboBox2->addItems(ids);
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText(getypt);
    return true;
}

void AdresInvoer::adres_tonen(const adresboek::Deelnemer& d)
{
    id->setText(d.id);
    ComboBox1->setEditText(d.naam);
    const QString waarden[] = {d.adres, d.postcode, d.plaats, d.telefoon, d.email, d.contact};
    const QList<QLineEdit*> velden = adresvelden();
    for (int k = 0; k < velden.size(); ++k)
        velden.at(k)->setText(waarden[k]);
}

adresboek::Deelnemer AdresInvoer::uit_velden(const QString& naam) const
{
    adresboek::Deelnemer d;
    // The name comes from the caller, not from ComboBox1, so the caller decides which text counts
    // as the name.
    d.id = id->text();
    d.beroep = beroep;
    d.naam = naam;
    d.adres = Edit1->text();
    d.postcode = Edit2->text();
    d.plaats = Edit3->text();
    d.telefoon = Edit4->text();
    d.email = Edit5->text();
    d.contact = Edit6->text();
    return d;
}

void AdresInvoer::velden_leegmaken()
{
    id->clear();
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText(QString());
    for (QLineEdit* e : adresvelden())
        e->clear();
}

// --- closing -------------------------------------------------------------------------------

void AdresInvoer::done(int resultaat)
{
    // The connection is switched back before the dialog's result is delivered.
    FormCloseQuery();
    QDialog::done(resultaat);
}

void AdresInvoer::FormCloseQuery()
{
    if (m_gesloten)
        return;
    m_gesloten = true;
    const QString project = f_s ? f_s->projectbestand : QString();
    // Without an open project, or when the project cannot be reopened, the connection is released
    // rather than left on the register.
    if (project.isEmpty() || !m_verbinding.openen(project))
        m_verbinding.vrijgeven();
}
