// The general settings screen: creation of its tabs and controls.
#include "u_algemene_instellingen.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "clock.h"
#include "datuminstelling.h"
#include "fonts.h"
#include "radiogroup.h"

// The destructor clears this only while it still points at the screen being destroyed, so
// destroying another instance leaves it set.
Tf_algemene_instellingen* f_algemene_instellingen = nullptr;

namespace {

// One maker per Tabblad, shared by every screen. The constructor reads them, so a maker set later
// reaches only screens made after it. A default std::function is empty and makes no part.
Tf_algemene_instellingen::DeelMaker deelMakers[3];

// Tabblad's values 0, 1 and 2 (StandaardEmails, Bladwijzers, Planningen) index deelMakers, delen
// and paginas alike.
int index(Tf_algemene_instellingen::Tabblad tabblad)
{
    return static_cast<int>(tabblad);
}

// The arrow pair of an up-down control: a spin box that shows only its arrows; the value is
// shown in a field beside it.
class PijlKnoppen : public QSpinBox {
public:
    // Hiding the line edit leaves only the arrows, and the width is one scroll-bar width plus 6
    // pixels. The value itself reaches the screen only through the valueChanged signal.
    explicit PijlKnoppen(QWidget* parent) : QSpinBox(parent)
    {
        lineEdit()->hide();
        setFixedWidth(style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 6);
    }
};

QLineEdit* veld(const QString& naam, QWidget* ouder)
{
    auto* e = new QLineEdit(ouder);
    e->setObjectName(naam);
    return e;
}

QLineEdit* padveld(const QString& naam, QWidget* ouder)
{
    QLineEdit* e = veld(naam, ouder);
    e->setReadOnly(true); // paths are chosen by the buttons, never typed
    e->setMinimumWidth(260);
    return e;
}

QComboBox* keuzelijst(const QString& naam, QWidget* ouder)
{
    auto* c = new QComboBox(ouder);
    c->setObjectName(naam);
    return c;
}

// Makes a flat, auto-raised tool button with a standard icon taken from ouder's style, so ouder
// must not be null.
QToolButton* snelknop(const QString& naam, const QString& hint, QStyle::StandardPixmap icoon,
                      QWidget* ouder)
{
    auto* k = new QToolButton(ouder);
    k->setObjectName(naam);
    k->setToolTip(hint);
    k->setIcon(ouder->style()->standardIcon(icoon));
    k->setAutoRaise(true);
    return k;
}

// addTab appends, so tabs appear in the order their pages are made; the tab widget owns the page.
QWidget* nieuwePagina(const QString& naam, QTabWidget* tabs, const QString& caption)
{
    auto* p = new QWidget(tabs);
    p->setObjectName(naam);
    tabs->addTab(p, caption);
    return p;
}

} // namespace

// Replaces the maker of that tab for screens built from now on; screens that already exist keep
// their parts.
void Tf_algemene_instellingen::setDeelMaker(Tabblad tabblad, DeelMaker maker)
{
    deelMakers[index(tabblad)] = std::move(maker);
}

Tf_algemene_instellingen::Tf_algemene_instellingen(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_algemene_instellingen");
    setWindowTitle(QStringLiteral("algemene instelingen"));
    resize(820, 600);

    // Layout order is menu bar, tool bar, then the tab widget, which takes all spare height with
    // stretch 1.
    auto* hoofd = new QVBoxLayout(this);
    hoofd->setContentsMargins(4, 0, 4, 4);
    auto* menu = new QMenuBar(this);
    menu->setObjectName("MainMenu1");
    QMenu* opties = menu->addMenu(QStringLiteral("&Opties"));
    opties->setObjectName("Opties1");
    QAction* opslaan = opties->addAction(QStringLiteral("&Opslaan"));
    opslaan->setObjectName("Opslaan1");
    QAction* sluiten = opties->addAction(QStringLiteral("&Scherm sluiten"));
    sluiten->setObjectName("Schermsluiten1");
    // The lambda discards the bool result of Button1Click.
    connect(opslaan, &QAction::triggered, this, [this] { Button1Click(); });
    connect(sluiten, &QAction::triggered, this, &Tf_algemene_instellingen::Button2Click);
    hoofd->setMenuBar(menu);

    auto* balk = new QToolBar(this);
    balk->setObjectName("ToolBar1");
    balk->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ToolButton1 = new QToolButton(balk);
    ToolButton1->setObjectName("ToolButton1");
    ToolButton1->setText(QStringLiteral("opslaan"));
    ToolButton1->setToolTip(QStringLiteral("opslaan"));
    ToolButton1->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    ToolButton1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ToolButton2 = new QToolButton(balk);
    ToolButton2->setObjectName("ToolButton2");
    ToolButton2->setText(QStringLiteral("scherm sluiten"));
    ToolButton2->setToolTip(QStringLiteral("scherm sluiten"));
    ToolButton2->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    ToolButton2->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    balk->addWidget(ToolButton1);
    balk->addWidget(ToolButton2);
    // The tool buttons call the same handlers as the menu actions, so both paths save and close in
    // the same way.
    connect(ToolButton1, &QToolButton::clicked, this, [this] { Button1Click(); });
    connect(ToolButton2, &QToolButton::clicked, this, &Tf_algemene_instellingen::Button2Click);
    hoofd->addWidget(balk);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    hoofd->addWidget(PageControl1, 1);
    // maakTabbladen must run before the makers below, because it fills paginas with the three
    // shared pages.
    maakTabbladen();

    // Each maker that is set gets this screen and its tab's page. A slot without a maker keeps a
    // null part, so deel returns nullptr and that page stays empty.
    for (int i = 0; i < 3; ++i)
        if (deelMakers[i])
            delen[i] = deelMakers[i](*this, paginas[i]);
    // The screen opens on the standard e-mails tab, the first visible one in tab order.
    PageControl1->setCurrentWidget(paginas[index(Tabblad::StandaardEmails)]);
}

Tf_algemene_instellingen::~Tf_algemene_instellingen()
{
    // The parts go first: their controls live on pages this screen owns.
    for (auto& d : delen)
        d.reset();
    if (f_algemene_instellingen == this)
        f_algemene_instellingen = nullptr;
}

QWidget* Tf_algemene_instellingen::pagina(Tabblad tabblad) const
{
    // paginas holds only the three shared pages; maakTabbladen sets them during construction, so a
    // built screen returns non-null here.
    return paginas[index(tabblad)];
}

AlgemeneInstellingenDeel* Tf_algemene_instellingen::deel(Tabblad tabblad) const
{
    // Returns null when no maker was set for that tab at the time this screen was built.
    return delen[index(tabblad)].get();
}

void Tf_algemene_instellingen::showEvent(QShowEvent* event)
{
    // The base handler runs first; after that, FormActivate runs on every show for as long as
    // geladen is false.
    QDialog::showEvent(event);
    // Loaded once per screen: coming back from a screen opened here keeps the edits.
    if (!geladen)
        FormActivate();
}

// Builds all fourteen pages. Five are visible: standaard e-mails, bladwijzers, diversen,
// planningen and account instellingen. Three of the hidden ones are also disabled:
// bedrijfsgegevens, dataopslag and aktiviteits tabbladen.
void Tf_algemene_instellingen::maakTabbladen()
{
    QTabWidget* t = PageControl1;
    // Each entry holds a page, whether its tab is shown, and whether the tab can be chosen. The
    // braced list below is evaluated left to right, so pages are made and tabs added in its order.
    // The three shared pages are stored in paginas at the moment they are made.
    struct Tab {
        QWidget* pagina;
        bool zichtbaar;
        bool ingeschakeld;
    };
    // In the screen's order; hidden tabs are still loaded and saved.
    const Tab tabs[] = {
        {maakBedrijfsgegevens(), false, false},
        {maakBijlagenselectie(), false, true},
        {maakDocumentenbeheer(), false, true},
        {nieuwePagina("brieven_tab", t, QStringLiteral("brieven")), false, true},
        {paginas[index(Tabblad::StandaardEmails)] =
             nieuwePagina("standaard_emails_tab", t, QStringLiteral("standaard e-mails")),
         true, true},
        {nieuwePagina("combinaties_tab", t, QStringLiteral("combinaties")), false, true},
        {paginas[index(Tabblad::Bladwijzers)] =
             nieuwePagina("bladwijzers_tab", t, QStringLiteral("bladwijzers")),
         true, true},
        {nieuwePagina("documentcodes_tab", t, QStringLiteral("documentcodes")), false, true},
        {maakTekstinstellingen(), false, true},
        {maakDataopslag(), false, false},
        {maakDiversen(), true, true},
        {paginas[index(Tabblad::Planningen)] =
             nieuwePagina("planningen_tab", t, QStringLiteral("planningen")),
         true, true},
        {maakAktiviteitstabbladen(), false, false},
        {maakAccountinstellingen(), true, true},
    };
    for (const Tab& tab : tabs) {
        // indexOf finds each page's tab index; this matches the page's place in the list because
        // every maker appends exactly one tab.
        const int i = t->indexOf(tab.pagina);
        t->setTabVisible(i, tab.zichtbaar);
        t->setTabEnabled(i, tab.ingeschakeld);
    }
}

QWidget* Tf_algemene_instellingen::maakBedrijfsgegevens()
{
    QWidget* p =
        nieuwePagina("bedrijfsgegevens_tab", PageControl1, QStringLiteral("bedrijfsgegevens"));
    auto* form = new QFormLayout(p);
    Editbe2 = veld("Editbe2", p);
    Editbe3 = veld("Editbe3", p);
    Editbe4 = veld("Editbe4", p);
    Editbe5 = veld("Editbe5", p);
    Editbe6 = veld("Editbe6", p);
    Editbe7 = veld("Editbe7", p);
    // Four digits, then at most two capitals.
    Editbe3->setMaxLength(6);
    // The validator also lets prefixes of a match through while typing, and the first alternative
    // makes zero to three digits count as acceptable input too. "1234AB" and "12" pass, while
    // "123A" and "1234ab" are refused; the maximum length of 6 is four digits plus two capitals.
    Editbe3->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^([0-9]{0,3}|[0-9]{4}[A-Z]{0,2})$")), Editbe3));
    form->addRow(QStringLiteral("adres"), Editbe2);
    form->addRow(QStringLiteral("postcode"), Editbe3);
    form->addRow(QStringLiteral("plaats"), Editbe4);
    form->addRow(QStringLiteral("telefoon"), Editbe5);
    form->addRow(QStringLiteral("e-mail"), Editbe6);
    form->addRow(QStringLiteral("kvk nummer"), Editbe7);
    return p;
}

QWidget* Tf_algemene_instellingen::maakBijlagenselectie()
{
    QWidget* p = nieuwePagina("bijlagenselectiescherm_tab", PageControl1,
                              QStringLiteral("bijlagenselectiescherm"));
    auto* l = new QVBoxLayout(p);
    // Item 0 means do not create as a drawings tab and item 1 means create as one; itemIndex gives
    // 0, 1 or -1.
    RadioGroupb1 = new RadioGroup(QStringLiteral("aanmaken documententabs"),
                                  {QStringLiteral("niet aanmaken als tekeningentab"),
                                   QStringLiteral("aanmaken als tekeningentab")},
                                  p);
    RadioGroupb1->setObjectName("RadioGroupb1");
    l->addWidget(RadioGroupb1);
    l->addStretch(1);
    return p;
}

QWidget* Tf_algemene_instellingen::maakDocumentenbeheer()
{
    QWidget* p = nieuwePagina("documentenbeheerscherm_tab", PageControl1,
                              QStringLiteral("documentenbeheerscherm"));
    auto* l = new QVBoxLayout(p);
    // Index 0 shows activities by stabukode and index 1 by description.
    RadioGroupd1 = new RadioGroup(
        QStringLiteral("aktiviteitenweergave"),
        {QStringLiteral("op basis van stabukode"), QStringLiteral("op basis van omschrijving")}, p);
    RadioGroupd1->setObjectName("RadioGroupd1");
    l->addWidget(RadioGroupd1);
    l->addStretch(1);
    return p;
}

QWidget* Tf_algemene_instellingen::maakTekstinstellingen()
{
    QWidget* p =
        nieuwePagina("tekstinstellingen_tab", PageControl1, QStringLiteral("tekstinstellingen"));
    auto* l = new QVBoxLayout(p);
    auto* lijst = new QGroupBox(QStringLiteral("tekeningenlijst"), p);
    auto* f1 = new QFormLayout(lijst);
    Edite1 = veld("Edite1", lijst);
    Edite2 = veld("Edite2", lijst);
    f1->addRow(QStringLiteral("enkelvoud"), Edite1);
    f1->addRow(QStringLiteral("meervoud"), Edite2);
    auto* woorden = new QGroupBox(QStringLiteral("verbindingswoorden"), p);
    auto* f2 = new QFormLayout(woorden);
    Edite3 = veld("Edite3", woorden);
    Edite4 = veld("Edite4", woorden);
    f2->addRow(QStringLiteral("tussen de eerste"), Edite3);
    f2->addRow(QStringLiteral("voor de laatste"), Edite4);
    // The button sits in the connecting-words group and refills Edite3 and Edite4 through
    // Button15Click.
    auto* standaard = new QPushButton(QStringLiteral("standaard teksten"), woorden);
    standaard->setObjectName("Button15");
    Button15 = standaard;
    connect(standaard, &QPushButton::clicked, this, &Tf_algemene_instellingen::Button15Click);
    auto* knoprij = new QHBoxLayout;
    knoprij->addWidget(standaard);
    knoprij->addStretch(1);
    // An empty label puts the button row under the two fields.
    f2->addRow(QString(), knoprij);
    l->addWidget(lijst);
    l->addWidget(woorden);
    l->addStretch(1);
    return p;
}

QLabel* Tf_algemene_instellingen::bestandslabel(const QString& tekst, const QString& naam,
                                                QWidget* ouder)
{
    auto* label = new QLabel(tekst, ouder);
    label->setObjectName(naam);
    return label;
}

QWidget* Tf_algemene_instellingen::maakDataopslag()
{
    QWidget* p = nieuwePagina("dataopslag_tab", PageControl1, QStringLiteral("dataopslag"));
    auto* l = new QVBoxLayout(p);
    auto* groep = new QGroupBox(QStringLiteral("databestanden"), p);
    auto* g = new QGridLayout(groep);
    // Describes one data file: the label's name and text, the address of the member that receives
    // the created button, the button's name and its tooltip.
    struct Regel {
        const char* label;
        const char* tekst;
        QAbstractButton** knop;
        const char* knopnaam;
        const char* hint;
    };
    const Regel regels[] = {
        {"projectenbestand_label", "projectenbestand", &SpeedButton24, "SpeedButton24",
         "nieuw projectenbestand aanmaken"},
        {"standaardvragen_label", "vragenbestand", &SpeedButton13, "SpeedButton13",
         "nieuw vragenbestand aanmaken"},
        {"bouwtypesbestand_label", "bouwtypesbestand", &SpeedButton71, "SpeedButton71",
         "nieuw bouwtypesbestand aanmaken"},
        {"prijzenbestand_label", "prijzenbestand", &SpeedButton23, "SpeedButton23",
         "nieuw prijzenbestand aanmaken"},
        {"personeelsbestand_label", "personeelsbestand", &personeelsbestand_nieuw_knop,
         "personeelsbestand_nieuw_knop", "personeelsbestand aanmaken"},
    };
    int rij = 0;
    // Each entry gets a label in column 0 and a create button in column 1, on rows 0 to 4; the
    // button is stored into its member through r.knop.
    for (const Regel& r : regels) {
        // Display texts are read as UTF-8 and object names as Latin-1.
        g->addWidget(bestandslabel(QString::fromUtf8(r.tekst), QString::fromLatin1(r.label), groep),
                     rij, 0);
        *r.knop = snelknop(QString::fromLatin1(r.knopnaam), QString::fromUtf8(r.hint),
                           QStyle::SP_FileIcon, groep);
        g->addWidget(*r.knop, rij, 1);
        ++rij;
    }
    personeelsbestand_openen_knop =
        snelknop("personeelsbestand_openen_knop", QStringLiteral("personeelsbestand openen"),
                 QStyle::SP_DialogOpenButton, groep);
    // rij - 1 is the last row, the staff database, so the open button sits beside that row's
    // create button; this holds only while that entry stays last.
    g->addWidget(personeelsbestand_openen_knop, rij - 1, 2);
    // Column 3 is empty and takes the spare width, which keeps the buttons packed to the left.
    g->setColumnStretch(3, 1);
    l->addWidget(groep);
    l->addStretch(1);

    // These connects must come after the loop, because the button members are null until the loop
    // fills them.
    connect(SpeedButton24, &QAbstractButton::clicked, this, [this] { SpeedButton24Click(); });
    connect(SpeedButton13, &QAbstractButton::clicked, this, [this] { SpeedButton13Click(); });
    connect(SpeedButton71, &QAbstractButton::clicked, this, [this] { SpeedButton71Click(); });
    connect(SpeedButton23, &QAbstractButton::clicked, this, [this] { SpeedButton23Click(); });
    connect(personeelsbestand_nieuw_knop, &QAbstractButton::clicked, this,
            [this] { personeelsbestand_nieuw_knopClick(); });
    connect(personeelsbestand_openen_knop, &QAbstractButton::clicked, this,
            &Tf_algemene_instellingen::personeelsbestand_openen_knopClick);
    return p;
}

QWidget* Tf_algemene_instellingen::maakDiversen()
{
    QWidget* p = nieuwePagina("diversen_tab", PageControl1, QStringLiteral("diversen"));
    auto* raster = new QGridLayout(p);

    // Company name.
    auto* bedrijf = new QGroupBox(QStringLiteral("bedrijfsnaam"), p);
    auto* lb = new QVBoxLayout(bedrijf);
    bedrijfsnaam = veld("bedrijfsnaam", bedrijf);
    lb->addWidget(bedrijfsnaam);

    // Mail font.
    auto* font =
        new QGroupBox(QStringLiteral("font e-mails, memo's, telefoonnotities en opdrachten"), p);
    auto* lf = new QHBoxLayout(font);
    FontName = keuzelijst("FontName", font);
    FontName->setMinimumWidth(220);
    fsize = veld("fsize", font);
    // fsize only displays the size; the value is changed with UpDown1's arrows next to it.
    fsize->setReadOnly(true);
    fsize->setFixedWidth(40);
    fsize->setAlignment(Qt::AlignRight);
    UpDown1 = new PijlKnoppen(font);
    UpDown1->setObjectName("UpDown1");
    // Sizes run from 5 to 100 points, and each change rewrites fsize and the preview font through
    // emailfontTonen.
    UpDown1->setRange(5, 100);
    lf->addWidget(FontName, 1);
    lf->addWidget(new QLabel(QStringLiteral("grootte"), font));
    lf->addWidget(fsize);
    lf->addWidget(UpDown1);
    lf->setSpacing(2);
    // Choosing another family redraws the list in that family at the current size.
    connect(FontName, &QComboBox::currentIndexChanged, this,
            &Tf_algemene_instellingen::emailfontTonen);
    connect(UpDown1, &QSpinBox::valueChanged, this, &Tf_algemene_instellingen::emailfontTonen);

    // Data files.
    auto* data = new QGroupBox(QStringLiteral("databestanden"), p);
    auto* ld = new QGridLayout(data);
    QLabel* autokoppen =
        bestandslabel(QStringLiteral("autokoppenbestand"), "autokoppen_label", data);
    editd7 = padveld("editd7", data);
    // Create buttons go in column 3 and open buttons in column 2, so each kind lines up; the
    // vragenbestand row has neither.
    SpeedButton18 = snelknop("SpeedButton18", QStringLiteral("nieuw autokoppenbestand aanmaken"),
                             QStyle::SP_FileIcon, data);
    QLabel* vragen = bestandslabel(QStringLiteral("vragenbestand"), "vragenbestand_label", data);
    vragenbestand_pad = padveld("vragenbestand_pad", data);
    QLabel* bouwtypes = bestandslabel(QStringLiteral("bouwtypesbestand"), "bouwtypes_label", data);
    bouwtypes_pad = padveld("bouwtypes_pad", data);
    SpeedButton19 = snelknop("SpeedButton19", QStringLiteral("bouwtypesbestand openen"),
                             QStyle::SP_DialogOpenButton, data);
    ld->addWidget(autokoppen, 0, 0);
    ld->addWidget(editd7, 0, 1);
    ld->addWidget(SpeedButton18, 0, 3);
    ld->addWidget(vragen, 1, 0);
    ld->addWidget(vragenbestand_pad, 1, 1);
    ld->addWidget(bouwtypes, 2, 0);
    ld->addWidget(bouwtypes_pad, 2, 1);
    ld->addWidget(SpeedButton19, 2, 2);
    // The path fields in column 1 take the spare width.
    ld->setColumnStretch(1, 1);
    connect(SpeedButton18, &QAbstractButton::clicked, this, [this] { SpeedButton18Click(); });
    connect(SpeedButton19, &QAbstractButton::clicked, this,
            &Tf_algemene_instellingen::SpeedButton19Click);

    // Date format of documents.
    auto* datum = new QGroupBox(QStringLiteral("datumnotatie documenten"), p);
    auto* lda = new QGridLayout(datum);
    cdag = keuzelijst("cdag", datum);
    // Day as "1" or zero-padded as "01".
    cdag->addItems({QStringLiteral("1"), QStringLiteral("01")});
    cmaand = keuzelijst("cmaand", datum);
    // Month as a number, a zero-padded number, a short name or a full name.
    cmaand->addItems({QStringLiteral("1"), QStringLiteral("01"), QStringLiteral("jan"),
                      QStringLiteral("januari")});
    cjaar = keuzelijst("cjaar", datum);
    const int jaar = Clock::today().year();
    // The current year in two zero-padded digits or in full; a year ending in 07 gives "07", not
    // "7".
    cjaar->addItems(
        {QStringLiteral("%1").arg(jaar % 100, 2, 10, QLatin1Char('0')), QString::number(jaar)});
    scheiding = veld("scheiding", datum);
    scheiding->setFixedWidth(40);
    resultaat = veld("resultaat", datum);
    // Only datumvoorbeeldTonen writes the example.
    resultaat->setReadOnly(true);
    lda->addWidget(new QLabel(QStringLiteral("dag"), datum), 0, 0);
    lda->addWidget(new QLabel(QStringLiteral("maand"), datum), 0, 1);
    lda->addWidget(new QLabel(QStringLiteral("jaar"), datum), 0, 2);
    lda->addWidget(new QLabel(QStringLiteral("scheiding"), datum), 0, 3);
    lda->addWidget(cdag, 1, 0);
    lda->addWidget(cmaand, 1, 1);
    lda->addWidget(cjaar, 1, 2);
    lda->addWidget(scheiding, 1, 3);
    lda->addWidget(new QLabel(QStringLiteral("voorbeeld"), datum), 2, 0);
    lda->addWidget(resultaat, 2, 1, 1, 3);
    // Any change to the three lists or to the separator refreshes the example.
    for (QComboBox* c : {cdag, cmaand, cjaar})
        connect(c, &QComboBox::currentIndexChanged, this,
                &Tf_algemene_instellingen::datumvoorbeeldTonen);
    connect(scheiding, &QLineEdit::textChanged, this,
            &Tf_algemene_instellingen::datumvoorbeeldTonen);

    // Word margins.
    auto* word = new QGroupBox(QStringLiteral("marges Word documenten (mm)"), p);
    auto* lw = new QFormLayout(word);
    Edit5 = veld("Edit5", word);
    Edit7 = veld("Edit7", word);
    for (QLineEdit* e : {Edit5, Edit7}) {
        // Digits only, with empty text allowed; no upper bound is set.
        e->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[0-9]*$")), e));
        e->setFixedWidth(60);
    }
    lw->addRow(QStringLiteral("linker marge"), Edit5);
    lw->addRow(QStringLiteral("rechter marge"), Edit7);

    // Budget files of the Trad format: not offered, but loaded and saved.
    auto* trad = new QGroupBox(QStringLiteral("Trad begrotingen (*.xtbf)"), p);
    trad->setObjectName("trad_groep");
    auto* lt = new QVBoxLayout(trad);
    RadioGroup8 = new RadioGroup(QStringLiteral("bestekskode kolom"),
                                 {QStringLiteral("CBSTKKODE"), QStringLiteral("CMIDDELK")}, trad);
    RadioGroup8->setObjectName("RadioGroup8");
    lt->addWidget(RadioGroup8);
    trad->hide();

    // Column 0 holds company name, mail font and date format in rows 0 to 2. Column 1 holds the
    // data files over rows 0 and 1, then the Word margins and the hidden Trad group. Row 4 takes
    // the spare height.
    raster->addWidget(bedrijf, 0, 0);
    raster->addWidget(font, 1, 0);
    raster->addWidget(datum, 2, 0);
    raster->addWidget(data, 0, 1, 2, 1);
    raster->addWidget(word, 2, 1);
    raster->addWidget(trad, 3, 1);
    raster->setRowStretch(4, 1);
    raster->setColumnStretch(0, 1);
    raster->setColumnStretch(1, 1);
    return p;
}

QWidget* Tf_algemene_instellingen::maakAktiviteitstabbladen()
{
    QWidget* p = nieuwePagina("aktiviteits_tabbladen_tab", PageControl1,
                              QStringLiteral("aktiviteits tabbladen"));
    auto* l = new QVBoxLayout(p);
    auto* groep = new QGroupBox(QStringLiteral("font tabbladen"), p);
    auto* f = new QFormLayout(groep);
    fontname1 = keuzelijst("fontname1", groep);
    SpinEdit1 = new QSpinBox(groep);
    SpinEdit1->setObjectName("SpinEdit1");
    // The tab font size runs from 8 to 60, and SpinEdit2, the fold line, from 5 to 300 mm.
    SpinEdit1->setRange(8, 60);
    CheckBox5 = new QCheckBox(QStringLiteral("vet"), groep);
    CheckBox5->setObjectName("CheckBox5");
    CheckBox6 = new QCheckBox(QStringLiteral("italic"), groep);
    CheckBox6->setObjectName("CheckBox6");
    CheckBox7 = new QCheckBox(QStringLiteral("onderstreept"), groep);
    CheckBox7->setObjectName("CheckBox7");
    SpinEdit2 = new QSpinBox(groep);
    SpinEdit2->setObjectName("SpinEdit2");
    SpinEdit2->setRange(5, 300);
    SpinEdit1->setFixedWidth(80);
    SpinEdit2->setFixedWidth(80);
    fontname1->setMaximumWidth(320);
    f->addRow(QStringLiteral("lettertype"), fontname1);
    f->addRow(QStringLiteral("grootte"), SpinEdit1);
    f->addRow(QString(), CheckBox5);
    f->addRow(QString(), CheckBox6);
    f->addRow(QString(), CheckBox7);
    f->addRow(QStringLiteral("vouwlijn (mm)"), SpinEdit2);
    // Index 0 is left, 1 centre and 2 right.
    RadioGroup4 = new RadioGroup(
        QStringLiteral("uitlijning"),
        {QStringLiteral("links"), QStringLiteral("midden"), QStringLiteral("rechts")}, p);
    RadioGroup4->setObjectName("RadioGroup4");
    l->addWidget(groep);
    l->addWidget(RadioGroup4);
    l->addStretch(1);
    return p;
}

QWidget* Tf_algemene_instellingen::maakAccountinstellingen()
{
    QWidget* p = nieuwePagina("account_instellingen_tab", PageControl1,
                              QStringLiteral("account instellingen"));
    auto* l = new QVBoxLayout(p);
    // Builds one account group and writes its two fields into the members passed by reference, so
    // the two calls below fill the morvane_ and pellasto_ fields.
    auto account = [p](const QString& titel, QLineEdit*& email, const QString& emailNaam,
                       QLineEdit*& wachtwoord, const QString& wachtwoordNaam) {
        auto* groep = new QGroupBox(titel, p);
        auto* f = new QFormLayout(groep);
        email = veld(emailNaam, groep);
        wachtwoord = veld(wachtwoordNaam, groep);
        wachtwoord->setEchoMode(QLineEdit::Password);
        // Masked characters are drawn as code point 42, an asterisk, instead of the style's own
        // mask character.
        wachtwoord->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
        email->setMinimumWidth(300);
        f->addRow(QStringLiteral("e-mail"), email);
        f->addRow(QStringLiteral("wachtwoord"), wachtwoord);
        return groep;
    };
    l->addWidget(account(QStringLiteral("morvane account"), morvane_email_edit,
                         "morvane_email_edit", morvane_wachtwoord_edit, "morvane_wachtwoord_edit"));
    l->addWidget(account(QStringLiteral("pellasto account"), pellasto_email_edit,
                         "pellasto_email_edit", pellasto_wachtwoord_edit,
                         "pellasto_wachtwoord_edit"));
    l->addStretch(1);
    return p;
}

// Fills FontName and fontname1 with the same sorted family list; clearing them drops the item each
// list had chosen.
void Tf_algemene_instellingen::lettertypenInlezen()
{
    QStringList namen = QFontDatabase::families();
    // The program's standard font; drawn with its metric-compatible stand-in when the
    // machine does not have it.
    if (!namen.contains(QStringLiteral("Arial")))
        namen.append(QStringLiteral("Arial"));
    // Sorted without regard to case, so an added Arial falls in among the others.
    namen.sort(Qt::CaseInsensitive);
    for (QComboBox* lijst : {FontName, fontname1}) {
        // Blocks the list's signals while it is cleared and refilled, so FontName's
        // currentIndexChanged does not call emailfontTonen at each step; each blocker ends with
        // its iteration.
        const QSignalBlocker stil(lijst);
        lijst->clear();
        lijst->addItems(namen);
    }
}

void Tf_algemene_instellingen::emailfontTonen()
{
    // fsize mirrors UpDown1, and the family list gets its own font from Fonts::font with the
    // chosen family and size; choosing size 10 shows "10" and redraws the list at 10 points.
    fsize->setText(QString::number(UpDown1->value()));
    FontName->setFont(Fonts::font(FontName->currentText(), UpDown1->value()));
}

Datuminstelling Tf_algemene_instellingen::datuminstelling() const
{
    // Returns the four current texts in the order day, month, year, separator.
    return {cdag->currentText(), cmaand->currentText(), cjaar->currentText(), scheiding->text()};
}

void Tf_algemene_instellingen::datumvoorbeeldTonen()
{
    // Uses 1 January of the current year, so both day and month show whether "1" or "01" is
    // chosen.
    resultaat->setText(datuminstelling().formatteer(QDate(Clock::today().year(), 1, 1)));
}

void Tf_algemene_instellingen::Button15Click()
{
    // The spaces are part of the words, so they can go straight between the items of a list.
    Edite3->setText(QStringLiteral(", het "));
    Edite4->setText(QStringLiteral(" en het "));
}

void Tf_algemene_instellingen::Button2Click()
{
    // reject hides the dialog and ends a running exec with Rejected.
    reject();
}
