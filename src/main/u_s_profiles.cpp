// Profile files, profiles, recent projects and the window position of the main window.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTimer>

#include "apppaths.h"
#include "common/kleuren.h"
#include "profilefile.h"
#include "u_s.h"

namespace {

// The section of the personal settings that holds maxprojecten.
const QString lokaal = QStringLiteral("Lokaal");

QString inMap(const QString& map, const QString& naam)
{
    // filePath inserts one separator between folder and name.
    return QDir(map).filePath(naam);
}

} // namespace

// Sets three paths in order: the personal settings file in the program folder, the profile folder
// read from it, and the general settings file in that folder. An empty or non-existing stored
// folder falls back to standaardprofielmap under the program folder.
void Tf_s::lees_maak_instellingenfiles()
{
    const QString programmamap = AppPaths::programFolder();
    persoonlijke_instellingen =
        inMap(programmamap, QStringLiteral("standaardprofiel_persoonlijke_data.dat"));
    profielmap = ProfileFile(persoonlijke_instellingen)
                     .readString(QStringLiteral("lokaal"), QStringLiteral("profielmap"));
    if (profielmap.isEmpty() || !QFileInfo(profielmap).isDir()) {
        profielmap = inMap(programmamap, QStringLiteral("standaardprofielmap"));
        // A machine without any profile folder gets the standard one with its folders, so
        // the program works without the setup program.
        if (!QFileInfo(profielmap).isDir()) {
            QDir map;
            // mkpath creates missing parents too, so making the three subfolders also makes the
            // profile folder itself.
            for (const char* sub : {"data", "onderleggers", "projecten"})
                map.mkpath(inMap(profielmap, QString::fromLatin1(sub)));
        }
    }
    algemene_instellingen = inMap(profielmap, QStringLiteral("standaardprofiel_algemene_data.dat"));
}

void Tf_s::lees_kleurenschema_in()
{
    // "clyellow" is used when the key is absent.
    const QString naam = ProfileFile(persoonlijke_instellingen)
                             .readString(QStringLiteral("colours"), QStringLiteral("selectiekleur"),
                                         QStringLiteral("clyellow"));
    const QColor kleur = kleuren::uitTekst(naam);
    // An unreadable colour keeps the standard yellow rather than stopping the start.
    selectiekleur = kleur.isValid() ? kleur : QColor(Qt::yellow);
}

// Rebuilds the profile submenu from the name=folder lines of the "profielen" section. Lines
// without '=' or with a folder that does not exist get no item. Standaard1 is kept, and every
// other item is removed first.
void Tf_s::profielenmenu_aanmaken()
{
    const QStringList regels =
        ProfileFile(inMap(profielmap, QStringLiteral("standaardprofiel_algemene_data.dat")))
            .readSection(QStringLiteral("profielen"));
    const QList<QAction*> items = Selecteren1->actions();
    for (QAction* a : items)
        if (a != Standaard1) {
            Selecteren1->removeAction(a);
            a->deleteLater();
        }
    for (const QString& regel : regels) {
        // The line is split at the first '=', so a folder containing '=' stays whole:
        // "Kantoor=D:/a=b" gives name "Kantoor" and folder "D:/a=b".
        const qsizetype is = regel.indexOf(QLatin1Char('='));
        if (is < 0)
            continue;
        const QString map = regel.mid(is + 1);
        if (!QFileInfo(map).isDir())
            continue;
        QAction* a = Selecteren1->addAction(regel.left(is));
        a->setToolTip(regel);
        a->setStatusTip(regel);
        // The lambda captures the whole line, and profielmenuitemClick splits it again.
        connect(a, &QAction::triggered, this, [this, regel] { profielmenuitemClick(regel); });
    }
}

void Tf_s::profielmenuitemClick(const QString& hint)
{
    const qsizetype is = hint.indexOf(QLatin1Char('='));
    profielnaam = hint.left(is);
    profielmap = hint.mid(is + 1);
    // For example, "Kantoor=D:/prof" gives D:/prof/Kantoor_algemene_data.dat.
    algemene_instellingen = inMap(profielmap, profielnaam + QStringLiteral("_algemene_data.dat"));
    menus_geen_project();
    setWindowTitle(QStringLiteral("Pellasto (") + profielnaam + QStringLiteral(")"));
    // An empty path only reloads the recent-projects menu, now from the section of the new profile
    // name.
    menu_onlangs_geopende_projecten_aanpassen(QString(), QString());
}

void Tf_s::Standaard1Click()
{
    // The folder is read again from the personal settings. profielnaam becomes standaardprofiel,
    // so the recent-projects section switches to standaardprofiel_projecten.
    profielmap = ProfileFile(persoonlijke_instellingen)
                     .readString(QStringLiteral("lokaal"), QStringLiteral("profielmap"));
    algemene_instellingen = inMap(profielmap, QStringLiteral("standaardprofiel_algemene_data.dat"));
    profielnaam = QStringLiteral("standaardprofiel");
    menus_geen_project();
    schermcaption_aanpassen(projectnaam);
    menu_onlangs_geopende_projecten_aanpassen(QString(), QString());
}

void Tf_s::profielmap_gewijzigd(const QString& nieuweMap)
{
    profielmap = nieuweMap;
    algemene_instellingen = inMap(profielmap, QStringLiteral("standaardprofiel_algemene_data.dat"));
    // The profile list is read from the new folder, so the submenu follows the change.
    profielenmenu_aanmaken();
    menu_onlangs_geopende_projecten_aanpassen(QString(), QString());
}

// Keeps name=path lines, newest first, in the "<profielnaam>_projecten" section of the personal
// settings. A non-empty pad moves its line to the front. The section and the menu are then
// rewritten with at most maxprojecten lines (default 3). For example, [B,A,C] plus a new D gives
// [D,B,A,C], of which D, B and A remain.
void Tf_s::menu_onlangs_geopende_projecten_aanpassen(const QString& pad, const QString& naam)
{
    ProfileFile profiel(persoonlijke_instellingen);
    const QString sectie = profielnaam + QStringLiteral("_projecten");
    QStringList lijst = profiel.readSection(sectie);
    if (!pad.isEmpty()) {
        const QString regel = naam + QLatin1Char('=') + pad;
        if (!lijst.isEmpty()) {
            // Only the last equal line is removed, before the entry is put back at the front.
            const qsizetype i = lijst.lastIndexOf(regel);
            if (i >= 0)
                lijst.removeAt(i);
            lijst.prepend(regel);
        } else {
            lijst.append(regel);
        }
    }
    // n is capped by the list size, so a larger maxprojecten never reads past the list.
    const int n =
        qMin(profiel.readInteger(lokaal, QStringLiteral("maxprojecten"), 3), int(lijst.size()));

    for (QAction* a : Onlangsgeopend1->actions()) {
        Onlangsgeopend1->removeAction(a);
        a->deleteLater();
    }
    // The section is erased and written again, so lines beyond n disappear from the file as well.
    profiel.eraseSection(sectie);
    for (int i = 0; i < n; ++i) {
        const QString& regel = lijst.at(i);
        const qsizetype is = regel.indexOf(QLatin1Char('='));
        const QString projectNaam = regel.left(is);
        // A line without '=' gets an empty path, and its item is then disabled, because no file
        // exists at that path.
        const QString projectPad = is < 0 ? QString() : regel.mid(is + 1);
        QAction* a = Onlangsgeopend1->addAction(projectNaam);
        a->setToolTip(projectPad);
        a->setStatusTip(projectPad);
        // Projects whose file is gone stay listed but cannot be chosen.
        a->setEnabled(QFileInfo::exists(projectPad));
        connect(a, &QAction::triggered, this,
                [this, projectPad] { projectmenuitemClick(projectPad); });
        profiel.writeString(sectie, projectNaam, projectPad);
    }
    menu_hoogte_instellen();
}

// The saved geometry is applied only when a Position section exists. Missing keys fall back to the
// origin and the primary screen size, or to 1024x768 when there is no screen.
void Tf_s::monitor_instellen()
{
    ProfileFile profiel(persoonlijke_instellingen);
    if (!profiel.sectionExists(QStringLiteral("Position")))
        return;
    const QRect scherm = QGuiApplication::primaryScreen()
                             ? QGuiApplication::primaryScreen()->geometry()
                             : QRect(0, 0, 1024, 768);
    const QString p = QStringLiteral("Position");
    setGeometry(profiel.readInteger(p, QStringLiteral("Left"), 0),
                profiel.readInteger(p, QStringLiteral("Top"), 0),
                profiel.readInteger(p, QStringLiteral("Width"), scherm.width()),
                profiel.readInteger(p, QStringLiteral("Height"), scherm.height()));
}

void Tf_s::Timer1Timer()
{
    // The timer is stopped first, so its handler runs once.
    Timer1->stop();
    const QList<QScreen*> schermen = QGuiApplication::screens();
    // availableGeometry leaves out areas the system reserves, such as taskbars, so the defaults
    // cover only the usable area of the first screen.
    const QRect werk =
        schermen.isEmpty() ? QRect(0, 0, 1024, 768) : schermen.first()->availableGeometry();
    ProfileFile profiel(persoonlijke_instellingen);
    const QString p = QStringLiteral("Position");
    setGeometry(profiel.readInteger(p, QStringLiteral("Left"), werk.left()),
                profiel.readInteger(p, QStringLiteral("Top"), werk.top()),
                profiel.readInteger(p, QStringLiteral("Width"), werk.width()),
                profiel.readInteger(p, QStringLiteral("Height"), werk.height()));
}
