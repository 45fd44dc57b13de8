// The project information screen: creation of the form with its tabs and controls.
#include "u_projectinfo.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "advstringgrid.h"
#include "clock.h"
#include "common/afbeeldingen.h"
#include "fonts.h"
#include "main/u_s.h"
#include "systemlocale.h"
#include "uitslag.h"

// Global handle to the open screen; the destructor resets it only when it still refers to this
// instance.
Tf_projectinfo* f_projectinfo = nullptr;

namespace {

// Creates a named line edit; a maxLengte of zero or less keeps the Qt default limit, so only
// positive values restrict typing, e.g. 50 for names or 7 for the postal code.
QLineEdit* regel(QWidget* ouder, const char* naam, int maxLengte = 0)
{
    auto* e = new QLineEdit(ouder);
    e->setObjectName(QLatin1String(naam));
    if (maxLengte > 0)
        e->setMaxLength(maxLengte);
    return e;
}

// Date field starting at Clock::today() with a calendar popup, shown in the system's short date
// format.
QDateEdit* datumveld(QWidget* ouder, const char* naam)
{
    auto* d = new QDateEdit(Clock::today(), ouder);
    d->setObjectName(QLatin1String(naam));
    d->setCalendarPopup(true);
    d->setDisplayFormat(SystemLocale::shortDateFormat());
    return d;
}

// Note fields are created hidden, outside any layout, at x = -5000 with a fixed 393 by 161 size,
// so even when shown they lie outside their parent's visible area until moved.
QTextEdit* notitieveld(QWidget* ouder, const char* naam)
{
    auto* n = new QTextEdit(ouder);
    n->setObjectName(QLatin1String(naam));
    n->document()->setDefaultFont(Fonts::font(QStringLiteral("Arial"), 10));
    n->setGeometry(-5000, 0, 393, 161);
    n->hide();
    return n;
}

// Flat tool button with only icon and tooltip; autoRaise draws its frame only while the mouse is
// over it.
QToolButton* snelknop(QWidget* ouder, const char* naam, const QString& hint, const QIcon& icoon)
{
    auto* b = new QToolButton(ouder);
    b->setObjectName(QLatin1String(naam));
    b->setToolTip(hint);
    b->setIcon(icoon);
    b->setAutoRaise(true);
    return b;
}

// autoDefault is switched off so that pressing Enter in a field of the dialog does not press this
// button.
QPushButton* knop(QWidget* ouder, const char* naam, const QString& tekst)
{
    auto* b = new QPushButton(tekst, ouder);
    b->setObjectName(QLatin1String(naam));
    b->setAutoDefault(false);
    return b;
}

// The page is created without a parent; QTabWidget::addTab takes ownership when it is added.
QWidget* pagina(const char* naam)
{
    auto* p = new QWidget;
    p->setObjectName(QLatin1String(naam));
    return p;
}

} // namespace

Tf_projectinfo::Tf_projectinfo(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_projectinfo");
    setWindowTitle(QStringLiteral("Projectinformatiescherm"));
    setFont(Fonts::font(QStringLiteral("Tahoma"), 8));
    // Together with setFixedSize below, the fixed-size hint keeps the user from resizing the form.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    const QList<QPixmap>& beelden = afbeeldingen::gedeelde_hoofdlijst();
    // bmp1 must be set before maak_algemeen runs, because the date panel built there uses it for
    // the memo buttons; value gives an empty pixmap for a position past the end of the list.
    bmp1 = beelden.value(35);
    bmp2 = beelden.value(31);

    maak_venster();
    maak_algemeen();
    maak_extra();
    maak_uitslag();
    maak_personeel();
    maak_verborgen();

    // The first page is never shown; "algemeen" is the active one.
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet3), false);
    PageControl1->setCurrentWidget(TabSheet1);
    // The form is fixed at 541 by 625 only after all pages exist, so that the layouts do not
    // resize it afterwards.
    setFixedSize(541, 625);
    // On a screen whose work area is lower than the form, the form is shrunk to fit it.
    if (QScreen* scherm = screen() ? screen() : QGuiApplication::primaryScreen();
        f_s && scherm && scherm->availableGeometry().height() < height()) {
        // The fixed limits are lifted first so that ScaleForm can change the size; the scaled size
        // is then fixed again.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        f_s->ScaleForm(this, width(), height());
        setFixedSize(size());
    }

    lees_plaatsen_in();
    // Each top-level menu of the menu bar is handed to f_s->ProcessMenu; without f_s the menus
    // stay as built.
    if (f_s)
        for (QAction* a : MainMenu1->actions())
            if (QMenu* m = a->menu())
                f_s->ProcessMenu(m);
}

Tf_projectinfo::~Tf_projectinfo()
{
    // Clears the global handle only when it points at this instance.
    if (f_projectinfo == this)
        f_projectinfo = nullptr;
}

void Tf_projectinfo::maak_venster()
{
    // Menu bar and toolbar overlap: closing, linking contractors and saving are wired below to the
    // same slot from both the menu action and the tool button.
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName("MainMenu1");
    Project1 = MainMenu1->addMenu(QStringLiteral("&Project"));
    Project1->setObjectName("Project1");
    Opslaan1 = Project1->addAction(QStringLiteral("&Opslaan"));
    Opslaan1->setObjectName("Opslaan1");
    // Built as an empty submenu; nothing is added to it here.
    Opslaanmetprojectonderlegger1 =
        Project1->addMenu(QStringLiteral("Opslaan met projectonderlegger"));
    Opslaanmetprojectonderlegger1->setObjectName("Opslaanmetprojectonderlegger1");
    Project1->addSeparator();
    Schermsluiten1 = Project1->addAction(QStringLiteral("&Scherm sluiten"));
    Schermsluiten1->setObjectName("Schermsluiten1");
    Aannemerskoppelen1 = MainMenu1->addMenu(QStringLiteral("&Aannemers koppelen"));
    Aannemerskoppelen1->setObjectName("Aannemerskoppelen1");
    Aannemerskoppelen2 = Aannemerskoppelen1->addAction(QStringLiteral("Aannemers koppelen"));
    Aannemerskoppelen2->setObjectName("Aannemerskoppelen2");
    Projectgegevens1 = MainMenu1->addMenu(QStringLiteral("Project&gegevens"));
    Projectgegevens1->setObjectName("Projectgegevens1");
    Projectgegevens2 = Projectgegevens1->addAction(QStringLiteral("Projectgegevens"));
    Projectgegevens2->setObjectName("Projectgegevens2");
    Help1 = MainMenu1->addMenu(QStringLiteral("&Help"));
    Help1->setObjectName("Help1");
    Help2 = Help1->addAction(QStringLiteral("Help"));
    Help2->setObjectName("Help2");

    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName("ToolBar1");
    ToolBar1->setIconSize(QSize(16, 16));
    const QList<QPixmap>& beelden = afbeeldingen::gedeelde_hoofdlijst();
    opslaan_toolbutton = snelknop(ToolBar1, "opslaan_toolbutton", QStringLiteral("project opslaan"),
                                  style()->standardIcon(QStyle::SP_DialogSaveButton));
    // PopupMenu1 is the drop-down of onderlegger_toolbutton; with MenuButtonPopup the arrow opens
    // the menu while the button face emits clicked.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    onderlegger_toolbutton = snelknop(ToolBar1, "onderlegger_toolbutton",
                                      QStringLiteral("opslaan en projectonderlegger invoeren"),
                                      QIcon(beelden.value(67)));
    onderlegger_toolbutton->setMenu(PopupMenu1);
    onderlegger_toolbutton->setPopupMode(QToolButton::MenuButtonPopup);
    koppelen_toolbutton = snelknop(ToolBar1, "koppelen_toolbutton",
                                   QStringLiteral("aannemers koppelen"), QIcon(beelden.value(50)));
    sluiten_toolbutton = snelknop(ToolBar1, "sluiten_toolbutton", QStringLiteral("scherm sluiten"),
                                  QIcon(beelden.value(2)));
    for (QToolButton* b :
         {opslaan_toolbutton, onderlegger_toolbutton, koppelen_toolbutton, sluiten_toolbutton})
        ToolBar1->addWidget(b);

    // Pages are added in the order TabSheet3, 1, 2, 4, 5, so index 0 is the page hidden in the
    // constructor and "algemeen" is index 1.
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    TabSheet3 = pagina("TabSheet3");
    TabSheet1 = pagina("TabSheet1");
    TabSheet2 = pagina("TabSheet2");
    TabSheet4 = pagina("TabSheet4");
    TabSheet5 = pagina("TabSheet5");
    PageControl1->addTab(TabSheet3, QStringLiteral("project aanmelden"));
    PageControl1->addTab(TabSheet1, QStringLiteral("algemeen"));
    PageControl1->addTab(TabSheet2, QStringLiteral("extra bladwijzers"));
    PageControl1->addTab(TabSheet4, QStringLiteral("uitslag aanbesteding"));
    PageControl1->addTab(TabSheet5, QStringLiteral("projectpersoneel"));

    // setMenuBar puts the menu bar above the toolbar without giving it a stretch share; only the
    // tab widget stretches, with factor 1.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(MainMenu1);
    layout->addWidget(ToolBar1);
    layout->addWidget(PageControl1, 1);

    connect(Schermsluiten1, &QAction::triggered, this, &Tf_projectinfo::Schermsluiten1Click);
    connect(sluiten_toolbutton, &QToolButton::clicked, this, &Tf_projectinfo::Schermsluiten1Click);
    connect(Aannemerskoppelen2, &QAction::triggered, this,
            &Tf_projectinfo::Aannemerskoppelen2Click);
    connect(koppelen_toolbutton, &QToolButton::clicked, this,
            &Tf_projectinfo::Aannemerskoppelen2Click);
    connect(Projectgegevens2, &QAction::triggered, this, &Tf_projectinfo::Projectgegevens2Click);
    connect(Help2, &QAction::triggered, this, &Tf_projectinfo::Help2Click);
    // The button itself only closes the place list; its menu carries the templates.
    connect(onderlegger_toolbutton, &QToolButton::clicked, this,
            &Tf_projectinfo::plaatslijst_sluiten);
    connect(Opslaan1, &QAction::triggered, this, &Tf_projectinfo::ToolButton1Click);
    connect(opslaan_toolbutton, &QToolButton::clicked, this, &Tf_projectinfo::ToolButton1Click);
    // Opening the project, data or help menu, or switching tabs, closes the place list so that it
    // does not stay over another page or under a menu.
    for (QMenu* m : {Project1, Projectgegevens1, Help1})
        connect(m, &QMenu::aboutToShow, this, &Tf_projectinfo::plaatslijst_sluiten);
    connect(PageControl1, &QTabWidget::currentChanged, this, &Tf_projectinfo::plaatslijst_sluiten);
}

void Tf_projectinfo::maak_algemeen()
{
    QWidget* p = TabSheet1;
    const QList<QPixmap>& beelden = afbeeldingen::gedeelde_hoofdlijst();
    const QIcon openen = style()->standardIcon(QStyle::SP_DirOpenIcon);

    // Edit11 is read-only and placed at x = -5000, so it holds a value without being seen; it
    // still gets the form's event filter further down.
    Edit11 = regel(p, "Edit11");
    Edit11->setReadOnly(true);
    Edit11->setGeometry(-5000, 0, 300, 21); // outside the visible area
    // Both folder buttons are created hidden and disabled; a user can reach them only after both
    // are undone.
    projectmap_wijzigen_button = snelknop(p, "projectmap_wijzigen_button",
                                          QStringLiteral("basisdirectory wijzigen"), QIcon());
    projectmap_wijzigen_button->setText(QStringLiteral("..."));
    projectmap_wijzigen_button->hide();
    projectmap_wijzigen_button->setEnabled(false);
    directory_invoeren =
        snelknop(p, "directory_invoeren",
                 QStringLiteral("alternatieve projectendirectory invoeren"), QIcon());
    directory_invoeren->hide();
    directory_invoeren->setEnabled(false);

    // Project.
    auto* project = new QGroupBox(QStringLiteral("project"), p);
    project->setObjectName("GroupBox1");
    // Length limits: 50 for the project name and calculator, 10 for the project number, 15 for the
    // paraaf field Edit41B.
    Edit12 = regel(project, "Edit12", 50);
    Edit13 = regel(project, "Edit13", 10);
    bouwtypecombo = new QComboBox(project);
    bouwtypecombo->setObjectName("bouwtypecombo");
    edit41A = regel(project, "edit41A", 50);
    Edit41B = regel(project, "Edit41B", 15);
    // Three rows on a four-column grid: labels in columns 0 and 2, fields in columns 1 and 3,
    // which share extra width equally; the project name spans columns 1 to 3.
    auto* pl = new QGridLayout(project);
    pl->addWidget(new QLabel(QStringLiteral("projectnaam"), project), 0, 0);
    pl->addWidget(Edit12, 0, 1, 1, 3);
    pl->addWidget(new QLabel(QStringLiteral("projectnummer"), project), 1, 0);
    pl->addWidget(Edit13, 1, 1);
    pl->addWidget(new QLabel(QStringLiteral("bouwtype"), project), 1, 2);
    pl->addWidget(bouwtypecombo, 1, 3);
    pl->addWidget(new QLabel(QStringLiteral("calculator"), project), 2, 0);
    pl->addWidget(edit41A, 2, 1);
    pl->addWidget(new QLabel(QStringLiteral("paraaf"), project), 2, 2);
    pl->addWidget(Edit41B, 2, 3);
    pl->setColumnStretch(1, 1);
    pl->setColumnStretch(3, 1);
    pl->setVerticalSpacing(3);

    // Address of the works.
    auto* adres = new QGroupBox(QStringLiteral("projectadres"), p);
    adres->setObjectName("GroupBox2");
    Edit21 = regel(adres, "Edit21", 50);
    // The postal code takes at most 7 characters, the telephone field 15 and the other address
    // fields 50.
    Edit22 = regel(adres, "Edit22", 7);
    Edit23 = regel(adres, "Edit23", 50);
    edit24 = regel(adres, "edit24", 15);
    Edit25 = regel(adres, "Edit25", 50);
    invoeren_locatie_button =
        snelknop(adres, "invoeren_locatie_button", QStringLiteral("projectlocatie invoeren"),
                 QIcon(beelden.value(45)));
    // invoeren_locatie_button starts disabled, but a double click in plaatsenbox calls its slot
    // directly, so that path works whatever the button's state.
    invoeren_locatie_button->setEnabled(false);
    BitBtn1 = knop(adres, "BitBtn1", QStringLiteral("projectlocatie leegmaken"));
    auto* al = new QGridLayout(adres);
    al->addWidget(new QLabel(QStringLiteral("adres"), adres), 0, 0);
    al->addWidget(Edit21, 0, 1, 1, 4);
    al->addWidget(new QLabel(QStringLiteral("postcode"), adres), 1, 0);
    al->addWidget(Edit22, 1, 1);
    al->addWidget(new QLabel(QStringLiteral("plaats"), adres), 1, 2);
    al->addWidget(Edit23, 1, 3);
    auto* plaatsknoppen = new QHBoxLayout;
    plaatsknoppen->setSpacing(2);
    plaatsknoppen->addWidget(invoeren_locatie_button);
    plaatsknoppen->addWidget(BitBtn1);
    // Both place buttons share column 4 of row 1 through a nested layout next to the place field.
    al->addLayout(plaatsknoppen, 1, 4);
    al->addWidget(new QLabel(QStringLiteral("telefoon"), adres), 2, 0);
    al->addWidget(edit24, 2, 1);
    al->addWidget(new QLabel(QStringLiteral("email"), adres), 2, 2);
    al->addWidget(Edit25, 2, 3, 1, 2);
    al->setColumnStretch(3, 1);
    al->setVerticalSpacing(3);

    // Participants of the building process; names come only from the participant dialog.
    auto* deelnemers = new QGroupBox(QStringLiteral("deelnemers bouwproces"), p);
    deelnemers->setObjectName("GroupBox3");
    Edit31 = regel(deelnemers, "Edit31", 50);
    Edit32 = regel(deelnemers, "Edit32", 50);
    Edit33 = regel(deelnemers, "Edit33", 50);
    // The hidden id fields hold the key of each role's participant, and the read-only name field
    // beside each shows who it is.
    opdrachtgever_id = regel(deelnemers, "opdrachtgever_id");
    architect_id = regel(deelnemers, "architect_id");
    constructeur_id = regel(deelnemers, "constructeur_id");
    opdrachtgever_button =
        snelknop(deelnemers, "opdrachtgever_button", QStringLiteral("bestand openen"), openen);
    architect_button =
        snelknop(deelnemers, "architect_button", QStringLiteral("bestand openen"), openen);
    constructeur_button =
        snelknop(deelnemers, "constructeur_button", QStringLiteral("bestand openen"), openen);
    auto* dl = new QGridLayout(deelnemers);
    // Each row ties a role's label, name field, hidden id field and chooser button together, so
    // the loop lays out all three roles the same way.
    const struct {
        const char* tekst;
        QLineEdit* naam;
        QLineEdit* id;
        QToolButton* knop;
    } rijen[] = {{"opdrachtgever", Edit31, opdrachtgever_id, opdrachtgever_button},
                 {"architect", Edit32, architect_id, architect_button},
                 {"constructeur", Edit33, constructeur_id, constructeur_button}};
    int rij = 0;
    for (const auto& r : rijen) {
        r.naam->setReadOnly(true);
        r.id->hide();
        dl->addWidget(new QLabel(QLatin1String(r.tekst), deelnemers), rij, 0);
        dl->addWidget(r.naam, rij, 1);
        dl->addWidget(r.knop, rij, 2);
        ++rij;
    }
    dl->setColumnStretch(1, 1);
    dl->setVerticalSpacing(3);
    // The role is captured by value as 0, 1 or 2 in the order of rijen, so the architect button
    // calls deelnemer_kiezen(1).
    for (int rol = 0; rol < 3; ++rol)
        connect(rijen[rol].knop, &QToolButton::clicked, this,
                [this, rol] { deelnemer_kiezen(rol); });

    // Dates of the tender.
    auto* data = new QGroupBox(QStringLiteral("projectdata"), p);
    data->setObjectName("GroupBox4");
    // maak_planning must run before the event filters below, because klikvlakken takes
    // ScrollBox1->widget() and the date pickers it creates.
    maak_planning(data);

    auto* layout = new QVBoxLayout(p);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(4);
    layout->addWidget(project);
    layout->addWidget(adres);
    layout->addWidget(deelnemers);
    // Only the dates group gets stretch, so any extra height goes to it.
    layout->addWidget(data, 1);

    // The list of matching places lies over the form below the place field.
    plaatsenbox = new QListWidget(p);
    plaatsenbox->setObjectName("plaatsenbox");
    plaatsenbox->hide();

    // The form filters events of the navigation controls, Edit11 and every surface in klikvlakken;
    // each date picker's inner QLineEdit is added as well because mouse input on the text goes to
    // that inner editor, not to the QDateEdit.
    for (QWidget* w : navigatievolgorde())
        w->installEventFilter(this);
    Edit11->installEventFilter(this);
    klikvlakken = {this, p, project, adres, deelnemers, data, ScrollBox1->widget()};
    for (QDateEdit* d : {DateTimePicker1, DateTimePicker2, DateTimePicker3}) {
        klikvlakken << d;
        if (auto* invoer = d->findChild<QLineEdit*>())
            klikvlakken << invoer;
    }
    for (QObject* o : klikvlakken)
        o->installEventFilter(this);

    // textEdited fires only on typing, not on setText, so filling Edit23 from code does not call
    // Edit23Change.
    connect(Edit23, &QLineEdit::textEdited, this, &Tf_projectinfo::Edit23Change);
    connect(invoeren_locatie_button, &QToolButton::clicked, this,
            &Tf_projectinfo::invoeren_locatie_buttonClick);
    connect(BitBtn1, &QPushButton::clicked, this, &Tf_projectinfo::BitBtn1Click);
    connect(plaatsenbox, &QListWidget::itemDoubleClicked, this,
            [this] { invoeren_locatie_buttonClick(); });
    // bouwtype follows only a user choice; setting bouwtypecombo from code leaves it unchanged.
    connect(bouwtypecombo, &QComboBox::activated, this,
            [this] { bouwtype = bouwtypecombo->currentText(); });
}

void Tf_projectinfo::maak_planning(QWidget* ouder)
{
    // With widgetResizable off, the canvas keeps its own size so the absolute geometries below are
    // not stretched; scroll bars appear when the group is smaller than the canvas.
    ScrollBox1 = new QScrollArea(ouder);
    ScrollBox1->setObjectName("ScrollBox1");
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setWidgetResizable(false);
    auto* vlak = new QWidget;
    vlak->setObjectName("ScrollBox1_vlak");

    Label16 = new QLabel(QStringLiteral("datum binnenkomst"), vlak);
    Label16->setObjectName("Label16");
    Label5 = new QLabel(QStringLiteral("uiterste datum offertes"), vlak);
    Label5->setObjectName("Label5");
    Label4 = new QLabel(QStringLiteral("datum aanbesteding"), vlak);
    Label4->setObjectName("Label4");
    DateTimePicker1 = datumveld(vlak, "DateTimePicker1");
    DateTimePicker2 = datumveld(vlak, "DateTimePicker2");
    DateTimePicker3 = datumveld(vlak, "DateTimePicker3");
    SpeedButton2 = snelknop(vlak, "SpeedButton2", QStringLiteral("memo openen"), QIcon(bmp1));
    SpeedButton3 = snelknop(vlak, "SpeedButton3", QStringLiteral("memo openen"), QIcon(bmp1));
    RichEditA = notitieveld(vlak, "RichEditA");
    RichEditB = notitieveld(vlak, "RichEditB");
    RichEditC = notitieveld(vlak, "RichEditC");
    const QLabel* labels[] = {Label16, Label5, Label4};
    QDateEdit* datums[] = {DateTimePicker1, DateTimePicker2, DateTimePicker3};
    for (int i = 0; i < 3; ++i) {
        // Rows are 24 pixels apart from y = 4, so the pickers sit at 4, 28 and 52 and the labels 2
        // pixels lower.
        const int top = 4 + i * 24;
        const_cast<QLabel*>(labels[i])->setGeometry(5, top + 2, 150, 17);
        datums[i]->setGeometry(160, top, 97, 21);
    }
    // The memo buttons take the second and third pickers' y, so they sit on the offers and tender
    // rows; the first date has no memo button.
    SpeedButton2->setGeometry(262, DateTimePicker2->y(), 21, 21);
    SpeedButton3->setGeometry(262, DateTimePicker3->y(), 21, 21);
    // Canvas height is the last picker's y plus one row: 52 + 24 = 76.
    vlak->resize(320, DateTimePicker3->y() + 24);
    ScrollBox1->setWidget(vlak);

    Button7 = knop(ouder, "Button7", QStringLiteral("datum toevoegen"));
    auto* layout = new QHBoxLayout(ouder);
    layout->addWidget(ScrollBox1, 1);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(Button7);
    rechts->addStretch(1);
    layout->addLayout(rechts);

    connect(Button7, &QPushButton::clicked, this, &Tf_projectinfo::Button7Click);
    // Each memo button closes the place list before its memo is handled, as the menus and tabs do.
    connect(SpeedButton2, &QToolButton::clicked, this, [this] {
        plaatslijst_sluiten();
        offertes_verwerken();
    });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] {
        plaatslijst_sluiten();
        aanbesteding_verwerken();
    });
}

void Tf_projectinfo::maak_extra()
{
    QWidget* p = TabSheet2;
    // Label9 and the grid share one layout cell; the grid starts hidden, so the message shows
    // until the grid is made visible.
    Label9 = new QLabel(
        QStringLiteral("er zijn geen extra bladwijzers gedefinieerd in de algemene instellingen"),
        p);
    Label9->setObjectName("Label9");
    Label9->setAlignment(Qt::AlignCenter);
    Label9->setWordWrap(true);
    extra = new AdvStringGrid(p);
    extra->setObjectName("extra");
    GridModel& m = extra->model();
    m.setColCount(2);
    // Two rows with one fixed leave one data row; setCell takes the column first, so (0, 0) and
    // (1, 0) are the two headings.
    m.setRowCount(2);
    m.setFixedRows(1);
    m.setFixedCols(0);
    m.setCell(0, 0, QStringLiteral("bladwijzernaam"));
    m.setCell(1, 0, QStringLiteral("veldinhoud"));
    m.setColWidth(0, 180);
    m.setColWidth(1, 320);
    m.setRangeSelect(true);
    extra->setEditing(true);
    // Only the values are typed here; the names come from the bookmark settings.
    extra->onCanEditCell = [](int c, int, bool& kan) { kan = c == 1; };
    extra->hide();
    auto* layout = new QGridLayout(p);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(Label9, 0, 0);
    layout->addWidget(extra, 0, 0);
}

void Tf_projectinfo::maak_uitslag()
{
    QWidget* p = TabSheet4;
    uitslag = new AdvStringGrid(p);
    uitslag->setObjectName("uitslag");
    GridModel& m = uitslag->model();
    // One heading and width per column; the last three columns get zero width, so they are not
    // seen.
    m.setColCount(uitslag::kolommen);
    m.setRowCount(2);
    m.setFixedRows(1);
    m.setFixedCols(0);
    const struct {
        const char* kop;
        int breedte;
    } kolommen[] = {
        {"", 27},           {"naam", 133}, {"plaats", 120}, {"bedrag", 80}, {"verschil €", 63},
        {"verschil %", 68}, {"", 0},       {"", 0},         {"", 0}};
    for (int c = 0; c < uitslag::kolommen; ++c) {
        m.setCell(c, 0, QString::fromUtf8(kolommen[c].kop));
        m.setColWidth(c, kolommen[c].breedte);
    }
    // Row 1 is the empty data row; height 0 hides it, so the empty table shows only its heading
    // row.
    m.setRowHeight(1, 0);
    m.setRowSelect(true);
    uitslag->setEditing(false);
    // In data rows, columns 3 and up (amount and both differences) align right; headings and text
    // columns align left.
    uitslag->onGetAlignment = [](int c, int r, Qt::Alignment& a) {
        a = (r > 0 && c >= 3 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    };
    uitslag->onGetCellColor = [this](int, int r, bool gekozen, QColor& achtergrond, QColor&,
                                     QFont&) {
        // The own company's row has no place.
        if (r > 0 && !gekozen && uitslag->cell(uitslag::Plaats, r).isEmpty())
            achtergrond = QColor(192, 192, 192);
    };

    toevoegen_button = knop(p, "toevoegen_button", QStringLiteral("toevoegen"));
    wijzigen_button = knop(p, "wijzigen_button", QStringLiteral("wijzigen"));
    verwijderen_button = knop(p, "verwijderen_button", QStringLiteral("verwijderen"));
    afdrukken_button = knop(p, "afdrukken_button", QStringLiteral("uitslag afdrukken"));
    afdrukinstellingen_button =
        knop(p, "afdrukinstellingen_button", QStringLiteral("afdrukinstellingen"));
    // The print form and the rejection e-mails are not part of the program yet; their buttons
    // stay disabled until they are.
    for (QPushButton* b : {afdrukken_button, afdrukinstellingen_button})
        b->setEnabled(false);

    auto* afschrijvingen = new QGroupBox(QStringLiteral("afschrijvingen"), p);
    afschrijvingen->setObjectName("GroupBox5");
    Edit3 = regel(afschrijvingen, "Edit3");
    Edit3->setReadOnly(true);
    versturen_button = knop(afschrijvingen, "versturen_button", QStringLiteral("versturen"));
    versturen_button->setEnabled(false);
    auto* gl = new QHBoxLayout(afschrijvingen);
    gl->addWidget(new QLabel(QStringLiteral("emails"), afschrijvingen));
    gl->addWidget(Edit3, 1);
    gl->addWidget(versturen_button);

    // verzendpanel holds two labels and a progress bar, starts hidden, and sits below the
    // afschrijvingen group.
    verzendpanel = new QWidget(p);
    verzendpanel->setObjectName("verzendpanel");
    Label26 = new QLabel(verzendpanel);
    Label26->setObjectName("Label26");
    Label27 = new QLabel(verzendpanel);
    Label27->setObjectName("Label27");
    ProgressBar = new QProgressBar(verzendpanel);
    ProgressBar->setObjectName("ProgressBar");
    auto* vl = new QVBoxLayout(verzendpanel);
    vl->addWidget(Label26);
    vl->addWidget(Label27);
    vl->addWidget(ProgressBar);
    verzendpanel->hide();

    auto* knoppen = new QHBoxLayout;
    for (QPushButton* b : {toevoegen_button, wijzigen_button, verwijderen_button})
        knoppen->addWidget(b);
    knoppen->addStretch(1);
    knoppen->addWidget(afdrukken_button);
    knoppen->addWidget(afdrukinstellingen_button);
    auto* layout = new QVBoxLayout(p);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(uitslag, 1);
    layout->addLayout(knoppen);
    layout->addWidget(afschrijvingen);
    layout->addWidget(verzendpanel);

    connect(verwijderen_button, &QPushButton::clicked, this,
            &Tf_projectinfo::verwijderen_buttonClick);
    connect(toevoegen_button, &QPushButton::clicked, this, &Tf_projectinfo::toevoegen_buttonClick);
    connect(wijzigen_button, &QPushButton::clicked, this, &Tf_projectinfo::wijzigen_buttonClick);
}

void Tf_projectinfo::maak_personeel()
{
    QWidget* p = TabSheet5;
    const QIcon zoeken = style()->standardIcon(QStyle::SP_FileDialogContentsView);
    // The search combo is hidden; its activated signal is wired to personeel_zoekcomboClick at the
    // end.
    personeel_zoekcombo = new QComboBox(p);
    personeel_zoekcombo->setObjectName("personeel_zoekcombo");
    personeel_zoekcombo->hide();

    // One entry per staff role: group title, label prefix, function name for tooltips, the three
    // members that receive the name, phone and email fields, and the member that receives the
    // search button.
    const struct {
        const char* titel;
        const char* voorvoegsel;
        const char* functie;
        QLineEdit** velden[3];
        QToolButton** knop;
        const char* knopnaam;
        const char* hint;
    } groepen[] = {
        {"inkoper",
         "ink",
         "inkoper",
         {&Edit24P, &Edit25P, &Edit26P},
         &ink_zoeken_button,
         "ink_zoeken_button",
         "inkoper zoeken"},
        {"organisatie assistent",
         "org",
         "org. assistent",
         {&Edit27P, &Edit28P, &Edit29P},
         &SpeedButton1,
         "SpeedButton1",
         "organisatie assistent zoeken"},
        {"uitvoerder",
         "uit",
         "uitvoerder",
         {&Edit30P, &Edit31P, &Edit32P},
         &SpeedButton4,
         "SpeedButton4",
         "uitvoerder zoeken"},
        {"administrator",
         "adm",
         "administrator",
         {&Edit33P, &Edit34P, &Edit35P},
         &SpeedButton5,
         "SpeedButton5",
         "administrator zoeken"},
    };
    // Object names are taken by position g * 3 + i, so the third group's email field (g = 2, i =
    // 2) gets the name Edit32P, the same as the member it is stored in.
    const char* veldnamen[] = {"Edit24P", "Edit25P", "Edit26P", "Edit27P", "Edit28P", "Edit29P",
                               "Edit30P", "Edit31P", "Edit32P", "Edit33P", "Edit34P", "Edit35P"};
    // Both arrays are indexed by the field position i: name 50, phone 15, email 50.
    const int lengtes[] = {50, 15, 50};
    const char* soorten[] = {"naam", "telefoon", "email"};
    auto* layout = new QVBoxLayout(p);
    layout->setContentsMargins(6, 6, 6, 6);
    int g = 0;
    for (const auto& groep : groepen) {
        auto* box = new QGroupBox(QLatin1String(groep.titel), p);
        box->setObjectName(QStringLiteral("personeelsgroep%1").arg(g + 1));
        auto* gl = new QGridLayout(box);
        for (int i = 0; i < 3; ++i) {
            *groep.velden[i] = regel(box, veldnamen[g * 3 + i], lengtes[i]);
            // Labels read prefix_kind, e.g. ink_telefoon, with the tooltip "telefoon inkoper".
            auto* label = new QLabel(QLatin1String(groep.voorvoegsel) + QLatin1Char('_') +
                                         QLatin1String(soorten[i]),
                                     box);
            label->setToolTip(QLatin1String(soorten[i]) + QLatin1Char(' ') +
                              QLatin1String(groep.functie));
            gl->addWidget(label, i, 0);
            gl->addWidget(*groep.velden[i], i, 1);
            (*groep.velden[i])->installEventFilter(this);
        }
        *groep.knop = snelknop(box, groep.knopnaam, QLatin1String(groep.hint), zoeken);
        gl->addWidget(*groep.knop, 0, 2);
        gl->setColumnStretch(1, 1);
        // The label column is sized to the text adm_telefoon plus 10 pixels, the same in every
        // group, so the four groups line up.
        gl->setColumnMinimumWidth(
            0, box->fontMetrics().horizontalAdvance(QStringLiteral("adm_telefoon")) + 10);
        gl->setVerticalSpacing(4);
        layout->addWidget(box);
        personeelknoppen << *groep.knop;
        // The tag runs 1 to 4 in the order of groepen: inkoper, organisatie assistent, uitvoerder,
        // administrator.
        const int tag = g + 1;
        connect(*groep.knop, &QToolButton::clicked, this, [this, tag] { personeel_zoeken(tag); });
        ++g;
    }
    layout->addStretch(1);

    // Hidden three-column grid with a single row and no fixed rows or columns.
    personeelsgrid = new AdvStringGrid(p);
    personeelsgrid->setObjectName("personeelsgrid");
    personeelsgrid->model().setColCount(3);
    personeelsgrid->model().setRowCount(1);
    personeelsgrid->model().setFixedRows(0);
    personeelsgrid->model().setFixedCols(0);
    personeelsgrid->hide();
    connect(personeel_zoekcombo, &QComboBox::activated, this,
            &Tf_projectinfo::personeel_zoekcomboClick);
}

void Tf_projectinfo::maak_verborgen()
{
    // TabSheet3 is the tab hidden in the constructor, so these controls are never shown to the
    // user, although they still hold values.
    QWidget* p = TabSheet3;
    Edit1 = regel(p, "Edit1");
    Edit2 = regel(p, "Edit2");
    // The password is masked while typed.
    Edit2->setEchoMode(QLineEdit::Password);
    ComboBox1 = new QComboBox(p);
    ComboBox1->setObjectName("ComboBox1");
    // The retention choices are 28 and 56 days; index -1 selects neither, so currentText stays
    // empty until one is chosen or set.
    ComboBox1->addItems({QStringLiteral("28"), QStringLiteral("56")});
    ComboBox1->setCurrentIndex(-1);
    // Server numbers: no length limit, a longer number cut short would name another project.
    oacode = regel(p, "oacode");
    projectcode = regel(p, "projectcode");
    // uniek_gridnummer starts as "0" and accepts at most 10 characters.
    uniek_gridnummer = regel(p, "uniek_gridnummer", 10);
    uniek_gridnummer->setText(QStringLiteral("0"));
    opslaan_button = knop(p, "opslaan_button", QStringLiteral("Sluiten"));
    help_button = knop(p, "help_button", QStringLiteral("Help"));
    Edit10 = regel(p, "Edit10");
    Edit27 = regel(p, "Edit27");
    for (QWidget* w : std::initializer_list<QWidget*>{oacode, projectcode, uniek_gridnummer,
                                                      opslaan_button, help_button, Edit10, Edit27})
        w->hide();
    auto* layout = new QFormLayout(p);
    layout->addRow(QStringLiteral("email"), Edit1);
    layout->addRow(QStringLiteral("wachtwoord"), Edit2);
    auto* termijn = new QHBoxLayout;
    termijn->addWidget(ComboBox1);
    termijn->addWidget(new QLabel(QStringLiteral("dagen"), p));
    termijn->addStretch(1);
    layout->addRow(QStringLiteral("opslagtermijn server"), termijn);
    Edit1->installEventFilter(this);
    Edit2->installEventFilter(this);

    // The project record's values that only the retention dialog shows.
    Panel5 = new QWidget(p);
    Panel5->setObjectName("Panel5");
    Edit4 = regel(Panel5, "Edit4");
    Edit5 = regel(Panel5, "Edit5");
    Edit6 = regel(Panel5, "Edit6");
    Edit7 = regel(Panel5, "Edit7");
    Edit8 = regel(Panel5, "Edit8");
    Panel5->hide();

    // plaatsgrid is a hidden child of the form itself rather than of a page, with three columns
    // and one row.
    plaatsgrid = new AdvStringGrid(this);
    plaatsgrid->setObjectName("plaatsgrid");
    plaatsgrid->model().setColCount(3);
    plaatsgrid->model().setRowCount(1);
    plaatsgrid->model().setFixedRows(0);
    plaatsgrid->model().setFixedCols(0);
    plaatsgrid->hide();
}
