/*
 * Creates a new profile folder under a chosen base folder and fills it from the standard profile.
 * The folder is named from the profile name through tekst::windowsnaam and gets data, onderleggers
 * and projecten subfolders. Nine check boxes choose which data files are copied whole and which
 * settings are copied entry by entry from the standard profile's general settings file into the
 * new one. Button1Click checks the input and refuses a target that exists. It then creates the
 * folders and runs kopieer_instellingen. A failure after folder creation removes the new folder
 * again; success stores its path in profielmap and accepts.
 */
#include "zandloper.h"
#include "u_standaardprofiel_aanmaken.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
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
#include "profielpaden.h"
#include "profilefile.h"

// Set by the constructor and cleared by the destructor.
Tf_standaardprofiel_aanmaken* f_standaardprofiel_aanmaken = nullptr;

using profielpaden::inMap;

namespace {

// Copies a file over any file of that name; a missing source is passed over.
void kopieer(const QString& van, const QString& naar)
{
    if (!QFileInfo::exists(van))
        return;
    // The old file is removed first because QFile::copy does not overwrite an existing target.
    QFile::remove(naar);
    QFile::copy(van, naar);
}

// Every entry of a section with its name and value, in file order.
bool kopieer_sectie(const ProfileFile& bron, ProfileFile& doel, const QString& sectie)
{
    bool ok = true;
    for (const QString& regel : bron.readSection(sectie)) {
        // The line splits at the first '=': "a=b=c" gives name "a" and value "b=c". A line without
        // '=' gives left(-1), which is the whole line, as the name, with an empty value.
        const qsizetype is = regel.indexOf(QLatin1Char('='));
        // The write comes before "&& ok", so the entries after a failed write are still written;
        // ok reports whether any write failed.
        ok = doel.writeString(sectie, regel.left(is), is < 0 ? QString() : regel.mid(is + 1)) && ok;
    }
    return ok;
}

bool kopieer_waarden(const ProfileFile& bron, ProfileFile& doel, const QString& sectie,
                     const QStringList& namen)
{
    bool ok = true;
    // Each listed name is written even when the source lacks it, with whatever readString returns
    // for it.
    for (const QString& naam : namen)
        ok = doel.writeString(sectie, naam, bron.readString(sectie, naam)) && ok;
    return ok;
}

} // namespace

Tf_standaardprofiel_aanmaken::Tf_standaardprofiel_aanmaken(QWidget* parent) : QDialog(parent)
{
    f_standaardprofiel_aanmaken = this;
    setObjectName("f_standaardprofiel_aanmaken");
    setWindowTitle(QStringLiteral("standaardprofiel kopieeren"));

    // Default profile name, used unless the user types another.
    Edit1 = new QLineEdit(QStringLiteral("standaardprofielmap"), this);
    Edit1->setObjectName("Edit1");
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName("Edit2");
    // Read-only, so the base folder can only be set through the browse button.
    Edit2->setReadOnly(true);
    Edit2->setMinimumWidth(280);
    basismap_bepalen_button = new QToolButton(this);
    basismap_bepalen_button->setObjectName("basismap_bepalen_button");
    basismap_bepalen_button->setText(QStringLiteral("..."));
    basismap_bepalen_button->setToolTip(QStringLiteral("basismap invoeren"));

    auto vak = [this](const QString& tekst, const char* naam) {
        auto* c = new QCheckBox(tekst, this);
        c->setObjectName(naam);
        // Every box starts checked, so by default everything is copied.
        c->setChecked(true);
        return c;
    };
    CheckBox4 = vak(QStringLiteral("adressenbestand"), "CheckBox4");
    CheckBox5 = vak(QStringLiteral("communicatieinstellingen"), "CheckBox5");
    CheckBox6 = vak(QStringLiteral("email onderleggers"), "CheckBox6");
    checkbox7 = vak(QStringLiteral("bladwijzers"), "checkbox7");
    CheckBox8 = vak(QStringLiteral("tekstinstellingen"), "CheckBox8");
    CheckBox9 = vak(QStringLiteral("aktiviteitenbestand"), "CheckBox9");
    CheckBox10 = vak(QStringLiteral("stabukodesbestand"), "CheckBox10");
    CheckBox11 = vak(QStringLiteral("postcodegebieden bestand"), "CheckBox11");
    CheckBox12 = vak(QStringLiteral("profielen"), "CheckBox12");

    Button1 = new QPushButton(QStringLiteral("Aanmaken"), this);
    Button1->setObjectName("Button1");
    Button1->setAutoDefault(false);
    Button2 = new QPushButton(QStringLiteral("Annuleren"), this);
    Button2->setObjectName("Button2");
    Button2->setAutoDefault(false);

    auto* velden = new QGridLayout;
    velden->addWidget(new QLabel(QStringLiteral("profielnaam"), this), 0, 0);
    velden->addWidget(Edit1, 0, 1, 1, 2);
    velden->addWidget(new QLabel(QStringLiteral("basismap standaardprofiel"), this), 1, 0);
    velden->addWidget(Edit2, 1, 1);
    velden->addWidget(basismap_bepalen_button, 1, 2);

    auto* groep = new QGroupBox(QStringLiteral("algemene bedrijfsinstellingen kopieren"), this);
    auto* vakken = new QGridLayout(groep);
    const QList<QCheckBox*> alle = {CheckBox4, CheckBox5,  CheckBox6,  checkbox7, CheckBox8,
                                    CheckBox9, CheckBox10, CheckBox11, CheckBox12};
    // i % 5 and i / 5 lay the nine boxes out in two columns of five and four. Index 6
    // (CheckBox10), for example, lands in row 1 of column 1.
    for (int i = 0; i < alle.size(); ++i)
        vakken->addWidget(alle.at(i), i % 5, i / 5);

    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    knoppen->addWidget(Button1);
    knoppen->addWidget(Button2);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(velden);
    layout->addWidget(groep);
    layout->addLayout(knoppen);

    connect(basismap_bepalen_button, &QToolButton::clicked, this,
            &Tf_standaardprofiel_aanmaken::basismap_bepalen_buttonClick);
    connect(Button1, &QPushButton::clicked, this, &Tf_standaardprofiel_aanmaken::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tf_standaardprofiel_aanmaken::Button2Click);
}

Tf_standaardprofiel_aanmaken::~Tf_standaardprofiel_aanmaken()
{
    if (f_standaardprofiel_aanmaken == this)
        f_standaardprofiel_aanmaken = nullptr;
}

QString Tf_standaardprofiel_aanmaken::bronmap()
{
    const QString programmamap = AppPaths::programFolder();
    // The standard profile folder named in the data file beside the program is used only when it
    // is set and is an existing folder; otherwise standaardprofielmap beside the program is used.
    const QString map =
        ProfileFile(inMap(programmamap, QStringLiteral("standaardprofiel_persoonlijke_data.dat")))
            .readString(QStringLiteral("Lokaal"), QStringLiteral("profielmap"));
    if (!map.isEmpty() && QFileInfo(map).isDir())
        return map;
    return inMap(programmamap, QStringLiteral("standaardprofielmap"));
}

void Tf_standaardprofiel_aanmaken::basismap_bepalen_buttonClick()
{
    TShBrowse browse;
    browse.Caption = QStringLiteral("bepaal basismap profiel");
    browse.UserMessage = QString();
    // The browse dialog starts in projecten beside the program, and Edit2 changes only when a
    // folder is confirmed.
    browse.InitFolder = inMap(AppPaths::programFolder(), QStringLiteral("projecten"));
    if (browse.Execute())
        Edit2->setText(browse.Folder);
}

void Tf_standaardprofiel_aanmaken::Button1Click()
{
    Zandloper zandloper;
    if (Edit1->text().trimmed().isEmpty()) {
        Dialogs::error(QStringLiteral("U dient een naam voor het nieuwe profiel op te geven"),
                       this);
        Edit1->setFocus();
        return;
    }
    if (Edit2->text().isEmpty()) {
        Dialogs::error(
            QStringLiteral(
                "U dient een basismap op te geven, waarin het profiel aangemaakt moet worden"),
            this);
        basismap_bepalen_button->setFocus();
        return;
    }
    const QString naam = tekst::windowsnaam(Edit1->text());
    const QString nieuw = inMap(Edit2->text(), naam);
    // Any existing file or folder of that name is refused, so the recursive removal below only
    // ever deletes what this run created.
    if (QFileInfo::exists(nieuw)) {
        Dialogs::error(QStringLiteral("De map ") + QDir::toNativeSeparators(nieuw) +
                           QStringLiteral(" bestaat al en kan dus niet aangemaakt worden"),
                       this);
        Edit1->setFocus();
        return;
    }

    const QString bron = bronmap();
    QDir dir;
    for (const QString& map :
         {nieuw, inMap(nieuw, QStringLiteral("data")), inMap(nieuw, QStringLiteral("onderleggers")),
          inMap(nieuw, QStringLiteral("projecten"))}) {
        // mkpath also creates missing parents of the base folder. Those parents are not removed on
        // failure; only the new profile folder is.
        if (!dir.mkpath(map)) {
            // No half-made profile stays behind.
            QDir(nieuw).removeRecursively();
            Dialogs::error(QStringLiteral("De map ") + QDir::toNativeSeparators(map) +
                               QStringLiteral(" kon niet aangemaakt worden"),
                           this);
            return;
        }
    }
    // Only the ProfileFile writes feed this result; the data file copies do not.
    if (!kopieer_instellingen(bron, nieuw)) {
        QDir(nieuw).removeRecursively();
        Dialogs::error(QStringLiteral("Het profiel kon niet aangemaakt worden: het bestand ") +
                           QDir::toNativeSeparators(profielpaden::algemeen_bestand(nieuw)) +
                           QStringLiteral(" kon niet geschreven worden"),
                       this);
        return;
    }
    // Set only on success, before accept.
    profielmap = nieuw;
    accept();
}

bool Tf_standaardprofiel_aanmaken::kopieer_instellingen(const QString& bron, const QString& nieuw)
{
    // Both settings files are located through profielpaden::algemeen_bestand, one in the source
    // folder and one in the new folder.
    const ProfileFile oud(profielpaden::algemeen_bestand(bron));
    ProfileFile doel(profielpaden::algemeen_bestand(nieuw));
    const QString bronData = inMap(bron, QStringLiteral("data"));
    const QString nieuwData = inMap(nieuw, QStringLiteral("data"));
    bool ok = true;

    if (CheckBox4->isChecked()) {
        kopieer(inMap(bronData, QStringLiteral("adressen.dba")),
                inMap(nieuwData, QStringLiteral("adressen.dba")));
        const QString sectie = QStringLiteral("adressenbestand");
        // An address file that was never set stays unset rather than pointing at the folder.
        const QString bestand =
            profielpaden::bestandsnaam(oud.readString(sectie, QStringLiteral("bestand")));
        ok = doel.writeString(sectie, QStringLiteral("bestand"),
                              bestand.isEmpty() ? QString() : inMap(nieuwData, bestand)) &&
             ok;
        ok = kopieer_waarden(oud, doel, sectie,
                             {"keyveld", "naam", "adres", "postcode", "plaats", "telefoon", "fax",
                              "email", "contact", "stabukodes", "aktiviteiten"}) &&
             ok;
    }
    if (CheckBox5->isChecked()) {
        const QString sectie = QStringLiteral("communicatie");
        ok = kopieer_waarden(oud, doel, sectie, {"accountnaam", "return_emailadres"}) && ok;
        // When the source lacks these keys, manual sending defaults to true and direct sending to
        // false.
        ok = doel.writeBool(sectie, QStringLiteral("emails_handmatig"),
                            oud.readBool(sectie, QStringLiteral("emails_handmatig"), true)) &&
             ok;
        ok = doel.writeBool(sectie, QStringLiteral("emails_rechtstreeks"),
                            oud.readBool(sectie, QStringLiteral("emails_rechtstreeks"), false)) &&
             ok;
    }
    if (CheckBox6->isChecked()) {
        const QString sectie = QStringLiteral("emails");
        const QString onderleggers = inMap(nieuw, QStringLiteral("onderleggers"));
        int n = 0;
        // Each value is a template path. The file is copied into the new onderleggers folder under
        // its bestandsnaam, and the entries are renumbered 0, 1, 2… in file order, so source keys
        // "5" and "9" become "0" and "1".
        for (const QString& regel : oud.readSection(sectie)) {
            const qsizetype is = regel.indexOf(QLatin1Char('='));
            const QString pad = is < 0 ? QString() : regel.mid(is + 1);
            const QString kopie = inMap(onderleggers, profielpaden::bestandsnaam(pad));
            kopieer(pad, kopie);
            ok = doel.writeString(sectie, QString::number(n++), kopie) && ok;
        }
    }
    if (checkbox7->isChecked()) {
        // Bookmarks are two whole sections, both copied entry by entry.
        ok = kopieer_sectie(oud, doel, QStringLiteral("extra_velden")) && ok;
        ok = kopieer_sectie(oud, doel, QStringLiteral("persoonlijke_velden")) && ok;
    }
    if (CheckBox8->isChecked()) {
        ok = kopieer_waarden(oud, doel, QStringLiteral("algemeen"), {"datuminstelling"}) && ok;
        ok = kopieer_waarden(oud, doel, QStringLiteral("teklijst"),
                             {"omschrijving_ev", "omschrijving_mv"}) &&
             ok;
        ok =
            kopieer_waarden(oud, doel, QStringLiteral("verbindingswoorden"), {"eerst", "laatst"}) &&
            ok;
    }
    // These data files are copied whole; a missing source file is passed over without error.
    if (CheckBox9->isChecked())
        kopieer(inMap(bronData, QStringLiteral("aktiviteiten.wiz")),
                inMap(nieuwData, QStringLiteral("aktiviteiten.wiz")));
    if (CheckBox10->isChecked())
        kopieer(inMap(bronData, QStringLiteral("stabukodes.sta")),
                inMap(nieuwData, QStringLiteral("stabukodes.sta")));
    if (CheckBox11->isChecked())
        kopieer(inMap(bronData, QStringLiteral("postcodegebieden.dat")),
                inMap(nieuwData, QStringLiteral("postcodegebieden.dat")));
    // The profielen section is copied whole, entry by entry.
    if (CheckBox12->isChecked())
        ok = kopieer_sectie(oud, doel, QStringLiteral("profielen")) && ok;
    return ok;
}

void Tf_standaardprofiel_aanmaken::Button2Click()
{
    reject();
}
