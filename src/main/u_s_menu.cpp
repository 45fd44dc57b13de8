// The main menu and toolbar of the main window, the rule that enables entries while a
// project is open, and the menus of quote-management templates.
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include "u_s.h"

namespace {

// The menu is added with an object name, and verbergtPaneel is stored as a dynamic property for
// code that reads it. The six menus given true are exactly those that get the window's event
// filter at the end of menus_aanmaken.
QMenu* hoofdmenu(QMenuBar* balk, const QString& titel, const QString& naam, bool verbergtPaneel)
{
    QMenu* m = balk->addMenu(titel);
    m->setObjectName(naam);
    m->setProperty("verbergtPaneel", verbergtPaneel);
    return m;
}

// The submenu gets the name and its entry in the parent gets the name plus "_item", so each can be
// found by name on its own.
QMenu* submenu(QMenu* in, const QString& titel, const QString& naam)
{
    QMenu* m = in->addMenu(titel);
    m->setObjectName(naam);
    m->menuAction()->setObjectName(naam + QStringLiteral("_item"));
    return m;
}

// Adds an action connected to a member of the window. The bool that triggered carries is dropped,
// because the connected members take no arguments.
template <class Slot>
QAction* item(Tf_s* s, QMenu* menu, const QString& titel, const QString& naam, Slot slot)
{
    QAction* a = menu->addAction(titel);
    a->setObjectName(naam);
    QObject::connect(a, &QAction::triggered, s, slot);
    return a;
}

// Variant without a handler: the action is created and named, but nothing is connected to it.
QAction* item(QMenu* menu, const QString& titel, const QString& naam)
{
    QAction* a = menu->addAction(titel);
    a->setObjectName(naam);
    return a;
}

// Entries the window carries but never offers.
void verborgen(QAction* a)
{
    // A disabled action also ignores its shortcut, so the entry can be neither seen nor triggered
    // from the keyboard.
    a->setVisible(false);
    a->setEnabled(false);
}

} // namespace

void Tf_s::menus_aanmaken()
{
    // QMainWindow::menuBar creates the bar on its first call. Menus appear on it in the order they
    // are added below.
    MainMenu1 = menuBar();
    MainMenu1->setObjectName("MainMenu1");

    // Projecten
    Projecten1 = hoofdmenu(MainMenu1, QStringLiteral("&Projecten"), "Projecten1", true);
    Nieuw1 = item(this, Projecten1, QStringLiteral("Nieuw"), "Nieuw1", &Tf_s::Nieuw1Click);
    Onlangsgeopend1 = submenu(Projecten1, QStringLiteral("Onlangs geopend"), "Onlangsgeopend1");
    Projectzoeken1 = item(this, Projecten1, QStringLiteral("Project zoeken"), "Projectzoeken1",
                          &Tf_s::Projectzoeken1Click);
    Projecten1->addSeparator();
    Opslaan1 = item(this, Projecten1, QStringLiteral("Opslaan"), "Opslaan1", &Tf_s::Opslaan1Click);
    OpslaanAls1 = item(this, Projecten1, QStringLiteral("Opslaan Als"), "OpslaanAls1",
                       &Tf_s::OpslaanAls1Click);
    // Other launchers test this entry's enabled state to decide whether a project is open.
    // stand_menuitems_aanpassen ties that state to the open flag.
    projectSluiten1 = item(this, Projecten1, QStringLiteral("Project sluiten"), "projectSluiten1",
                           &Tf_s::projectSluiten1Click);
    Projecten1->addSeparator();
    Afsluiten1 = item(this, Projecten1, QStringLiteral("Pellasto afsluiten"), "Afsluiten1",
                      &Tf_s::Afsluiten1Click);

    // Projectschermen
    Projectschermen1 =
        hoofdmenu(MainMenu1, QStringLiteral("Project&schermen"), "Projectschermen1", false);
    Projectinformatie1 = item(this, Projectschermen1, QStringLiteral("Projectinformatie"),
                              "Projectinformatie1", &Tf_s::Projectinformatie1Click);
    Bijlagenscherm1 = item(this, Projectschermen1, QStringLiteral("Bijlagenscherm"),
                           "Bijlagenscherm1", &Tf_s::Bijlagenscherm1Click);
    Documentenscherm1 = item(this, Projectschermen1, QStringLiteral("Documentenscherm"),
                             "Documentenscherm1", &Tf_s::Documentenscherm1Click);
    Offertevergelijkingsscherm1 =
        item(this, Projectschermen1, QStringLiteral("Offertevergelijkingsscherm"),
             "Offertevergelijkingsscherm1", &Tf_s::Offertevergelijkingsscherm1Click);
    Vragenscherm1 = item(this, Projectschermen1, QStringLiteral("Vragenscherm"), "Vragenscherm1",
                         &Tf_s::Vragenscherm1Click);
    Opdrachtgenerator1 = item(this, Projectschermen1, QStringLiteral("Opdracht generator"),
                              "Opdrachtgenerator1", &Tf_s::Opdrachtgenerator1Click);
    Organogrammaker1 = item(this, Projectschermen1, QStringLiteral("Organogrammaker"),
                            "Organogrammaker1", &Tf_s::Organogrammaker1Click);
    // Planning, payment forecast and progress statement are added without handlers. They only take
    // part in the enable rule.
    Planning1 = item(Projectschermen1, QStringLiteral("Planning"), "Planning1");
    Betalingsprognose1 =
        item(Projectschermen1, QStringLiteral("Betalingsprognose"), "Betalingsprognose1");
    Vorderingsstaat1 =
        item(Projectschermen1, QStringLiteral("Vorderingsstaat"), "Vorderingsstaat1");

    // Extra modules (never offered)
    Extramodules1 = hoofdmenu(MainMenu1, QStringLiteral("Extra modules"), "Extramodules1", false);
    // Hiding the menu action hides the whole top-level menu. Its entries are also hidden one by
    // one, while the enable rule still sets their enabled state.
    verborgen(Extramodules1->menuAction());
    Uittrekstaten1 = item(this, Extramodules1, QStringLiteral("Uittrekstaten"), "Uittrekstaten1",
                          &Tf_s::Uittrekstaten1Click);
    verborgen(Uittrekstaten1);
    Calculatiemodule1 = item(this, Extramodules1, QStringLiteral("Calculatiemodule"),
                             "Calculatiemodule1", &Tf_s::Calculatiemodule1Click);
    verborgen(Calculatiemodule1);

    // Bestanden
    Bestanden1 = hoofdmenu(MainMenu1, QStringLiteral("&Bestanden"), "Bestanden1", true);
    // This entry and morvane_button on the toolbar run the same handler.
    Morvane1 =
        item(this, Bestanden1, QStringLiteral("Morvane"), "Morvane1", &Tf_s::morvane_buttonClick);
    Prijzenbestand1 = item(this, Bestanden1, QStringLiteral("Prijzenbestand"), "Prijzenbestand1",
                           &Tf_s::Prijzenbestand1Click);
    Normenbestand1 = item(this, Bestanden1, QStringLiteral("Normenbestand"), "Normenbestand1",
                          &Tf_s::Normenbestand1Click);
    Personeelsbestand1 = item(this, Bestanden1, QStringLiteral("Personeelsbestand"),
                              "Personeelsbestand1", &Tf_s::Personeelsbestand1Click);
    Deelnemersbouwproces1 = item(this, Bestanden1, QStringLiteral("Deelnemers bouwproces"),
                                 "Deelnemersbouwproces1", &Tf_s::Deelnemersbouwproces1Click);

    // Onderleggers
    Onderleggers1 = hoofdmenu(MainMenu1, QStringLiteral("&Onderleggers"), "Onderleggers1", true);
    Emailonderleggers1 = item(this, Onderleggers1, QStringLiteral("E-mail onderleggers"),
                              "Emailonderleggers1", &Tf_s::Emailonderleggers1Click);
    Projectonderleggers1 =
        submenu(Onderleggers1, QStringLiteral("Projectonderleggers"), "Projectonderleggers1");
    Aanmaken2 = item(this, Projectonderleggers1, QStringLiteral("Aanmaken"), "Aanmaken2",
                     &Tf_s::Aanmaken2Click);
    // Aanpassen and Verwijderen start empty; maak_onderlegger_menu fills them with one entry per
    // template.
    Aanpassen1 = submenu(Projectonderleggers1, QStringLiteral("Aanpassen"), "Aanpassen1");
    Verwijderen1 = submenu(Projectonderleggers1, QStringLiteral("Verwijderen"), "Verwijderen1");
    Opdrachtgenerator2 =
        submenu(Onderleggers1, QStringLiteral("Opdracht generator"), "Opdrachtgenerator2");
    item(this, Opdrachtgenerator2, QStringLiteral("Opdrachtblok onderleggers"),
         "Opdrachtblokonderleggers1", &Tf_s::Opdrachtblokonderleggers1Click);
    item(this, Opdrachtgenerator2, QStringLiteral("Word onderleggers"), "Wordonderleggers1",
         &Tf_s::Wordonderleggers1Click);

    // Instellingen
    Instellingen1 = hoofdmenu(MainMenu1, QStringLiteral("&Instellingen"), "Instellingen1", true);
    item(this, Instellingen1, QStringLiteral("Persoonlijke instellingen"),
         "Persoonlijkeinstellingen1", &Tf_s::Persoonlijkeinstellingen1Click);
    item(this, Instellingen1, QStringLiteral("Algemene instellingen"), "Algemeneinstellingen1",
         &Tf_s::Algemeneinstellingen1Click);
    // The profiles menu is part of the window but never offered: hidden; only its enabled
    // state follows whether a project is open.
    Profielen1 = submenu(Instellingen1, QStringLiteral("Profielen"), "Profielen1");
    // The menu is only hidden here, not disabled, so its enabled state is left to
    // stand_menuitems_aanpassen.
    Profielen1->menuAction()->setVisible(false);
    Selecteren1 = submenu(Profielen1, QStringLiteral("Selecteren"), "Selecteren1");
    Standaard1 = item(this, Selecteren1, QStringLiteral("Standaardprofiel"), "Standaard1",
                      &Tf_s::Standaard1Click);
    Aanmaken1 = item(Profielen1, QStringLiteral("Aanmaken"), "Aanmaken1");
    item(this, Instellingen1, QStringLiteral("Monitor selectie"), "Monitorselectie1",
         &Tf_s::Monitorselectie1Click);

    // Projecteninformatie
    Projecteninformatie1 =
        hoofdmenu(MainMenu1, QStringLiteral("Projecten&informatie"), "Projecteninformatie1", false);
    item(this, Projecteninformatie1, QStringLiteral("Projecteninformatie"), "Projecteninformatie2",
         &Tf_s::Projecteninformatie2Click);
    item(this, Projecteninformatie1, QStringLiteral("Jaaroverzichten"), "Jaaroverzichten1",
         &Tf_s::Jaaroverzichten1Click);
    Projectopdrachten1 = item(this, Projecteninformatie1, QStringLiteral("Project opdrachten"),
                              "Projectopdrachten1", &Tf_s::Projectopdrachten1Click);
    item(this, Projecteninformatie1, QStringLiteral("Calculatieplanning"), "Calculatieplanning1",
         &Tf_s::Calculatieplanning1Click);

    // Hulpprogramma's
    Hulpprogrammas1 =
        hoofdmenu(MainMenu1, QStringLiteral("&Hulpprogramma's"), "Hulpprogrammas1", true);
    verborgen(item(Hulpprogrammas1, QStringLiteral("Onderaannemersbestand conversie"),
                   "Onderaannemersbestandconversie1"));
    verborgen(item(this, Hulpprogrammas1,
                   QStringLiteral("Onderaannemersbestand checken op dubbelingen"),
                   "Onderaannemersbestandchecken1", &Tf_s::Onderaannemersbestandchecken1Click));
    item(this, Hulpprogrammas1, QStringLiteral("Onderaannemers koppelen aan aannemers"),
         "Onderaannemerskoppelen1", &Tf_s::Onderaannemerskoppelen1Click);
    item(Hulpprogrammas1, QStringLiteral("Meetkundige figuren berekening"), "Meetkundigefiguren1");

    // Help
    Help1 = hoofdmenu(MainMenu1, QStringLiteral("H&elp"), "Help1", true);
    item(this, Help1, QStringLiteral("Waarschuwingsscherm emailprogramma instellen"),
         "Waarschuwingsscherm1", &Tf_s::Waarschuwingsscherm1Click);
    QMenu* instructiebestanden =
        submenu(Help1, QStringLiteral("Instructiebestanden"), "Instructiebestanden1");
    // Each pair gives one action. The path is copied into the lambda, so each handler opens its
    // own file.
    for (const auto& [titel, bestand] : instructiebestandenLijst()) {
        QAction* a = instructiebestanden->addAction(titel);
        const QString pad = bestand;
        connect(a, &QAction::triggered, this, [this, pad] { instructiebestand_openen(pad); });
    }
    item(this, Help1, QStringLiteral("Help"), "Help2", &Tf_s::Help2Click);
    // A second, hidden list of help files, opened by caption through Instructies_itemClick. That
    // method looks the file up under help and reports a missing one.
    QMenu* instructies = submenu(Help1, QStringLiteral("Instructies"), "Instructies1");
    verborgen(instructies->menuAction());
    for (const char* naam :
         {"standaard project van begin tot einde.pdf", "werken met emailonderleggers.pdf",
          "instellingen Pellasto invoeren.pdf", "werken met het onderaannemersbestand.pdf",
          "de calculatieplanning.pdf"}) {
        QAction* a = instructies->addAction(QString::fromUtf8(naam));
        // The handler reads the action's text at trigger time, not the name it was created with.
        connect(a, &QAction::triggered, this, [this, a] { Instructies_itemClick(a->text()); });
    }
    verborgen(item(this, Help1, QStringLiteral("Email sturen"), "Emailsturen1",
                   &Tf_s::Emailsturen1Click));
    verborgen(item(this, Help1, QStringLiteral("Open revisiebestand"), "Openrevisiebestand1",
                   &Tf_s::Openrevisiebestand1Click));
    item(this, Help1, QStringLiteral("Info"), "Info1", &Tf_s::Info1Click);

    // The window filters the events of these six menus, the ones created with verbergtPaneel true.
    for (QMenu* m : {Projecten1, Bestanden1, Onderleggers1, Instellingen1, Hulpprogrammas1, Help1})
        m->installEventFilter(this);

    // The toolbar must exist before the enable rule runs, because stand_menuitems_aanpassen sets
    // its buttons. The menus then start in the no-project state.
    werkbalk_aanmaken();
    stand_menuitems_aanpassen(false);
}

QToolButton* Tf_s::knop(const QString& naam, const QString& tekst, const QString& hint, int icoon)
{
    // A text-under-icon button is added to ToolBar1, so the toolbar must already exist. icoon is
    // cast to QStyle::StandardPixmap, so callers pass one of that enum's values.
    auto* b = new QToolButton(ToolBar1);
    b->setObjectName(naam);
    b->setText(tekst);
    b->setToolTip(hint);
    b->setIcon(style()->standardIcon(QStyle::StandardPixmap(icoon)));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    ToolBar1->addWidget(b);
    return b;
}

void Tf_s::werkbalk_aanmaken()
{
    ToolBar1 = addToolBar(QStringLiteral("werkbalk"));
    ToolBar1->setObjectName("ToolBar1");
    // The toolbar is fixed in place and uses 24 by 24 icons.
    ToolBar1->setMovable(false);
    ToolBar1->setIconSize(QSize(24, 24));
    new_button = knop("new_button", QStringLiteral("Nieuw"), QStringLiteral("nieuw project openen"),
                      QStyle::SP_FileIcon);
    // Each connected button runs the same member as its menu entry, so the toolbar and the menu
    // act the same way.
    connect(new_button, &QToolButton::clicked, this, &Tf_s::Nieuw1Click);
    opslaan_button = knop("opslaan_button", QStringLiteral("Opslaan"),
                          QStringLiteral("project opslaan"), QStyle::SP_DialogSaveButton);
    connect(opslaan_button, &QToolButton::clicked, this, &Tf_s::Opslaan1Click);
    ToolBar1->addSeparator();
    projectinfo_button =
        knop("projectinfo_button", QStringLiteral("Project"),
             QStringLiteral("project infoscherm openen"), QStyle::SP_FileDialogInfoView);
    connect(projectinfo_button, &QToolButton::clicked, this, &Tf_s::Projectinformatie1Click);
    bijlagenscherm_button = knop("bijlagenscherm_button", QStringLiteral("Bijlagen"),
                                 QStringLiteral("bijlagenscherm openen"), QStyle::SP_DirOpenIcon);
    connect(bijlagenscherm_button, &QToolButton::clicked, this, &Tf_s::Bijlagenscherm1Click);
    documentenscherm_button =
        knop("documentenscherm_button", QStringLiteral("Documenten"),
             QStringLiteral("documentenscherm openen"), QStyle::SP_FileDialogDetailedView);
    connect(documentenscherm_button, &QToolButton::clicked, this, &Tf_s::Documentenscherm1Click);
    mirrorscherm_button = knop("mirrorscherm_button", QStringLiteral("Offertes"),
                               QStringLiteral("offertevergelijkingsscherm openen"),
                               QStyle::SP_FileDialogContentsView);
    connect(mirrorscherm_button, &QToolButton::clicked, this,
            &Tf_s::Offertevergelijkingsscherm1Click);
    vragenscherm_button =
        knop("vragenscherm_button", QStringLiteral("Vragen"), QStringLiteral("vragenscherm openen"),
             QStyle::SP_MessageBoxQuestion);
    connect(vragenscherm_button, &QToolButton::clicked, this, &Tf_s::Vragenscherm1Click);
    opdracht_menubutton =
        knop("opdracht_menubutton", QStringLiteral("Opdracht"),
             QStringLiteral("opdracht generator"), QStyle::SP_FileDialogNewFolder);
    connect(opdracht_menubutton, &QToolButton::clicked, this, &Tf_s::Opdrachtgenerator1Click);
    planning_menubutton = knop("planning_menubutton", QStringLiteral("Planning"),
                               QStringLiteral("planning openen"), QStyle::SP_FileDialogListView);
    morvane_button = knop("morvane_button", QStringLiteral("Morvane"), QStringLiteral("Morvane"),
                          QStyle::SP_DriveNetIcon);
    connect(morvane_button, &QToolButton::clicked, this, &Tf_s::morvane_buttonClick);
    Sluiten_menubutton = knop("Sluiten_menubutton", QStringLiteral("Sluiten"),
                              QStringLiteral("Pellasto sluiten"), QStyle::SP_DialogCloseButton);
    // The close button has its own handler; its tooltip is kept current by
    // stand_menuitems_aanpassen.
    connect(Sluiten_menubutton, &QToolButton::clicked, this, &Tf_s::Sluiten_menubuttonClick);
}

void Tf_s::stand_menuitems_aanpassen(bool open)
{
    // The entries that need a project are enabled exactly when open is true. This includes the
    // whole Projectschermen menu, through its menu action.
    for (QAction* a : {Opslaan1, OpslaanAls1, projectSluiten1, Projectschermen1->menuAction(),
                       Calculatiemodule1, Projectopdrachten1, Organogrammaker1, Uittrekstaten1,
                       Planning1, Vorderingsstaat1, Betalingsprognose1})
        a->setEnabled(open);
    // "Extra modules" follows the rule but stays hidden.
    Extramodules1->menuAction()->setEnabled(open);
    // The toolbar buttons for project work follow the same rule as the menu entries above.
    for (QToolButton* b :
         {opslaan_button, projectinfo_button, bijlagenscherm_button, documentenscherm_button,
          mirrorscherm_button, opdracht_menubutton, planning_menubutton})
        b->setEnabled(open);
    // Creating, finding and reopening projects, and the profiles menu, are enabled only while no
    // project is open.
    for (QAction* a :
         {Nieuw1, Onlangsgeopend1->menuAction(), Projectzoeken1, Profielen1->menuAction()})
        a->setEnabled(!open);
    // The new-project button follows Nieuw1.
    new_button->setEnabled(!open);
    // projectSluiten1 is read after the loop above has set it. While a project is open the tooltip
    // names it, for example "Kade sluiten"; otherwise it names the program.
    Sluiten_menubutton->setToolTip(projectSluiten1->isEnabled()
                                       ? projectnaam + QStringLiteral(" sluiten")
                                       : QStringLiteral("Pellasto sluiten"));
}

void Tf_s::menus_geen_project()
{
    // Puts every entry in the no-project state, the same state menus_aanmaken sets at startup.
    stand_menuitems_aanpassen(false);
}
