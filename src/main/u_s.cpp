// The main window: creation, first activation, closing and the start panel.
#include "u_s.h"
#include "zandloper.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLockFile>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "apppaths.h"
#include "centraldatabase.h"
#include "centralquery.h"
#include "common/afbeeldingen.h"
#include "common/tekst_datum.h"
#include "dialogs.h"
#include "ftpclient.h"
#include "gridmodel.h"
#include "localdatabase.h"
#include "localquery.h"
#include "main/programma_update.h"
#include "profilefile.h"
#include "projectlock.h"
#include "shell.h"
#include "systemlocale.h"

Tf_s* f_s = nullptr;
bool projectsluiten = false;
QCursor standaardcursor;
QString bouwtype;
QColor selectiekleur = Qt::yellow;
QString pdf_ini;

namespace {

// The two parts are joined in startpaneel_aanmaken into one word-wrapped label.
const char* const startpaneelTekst1 =
    "als u nieuw bent bied Pellasto u de volgende mogelijkheden om informatie over het werken met ";
const char* const startpaneelTekst2 =
    "Pellasto te vinden (u vind deze bestanden ook onder de menuoptie Help boven in het scherm):";

// naam becomes the label's object name and tekst its caption; bestand is stored as the label's
// "bestand" property, which eventFilter reads on a click.
struct PaneelLink {
    const char* naam;
    const char* tekst;
    const char* bestand; // below the program folder; empty: the help file
};

// The order of the table is the order of the links in the panel; an empty bestand makes
// eventFilter open helpbestandPad instead.
const PaneelLink paneelLinksTabel[] = {
    {"Label3", "- helpfile Pellasto", ""},
    {"Label4", "- standaardproject van begin tot einde",
     "help/standaard project van begin tot einde.pdf"},
    {"Label5", "- werken met emailonderleggers", "help/werken met emailonderleggers.pdf"},
    {"Label9", "- werken met Morvane", "help/werken met morvane.pdf"},
    {"Label10", "- instellingen invoeren", "help/instellingen Pellasto invoeren.pdf"},
    {"Label11", "- gmail instellen", "help/Gmail instellen.pdf"},
    {"Label12", "- de calculatieplanning gebruiken", "help/de calculatieplanning.pdf"},
};

// This path is relative to the program folder, like the table paths; open_helpbestand joins it to
// that folder.
const QString helpbestandPad = QStringLiteral("help/pellasto.chm");

} // namespace

// FormCreate runs last because it places and shows Panel1, which startpaneel_aanmaken has created
// just before.
Tf_s::Tf_s(QWidget* parent) : QMainWindow(parent)
{
    setObjectName("f_s");
    // The databases are parented to the window, so Qt deletes them with it; the queries and the
    // FTP client have no parent and are deleted in the destructor.
    ACRDatabase1 = new LocalDatabase;
    ACRDatabase1->setParent(this);
    ACRQuery1 = new LocalQuery(*ACRDatabase1);
    MyConnection1 = new CentralDatabase(CentralDatabase::defaultAccount());
    MyConnection1->setParent(this);
    MyQuery1 = new CentralQuery(*MyConnection1);
    grid = new GridModel(this);
    grid->setObjectName("grid");
    IdFTP1 = new FtpClient;
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    // This is a single-shot 100 ms timer. FormActivate starts it only with more than one screen
    // and a saved Position section, and it then calls Timer1Timer once.
    Timer1->setInterval(100);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &Tf_s::Timer1Timer);

    Images = afbeeldingen::hoofdlijst();

    auto* centraal = new QWidget(this);
    centraal->setObjectName("centraal");
    setCentralWidget(centraal);
    menus_aanmaken();
    startpaneel_aanmaken();
    schermcaption_aanpassen(QString());
    FormCreate();
}

Tf_s::~Tf_s()
{
    // The queries are deleted in the destructor body, which runs before QObject deletes the child
    // databases they were built on.
    delete ACRQuery1;
    delete MyQuery1;
    delete IdFTP1;
    if (f_s == this)
        f_s = nullptr;
}

bool Tf_s::enkele_instantie()
{
    // The lock is held for as long as instantieSlot lives, so it lasts until the window is
    // destroyed; a second start then finds the file locked.
    instantieSlot = std::make_unique<QLockFile>(AppPaths::instanceLockFile());
    instantieSlot->setStaleLockTime(0);
    // A timeout of 0 tries once and returns at once instead of waiting for the lock.
    if (instantieSlot->tryLock(0))
        return true;
    // A lock left by a program that crashed is taken over; a living one refuses the start.
    if (instantieSlot->error() == QLockFile::LockFailedError &&
        instantieSlot->removeStaleLockFile() && instantieSlot->tryLock(0))
        return true;
    // The failed lock object is dropped. The caller then sets toegestaan to false, and
    // startToegestaan reports the refusal.
    instantieSlot.reset();
    Dialogs::showMessage(QStringLiteral("Pellasto is al geopend"));
    return false;
}

bool Tf_s::datumformaat_controleren()
{
    const QString formaat = SystemLocale::shortDateFormat();
    // The system's short date format must be accepted by tekst::datumformaat_toegestaan; otherwise
    // the start is refused with the format named in the message.
    if (tekst::datumformaat_toegestaan(formaat))
        return true;
    Dialogs::plainInfo(QStringLiteral("Pellasto ondersteunt de korte datum notatie ") + formaat +
                       QStringLiteral(" niet\n\ren kan daarom niet gestart worden"));
    return false;
}

void Tf_s::FormCreate()
{
    orgcursor = cursor();
    startpaneel_plaatsen();
    // The central server at start: a short time-out, so that an unreachable server does not
    // hold up the start; the central features report their own failures when used.
    {
        // A copy of the default account with a 5-second time-out serves only this first connect.
        // The default account is set back afterwards, so later connections use its own time-out.
        CentralAccount start = CentralDatabase::defaultAccount();
        start.connectTimeoutSeconds = 5;
        MyConnection1->setAccount(start);
        MyConnection1->connect();
        MyConnection1->setAccount(CentralDatabase::defaultAccount());
    }
    // FormActivate does its work only while activaties is 1 and raises it to 2 at the end of a
    // full run. The work is therefore done once, and it is retried after an early return.
    activaties = 1;
    if (!enkele_instantie()) {
        toegestaan = false;
        return;
    }
    if (QGuiApplication::screens().size() > 1)
        monitor_instellen();
    lees_maak_instellingenfiles();
    if (!datumformaat_controleren()) {
        toegestaan = false;
        // The colour scheme is still read on this refused path, and FormActivate will then do
        // nothing because toegestaan is false.
        lees_kleurenschema_in();
        return;
    }
    standaardcursor = cursor();
    projectsluiten = false;
    project_aanwezig = false;
    bouwtype.clear();
    profielnaam = QStringLiteral("standaardprofiel");
    if (!IsConnectedToInternet())
        Dialogs::messageBox(
            QStringLiteral(
                "Er is geen internetverbinding\n\rU kunt geen nieuwe projecten aanmaken, "
                "bestanden uploaden en emails versturen"),
            QStringLiteral("informatie"), Dialogs::Icon::Information);
    lees_kleurenschema_in();
    // A new program version put in place at this start leaves its marker; so does the
    // update installer of the earlier Windows version.
    geupdate = false;
    // Each marker found is removed, so the update question appears only at the first start after
    // the update; geupdate is true when either marker existed.
    for (const QString& spoor :
         {QDir(AppPaths::programFolder()).filePath(QStringLiteral("startup.exe")),
          programma_update::geinstalleerdMarker(AppPaths::programFolder())})
        if (QFile::exists(spoor)) {
            QFile::remove(spoor);
            geupdate = true;
        }
    menu_hoogte_instellen();
    // The default is true, so the panel shows unless closeEvent has stored false for
    // openingspanel/visible after CheckBox1 was ticked.
    Panel1->setVisible(
        ProfileFile(persoonlijke_instellingen)
            .readBool(QStringLiteral("openingspanel"), QStringLiteral("visible"), true));
}

void Tf_s::menu_hoogte_instellen()
{
    for (QAction* a : MainMenu1->actions())
        if (QMenu* m = a->menu())
            ProcessMenu(m);
}

void Tf_s::FormActivate()
{
    // On a refused start toegestaan is false, so no activation does any work.
    if (activaties > 1 || !toegestaan)
        return;
    get_contractor_id();
    profielenmenu_aanmaken();
    menu_onlangs_geopende_projecten_aanpassen(QString(), QString());
    // A failed data-file step is reported there; the activation runs again next time.
    if (!datafiles_controleren())
        return;
    if (QGuiApplication::screens().size() > 1 &&
        ProfileFile(persoonlijke_instellingen).sectionExists(QStringLiteral("Position")))
        Timer1->start();
    {
        // The Zandloper object lives only for this block, around the update check, the question
        // and the template menu build.
        Zandloper zandloper;
        updates_kontrole();
        if (geupdate &&
            Dialogs::question(QStringLiteral("de update is klaar\n\rU vindt de wijzigingen in het "
                                             "bestand revisie.txt dat U vind in de Pellasto map\n\r"
                                             "wilt U het nu openen?"),
                              this))
            revisiescherm_tonen();
        // The flag is reset after the question, so it is asked at most once.
        geupdate = false;
        maak_onderlegger_menu();
    }
    ++activaties;
}

bool Tf_s::event(QEvent* e)
{
    const bool r = QMainWindow::event(e);
    // FormActivate is queued with a zero-time single shot, so it runs from the event loop after
    // QMainWindow has handled the activation. Each activation queues it again, and the guard at
    // its start makes the repeats return at once.
    if (e->type() == QEvent::WindowActivate)
        QTimer::singleShot(0, this, &Tf_s::FormActivate);
    return r;
}

// --- closing ---------------------------------------------------------------------------

void Tf_s::vraag_project_opslaan()
{
    // The question is asked only while projectSluiten1 is enabled; on Yes, Opslaan1Click saves the
    // project.
    if (projectSluiten1->isEnabled() &&
        Dialogs::question(QStringLiteral("Moet het project opgeslagen worden?"), this))
        Opslaan1Click();
}

void Tf_s::closeEvent(QCloseEvent* e)
{
    // Afsluiten1Click has already asked and set afsluiten_zonder_vraag, so the question is not
    // asked twice.
    if (!afsluiten_zonder_vraag)
        vraag_project_opslaan();
    // The query is closed before the database it runs on.
    ACRQuery1->close();
    ACRDatabase1->close();
    // A ticked box only ever writes false; an unticked box leaves the stored value as it is.
    if (CheckBox1->isChecked())
        ProfileFile(persoonlijke_instellingen)
            .writeBool(QStringLiteral("openingspanel"), QStringLiteral("visible"), false);
    // The close is always accepted; nothing here can cancel it.
    e->accept();
}

void Tf_s::Afsluiten1Click()
{
    // An open project is not left unsaved without asking.
    vraag_project_opslaan();
    afsluiten_zonder_vraag = true;
    close();
    QApplication::quit();
}

void Tf_s::Sluiten_menubuttonClick()
{
    // While a project can be closed, this button closes the project; otherwise it ends the
    // program.
    if (projectSluiten1->isEnabled())
        projectSluiten1Click();
    else
        Afsluiten1Click();
}

// --- start panel -----------------------------------------------------------------------

void Tf_s::startpaneel_aanmaken()
{
    // Panel1 is a child of the central widget and is placed with move, not by a layout.
    Panel1 = new QFrame(centralWidget());
    Panel1->setObjectName("Panel1");
    Panel1->setFixedSize(529, 305);
    Panel1->setAutoFillBackground(true);
    QPalette pal = Panel1->palette();
    pal.setColor(QPalette::Window, QColor(0x00, 0x80, 0x80));
    pal.setColor(QPalette::WindowText, Qt::white);
    Panel1->setPalette(pal);
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Raised);

    auto* layout = new QVBoxLayout(Panel1);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(4);
    auto* tekst = new QLabel(
        QString::fromUtf8(startpaneelTekst1) + QString::fromUtf8(startpaneelTekst2), Panel1);
    tekst->setObjectName("Label1");
    tekst->setWordWrap(true);
    layout->addWidget(tekst);
    auto* hint = new QLabel(QStringLiteral("klik op een bestand om het te openen"), Panel1);
    hint->setObjectName("Label2");
    QFont vet = hint->font();
    vet.setBold(true);
    hint->setFont(vet);
    layout->addSpacing(6);
    layout->addWidget(hint);
    for (const PaneelLink& l : paneelLinksTabel) {
        auto* link = new QLabel(QString::fromUtf8(l.tekst), Panel1);
        link->setObjectName(QString::fromLatin1(l.naam));
        link->setProperty("bestand", QString::fromUtf8(l.bestand));
        // The hand shows while the pointer is on a link; leaving gives the normal cursor back.
        link->setCursor(Qt::PointingHandCursor);
        // The window filters every link's events; eventFilter turns a mouse release on a link into
        // opening its file.
        link->installEventFilter(this);
        layout->addWidget(link);
        // paneelLinks lets eventFilter tell these labels apart from other watched objects.
        paneelLinks.append(link);
    }
    layout->addStretch(1);
    CheckBox1 = new QCheckBox(QStringLiteral("dit scherm niet meer tonen"), Panel1);
    CheckBox1->setObjectName("CheckBox1");
    // The check box gets the panel palette, so its text is white on the same background.
    CheckBox1->setPalette(pal);
    layout->addWidget(CheckBox1);
}

void Tf_s::startpaneel_plaatsen()
{
    QScreen* scherm = QGuiApplication::primaryScreen();
    // Without a primary screen the panel stays where it is.
    if (!scherm)
        return;
    const QSize s = scherm->geometry().size();
    // std::nearbyint rounds half to even in the default mode. For a 1920x1080 screen: x =
    // nearbyint(0.5 × 1391) = nearbyint(695.5) = 696, and y = nearbyint(0.3 × 775) =
    // nearbyint(232.5) = 232.
    Panel1->move(int(std::nearbyint(0.5 * (s.width() - Panel1->width()))),
                 int(std::nearbyint(0.3 * (s.height() - Panel1->height()))));
}

void Tf_s::startpaneel_verbergen()
{
    Panel1->hide();
}

bool Tf_s::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonRelease) {
        if (auto* link = qobject_cast<QLabel*>(watched); link && paneelLinks.contains(link)) {
            const QString bestand = link->property("bestand").toString();
            open_helpbestand(bestand.isEmpty() ? helpbestandPad : bestand);
            // The release on a link is consumed here and does not reach the label.
            return true;
        }
    }
    // A menu with the verbergtPaneel property hides the panel when it is shown; the event is still
    // passed on afterwards.
    if (e->type() == QEvent::Show) {
        // A main-menu heading hides the start panel when it is opened.
        if (auto* menu = qobject_cast<QMenu*>(watched);
            menu && menu->property("verbergtPaneel").toBool())
            startpaneel_verbergen();
    }
    return QMainWindow::eventFilter(watched, e);
}

void Tf_s::open_helpbestand(const QString& relatiefPad)
{
    const QString pad = QDir(AppPaths::programFolder()).filePath(relatiefPad);
    // For a missing file, the message shows the path with native separators, and nothing is
    // opened.
    if (!QFile::exists(pad)) {
        Dialogs::information(QStringLiteral("Het bestand ") + QDir::toNativeSeparators(pad) +
                                 QStringLiteral(" is niet gevonden"),
                             this);
        return;
    }
    QString fout;
    // When the open fails, Shell::openFile fills in fout, and that text is shown as the error.
    if (!Shell::openFile(pad, &fout))
        Dialogs::error(fout, this);
}
