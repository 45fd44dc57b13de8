// The data files at first activation: the shared databases of the data folder, the
// contractor-link table of the projects register, the staff database and the template folder
// of the contract generator.
#include <QDir>
#include <QFileInfo>

#include "dialogs.h"
#include "localdatabase.h"
#include "localquery.h"
#include "settings/databestanden.h"
#include "settings/u_algemene_instellingen.h"
#include "u_s.h"

using databestanden::Database;

namespace {

// The data-folder databases, made by the creators of a general settings screen that is never
// shown, so that they get exactly the screen's tables. The save of that screen then writes the
// general profile file back, with the default of every entry that was missing.
bool controle_op_aanwezigheid_bestanden(Tf_s& s)
{
    f_algemene_instellingen = new Tf_algemene_instellingen(&s);
    std::unique_ptr<Tf_algemene_instellingen> scherm(f_algemene_instellingen);
    scherm->FormActivate();
    struct Bestand {
        Database database;
        bool (Tf_algemene_instellingen::*maker)();
    };
    // The activities database is not among them: no creator makes it; it comes with the
    // standard profile.
    const Bestand bestanden[] = {
        {Database::Projectenbestand, &Tf_algemene_instellingen::SpeedButton24Click},
        {Database::Vragenbestand, &Tf_algemene_instellingen::SpeedButton13Click},
        {Database::Prijzenbestand, &Tf_algemene_instellingen::SpeedButton23Click},
        {Database::Bouwtypesbestand, &Tf_algemene_instellingen::SpeedButton71Click},
    };
    for (const Bestand& b : bestanden)
        if (!QFileInfo::exists(databestanden::pad(s.profielmap, b.database)) &&
            !((*scherm).*b.maker)())
            return false;
    scherm->Tag = 1;
    return scherm->Button1Click();
}

// Makes the staff database at pad on the shared connection and puts the connection back on
// the file it was on.
bool personeelsbestand_aanmaken(Tf_s& s, const QString& pad)
{
    const QString vorige = s.ACRDatabase1->fileName();
    s.ACRQuery1->close();
    s.ACRQuery1->clear();
    QString fout;
    const bool gemaakt =
        databestanden::maak(Database::Personeelsbestand, *s.ACRDatabase1, pad, &fout);
    const bool terug = vorige.isEmpty() || s.database_initialiseren(vorige);
    if (!gemaakt) {
        Dialogs::error(
            QStringLiteral("Pellasto kon het personeelsbestand niet aanmaken\n\r") + fout, &s);
        return false;
    }
    if (!terug) {
        Dialogs::error(QStringLiteral("Het bestand ") + QDir::toNativeSeparators(vorige) +
                           QStringLiteral(" kon niet opnieuw geopend worden\n\r") +
                           s.ACRDatabase1->lastError(),
                       &s);
        return false;
    }
    return true;
}

// The contractor-link table, missing in registers of older versions, and the staff database.
// The shared connection stays on the projects register.
bool controleer_projectenbestand(Tf_s& s)
{
    const QString register_ = databestanden::pad(s.profielmap, Database::Projectenbestand);
    if (!QFileInfo::exists(register_))
        return true;
    if (!s.database_initialiseren(register_)) {
        Dialogs::error(QStringLiteral("Het projectenbestand kon niet geopend worden\n\r") +
                           s.ACRDatabase1->lastError(),
                       &s);
        return false;
    }
    const QStringList tabellen = s.ACRDatabase1->tableNames();
    if (!s.ACRDatabase1->lastError().isEmpty() ||
        (!tabellen.contains(QStringLiteral("koppeling")) &&
         !s.ACRDatabase1->exec(databestanden::createTable(databestanden::koppelingTabel())))) {
        Dialogs::error(QStringLiteral("De tabel koppeling kon niet aan het projectenbestand "
                                      "toegevoegd worden\n\r") +
                           s.ACRDatabase1->lastError(),
                       &s);
        return false;
    }
    const QString personeel = databestanden::pad(s.profielmap, Database::Personeelsbestand);
    return QFileInfo::exists(personeel) || personeelsbestand_aanmaken(s, personeel);
}

bool controleer_generatormap(Tf_s& s)
{
    const QString map =
        QDir(s.profielmap).filePath(QStringLiteral("onderleggers/opdrachtgenerator"));
    if (QFileInfo(map).isDir() || QDir().mkdir(map))
        return true;
    Dialogs::error(QStringLiteral("De map ") + QDir::toNativeSeparators(map) +
                       QStringLiteral(" kon niet aangemaakt worden"),
                   &s);
    return false;
}

} // namespace

bool Tf_s::datafiles_controleren()
{
    return controle_op_aanwezigheid_bestanden(*this) && controleer_projectenbestand(*this) &&
           controleer_generatormap(*this);
}
