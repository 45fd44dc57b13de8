/*
 * Provides the save-as dialog that copies the open project's folder under a new name and switches
 * the program over to the copy. aanmaken_buttonClick checks the name with foutcontrole and closes
 * the project database. It then copies the folder with kopieerMap and renames the database file to
 * the new name. Next it locks and opens the copy, writes the new base folder and name, and tries
 * to register the copy for its own project code. A failure before the switch removes the copy and
 * reopens the original database, so shared state in f_s only changes after success.
 */
#include "u_opslaanals.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "apppaths.h"
#include "common/shbrowse.h"
#include "common/tekst_datum.h"
#include "dialogs.h"
#include "localdatabase.h"
#include "localquery.h"
#include "project/u_projectinfo.h"
#include "projectlock.h"
#include "u_s.h"

Tf_opslaanals* f_opslaanals = nullptr;

namespace {

// Turns backslashes into slashes and collapses repeated slashes. The base text already ends in a
// slash and the caller adds another, so P/projecten//naam becomes P/projecten/naam.
QString enkeleScheidingen(QString pad)
{
    pad.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (pad.contains(QStringLiteral("//")))
        pad.replace(QStringLiteral("//"), QStringLiteral("/"));
    return pad;
}

// Copies a folder tree; false with the failing file in fout. Nothing is skipped silently.
bool kopieerMap(const QString& bron, const QString& doel, QString* fout)
{
    // fout must not be null: every failure writes to it. The target root is made first, so an
    // empty source still produces the folder.
    if (!QDir().mkpath(doel)) {
        *fout = QStringLiteral("De map ") + doel + QStringLiteral(" kon niet gemaakt worden");
        return false;
    }
    // Hidden and system entries are included so the copy is complete; "." and ".." are skipped.
    QDirIterator it(bron, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pad = it.next();
        const QFileInfo info = it.fileInfo();
        // Each entry keeps its path relative to the source, so bron/a/b.txt goes to doel/a/b.txt.
        const QString naar = QDir(doel).filePath(QDir(bron).relativeFilePath(pad));
        if (info.isDir()) {
            if (!QDir().mkpath(naar)) {
                *fout =
                    QStringLiteral("De map ") + naar + QStringLiteral(" kon niet gemaakt worden");
                return false;
            }
            continue;
        }
        // The lock file of the open project belongs to the original only.
        if (info.fileName() == QFileInfo(ProjectLock::lockFilePath(bron)).fileName())
            continue;
        // Any existing target file is removed first, because QFile::copy does not overwrite.
        QFile::remove(naar);
        if (!QFile::copy(pad, naar)) {
            *fout = QStringLiteral("Het bestand ") + pad +
                    QStringLiteral(" kon niet gekopieerd worden");
            return false;
        }
    }
    return true;
}

} // namespace

Tf_opslaanals::Tf_opslaanals(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_opslaanals");
    setWindowTitle(QStringLiteral("nieuwe projectnaam "));
    Label11 = new QLabel(QStringLiteral("basismap"), this);
    Edit11 = new QLineEdit(this);
    Edit11->setObjectName("Edit11");
    // The base folder is shown but can be neither edited nor focused; FormActivate or the hidden
    // folder button fills it.
    Edit11->setReadOnly(true);
    Edit11->setEnabled(false);
    Edit11->setMinimumWidth(360);
    Label1 = new QLabel(QStringLiteral("projectnaam"), this);
    Edit12 = new QLineEdit(this);
    Edit12->setObjectName("Edit12");
    aanmaken_button = new QPushButton(QStringLiteral("Aanmaken"), this);
    aanmaken_button->setObjectName("aanmaken_button");
    annuleer_buton = new QPushButton(QStringLiteral("Annuleren"), this);
    annuleer_buton->setObjectName("annuleer_buton");
    projectmap_wijzigen_button = new QPushButton(QStringLiteral("..."), this);
    projectmap_wijzigen_button->setObjectName("projectmap_wijzigen_button");
    projectmap_wijzigen_button->setToolTip(QStringLiteral("basisdirectory wijzigen"));
    // Both folder buttons start hidden. directory_invoeren also starts disabled and has no
    // connection in this file.
    projectmap_wijzigen_button->hide();
    directory_invoeren = new QToolButton(this);
    directory_invoeren->setObjectName("directory_invoeren");
    directory_invoeren->setToolTip(QStringLiteral("alternatieve projectendirectory invoeren"));
    directory_invoeren->hide();
    directory_invoeren->setEnabled(false);

    auto* raster = new QGridLayout;
    raster->addWidget(Label11, 0, 0);
    raster->addWidget(Edit11, 0, 1);
    raster->addWidget(projectmap_wijzigen_button, 0, 2);
    raster->addWidget(Label1, 1, 0);
    raster->addWidget(Edit12, 1, 1);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    knoppen->addWidget(aanmaken_button);
    knoppen->addWidget(annuleer_buton);
    auto* l = new QVBoxLayout(this);
    l->addLayout(raster);
    l->addLayout(knoppen);

    aanmaken_button->setAutoDefault(false);
    connect(aanmaken_button, &QPushButton::clicked, this, &Tf_opslaanals::aanmaken_buttonClick);
    connect(annuleer_buton, &QPushButton::clicked, this, &Tf_opslaanals::annuleer_butonClick);
    connect(projectmap_wijzigen_button, &QPushButton::clicked, this,
            &Tf_opslaanals::projectmap_wijzigen_buttonClick);
    // FormActivate reads f_s->profielmap, so f_s must exist before this dialog is constructed.
    FormActivate();
}

Tf_opslaanals::~Tf_opslaanals()
{
    if (f_opslaanals == this)
        f_opslaanals = nullptr;
}

void Tf_opslaanals::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Focus goes to the name field each time the dialog is shown, after the base class has shown
    // it.
    Edit12->setFocus();
}

void Tf_opslaanals::FormActivate()
{
    // Example: profile folder P gives P/projecten/ with a trailing slash, which enkeleScheidingen
    // later merges with the joining slash.
    Edit11->setText(QDir(f_s->profielmap).filePath(QStringLiteral("projecten")) + QLatin1Char('/'));
    Edit12->setFocus();
}

bool Tf_opslaanals::foutcontrole(const QString& map)
{
    // A name made only of spaces is rejected.
    if (Edit12->text().trimmed().isEmpty()) {
        Dialogs::error(QStringLiteral("U dient de projectnaam op te geven"), this);
        Edit12->setFocus();
        return false;
    }
    // Saving onto the open project's own folder would delete what is being copied.
    if (QFileInfo(map).canonicalFilePath() == QFileInfo(f_s->projectmap).canonicalFilePath() &&
        QFileInfo::exists(map)) {
        Dialogs::error(
            QStringLiteral(
                "Het project kan niet onder zijn eigen naam opnieuw opgeslagen worden\n\r"
                "kies een andere projectnaam"),
            this);
        Edit12->setFocus();
        return false;
    }
    // Overwriting an existing folder needs the user's consent. If both trash and recursive delete
    // fail, nothing is created.
    if (QFileInfo::exists(map)) {
        if (!Dialogs::question(
                QStringLiteral("dit project bestaat al\n\rmoet het overschreven worden?"), this))
            return false;
        // The old folder goes to the trash where the desktop has one.
        if (!QFile::moveToTrash(map) && !QDir(map).removeRecursively()) {
            Dialogs::error(QStringLiteral("De map ") + map +
                               QStringLiteral(" kon niet verwijderd worden"),
                           this);
            return false;
        }
    }
    return true;
}

void Tf_opslaanals::aanmaken_buttonClick()
{
    const QString naam = Edit12->text();
    // The folder and database file use the name made safe by tekst::windowsnaam, while the project
    // keeps the name as typed. Example: base B/ and safe form S give folder B/S and database
    // B/S/S.pdb.
    const QString veilig = tekst::windowsnaam(naam);
    const QString map = enkeleScheidingen(Edit11->text() + QLatin1Char('/') + veilig);
    const QString database =
        enkeleScheidingen(map + QLatin1Char('/') + veilig + QStringLiteral(".pdb"));
    // Checks run before the database is closed, so a refused or cancelled name leaves the open
    // project untouched.
    if (!foutcontrole(map))
        return;

    // The project database is closed before copying, so its file is not in use while it is copied.
    f_s->ACRQuery1->close();
    f_s->ACRQuery1->clear();
    f_s->ACRDatabase1->close();
    // The folder that holds the project database file is the one copied.
    const QString bron = QFileInfo(f_s->projectbestand).absolutePath();
    QString fout;
    // The copy is made complete before anything switches to it; a failed copy is removed and
    // the open project stays as it was.
    if (!kopieerMap(bron, map, &fout) ||
        !QFile::rename(QDir(map).filePath(QFileInfo(f_s->projectbestand).fileName()), database)) {
        QDir(map).removeRecursively();
        Dialogs::error(
            QStringLiteral("Het project kon niet onder de nieuwe naam opgeslagen worden:\n\r") +
                (fout.isEmpty() ? QStringLiteral("de projectdatabase kon niet hernoemd worden")
                                : fout),
            this);
        f_s->database_initialiseren(f_s->projectbestand);
        return;
    }
    // The lock on the copy is held locally until every step has succeeded; on failure it is
    // destroyed when the function returns.
    auto slot = std::make_unique<ProjectLock>();
    // Lock the copy, open its database, then write the new base folder and name into projectinfo.
    // The steps run in order and stop at the first failure.
    if (!slot->lock(map, &fout) || !f_s->database_initialiseren(database) ||
        !f_s->ACRDatabase1->exec(
            QStringLiteral("UPDATE \"projectinfo\" SET basismap=?, projectnaam=?"),
            {tekst::schone(Edit11->text()), tekst::schone(naam)})) {
        // A lock failure has already filled fout; otherwise the database's last error is used.
        if (fout.isEmpty())
            fout = f_s->ACRDatabase1->lastError();
        // The copy's database is closed before its folder is deleted, then the original database
        // is reopened.
        f_s->ACRDatabase1->close();
        QDir(map).removeRecursively();
        Dialogs::error(
            QStringLiteral("Het project kon niet onder de nieuwe naam opgeslagen worden:\n\r") +
                fout,
            this);
        f_s->database_initialiseren(f_s->projectbestand);
        return;
    }
    // Only now does the shared state switch to the copy. The move assignment destroys the object
    // that projectslot held before.
    f_s->projectslot = std::move(slot);
    f_s->projectnaam = naam;
    f_s->projectbestand = database;
    f_s->projectmap = map;
    f_projectinfo->Edit11->setText(Edit11->text());
    f_projectinfo->Edit12->setText(naam);
    // The copy gets a project number of its own on the central server, so that it does not
    // share its rows in the projects register with the original.
    QString code;
    // This reason is kept when there is no internet connection, because project_registreren is
    // then not called.
    QString registratiefout = QStringLiteral("er is geen internetverbinding");
    const bool geregistreerd =
        f_s->IsConnectedToInternet() && f_projectinfo->project_registreren(code, &registratiefout);
    // When registration fails the code is cleared, so an empty project code is written instead of
    // the original's.
    if (!geregistreerd)
        code.clear();
    f_s->ACRDatabase1->exec(QStringLiteral("UPDATE \"projectinfo\" SET projectcode=?"), {code});
    f_projectinfo->projectcode->setText(code);
    // project_aanwezig records whether the copy obtained a registered number.
    f_s->project_aanwezig = geregistreerd;
    if (!geregistreerd)
        Dialogs::information(
            QStringLiteral("De kopie kon niet op de centrale server geregistreerd worden en heeft "
                           "daarom nog geen eigen projectnummer:\n\r") +
                registratiefout,
            this);
    f_s->setWindowTitle(QStringLiteral("Pellasto - ") + naam);
    // The recent-projects menu gets the new database path and the name as typed.
    f_s->menu_onlangs_geopende_projecten_aanpassen(database, naam);
    accept();
}

void Tf_opslaanals::annuleer_butonClick()
{
    reject();
}

void Tf_opslaanals::projectmap_wijzigen_buttonClick()
{
    // The folder browser starts at the projects folder next to the program, not in the profile
    // folder used by FormActivate.
    TShBrowse browse;
    browse.Caption = QStringLiteral("selecteer nieuwe projectdirectory");
    browse.UserMessage.clear();
    browse.InitFolder =
        QDir(AppPaths::programFolder()).filePath(QStringLiteral("projecten")) + QLatin1Char('/');
    // Cancelling the browser changes nothing.
    if (!browse.Execute())
        return;
    Edit11->setText(browse.Folder);
    QPalette p = Edit11->palette();
    // The chosen path is shown in the normal text colour when it is an existing folder and in grey
    // otherwise; it becomes the base folder either way.
    p.setColor(QPalette::Text, QFileInfo(browse.Folder).isDir()
                                   ? palette().color(QPalette::WindowText)
                                   : QColor(192, 192, 192));
    Edit11->setPalette(p);
}
