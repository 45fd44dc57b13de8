// Saving the open project: the documents grid file, a backup, the rows of the projects
// register, the attachment copies and every project table, then the archive of the quote
// comparisons. The project database is written in one transaction, so a failure or a crash
// leaves it as it was before the save or as it is after it, never half-written.
#include "zandloper.h"
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

#include "apppaths.h"
#include "clock.h"
#include "common/tekst_datum.h"
#include "comparison/u_mirror.h"
#include "dialogs.h"
#include "documents/u_bijlagenscherm.h"
#include "documents/u_documentenscherm.h"
#include "localdatabase.h"
#include "localquery.h"
#include "project/u_projectinfo.h"
#include "systemlocale.h"
#include "u_s.h"

QString Tf_s::backupnaam() const
{
    // The stamp is the short date and the long time of the locale, without "/" or ":" so
    // that it can stand in a file name; the name is the folder-safe project name.
    const QDateTime nu = Clock::now();
    QString stempel = nu.date().toString(SystemLocale::shortDateFormat()) + QLatin1Char(' ') +
                      nu.time().toString(SystemLocale::longTimeFormat());
    stempel.replace(QLatin1Char(':'), QLatin1Char('-')).replace(QLatin1Char('/'), QLatin1Char('-'));
    return QDir(projectmap)
        .filePath(tekst::windowsnaam(projectnaam) + QLatin1Char(' ') + stempel +
                  QStringLiteral(".bak"));
}

bool Tf_s::backup_maken()
{
    // A copy made by the database itself, consistent even while a connection is open.
    LocalDatabase bron;
    QString fout;
    const QString doel = backupnaam();
    bool gelukt = bron.open(projectbestand, &fout);
    if (gelukt) {
        QFile::remove(doel);
        gelukt = bron.exec(QStringLiteral("VACUUM INTO ?"), {doel});
    }
    if (!gelukt)
        Dialogs::plainInfo(QStringLiteral("het maken van een backupbestand is mislukt"));
    return gelukt;
}

void Tf_s::tempdir_leegmaken()
{
    QDir temp(QDir(AppPaths::programFolder()).filePath(QStringLiteral("temp")));
    if (temp.exists())
        temp.removeRecursively();
    if (temp.exists() &&
        !temp.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        Dialogs::information(
            QStringLiteral("Pellasto kon de map \\Pellasto|temp\\ niet leegmaken\n\rhet inlezen "
                           "van een tradbegroting zal daarom foutmelingen geven\n\rU dient deze "
                           "map eerst handmatig leeg te maken voordat U een begroting kunt "
                           "openen"),
            this);
}

bool Tf_s::gegevens_naar_projectenbestand()
{
    const QString registerbestand =
        QDir(profielmap).filePath(QStringLiteral("data/projectenbestand.dba"));
    if (!QFileInfo::exists(registerbestand)) {
        Dialogs::plainInfo(
            QStringLiteral("er is geen projectenbestand aanwezig\n\rU kunt dit aanmaken in de "
                           "algemene instellingen tab \"dataopslag\""));
        return true;
    }
    QString fout;
    if (!database_initialiseren(registerbestand) ||
        !f_projectinfo->gegevens_naar_projectenbestand(*ACRDatabase1, &fout)) {
        Dialogs::error(
            QStringLiteral(
                "De gegevens konden niet in het projectenbestand opgeslagen worden:\n\r") +
                (fout.isEmpty() ? ACRDatabase1->lastError() : fout),
            this);
        return false;
    }
    return true;
}

bool Tf_s::project_opslaan(QString* fout)
{
    startpaneel_verbergen();
    Zandloper zandloper;
    // 2. Every linked attachment must be there; otherwise nothing is written.
    if (!f_bijlagenscherm->controle_op_aanwezigheid_bestanden()) {
        // The attachments screen is shown so the missing files can be linked.
        f_bijlagenscherm->show();
        f_bijlagenscherm->raise();
        if (fout)
            *fout = QStringLiteral("bijlagen ontbreken");
        return false;
    }
    // 3. Documents grid file.
    QString melding;
    if (!f_documentenscherm->gridbestand_opslaan(
            QDir(projectmap).filePath(projectnaam + QStringLiteral(".dat")), &melding)) {
        Dialogs::error(melding, this);
        if (fout)
            *fout = melding;
        return false;
    }
    // 4-5. Backup and temp folder; failures are told and the save goes on.
    ACRQuery1->close();
    ACRQuery1->clear();
    ACRDatabase1->close();
    backup_maken();
    tempdir_leegmaken();
    // 6. Projects register.
    if (!gegevens_naar_projectenbestand()) {
        if (fout)
            *fout = QStringLiteral("projectenbestand");
        return false;
    }
    // 7. Back to the project database.
    if (!database_initialiseren(projectbestand)) {
        melding = ACRDatabase1->lastError();
        Dialogs::error(QStringLiteral("Het project kon niet opgeslagen worden:\n\r") + melding,
                       this);
        if (fout)
            *fout = melding;
        return false;
    }
    // 8. Attachment copies; a failed copy is told and tried again at the next save.
    QStringList mislukt;
    f_bijlagenscherm->bestanden_bijlagenscherm_opslaan(projectmap, mislukt);
    if (!mislukt.isEmpty())
        Dialogs::error(
            QStringLiteral(
                "De volgende bijlagen konden niet naar de projectmap gekopieerd worden:\n\r") +
                mislukt.join(QStringLiteral("\n\r")),
            this);
    // 9-14. Every project table in one transaction.
    {
        LocalDatabase::Transaction transactie(*ACRDatabase1);
        const bool gelukt = f_projectinfo->projectinformatie_opslaan(*ACRDatabase1, &melding) &&
                            f_projectinfo->uitslag_opslaan(*ACRDatabase1, &melding) &&
                            f_projectinfo->planningsdata_opslaan(*ACRDatabase1, &melding) &&
                            f_bijlagenscherm->bijlagenscherm_opslaan(*ACRDatabase1, &melding) &&
                            f_documentenscherm->documentenscherm_opslaan(*ACRDatabase1, &melding) &&
                            f_mirror->mirrorscherm_opslaan(*ACRDatabase1, &melding) &&
                            transactie.commit();
        if (!gelukt) {
            transactie.rollback();
            if (melding.isEmpty())
                melding = ACRDatabase1->lastError();
            Dialogs::error(
                QStringLiteral(
                    "Het project kon niet opgeslagen worden; het project is niet gewijzigd:\n\r") +
                    melding,
                this);
            if (fout)
                *fout = melding;
            return false;
        }
    }
    // 15. Archive of the quote comparisons in the projects register.
    if (!f_mirror->Alleoffertevergelijkingen1Click(&melding))
        Dialogs::error(
            QStringLiteral(
                "Het archief van de offertevergelijkingen kon niet bijgewerkt worden:\n\r") +
                melding,
            this);
    ACRQuery1->close();
    ACRQuery1->clear();
    ACRDatabase1->close();
    return true;
}

void Tf_s::Opslaan1Click()
{
    project_opslaan();
}
