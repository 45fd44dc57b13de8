// The project information screen's save command: in new-project mode it creates
// the project (folder, database, registration on the central server, first
// record, mail templates and question database) and saves it through the main
// window's save road; in open-project mode it saves the open project.
#include "zandloper.h"
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTabWidget>

#include "advstringgrid.h"
#include "clock.h"
#include "dialogs.h"
#include "documents/u_documentenscherm.h"
#include "localdatabase.h"
#include "main/u_s.h"
#include "projectdatabase.h"
#include "u_projectinfo.h"

namespace {

bool leegOfNul(const QString& tekst)
{
    return tekst.trimmed().isEmpty() || tekst.trimmed() == QStringLiteral("0");
}

} // namespace

bool Tf_projectinfo::controle()
{
    if (!f_s || !f_s->accountcontrole())
        return false;
    if (Edit12->text().trimmed().isEmpty()) {
        PageControl1->setCurrentWidget(TabSheet1);
        Dialogs::plainInfo(QStringLiteral("U heeft geen projectnaam opgegeven"));
        Edit12->setFocus();
        return false;
    }
    const GridModel& plaatsen = plaatsgrid->model();
    bool bekend = false;
    for (int r = 0; r < plaatsen.rowCount() && !bekend; ++r)
        bekend = plaatsen.cell(0, r).compare(Edit23->text(), Qt::CaseInsensitive) == 0;
    if (!bekend) {
        PageControl1->setCurrentWidget(TabSheet1);
        Dialogs::plainInfo(Edit23->text() + QStringLiteral(" is geen correcte plaatsnaam"));
        Edit23->setFocus();
        return false;
    }
    if (DateTimePicker2->date() > DateTimePicker3->date()) {
        Dialogs::error(QStringLiteral("de aanbestedingsdatum valt vroeger dan "
                                      "uiterste datum offertes, dat "
                                      "is niet toegestaan"),
                       this);
        PageControl1->setCurrentWidget(TabSheet1);
        DateTimePicker3->setFocus();
        return false;
    }
    return true;
}

void Tf_projectinfo::ToolButton1Click()
{
    plaatslijst_sluiten();
    if (!f_s || !controle())
        return;
    // The mode decides, not whether a database path is known: a creation that
    // stopped halfway leaves a path behind, and saving that half-made project
    // would report it as made.
    if (Tag == 1) {
        if (foutcontrole_kort() && f_s->project_opslaan())
            accept();
        return;
    }
    if (!get_registratiecode() || !controle_op_bestaand() || !foutcontrole_kort() ||
        !opslaan_buttonClick())
        return;

    // The project exists: from here on the screen shows it as the open project,
    // also when the save below fails (the screen then stays open and can save
    // again).
    Tag = 1;
    f_s->project_aanwezig = true;
    f_s->projectmap = projectdir;
    f_s->projectbestand = projectbestand;
    f_s->projectnaam = Edit12->text();
    f_s->menu_onlangs_geopende_projecten_aanpassen(projectbestand, f_s->projectnaam);
    f_s->stand_menuitems_aanpassen(true);
    f_s->schermcaption_aanpassen(f_s->projectnaam);
    FormActivate();
    const bool opgeslagen = f_s->project_opslaan();
    f_s->database_initialiseren(projectbestand);
    if (f_documentenscherm)
        f_documentenscherm->FormActivate();
    if (opgeslagen)
        accept();
}

bool Tf_projectinfo::opslaan_buttonClick()
{
    if (Edit23->text().trimmed().isEmpty()) {
        Dialogs::plainInfo(
            QStringLiteral("U dient de uitvoeringsplaats van het project op te geven"));
        PageControl1->setCurrentWidget(TabSheet1);
        Edit23->setFocus();
        return false;
    }
    if (DateTimePicker2->date() >= DateTimePicker3->date() &&
        !Dialogs::question(
            QStringLiteral("De uiterste datum offertes is later dan of gelijk aan datum "
                           "aanbesteding, is dit correct?"),
            this))
        return false;
    if (DateTimePicker3->date() <= Clock::today() &&
        !Dialogs::question(
            QStringLiteral("De datum aanbesteding is vroeger dan of gelijk aan vandaag, is "
                           "dit correct?"),
            this))
        return false;
    if (Edit12->text().trimmed().isEmpty()) {
        Dialogs::plainInfo(QStringLiteral("U dient de projectnaam op te geven"));
        PageControl1->setCurrentWidget(TabSheet1);
        Edit12->setFocus();
        return false;
    }
    if (!get_registratiecode()) {
        PageControl1->setCurrentWidget(TabSheet1);
        return false;
    }
    projectpaden_berekenen();
    LocalDatabase& db = *f_s->ACRDatabase1;
    // What was made before a failed step stays on disk (a later attempt asks to
    // replace the folder); the screen only forgets the database path, so nothing
    // takes it for a project.
    const auto stoppen = [this, &db](const QString& melding) {
        if (!melding.isEmpty())
            Dialogs::error(melding, this);
        db.close();
        projectbestand.clear();
        return false;
    };
    if (!foutcontrole_volledig() || !maak_directory())
        return stoppen(QString());

    Zandloper zandloper;
    QString fout;
    if (!projectdatabase::aanmaken(db, projectbestand, &fout))
        return stoppen(QStringLiteral("De projectdatabase kon niet aangemaakt worden:\n\r") + fout);
    QString code;
    if (!project_registreren(code, &fout))
        return stoppen(fout);
    projectcode->setText(code);
    if (leegOfNul(oacode->text()) || leegOfNul(projectcode->text()))
        return stoppen(
            QStringLiteral("Er is een fout opgetreden bij het aanmaken van het project\n\rprobeer "
                           "het later nog een keer met een gewijzigde naam"));
    if (!projectinformatie_nieuw_project_opslaan(db, &fout))
        return stoppen(
            QStringLiteral("De projectgegevens konden niet in de projectdatabase opgeslagen "
                           "worden:\n\r") +
            fout);
    onderleggers_kopieren();
    // The question database goes into the main window's project folder.
    f_s->projectmap = projectdir;
    if (!f_s->vragenbestand_aanmaken(&fout))
        Dialogs::error(QStringLiteral("Het vragenbestand kon niet aangemaakt worden:\n\r") + fout,
                       this);
    return true;
}
