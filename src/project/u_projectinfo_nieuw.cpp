// The project information screen in new-project mode: the defaults of a new project, the
// checks before it is made, the contractor number and the registration on the central server,
// the project folder and the first project record.
#include "zandloper.h"
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTabWidget>

#include "advstringgrid.h"
#include "centraldatabase.h"
#include "centralquery.h"
#include "clock.h"
#include "common/tekst_datum.h"
#include "dialogs.h"
#include "localdatabase.h"
#include "main/u_aboutbox.h"
#include "main/u_s.h"
#include "profilefile.h"
#include "projectinfo_regels.h"
#include "systemlocale.h"
#include "u_projectinfo.h"


// Prepares and creates a new project. nieuwProjectModus sets Tag 0 and raises the defaults flag,
// and FormActivate then fills the defaults once through nieuw_project_aanmaken. The checks run
// from the name check through the date checks to the existing-folder question; get_registratiecode
// looks up the account's contractor number on the central server, and project_registreren inserts
// the project there and returns the server's row number as the project code.
// projectpaden_berekenen sets projectdir and projectbestand, which controle_op_bestaand,
// maak_directory and onderleggers_kopieren read, and projectinformatie_nieuw_project_opslaan
// writes the first projectinfo record.
void Tf_projectinfo::nieuwProjectModus()
{
    Tag = 0;
    standaardwaarden_invullen = true;
}

void Tf_projectinfo::nieuw_project_aanmaken()
{
    if (!f_s)
        return;
    const ProfileFile algemeen(f_s->algemene_instellingen);
    const ProfileFile persoonlijk(f_s->persoonlijke_instellingen);
    Edit1->setText(algemeen.readString(QStringLiteral("pellasto"), QStringLiteral("email")));
    Edit2->setText(algemeen.readString(QStringLiteral("pellasto"), QStringLiteral("wachtwoord")));
    // The stored term selects the server-days entry, with 28 when none is stored; a term the combo
    // does not list leaves it unselected.
    ComboBox1->setCurrentIndex(ComboBox1->findText(
        persoonlijk.readString(QStringLiteral("Lokaal"), QStringLiteral("opslagtermijn"),
                               QStringLiteral("28")),
        Qt::MatchExactly));
    Edit11->setText(tekst::geschoonde(f_s->profielmap + QStringLiteral("/projecten/")));
    edit41A->setText(persoonlijk.readString(QStringLiteral("Lokaal"), QStringLiteral("gebruiker")));
    Edit41B->setText(persoonlijk.readString(QStringLiteral("Lokaal"), QStringLiteral("paraaf")));
    projectinfo_regels::extra_vullen(extra->model(),
                                     algemeen.readSection(QStringLiteral("extra_velden")), Memo1);
    extra_tonen();
    const QDate vandaag = Clock::today();
    for (QDateEdit* d : {DateTimePicker1, DateTimePicker2, DateTimePicker3})
        d->setDate(vandaag);
    Edit12->setFocus();
    // Building types come from data/bouwtypes.dba in the profile folder; a missing file only shows
    // a message and leaves the combo as it was.
    bouwtypebox_vullen(QDir(f_s->profielmap).filePath(QStringLiteral("data/bouwtypes.dba")));
}

// --- checks ----------------------------------------------------------------------------------

bool Tf_projectinfo::get_registratiecode()
{
    if (!f_s || !f_s->MyConnection1)
        return false;
    // zandloper stays alive until the function returns, so it covers the whole server query.
    Zandloper zandloper;
    CentralQuery q(*f_s->MyConnection1);
    q.add(QStringLiteral("select * from `pellasto_contractors`"));
    // Email and password from Edit1 and Edit2 are bound as parameters, not pasted into the
    // statement text.
    q.add(QStringLiteral("where account_email=?"));
    q.add(QStringLiteral("and account_password=?"));
    q.bindValue(0, Edit1->text());
    q.bindValue(1, Edit2->text());
    if (!q.open()) {
        Dialogs::error(
            QStringLiteral("De centrale server is niet bereikbaar; het project kan nu niet "
                           "aangemaakt worden:\n\r") +
                q.lastError(),
            this);
        return false;
    }
    // No matching row means the credentials are wrong; on a match, oacode gets the contractor
    // number of the record the query stands on.
    if (q.recordCount() == 0) {
        Dialogs::error(QStringLiteral("Uw accountgegevens zijn niet correct"), this);
        return false;
    }
    oacode->setText(q.asString(QStringLiteral("contractor_keyno")));
    return true;
}

bool Tf_projectinfo::controle_op_bestaand()
{
    // With no folder computed yet, or none on disk, there is nothing to overwrite.
    if (projectdir.isEmpty() || !QFileInfo::exists(projectdir))
        return true;
    if (!Dialogs::question(QStringLiteral("het project ") + QDir::toNativeSeparators(projectdir) +
                               QStringLiteral(" bestaat al\n\rmoet het overschreven worden?"),
                           this))
        return false;
    // The old project goes to the recycle bin; when it cannot, it stays where it is and the new
    // project is not made over it.
    if (!QFile::moveToTrash(projectdir)) {
        Dialogs::error(QStringLiteral("De map ") + QDir::toNativeSeparators(projectdir) +
                           QStringLiteral(" kon niet naar de prullenbak verplaatst worden"),
                       this);
        return false;
    }
    return true;
}

bool Tf_projectinfo::foutcontrole_kort()
{
    // Blankness is judged after trimming, so a name of only spaces is refused.
    if (!Edit12->text().trimmed().isEmpty())
        return true;
    Dialogs::error(QStringLiteral("U dient de projectnaam op te geven"), this);
    PageControl1->setCurrentWidget(TabSheet1);
    Edit12->setFocus();
    return false;
}

bool Tf_projectinfo::foutcontrole_volledig()
{
    if (!foutcontrole_kort())
        return false;
    // The checks run in this order and only the first failure is reported. Dates equal to today
    // pass: an offer deadline of today with a tender date of tomorrow passes all three, while a
    // tender date before the offer deadline fails the third.
    const QDate vandaag = Clock::today();
    const struct {
        bool fout;
        const char* melding;
        QWidget* veld;
    } controles[] = {
        {DateTimePicker2->date() < vandaag, "de uiterste datum offertes valt vroeger dan vandaag]",
         DateTimePicker2},
        {DateTimePicker3->date() < vandaag, "de aanbestedingsdatum valt vroeger dan vandaag",
         DateTimePicker3},
        {DateTimePicker2->date() > DateTimePicker3->date(),
         "de aanbestedingsdatum valt vroeger dan uiterste datum offertes", DateTimePicker3},
    };
    for (const auto& c : controles)
        if (c.fout) {
            Dialogs::error(QString::fromUtf8(c.melding), this);
            PageControl1->setCurrentWidget(TabSheet1);
            c.veld->setFocus();
            return false;
        }
    // The existing-folder question comes last, so an old folder is only moved to the trash once
    // every field check has passed.
    return controle_op_bestaand();
}

// --- folder, registration and first record --------------------------------------------------

void Tf_projectinfo::projectpaden_berekenen()
{
    // Projects live in the profile's projects folder; a screen whose defaults were never
    // filled gets that folder too, never a folder at the root of the disk.
    if (Edit11->text().trimmed().isEmpty() && f_s)
        Edit11->setText(tekst::geschoonde(f_s->profielmap + QStringLiteral("/projecten/")));
    // Example: for a name that windowsnaam leaves as Hal and base folder B, projectdir becomes
    // B/Hal and projectbestand B/Hal/Hal.pdb, both after tekst::geschoonde.
    const QString naam = tekst::windowsnaam(Edit12->text());
    projectdir = tekst::geschoonde(Edit11->text() + QLatin1Char('/') + naam);
    projectbestand =
        tekst::geschoonde(projectdir + QLatin1Char('/') + naam + QStringLiteral(".pdb"));
}

bool Tf_projectinfo::maak_directory()
{
    // mkpath also creates missing parent folders; the four subfolders are made inside the project
    // folder afterwards.
    if (!QDir().mkpath(projectdir)) {
        Dialogs::warning(QStringLiteral("het was niet mogelijk om de map ") +
                             QDir::toNativeSeparators(projectdir) + QStringLiteral(" aan te maken"),
                         this, QStringLiteral("Waarschuwing"));
        return false;
    }
    const QDir map(projectdir);
    for (const char* sub : {"projectdocumenten", "oamap", "onderleggers", "opdrachten"})
        map.mkpath(QLatin1String(sub));
    return true;
}

bool Tf_projectinfo::project_registreren(QString& code, QString* fout)
{
    // Every failure goes through mislukt, which stores the reason only when fout is given and
    // returns false.
    const auto mislukt = [fout](const QString& reden) {
        if (fout)
            *fout = reden;
        return false;
    };
    const QString aannemer = oacode->text().trimmed();
    // An empty or 0 contractor number stops the registration before the server is contacted.
    if (aannemer.isEmpty() || aannemer == QStringLiteral("0"))
        return mislukt(QStringLiteral("Het aannemersnummer van uw account is niet bekend"));
    if (!f_s || !f_s->MyConnection1)
        return mislukt(QStringLiteral("Er is geen verbinding met de centrale server"));
    Zandloper zandloper;
    // The server numbers the row; its own key is the project's number, so two projects of the
    // same name never share one.
    CentralQuery q(*f_s->MyConnection1);
    q.add(QStringLiteral("INSERT INTO `pellasto_projects` (`contractor_keyno`, `project_name`, "
                         "`project_directory`, `date`, `projectdays`)"));
    q.add(QStringLiteral("VALUES (?, ?, ?, ?, ?)"));
    q.bindValue(0, aannemer);
    q.bindValue(1, Edit12->text());
    q.bindValue(2, QStringLiteral("'"));
    q.bindValue(3, serverdate());
    const QString dagen = ComboBox1->currentText();
    // An empty server-days choice binds an empty QVariant rather than an empty string.
    q.bindValue(4, dagen.isEmpty() ? QVariant() : QVariant(dagen));
    if (!q.execSql())
        return mislukt(QStringLiteral("Het project kon niet op de centrale server geregistreerd "
                                      "worden:\n\r") +
                       q.lastError());
    // A statement that ran but gave no positive row id counts as a failure; otherwise that id, as
    // text, becomes code.
    if (q.lastInsertId() <= 0)
        return mislukt(QStringLiteral("Er is een fout opgetreden bij het registreren van het "
                                      "project\n\rprobeer het later nog een keer"));
    code = QString::number(q.lastInsertId());
    return true;
}

bool Tf_projectinfo::projectinformatie_nieuw_project_opslaan(LocalDatabase& db, QString* fout)
{
    // Memo1 is rebuilt from the extra grid before saving and joined with CRLF, which the reader's
    // line split turns back into the same lines.
    Memo1 = projectinfo_regels::extra_regels(extra->model());
    // The creation and save date and version get the same values at creation; these dates use the
    // locale's short format, while the three planning dates go through datumstring.
    const QString vandaag = Clock::today().toString(SystemLocale::shortDateFormat());
    const QString versie = Tf_aboutbox::versieTekst();
    const struct {
        const char* kolom;
        QString waarde;
    } velden[] = {
        {"basismap", tekst::schone(Edit11->text())},
        {"projectnaam", tekst::schone(Edit12->text())},
        {"projectno", tekst::schone(Edit13->text())},
        {"adres", tekst::schone(Edit21->text())},
        {"postcode", tekst::schone(Edit22->text())},
        {"plaats", tekst::schone(Edit23->text())},
        {"telefoon", tekst::schone(edit24->text())},
        {"email", tekst::schone(Edit25->text())},
        {"opdrachtgever", tekst::schone(Edit31->text())},
        {"architect", tekst::schone(Edit32->text())},
        {"constructeur", tekst::schone(Edit33->text())},
        {"calculator", tekst::schone(edit41A->text())},
        {"paraaf", tekst::schone(Edit41B->text())},
        {"aanvraag_binnen", datumstring(DateTimePicker1->date())},
        {"offertedatum", datumstring(DateTimePicker2->date())},
        {"datum_aanbesteding", datumstring(DateTimePicker3->date())},
        {"oacode", oacode->text()},
        {"projectcode", projectcode->text()},
        {"extra", tekst::schone(Memo1.join(QStringLiteral("\r\n")))},
        {"serverdagen", ComboBox1->currentText()},
        {"aanmaakdatum", vandaag},
        {"aanmaakversie", versie},
        {"opslagdatum", vandaag},
        {"opslagversie", versie},
    };
    QStringList kolommen;
    QVariantList waarden;
    for (const auto& v : velden) {
        kolommen << QLatin1String(v.kolom);
        waarden << v.waarde;
    }
    // There is one ? placeholder per column, so the 24 columns give 24 markers, and waarden holds
    // the values in the same order as kolommen.
    if (db.exec(
            QStringLiteral("insert into \"projectinfo\" (%1) values (%2)")
                .arg(kolommen.join(QStringLiteral(", ")),
                     QStringList(kolommen.size(), QStringLiteral("?")).join(QStringLiteral(","))),
            waarden))
        return true;
    if (fout)
        *fout = QStringLiteral("projectinformatie: ") + db.lastError();
    return false;
}

void Tf_projectinfo::onderleggers_kopieren()
{
    if (!f_s)
        return;
    const QDir doel(QDir(projectdir).filePath(QStringLiteral("onderleggers")));
    for (const QString& regel :
         ProfileFile(f_s->algemene_instellingen).readSection(QStringLiteral("emails"))) {
        // Each line of the emails section is split at its first =, and the part after it is the
        // source path; lines without = or naming no existing file are skipped. Example:
        // n=/pad/brief.doc is copied to onderleggers/brief.doc.
        const qsizetype is = regel.indexOf(QLatin1Char('='));
        if (is < 0)
            continue;
        const QString bron = regel.mid(is + 1);
        if (!QFileInfo(bron).isFile())
            continue;
        const QString kopie = doel.filePath(QFileInfo(bron).fileName());
        // QFile::copy does not overwrite an existing file, so an older copy is removed first.
        QFile::remove(kopie);
        QFile::copy(bron, kopie);
    }
}

QString Tf_projectinfo::serverdate()
{
    const QDate vandaag = Clock::today();
    // Month and day are not zero-padded: month 3 and day 5 give year-3-5.
    return QStringLiteral("%1-%2-%3").arg(vandaag.year()).arg(vandaag.month()).arg(vandaag.day());
}
