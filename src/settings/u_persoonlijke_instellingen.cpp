/*
 * Edits a user's personal settings on eight tabs and keeps them in one profile file, the path held
 * by f_s or, failing that, a default data file in the program folder. The constructor builds every
 * tab and then reads each tab's fields from that file with starten raised, so change handlers
 * ignore the loading. Saving first checks the outgoing-mail fields, then writes every tab back
 * through one ProfileFile. Only when all writes succeed does it rewrite the paths inside the
 * general settings file of a newly linked profile folder, update f_s and accept. Bookmark names
 * come from the general settings file, and only their replacement texts live in the personal file.
 */
#include "u_persoonlijke_instellingen.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

#include "advstringgrid.h"
#include "apppaths.h"
#include "common/kleuren.h"
#include "common/shbrowse.h"
#include "dialogs.h"
#include "main/u_s.h"
#include "profielpaden.h"
#include "profilefile.h"
#include "radiogroup.h"
#include "u_standaardprofiel_aanmaken.h"

// Set by the constructor and cleared by the destructor only while it still points at that same
// dialog.
Tf_persoonlijke_instellingen* f_persoonlijke_instellingen = nullptr;

using profielpaden::inMap;

namespace {

const QString lokaal = QStringLiteral("Lokaal");
const QString diversen = QStringLiteral("diversen");
const QString bladwijzers = QStringLiteral("persoonlijke_velden");
const QString planner = QStringLiteral("calculatieplanner");
const QString communicatie = QStringLiteral("communicatie");
const QString gmail = QStringLiteral("Gmail");
const QString pop3 = QStringLiteral("Pop3");
const QString kleurSectie = QStringLiteral("colours");
const QString fontSectie = QStringLiteral("fonts");
// Written in place of an empty value. zonderLeeg turns it back into an empty string on reading and
// ofLeeg writes it for an empty text, so a stored "[leeg]" and an empty value read the same.
const QString leeg = QStringLiteral("[leeg]");

// Loading and saving both call this, so they use the same file as long as f_s and its path do not
// change in between.
QString persoonlijk_bestand()
{
    if (f_s && !f_s->persoonlijke_instellingen.isEmpty())
        return f_s->persoonlijke_instellingen;
    return inMap(AppPaths::programFolder(),
                 QStringLiteral("standaardprofiel_persoonlijke_data.dat"));
}

QString zonderLeeg(const QString& s)
{
    return s == leeg ? QString() : s;
}

QString ofLeeg(const QString& s)
{
    return s.isEmpty() ? leeg : s;
}

// name=value split at the first "=".
std::pair<QString, QString> splits(const QString& regel)
{
    // For example, "a=b=c" gives {"a", "b=c"}, and a line without "=" gives the whole line as name
    // with an empty value.
    const qsizetype is = regel.indexOf(QLatin1Char('='));
    if (is < 0)
        return {regel, QString()};
    return {regel.left(is), regel.mid(is + 1)};
}

// A stored index beyond the last choice chooses the last one.
void kies(RadioGroup* groep, int index)
{
    // For example, a group of two choices with a stored 5 selects index 1.
    groep->setItemIndex(qMin(index, groep->count() - 1));
}

QLineEdit* veld(const char* naam, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(naam);
    return e;
}

QSpinBox* spin(const char* naam, int min, int max, QWidget* parent)
{
    auto* s = new QSpinBox(parent);
    s->setObjectName(naam);
    s->setRange(min, max);
    return s;
}

// The icon comes from the parent's style, so parent must not be null.
QToolButton* gereedschap(const char* naam, QStyle::StandardPixmap icoon, const QString& hint,
                         QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(naam);
    b->setIcon(parent->style()->standardIcon(icoon));
    b->setToolTip(hint);
    return b;
}

} // namespace

Tf_persoonlijke_instellingen::Tf_persoonlijke_instellingen(QWidget* parent) : QDialog(parent)
{
    f_persoonlijke_instellingen = this;
    setObjectName("f_persoonlijke_instellingen");
    setWindowTitle(QStringLiteral("persoonlijke instellingen"));

    auto* menu = new QMenuBar(this);
    QMenu* opties = menu->addMenu(QStringLiteral("&Opties"));
    Opslaan1 = opties->addAction(QStringLiteral("&Opslaan"));
    Opslaan1->setObjectName("Opslaan1");
    Schermsluiten1 = opties->addAction(QStringLiteral("&Scherm sluiten"));
    Schermsluiten1->setObjectName("Schermsluiten1");
    QMenu* help = menu->addMenu(QStringLiteral("&Help"));
    Help2 = help->addAction(QStringLiteral("Help"));
    Help2->setObjectName("Help2");

    auto* balk = new QToolBar(this);
    opslaan_button = gereedschap("opslaan_button", QStyle::SP_DialogSaveButton,
                                 QStringLiteral("vragen opslaan"), balk);
    sluiten_button = gereedschap("sluiten_button", QStyle::SP_DialogCloseButton,
                                 QStringLiteral("scherm sluiten"), balk);
    // Both toolbar buttons show their text next to the icon. The texts are set just below, after
    // the loop.
    for (QToolButton* b : {opslaan_button, sluiten_button}) {
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        balk->addWidget(b);
    }
    opslaan_button->setText(QStringLiteral("opslaan"));
    sluiten_button->setText(QStringLiteral("scherm sluiten"));

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    TabSheet1 = maak_algemeen();
    TabSheet3 = maak_bijlagenselectiescherm();
    TabSheet4 = maak_documentenbeheerscherm();
    TabSheet2 = maak_bladwijzers();
    TabSheet5 = maak_calculatieplanning();
    TabSheet6 = maak_email_uitgaand();
    TabSheet7 = maak_email_binnenkomend();
    TabSheet8 = maak_kleuren_en_fonts();
    // The tab order differs from the TabSheet numbering: TabSheet2, the bookmarks, is shown
    // fourth.
    const QList<std::pair<QWidget*, const char*>> tabs = {
        {TabSheet1, "algemeen"},
        {TabSheet3, "bijlagenselectiescherm"},
        {TabSheet4, "documentenbeheerscherm"},
        {TabSheet2, "persoonlijke bladwijzers"},
        {TabSheet5, "calculatieplanning"},
        {TabSheet6, "e-mail account (uitgaand)"},
        {TabSheet7, "e-mail account (binnenkomend)"},
        {TabSheet8, "kleur- en fontschema's"}};
    for (const auto& [tab, titel] : tabs)
        PageControl1->addTab(tab, QString::fromUtf8(titel));
    // Hidden tabs keep their values: they are loaded and written back like the others.
    for (QWidget* verborgen : {TabSheet3, TabSheet4, TabSheet8})
        PageControl1->setTabVisible(PageControl1->indexOf(verborgen), false);

    resize(880, 440);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addWidget(balk);
    layout->addWidget(PageControl1, 1);

    // The menu actions and the toolbar buttons lead to the same save and close slots.
    connect(Opslaan1, &QAction::triggered, this, &Tf_persoonlijke_instellingen::opslaanClick);
    connect(opslaan_button, &QToolButton::clicked, this,
            &Tf_persoonlijke_instellingen::opslaanClick);
    connect(Schermsluiten1, &QAction::triggered, this,
            &Tf_persoonlijke_instellingen::SchermsluitenClick);
    connect(sluiten_button, &QToolButton::clicked, this,
            &Tf_persoonlijke_instellingen::SchermsluitenClick);
    // The help file opens only when f_s exists.
    connect(Help2, &QAction::triggered, this, [] {
        if (f_s)
            f_s->open_helpbestand(QStringLiteral("help/pellasto.chm"));
    });

    // Loading (the form's creation).
    starten = true;
    PageControl1->setCurrentWidget(TabSheet1);
    {
        // p exists only for the reads in this block. The bookmark reader also opens the general
        // settings file named in f_s.
        const ProfileFile p(persoonlijk_bestand());
        tab_algemeen_inlezen(p);
        tab_bijlagenselectiescherm_inlezen(p);
        tab_documentenbeheerscherm_inlezen(p);
        tab_persoonlijke_bladwijzers_inlezen(p);
        tab_calculatieplanning_inlezen(p);
        tab_emailinstellingen_inlezen(p);
        tab_kleuren_en_fonts_inlezen(p);
    }
    // Starts empty, so opslaanClick hands f_s a new general settings file only after
    // algemene_instellingen_nieuwClick has filled this in.
    temp_algemene_instellingen.clear();
    persoonlijk->setSelectionColor(selectiekleur);
    persoonlijk->setSelectionTextColor(Qt::black);
    // Lowering starten only after all loads makes the gewijzigd handler react to the user's
    // changes alone. menu_instelling then starts false.
    starten = false;
    menu_instelling = false;
}

Tf_persoonlijke_instellingen::~Tf_persoonlijke_instellingen()
{
    if (f_persoonlijke_instellingen == this)
        f_persoonlijke_instellingen = nullptr;
}

// Returns the folder shown, which may be linked but not yet saved.
QString Tf_persoonlijke_instellingen::profielmapVeld() const
{
    return EditA3->text();
}

void Tf_persoonlijke_instellingen::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Focus goes to the name field each time the dialog is shown.
    EditA1->setFocus();
}

// ---- building the tabs -------------------------------------------------------------------

QWidget* Tf_persoonlijke_instellingen::maak_algemeen()
{
    auto* tab = new QWidget;
    tab->setObjectName("TabSheet1");
    EditA1 = veld("EditA1", tab);
    EditA2 = veld("EditA2", tab);
    EditA2->setMaximumWidth(80);
    SpinEditA1 = spin("SpinEditA1", 0, 15, tab);
    SpinEditA1->setMaximumWidth(80);
    EditA3 = veld("EditA3", tab);
    // Read-only, so the folder changes only through the two buttons next to it, and each of them
    // recolours it.
    EditA3->setReadOnly(true);
    EditA3->setMinimumWidth(300);
    algemene_instellingenbestandzoeken =
        gereedschap("algemene_instellingenbestandzoeken", QStyle::SP_DirOpenIcon,
                    QStringLiteral("bestaande profielmap koppelen"), tab);
    algemene_instellingen_nieuw =
        gereedschap("algemene_instellingen_nieuw", QStyle::SP_FileDialogNewFolder,
                    QStringLiteral("nieuwe standaard profielmap kopieeren en koppelen "), tab);
    ComboBox1 = new QComboBox(tab);
    ComboBox1->setObjectName("ComboBox1");
    // Only 28 and 56 are offered. On loading, a stored value that is neither gives index -1, and
    // saving then writes an empty string.
    ComboBox1->addItems({QStringLiteral("28"), QStringLiteral("56")});
    RadioGroup4 =
        new RadioGroup(QStringLiteral("instelling menu hoogtes"),
                       {QStringLiteral("standaardhoogte"), QStringLiteral("gewenste hoogte")}, tab);
    RadioGroup4->setObjectName("RadioGroup4");
    SpinEdit2 = spin("SpinEdit2", 15, 40, tab);
    SpinEdit2->setMaximumWidth(80);
    SpinEdit1 = spin("SpinEdit1", 1, 120, tab);
    SpinEdit1->setVisible(false);
    Label_interval = new QLabel(QStringLiteral("automatisch opslaginterval in minuten"), tab);
    Label_interval->setVisible(false);

    auto* map = new QHBoxLayout;
    map->addWidget(EditA3, 1);
    map->addWidget(algemene_instellingenbestandzoeken);
    map->addWidget(algemene_instellingen_nieuw);
    auto* termijn = new QHBoxLayout;
    termijn->addWidget(ComboBox1);
    termijn->addWidget(new QLabel(QStringLiteral("dagen"), tab));
    termijn->addStretch(1);
    auto* hoogte = new QHBoxLayout;
    hoogte->addWidget(RadioGroup4);
    auto* getal = new QVBoxLayout;
    getal->addStretch(1);
    getal->addWidget(new QLabel(QStringLiteral("hoogte in pixels"), tab));
    getal->addWidget(SpinEdit2);
    hoogte->addLayout(getal);
    hoogte->addStretch(1);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("naam"), EditA1);
    form->addRow(QStringLiteral("paraaf"), EditA2);
    form->addRow(QStringLiteral("max. aantal projecten in het menu"), SpinEditA1);
    form->addRow(QStringLiteral("standaardprofielmap"), map);
    form->addRow(QStringLiteral("standaard opslagtermijn op server"), termijn);
    form->addRow(hoogte);
    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(form);
    layout->addStretch(1);

    connect(algemene_instellingenbestandzoeken, &QToolButton::clicked, this,
            &Tf_persoonlijke_instellingen::algemene_instellingenbestandzoekenClick);
    connect(algemene_instellingen_nieuw, &QToolButton::clicked, this,
            &Tf_persoonlijke_instellingen::algemene_instellingen_nieuwClick);
    // Marks a change to the menu height so that saving shows the restart notice. While starten is
    // set, the loads in the constructor leave the flag alone.
    auto gewijzigd = [this] {
        if (!starten)
            menu_instelling = true;
    };
    // Connected to clicked rather than toggled, so setItemIndex during loading does not fire it; a
    // user click does.
    for (int i = 0; i < RadioGroup4->count(); ++i)
        connect(RadioGroup4->button(i), &QRadioButton::clicked, this, gewijzigd);
    // valueChanged also fires on setValue during loading, which is why gewijzigd checks starten.
    connect(SpinEdit2, &QSpinBox::valueChanged, this, gewijzigd);
    return tab;
}

QWidget* Tf_persoonlijke_instellingen::maak_bijlagenselectiescherm()
{
    auto* tab = new QWidget;
    tab->setObjectName("TabSheet3");
    auto* groep = new QGroupBox(QStringLiteral("kolombreedtes bijlagenselectiescherm"), tab);
    RadioButtonb1 = new QRadioButton(QStringLiteral("aanpassen aan naam bijlage"), groep);
    RadioButtonb1->setObjectName("RadioButtonb1");
    RadioButtonb2 = new QRadioButton(QStringLiteral("standaard kolombreedte aanhouden"), groep);
    RadioButtonb2->setObjectName("RadioButtonb2");
    SpinEditb1 = spin("SpinEditb1", 50, 100, groep);
    Labelb1 = new QLabel(QStringLiteral("standaardbreedte kolommen"), groep);
    Labelb2 = new QLabel(QStringLiteral("pixels"), groep);
    auto* breedte = new QHBoxLayout;
    breedte->addWidget(Labelb1);
    breedte->addWidget(SpinEditb1);
    breedte->addWidget(Labelb2);
    breedte->addStretch(1);
    auto* l = new QVBoxLayout(groep);
    l->addWidget(RadioButtonb1);
    l->addWidget(RadioButtonb2);
    l->addLayout(breedte);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(groep);
    layout->addStretch(1);
    // Enables or disables the width spin box and its two labels together.
    auto breedteAan = [this](bool aan) {
        for (QWidget* w : std::initializer_list<QWidget*>{SpinEditb1, Labelb1, Labelb2})
            w->setEnabled(aan);
    };
    // Choosing "aanpassen" disables the width fields and choosing the standard width enables them.
    // They stay enabled until one of the buttons is checked.
    connect(RadioButtonb1, &QRadioButton::toggled, this, [breedteAan](bool aan) {
        if (aan)
            breedteAan(false);
    });
    connect(RadioButtonb2, &QRadioButton::toggled, this, [breedteAan](bool aan) {
        if (aan)
            breedteAan(true);
    });
    return tab;
}

QWidget* Tf_persoonlijke_instellingen::maak_documentenbeheerscherm()
{
    auto* tab = new QWidget;
    tab->setObjectName("TabSheet4");
    CheckBoxd1 =
        new QCheckBox(QStringLiteral("waarschuwen bij mogelijke combinatieaanvragen"), tab);
    CheckBoxd1->setObjectName("CheckBoxd1");
    CheckBoxd2 = new QCheckBox(QStringLiteral("vragen bij meerdere contactpersonen"), tab);
    CheckBoxd2->setObjectName("CheckBoxd2");
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(CheckBoxd1);
    layout->addWidget(CheckBoxd2);
    layout->addStretch(1);
    return tab;
}

QWidget* Tf_persoonlijke_instellingen::maak_bladwijzers()
{
    auto* tab = new QWidget;
    tab->setObjectName("TabSheet2");
    persoonlijk = new AdvStringGrid(tab);
    persoonlijk->setObjectName("persoonlijk");
    GridModel& m = persoonlijk->model();
    // Row 0 and column 0 are fixed: the header row, and the column of bookmark names. setCell
    // takes column first and row second.
    m.setColCount(2);
    m.setRowCount(1);
    m.setFixedRows(1);
    m.setFixedCols(1);
    m.setDefaultRowHeight(20);
    m.setCell(0, 0, QStringLiteral("bladwijzernaam"));
    m.setCell(1, 0, QStringLiteral("vervangende tekst"));
    m.setColWidth(0, 160);
    m.setColWidth(1, 360);
    persoonlijk->setEditing(true);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(persoonlijk);
    return tab;
}

QWidget* Tf_persoonlijke_instellingen::maak_calculatieplanning()
{
    auto* tab = new QWidget;
    tab->setObjectName("TabSheet5");
    RadioGroup1 = new RadioGroup(QStringLiteral("tijdbalk"),
                                 {QStringLiteral("maanden"), QStringLiteral("weken")}, tab);
    RadioGroup1->setObjectName("RadioGroup1");
    RadioGroup2 = new RadioGroup(QStringLiteral("weekends"),
                                 {QStringLiteral("tonen"), QStringLiteral("niet tonen")}, tab);
    RadioGroup2->setObjectName("RadioGroup2");
    auto* groepen = new QHBoxLayout;
    groepen->addWidget(RadioGroup1);
    groepen->addWidget(RadioGroup2);
    groepen->addStretch(1);
    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(groepen);
    layout->addStretch(1);
    return tab;
}

QWidget* Tf_persoonlijke_instellingen::maak_email_uitgaand()
{
    auto* tab = new QWidget;
    tab->setObjectName("TabSheet6");
    auto* groep = new QGroupBox(QStringLiteral("verzendmethode emails"), tab);
    RadioButtonc1 = new QRadioButton(QStringLiteral("via uw standaard emailprogramma"), groep);
    RadioButtonc1->setObjectName("RadioButtonc1");
    RadioButtonc2 = new QRadioButton(QStringLiteral("rechtstreeks versturen"), groep);
    RadioButtonc2->setObjectName("RadioButtonc2");
    RadioButtonc3 = new QRadioButton(QStringLiteral("Gmail"), groep);
    RadioButtonc3->setObjectName("RadioButtonc3");
    Editc1 = veld("Editc1", groep);
    Edit1 = veld("Edit1", groep);
    Edit2 = veld("Edit2", groep);
    Edit2->setEchoMode(QLineEdit::Password);
    SpeedButton24 = gereedschap("SpeedButton24", QStyle::SP_MessageBoxQuestion,
                                QStringLiteral("hoe Gmail instellen"), groep);
    auto* opmerking = new QLabel(
        QStringLiteral("als u Outlook365 als standaard emailprogramma gebruikt dient u \n"
                       "een Gmail account te gebruiken om emails te verzenden"),
        groep);

    // The minimum width of column 0 indents the labels under the radio buttons, and column 2,
    // holding the fields, takes the spare width.
    auto* g = new QGridLayout(groep);
    g->addWidget(RadioButtonc1, 0, 0, 1, 3);
    g->addWidget(RadioButtonc2, 1, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("smtp server"), groep), 2, 1);
    g->addWidget(Editc1, 2, 2);
    g->addWidget(RadioButtonc3, 3, 0, 1, 2);
    g->addWidget(SpeedButton24, 3, 2, Qt::AlignLeft);
    g->addWidget(new QLabel(QStringLiteral("gebruikersnaam"), groep), 4, 1);
    g->addWidget(Edit1, 4, 2);
    g->addWidget(new QLabel(QStringLiteral("wachtwoord"), groep), 5, 1);
    g->addWidget(Edit2, 5, 2);
    g->addWidget(opmerking, 6, 0, 1, 3);
    g->setColumnMinimumWidth(0, 16);
    g->setColumnStretch(2, 1);

    Editc2 = veld("Editc2", tab);
    auto* retour = new QFormLayout;
    retour->addRow(QStringLiteral("return emailadres"), Editc2);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(groep);
    layout->addLayout(retour);
    layout->addStretch(1);
    connect(SpeedButton24, &QToolButton::clicked, this,
            &Tf_persoonlijke_instellingen::SpeedButton24Click);
    return tab;
}

QWidget* Tf_persoonlijke_instellingen::maak_email_binnenkomend()
{
    auto* tab = new QWidget;
    tab->setObjectName("TabSheet7");
    auto* groep = new QGroupBox(QStringLiteral("Windows Mail"), tab);
    POPServer = veld("POPServer", groep);
    POPPort = veld("POPPort", groep);
    POPPort->setMaximumWidth(80);
    Account = veld("Account", groep);
    Password = veld("Password", groep);
    Password->setEchoMode(QLineEdit::Password);
    auto* form = new QFormLayout(groep);
    form->addRow(QStringLiteral("inkomende email (POP3)"), POPServer);
    form->addRow(QStringLiteral("&Port"), POPPort);
    form->addRow(QStringLiteral("gebruikersnaam"), Account);
    form->addRow(QStringLiteral("wachtwoord"), Password);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(groep);
    layout->addStretch(1);
    return tab;
}

QWidget* Tf_persoonlijke_instellingen::maak_kleuren_en_fonts()
{
    auto* tab = new QWidget;
    tab->setObjectName("TabSheet8");
    auto* g = new QGridLayout(tab);
    // Twelve sample rows are built, each a read-only sample with a colour button and a font
    // button. The three lists are appended together, so one index picks matching members of all
    // three.
    for (int i = 1; i <= 12; ++i) {
        auto* voorbeeld = new QLineEdit(QStringLiteral(" voorbeeld"), tab);
        // Sample 1 is named "edit1e" in lower case; the others follow "Edit%1e".
        voorbeeld->setObjectName(i == 1 ? QStringLiteral("edit1e")
                                        : QStringLiteral("Edit%1e").arg(i));
        voorbeeld->setReadOnly(true);
        auto* kleur = new QPushButton(QStringLiteral("kleur"), tab);
        kleur->setObjectName(QStringLiteral("BitBtn%1a").arg(i));
        auto* font = new QPushButton(QStringLiteral("font"), tab);
        font->setObjectName(QStringLiteral("BitBtn%1b").arg(i));
        voorbeelden.append(voorbeeld);
        kleurknoppen.append(kleur);
        fontknoppen.append(font);
        // The first six samples fill columns 0 to 2, the next six columns 3 to 5. For example, i =
        // 8 gives row 1 and column 3.
        const int rij = (i - 1) % 6, kolom = (i - 1) / 6 * 3;
        g->addWidget(voorbeeld, rij, kolom);
        g->addWidget(kleur, rij, kolom + 1);
        g->addWidget(font, rij, kolom + 2);
        // Each lambda captures its own button, so one slot serves all twelve buttons and finds the
        // sample from the button.
        connect(kleur, &QPushButton::clicked, this, [this, kleur] { kleurknopClick(kleur); });
        connect(font, &QPushButton::clicked, this, [this, font] { fontknopClick(font); });
    }
    return tab;
}

// ---- samples of the colour and font scheme ------------------------------------------------

Lettertype Tf_persoonlijke_instellingen::lettertype(QLineEdit* voorbeeld) const
{
    // Reads from the map, not from the widget. A sample never set gives a default-constructed
    // Lettertype.
    return lettertypen.value(voorbeeld);
}

// Stores the Lettertype for saving and also applies its font and colour to the sample, so the
// sample shows what will be written.
void Tf_persoonlijke_instellingen::zetLettertype(QLineEdit* voorbeeld, const Lettertype& l)
{
    lettertypen.insert(voorbeeld, l);
    voorbeeld->setFont(l.font());
    QPalette p = voorbeeld->palette();
    p.setColor(QPalette::Text, l.kleur);
    voorbeeld->setPalette(p);
}

// The background lives only in the sample's palette, and saving reads it back from there.
QColor Tf_persoonlijke_instellingen::achtergrond(QLineEdit* voorbeeld) const
{
    return voorbeeld->palette().color(QPalette::Base);
}

void Tf_persoonlijke_instellingen::zetAchtergrond(QLineEdit* voorbeeld, const QColor& kleur)
{
    QPalette p = voorbeeld->palette();
    p.setColor(QPalette::Base, kleur);
    voorbeeld->setPalette(p);
}

// The sample belongs to the button by the number in the button's name.
static QLineEdit* voorbeeldBij(const QList<QPushButton*>& knoppen,
                               const QList<QLineEdit*>& voorbeelden, QPushButton* knop)
{
    // The match is by position, not by name: the button's index in knoppen picks the sample at the
    // same index. A button not in the list gives null.
    const qsizetype i = knoppen.indexOf(knop);
    return i < 0 ? nullptr : voorbeelden.at(i);
}

void Tf_persoonlijke_instellingen::kleurknopClick(QPushButton* knop)
{
    QLineEdit* voorbeeld = voorbeeldBij(kleurknoppen, voorbeelden, knop);
    if (!voorbeeld)
        return;
    // The colour dialog starts at the current background. Cancelling returns an invalid colour,
    // which leaves the sample unchanged.
    const QColor kleur = QColorDialog::getColor(achtergrond(voorbeeld), this);
    if (kleur.isValid())
        zetAchtergrond(voorbeeld, kleur);
}

void Tf_persoonlijke_instellingen::fontknopClick(QPushButton* knop)
{
    QLineEdit* voorbeeld = voorbeeldBij(fontknoppen, voorbeelden, knop);
    if (!voorbeeld)
        return;
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, voorbeeld->font(), this);
    if (!ok)
        return;
    // The chosen font is taken into the sample's stored Lettertype rather than into a fresh one.
    Lettertype l = lettertype(voorbeeld);
    l.neemOver(font);
    zetLettertype(voorbeeld, l);
}

// ---- loading ------------------------------------------------------------------------------

void Tf_persoonlijke_instellingen::profielmap_kleuren()
{
    // The path turns grey when it is not an existing directory, an empty path included; otherwise
    // it uses the normal window-text colour.
    QPalette p = EditA3->palette();
    p.setColor(QPalette::Text, QFileInfo(EditA3->text()).isDir()
                                   ? QApplication::palette().color(QPalette::WindowText)
                                   : QColor(0xC0, 0xC0, 0xC0));
    EditA3->setPalette(p);
}

void Tf_persoonlijke_instellingen::tab_algemeen_inlezen(const ProfileFile& p)
{
    EditA1->setText(p.readString(lokaal, QStringLiteral("gebruiker")));
    EditA2->setText(p.readString(lokaal, QStringLiteral("paraaf")));
    // 3 when the key is missing.
    SpinEditA1->setValue(p.readInteger(lokaal, QStringLiteral("maxprojecten"), 3));
    EditA3->setText(p.readString(lokaal, QStringLiteral("profielmap")));
    // opslaanClick compares the folder against this loaded value to decide whether the paths in
    // the general settings file need rewriting.
    oude_algemene_instellingen = EditA3->text();
    profielmap_kleuren();
    ComboBox1->setCurrentIndex(ComboBox1->findText(
        p.readString(lokaal, QStringLiteral("opslagtermijn"), QStringLiteral("28")),
        Qt::MatchExactly));
    kies(RadioGroup4, p.readInteger(lokaal, QStringLiteral("menuhoogte"), 0));
    SpinEdit2->setValue(p.readInteger(lokaal, QStringLiteral("menuhoogte_getal"), 22));
}

void Tf_persoonlijke_instellingen::tab_bijlagenselectiescherm_inlezen(const ProfileFile& p)
{
    // A later true value wins, as the choices exclude one another.
    if (p.readBool(diversen, QStringLiteral("breedte_tekst"), true))
        RadioButtonb1->setChecked(true);
    if (p.readBool(diversen, QStringLiteral("breedte_standaard"), false))
        RadioButtonb2->setChecked(true);
    // QSpinBox clamps to its range of 50 to 100, so a stored 120 shows as 100 and is saved as 100.
    SpinEditb1->setValue(p.readInteger(diversen, QStringLiteral("breedte"), 64));
}

void Tf_persoonlijke_instellingen::tab_documentenbeheerscherm_inlezen(const ProfileFile& p)
{
    CheckBoxd1->setChecked(p.readBool(diversen, QStringLiteral("combi_aanvraag"), true));
    CheckBoxd2->setChecked(p.readBool(diversen, QStringLiteral("contactpersonen"), true));
}

void Tf_persoonlijke_instellingen::tab_persoonlijke_bladwijzers_inlezen(const ProfileFile& p)
{
    // Without f_s or a general settings path there are no names, and the grid keeps only its
    // header row.
    const QString algemeen = f_s ? f_s->algemene_instellingen : QString();
    const QStringList namen =
        algemeen.isEmpty() ? QStringList() : ProfileFile(algemeen).readSection(bladwijzers);
    GridModel& m = persoonlijk->model();
    // Old rows are cleared first so texts from an earlier load do not survive into the new rows.
    m.clearRows(1, m.rowCount() - 1);
    m.setRowCount(1 + int(namen.size()));
    for (int i = 0; i < namen.size(); ++i)
        m.setCell(0, i + 1, zonderLeeg(splits(namen.at(i)).second));

    // The personal file's name=text pairs are collected first, then matched against the grid's
    // names.
    QList<std::pair<QString, QString>> temp;
    for (const QString& regel : p.readSection(bladwijzers)) {
        const auto [naam, tekst] = splits(regel);
        temp.append({zonderLeeg(naam), zonderLeeg(tekst)});
    }
    // For each row, every pair with the same name writes its text, so for a duplicate name the
    // last one wins. For example, with names "a" and "b" and a personal line "b=x", row 2 gets x
    // and row 1 stays empty. A text whose name is no longer in the general file is not shown, and
    // saving erases the section, which drops it.
    for (int r = 1; r < m.rowCount(); ++r)
        for (const auto& [naam, tekst] : temp)
            if (naam == m.cell(0, r))
                m.setCell(1, r, tekst);
    // Selects the text cell of the first bookmark when there is one.
    if (m.rowCount() > 1)
        m.setCurrent(1, 1);
}

void Tf_persoonlijke_instellingen::tab_calculatieplanning_inlezen(const ProfileFile& p)
{
    kies(RadioGroup1, p.readInteger(planner, QStringLiteral("tijdbalk"), 0));
    kies(RadioGroup2, p.readInteger(planner, QStringLiteral("weekends"), 0));
}

void Tf_persoonlijke_instellingen::tab_emailinstellingen_inlezen(const ProfileFile& p)
{
    POPServer->setText(p.readString(pop3, QStringLiteral("ServerName")));
    POPPort->setText(p.readString(pop3, QStringLiteral("ServerPort")));
    Account->setText(p.readString(pop3, QStringLiteral("ServerUser")));
    Password->setText(p.readString(pop3, QStringLiteral("ServerPassword")));
    // The three buttons share one group box and exclude one another, so a later true value wins.
    // When all three are false, none is checked.
    if (p.readBool(communicatie, QStringLiteral("emails_handmatig"), true))
        RadioButtonc1->setChecked(true);
    if (p.readBool(communicatie, QStringLiteral("emails_rechtstreeks"), false))
        RadioButtonc2->setChecked(true);
    if (p.readBool(gmail, QStringLiteral("gebruiken"), false))
        RadioButtonc3->setChecked(true);
    Editc1->setText(p.readString(communicatie, QStringLiteral("accountnaam")));
    Edit1->setText(p.readString(gmail, QStringLiteral("gebruikersnaam")));
    Edit2->setText(p.readString(gmail, QStringLiteral("paswoord")));
    Editc2->setText(p.readString(communicatie, QStringLiteral("return_emailadres")));
}

void Tf_persoonlijke_instellingen::tab_kleuren_en_fonts_inlezen(const ProfileFile& p)
{
    // One scratch font is carried from sample to sample: a field that cannot be read keeps
    // the value of the sample before.
    Lettertype kladfont;
    // An unreadable stored colour falls back to the default colour text.
    auto lees = [&](QLineEdit* voorbeeld, const char* kleur, const char* standaard,
                    const char* font) {
        const QColor k = kleuren::uitTekst(
            p.readString(kleurSectie, QString::fromLatin1(kleur), QString::fromLatin1(standaard)));
        zetAchtergrond(voorbeeld,
                       k.isValid() ? k : kleuren::uitTekst(QString::fromLatin1(standaard)));
        kladfont.lees_font(p.readString(fontSectie, QString::fromLatin1(font)));
        zetLettertype(voorbeeld, kladfont);
    };
    // Of the twelve samples, only indexes 0, 2 and 3 are read here and written by
    // tab_kleuren_en_fonts_opslaan; index 1 and the rest keep their built look.
    lees(voorbeelden.at(0), "selectiekleur", "clyellow", "selecties");
    lees(voorbeelden.at(2), "aktiviteits_kleur", "cllime", "aktiviteits_font");
    lees(voorbeelden.at(3), "oa_naamkleur", "clwhite", "oa_naam_font");
    // After loading, sample 3 always gets style bit 1 set and size 10, and it is saved that way.
    Lettertype oa = lettertype(voorbeelden.at(3));
    oa.stijl |= 1;
    oa.grootte = 10;
    zetLettertype(voorbeelden.at(3), oa);
}

// ---- saving -------------------------------------------------------------------------------

bool Tf_persoonlijke_instellingen::controle_mislukt(QLineEdit* veld, const QString& melding)
{
    PageControl1->setCurrentWidget(TabSheet6);
    veld->setFocus();
    Dialogs::messageBox(melding, QStringLiteral("informatie"), Dialogs::Icon::Warning,
                        Dialogs::Buttons::Ok, this, Dialogs::Kind::Plain);
    return true;
}

void Tf_persoonlijke_instellingen::opslaanClick()
{
    // Closes the bookmark grid's cell editor before any cell is read.
    persoonlijk->hideEditor(true);
    // The checks run in this order. The first that fails shows its message and ends the save
    // before anything is written.
    if (RadioButtonc2->isChecked() && Editc1->text().trimmed().isEmpty() &&
        controle_mislukt(Editc1,
                         QStringLiteral("U dient de smtp server van Uw email account op te geven")))
        return;
    if (RadioButtonc3->isChecked() && Edit1->text().trimmed().isEmpty() &&
        controle_mislukt(
            Edit1, QStringLiteral("U dient de gebruikersnaam van Uw Gmail account op te geven")))
        return;
    if (RadioButtonc3->isChecked() && Edit2->text().trimmed().isEmpty() &&
        controle_mislukt(Edit2,
                         QStringLiteral("U dient Uw wachtwoord van Uw Gmail account op te geven")))
        return;
    if (Editc2->text().trimmed().isEmpty() &&
        controle_mislukt(Editc2, QStringLiteral("U dient het return emailadres op te geven")))
        return;

    // This notice appears before writing, whether or not the writes that follow succeed.
    if (menu_instelling)
        Dialogs::plainInfo(QStringLiteral(
            "U dient Pellasto te herstarten voordat de wijziging in de menuhoogte effect heeft"));

    const QString bestand = persoonlijk_bestand();
    bool ok = true;
    {
        ProfileFile p(bestand);
        ok = algemeen_opslaan(p) && ok;
        ok = bijlagenselectiescherm_opslaan(p) && ok;
        ok = documentenbeheerscherm_opslaan(p) && ok;
        ok = persoonlijke_bladwijzers_opslaan(p) && ok;
        ok = tab_calculatieplanning_opslaan(p) && ok;
        ok = tab_email_opslaan(p) && ok;
        ok = tab_kleuren_en_fonts_opslaan(p) && ok;
    }
    // On any failure the dialog stays open, and neither the profile paths nor f_s are changed.
    if (!ok) {
        Dialogs::error(QStringLiteral("De persoonlijke instellingen konden niet (volledig) worden "
                                      "opgeslagen in ") +
                           QDir::toNativeSeparators(bestand),
                       this);
        return;
    }
    // Runs only when the linked folder differs from the one loaded, and its failure also keeps the
    // dialog open.
    if (EditA3->text() != oude_algemene_instellingen && !wijzig_algemene_instellingen()) {
        Dialogs::error(
            QStringLiteral("De paden in ") +
                QDir::toNativeSeparators(profielpaden::algemeen_bestand(EditA3->text())) +
                QStringLiteral(" konden niet worden aangepast"),
            this);
        return;
    }
    // Set only when a profile folder was created with the "nieuw" button. f_s then gets both the
    // folder and its general settings file.
    if (!temp_algemene_instellingen.isEmpty() && f_s) {
        f_s->algemene_instellingen = temp_algemene_instellingen;
        f_s->profielmap = tempprofielmap;
    }
    // After saving, f_s reloads its colour scheme.
    if (f_s)
        f_s->lees_kleurenschema_in();
    accept();
}

bool Tf_persoonlijke_instellingen::algemeen_opslaan(ProfileFile& p)
{
    // Within one tab, the && chain stops at the first failed write, so later keys of that tab are
    // left as they were.
    return p.writeString(lokaal, QStringLiteral("gebruiker"), EditA1->text()) &&
           p.writeString(lokaal, QStringLiteral("paraaf"), EditA2->text()) &&
           p.writeInteger(lokaal, QStringLiteral("maxprojecten"), SpinEditA1->value()) &&
           p.writeString(lokaal, QStringLiteral("profielmap"), EditA3->text()) &&
           p.writeString(lokaal, QStringLiteral("opslagtermijn"),
                         ComboBox1->currentIndex() < 0 ? QString() : ComboBox1->currentText()) &&
           p.writeInteger(lokaal, QStringLiteral("menuhoogte"), RadioGroup4->itemIndex()) &&
           p.writeInteger(lokaal, QStringLiteral("menuhoogte_getal"), SpinEdit2->value());
}

bool Tf_persoonlijke_instellingen::bijlagenselectiescherm_opslaan(ProfileFile& p)
{
    return p.writeBool(diversen, QStringLiteral("breedte_tekst"), RadioButtonb1->isChecked()) &&
           p.writeBool(diversen, QStringLiteral("breedte_standaard"), RadioButtonb2->isChecked()) &&
           p.writeInteger(diversen, QStringLiteral("breedte"), SpinEditb1->value());
}

bool Tf_persoonlijke_instellingen::documentenbeheerscherm_opslaan(ProfileFile& p)
{
    return p.writeBool(diversen, QStringLiteral("combi_aanvraag"), CheckBoxd1->isChecked()) &&
           p.writeBool(diversen, QStringLiteral("contactpersonen"), CheckBoxd2->isChecked());
}

bool Tf_persoonlijke_instellingen::persoonlijke_bladwijzers_opslaan(ProfileFile& p)
{
    // The section is erased and rebuilt from the grid, so the file holds exactly the named rows.
    bool ok = p.eraseSection(bladwijzers);
    const GridModel& m = persoonlijk->model();
    for (int r = 1; r < m.rowCount(); ++r) {
        const QString naam = m.cell(0, r);
        const QString tekst = m.cell(1, r);
        // A text needs the name of its bookmark: a line "[leeg]=..." would read as a section.
        if (naam.isEmpty())
            continue;
        // For example, the name "aanhef" with an empty text is written as aanhef=[leeg].
        ok = p.writeString(bladwijzers, naam, ofLeeg(tekst)) && ok;
    }
    return ok;
}

bool Tf_persoonlijke_instellingen::tab_calculatieplanning_opslaan(ProfileFile& p)
{
    return p.writeInteger(planner, QStringLiteral("tijdbalk"), RadioGroup1->itemIndex()) &&
           p.writeInteger(planner, QStringLiteral("weekends"), RadioGroup2->itemIndex());
}

bool Tf_persoonlijke_instellingen::tab_email_opslaan(ProfileFile& p)
{
    return p.writeBool(communicatie, QStringLiteral("emails_handmatig"),
                       RadioButtonc1->isChecked()) &&
           p.writeBool(communicatie, QStringLiteral("emails_rechtstreeks"),
                       RadioButtonc2->isChecked()) &&
           p.writeString(communicatie, QStringLiteral("accountnaam"), Editc1->text()) &&
           p.writeString(communicatie, QStringLiteral("return_emailadres"), Editc2->text()) &&
           p.writeBool(gmail, QStringLiteral("gebruiken"), RadioButtonc3->isChecked()) &&
           p.writeString(gmail, QStringLiteral("gebruikersnaam"), Edit1->text()) &&
           p.writeString(gmail, QStringLiteral("paswoord"), Edit2->text()) &&
           p.writeString(pop3, QStringLiteral("ServerName"), POPServer->text()) &&
           p.writeString(pop3, QStringLiteral("ServerPort"), POPPort->text()) &&
           p.writeString(pop3, QStringLiteral("ServerUser"), Account->text()) &&
           p.writeString(pop3, QStringLiteral("ServerPassword"), Password->text());
}

bool Tf_persoonlijke_instellingen::tab_kleuren_en_fonts_opslaan(ProfileFile& p)
{
    // Writes the background as text through kleuren::naarTekst, and the stored Lettertype through
    // get_font.
    auto schrijf = [&](QLineEdit* voorbeeld, const char* kleur, const char* font) {
        return p.writeString(kleurSectie, QString::fromLatin1(kleur),
                             kleuren::naarTekst(achtergrond(voorbeeld))) &&
               p.writeString(fontSectie, QString::fromLatin1(font),
                             lettertype(voorbeeld).get_font());
    };
    return schrijf(voorbeelden.at(0), "selectiekleur", "selecties") &&
           schrijf(voorbeelden.at(2), "aktiviteits_kleur", "aktiviteits_font") &&
           schrijf(voorbeelden.at(3), "oa_naamkleur", "oa_naam_font");
}

// Points the general settings of the newly linked folder at files inside that folder. The address
// file goes under <map>/data, and each email line's file name goes under <map>/onderleggers.
bool Tf_persoonlijke_instellingen::wijzig_algemene_instellingen()
{
    const QString map = EditA3->text();
    const QString bestand = profielpaden::algemeen_bestand(map);
    // f_s is repointed before any write, and it stays repointed even when the writes below fail.
    if (f_s)
        f_s->algemene_instellingen = bestand;
    ProfileFile p(bestand);
    bool ok = true;
    const QString adressen = QStringLiteral("adressenbestand");
    // An address file that was never set stays unset rather than pointing at the folder.
    const QString naam =
        profielpaden::bestandsnaam(p.readString(adressen, QStringLiteral("bestand")));
    if (!naam.isEmpty())
        ok = p.writeString(adressen, QStringLiteral("bestand"),
                           inMap(inMap(map, QStringLiteral("data")), naam));
    const QString emails = QStringLiteral("emails");
    const QStringList regels = p.readSection(emails);
    // With no email lines nothing is erased, and the result of the address step is returned.
    if (regels.isEmpty())
        return ok;
    // The lines are rewritten with keys 0, 1, 2, … by position, so a third line gets key "2"
    // whatever its old key was.
    ok = p.eraseSection(emails) && ok;
    const QString onderleggers = inMap(map, QStringLiteral("onderleggers"));
    for (int i = 0; i < regels.size(); ++i)
        ok = p.writeString(
                 emails, QString::number(i),
                 inMap(onderleggers, profielpaden::bestandsnaam(splits(regels.at(i)).second))) &&
             ok;
    return ok;
}

// ---- buttons ------------------------------------------------------------------------------

void Tf_persoonlijke_instellingen::SchermsluitenClick()
{
    // Closes without writing anything; changes made in the fields are lost.
    reject();
}

void Tf_persoonlijke_instellingen::algemene_instellingenbestandzoekenClick()
{
    // The folder dialog starts in the program folder. Cancelling leaves EditA3 as it was, but the
    // colour is refreshed either way.
    TShBrowse browse;
    browse.Caption = QStringLiteral("selecteer standaardprofielmap");
    browse.UserMessage = QString();
    browse.InitFolder = AppPaths::programFolder();
    if (browse.Execute())
        EditA3->setText(browse.Folder);
    profielmap_kleuren();
}

void Tf_persoonlijke_instellingen::algemene_instellingen_nieuwClick()
{
    // The unique_ptr deletes the dialog when this method returns. Cancelling, or an empty folder,
    // leaves everything unchanged.
    auto dialoog = std::make_unique<Tf_standaardprofiel_aanmaken>(this);
    if (Dialogs::execModal(dialoog.get()) != QDialog::Accepted || dialoog->profielmap.isEmpty())
        return;
    // Only remembered here. Nothing reaches f_s or the files until opslaanClick succeeds.
    tempprofielmap = dialoog->profielmap;
    temp_algemene_instellingen = profielpaden::algemeen_bestand(tempprofielmap);
    EditA3->setText(tempprofielmap);
    profielmap_kleuren();
}

void Tf_persoonlijke_instellingen::SpeedButton24Click()
{
    // The document opens only when f_s exists.
    if (f_s)
        f_s->open_helpbestand(QStringLiteral("help/Gmail instellen.pdf"));
}
