// The general settings screen: the files of the data folder, their creators and open buttons.
#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include "databestanden.h"
#include "dialogs.h"
#include "localdatabase.h"
#include "localquery.h"
#include "main/u_s.h"
#include "u_algemene_instellingen.h"
#include "u_personeel.h"
#include "u_projecttypes.h"

using databestanden::Database;

namespace {

// Greys the label with RGB 192,192,192 when its file is missing and draws it black when present.
// It changes only the WindowText role of a copy of the label's palette, so the label's other
// colours stay as they are.
void toon(QLabel* label, bool aanwezig)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, aanwezig ? QColor(Qt::black) : QColor(192, 192, 192));
    label->setPalette(p);
}

} // namespace

// Builds the table of file rows from the profile folder and then paints each row once.
// bestandsregelsVerversen only searches this table, so this must run first. A second call replaces
// the whole table.
void Tf_algemene_instellingen::bestandsregelsVullen()
{
    const QString map = f_s->profielmap;
    const QString vragen = databestanden::pad(map, Database::Vragenbestand);
    const QString bouwtypes = databestanden::pad(map, Database::Bouwtypesbestand);
    // The fields show the platform's separators, but the rows keep the unconverted path, because
    // refreshing matches rows by exact string comparison.
    vragenbestand_pad->setText(QDir::toNativeSeparators(vragen));
    bouwtypes_pad->setText(QDir::toNativeSeparators(bouwtypes));
    // A path is read from its start.
    vragenbestand_pad->setCursorPosition(0);
    bouwtypes_pad->setCursorPosition(0);

    // Finds a child label by its object name.
    auto label = [this](const char* naam) { return findChild<QLabel*>(QString::fromLatin1(naam)); };
    // Each row holds a path, a label, an optional field and an optional open button. The question
    // file and the building-type file each appear in two rows, so one refresh of that path updates
    // both labels. Rows with nullptr only have their label coloured.
    bestandsregels = {
        {databestanden::autokoppenPad(map), label("autokoppen_label"), editd7, nullptr},
        {vragen, label("vragenbestand_label"), vragenbestand_pad, nullptr},
        {bouwtypes, label("bouwtypes_label"), bouwtypes_pad, SpeedButton19},
        {databestanden::pad(map, Database::Projectenbestand), label("projectenbestand_label"),
         nullptr, nullptr},
        {vragen, label("standaardvragen_label"), nullptr, nullptr},
        {bouwtypes, label("bouwtypesbestand_label"), nullptr, nullptr},
        {databestanden::pad(map, Database::Prijzenbestand), label("prijzenbestand_label"), nullptr,
         nullptr},
        {databestanden::pad(map, Database::Personeelsbestand), label("personeelsbestand_label"),
         nullptr, personeelsbestand_openen_knop},
    };
    // This first pass passes false, so a missing file also greys its label and disables its field
    // and button.
    for (const Bestandsregel& r : bestandsregels)
        bestandsregelsVerversen(r.pad, false);
}

// Checks existence once and applies it to every row whose path equals pad exactly. With
// alleenAanwezig true, a missing file leaves the rows untouched, so after a create the call can
// only switch rows on.
void Tf_algemene_instellingen::bestandsregelsVerversen(const QString& pad, bool alleenAanwezig)
{
    const bool aanwezig = QFileInfo::exists(pad);
    if (alleenAanwezig && !aanwezig)
        return;
    for (const Bestandsregel& r : bestandsregels) {
        if (r.pad != pad)
            continue;
        toon(r.label, aanwezig);
        if (r.veld)
            r.veld->setEnabled(aanwezig);
        if (r.open)
            r.open->setEnabled(aanwezig);
    }
}

bool Tf_algemene_instellingen::databaseAanmaken(int soort, const QString& vraag,
                                                const QString& naam)
{
    // soort must be a value of Database; the buttons below pass int(Database::...).
    const auto database = static_cast<Database>(soort);
    const QString pad = databestanden::pad(f_s->profielmap, database);
    // An existing file is replaced only after the user says yes. A no returns false with nothing
    // changed.
    if (QFileInfo::exists(pad) && !Dialogs::question(vraag, this))
        return false;
    // The shared connection leaves the file it was on; the next screen that uses it points it
    // at its own file.
    f_s->ACRQuery1->close();
    f_s->ACRQuery1->clear();
    f_s->ACRDatabase1->close();
    QString fout;
    // On failure maak fills fout, and the message shows it after the file's name.
    if (!databestanden::maak(database, *f_s->ACRDatabase1, pad, &fout)) {
        Dialogs::error(QStringLiteral("Pellasto kon het %1 niet aanmaken\n\r%2").arg(naam, fout),
                       this);
        return false;
    }
    // Only switches the rows of this path on, now that the file exists.
    bestandsregelsVerversen(pad, true);
    return true;
}

// The create buttons share databaseAanmaken and differ only in the database kind, the replace
// question and the name used in the error. Each returns true only when the file was made.
bool Tf_algemene_instellingen::SpeedButton24Click()
{
    return databaseAanmaken(int(Database::Projectenbestand),
                            QStringLiteral("er is al een projectenbestand aanwezig\n\r"
                                           "moet dit vervangen worden?"),
                            QStringLiteral("projectenbestand"));
}

bool Tf_algemene_instellingen::SpeedButton13Click()
{
    return databaseAanmaken(int(Database::Vragenbestand),
                            QStringLiteral("er is al een vragenbestand aanwezig\n\r"
                                           "moet dit vervangen worden?"),
                            QStringLiteral("vragenbestand"));
}

bool Tf_algemene_instellingen::SpeedButton71Click()
{
    return databaseAanmaken(int(Database::Bouwtypesbestand),
                            QStringLiteral("het bouwtypesbestand bestaat al\n\r"
                                           "moet het vervangen worden?"),
                            QStringLiteral("bouwtypesbestand"));
}

bool Tf_algemene_instellingen::SpeedButton23Click()
{
    return databaseAanmaken(int(Database::Prijzenbestand),
                            QStringLiteral("er is al een prijzenbestand aanwezig\n\r"
                                           "moet dit vervangen worden?"),
                            QStringLiteral("prijzenbestand"));
}

bool Tf_algemene_instellingen::personeelsbestand_nieuw_knopClick()
{
    return databaseAanmaken(int(Database::Personeelsbestand),
                            QStringLiteral("het personeelsbestand bestaat al\n\r"
                                           "moet het vervangen worden?"),
                            QStringLiteral("personeelsbestand"));
}

// The autokoppen file has its own creator and does not use the shared connection, so nothing is
// closed first. Replacing an existing file again needs the user's yes.
bool Tf_algemene_instellingen::SpeedButton18Click()
{
    const QString pad = databestanden::autokoppenPad(f_s->profielmap);
    if (QFileInfo::exists(pad) &&
        !Dialogs::question(
            QStringLiteral("Er is al een autokoppenbestand gekoppeld\rmoet dit vervangen worden?"),
            this))
        return false;
    if (!databestanden::maakAutokoppenbestand(pad)) {
        Dialogs::plainInfo(QStringLiteral("Pellasto kon het bestand niet aanmaken"));
        return false;
    }
    // Fills the field here because bestandsregelsVullen sets no text for this row. The field is
    // shown from its start, like the other path fields.
    editd7->setText(QDir::toNativeSeparators(pad));
    editd7->setCursorPosition(0);
    bestandsregelsVerversen(pad, true);
    return true;
}

void Tf_algemene_instellingen::SpeedButton19Click()
{
    // The dialog exists only while it runs modally and is deleted right after it closes.
    f_projecttypes = new Tf_projecttypes(this);
    Dialogs::execModal(f_projecttypes);
    delete f_projecttypes;
}

void Tf_algemene_instellingen::personeelsbestand_openen_knopClick()
{
    // The dialog exists only while it runs modally. Its destructor resets f_personeel to nullptr,
    // so the global is null again after the delete.
    f_personeel = new Tf_personeel(this);
    Dialogs::execModal(f_personeel);
    delete f_personeel;
}
