// The general settings screen: loading its sections from the general profile file and
// saving them back.
#include "zandloper.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QSpinBox>

#include "clock.h"
#include "datuminstelling.h"
#include "dialogs.h"
#include "main/u_s.h"
#include "profilefile.h"
#include "radiogroup.h"
#include "u_algemene_instellingen.h"

namespace {

// Section names in the profile file. Loading and saving share them, so both use the same keys.
const QString bedrijfsgegevens = QStringLiteral("bedrijfsgegevens");
const QString algemeen = QStringLiteral("algemeen");
const QString emailfonts = QStringLiteral("emailfonts");
const QString teklijst = QStringLiteral("teklijst");
const QString verbindingswoorden = QStringLiteral("verbindingswoorden");
const QString word = QStringLiteral("word");
const QString tabsfont = QStringLiteral("aktiviteittabsfont");

// Keys of the six company fields, in the same order as the Editbe2…Editbe7 arrays in ladenUit and
// opslaanIn.
const char* const bedrijfssleutels[] = {"adres", "postcode", "plaats", "telefoon", "email", "kvk"};

// Writes the entries of a save and remembers whether one failed. An entry that already reads
// back as the value is left alone, so that a save without changes leaves the file as it is.
class Schrijver {
public:
    // Keeps a reference only, so the ProfileFile must outlive the Schrijver.
    explicit Schrijver(ProfileFile& ini) : m_ini(ini) {}

    void tekst(const QString& sectie, const char* sleutel, const QString& waarde)
    {
        const QString s = QString::fromLatin1(sleutel);
        // The new value is compared after trimming. For example, a field holding "25 " against a
        // stored "25" counts as unchanged and is not rewritten.
        if (m_ini.valueExists(sectie, s) && m_ini.readString(sectie, s) == waarde.trimmed())
            return;
        // m_ok comes after &&, so the write is still tried after an earlier failure. Once a write
        // has failed, m_ok stays false.
        m_ok = m_ini.writeString(sectie, s, waarde) && m_ok;
    }
    void getal(const QString& sectie, const char* sleutel, int waarde)
    {
        // Numbers are stored as decimal text, for example 11 as "11".
        tekst(sectie, sleutel, QString::number(waarde));
    }
    void waarheid(const QString& sectie, const char* sleutel, bool waarde)
    {
        // Booleans are stored as "1" or "0".
        tekst(sectie, sleutel, waarde ? QStringLiteral("1") : QStringLiteral("0"));
    }
    // Folds in the result of a tab part that saved its own entries.
    void deel(bool ok) { m_ok = ok && m_ok; }
    bool ok() const { return m_ok; }

private:
    ProfileFile& m_ini;
    // Starts true, so a save in which every entry was unchanged reports success.
    bool m_ok = true;
};

// The stored connecting word lies between two "X", so its spaces survive the profile file.
QString verbindingswoord(const ProfileFile& ini, const char* sleutel, const QString& standaard)
{
    QString waarde = ini.readString(verbindingswoorden, QString::fromLatin1(sleutel));
    // A missing or blank entry falls back to the wrapped default.
    if (waarde.trimmed().isEmpty())
        waarde = standaard;
    // Drops the first and last character. For example, the default "X, het X" gives ", het ",
    // keeping both spaces.
    return waarde.mid(1, waarde.size() - 2);
}

void kiesLettertype(QComboBox* lijst, const QString& naam)
{
    // A font that is not in the list falls back to the Arial item. If that is also missing, index
    // -1 clears the selection.
    int i = lijst->findText(naam);
    if (i < 0)
        i = lijst->findText(QStringLiteral("Arial"));
    lijst->setCurrentIndex(i);
}

// An item index from the profile file; one outside the items gives the default.
void kiesItem(RadioGroup* groep, int index, int standaard)
{
    // For example, a stored 5 in a group of three items gives the default.
    groep->setItemIndex(index >= 0 && index < groep->count() ? index : standaard);
}

} // namespace

// Order matters here. The font lists are filled before ladenUit because kiesLettertype searches
// them. The file rows come after. Each present tab part is told last that loading is done; null
// entries in delen are skipped.
void Tf_algemene_instellingen::FormActivate()
{
    geladen = true;
    lettertypenInlezen();
    ProfileFile ini(f_s->algemene_instellingen);
    ladenUit(ini);
    bestandsregelsVullen();
    for (auto& d : delen)
        if (d)
            d->geladen();
}

// Puts each section of the profile file into its controls, using defaults for absent keys. The
// e-mail, bookmark and planning tab parts, when present, read their own entries from the same file
// in between.
void Tf_algemene_instellingen::ladenUit(ProfileFile& ini)
{
    QLineEdit* const bedrijf[] = {Editbe2, Editbe3, Editbe4, Editbe5, Editbe6, Editbe7};
    for (int i = 0; i < 6; ++i)
        bedrijf[i]->setText(
            ini.readString(bedrijfsgegevens, QString::fromLatin1(bedrijfssleutels[i])));
    kiesItem(RadioGroupb1,
             ini.readInteger(QStringLiteral("bijlagenselectiescherm"),
                             QStringLiteral("documententabs"), 0),
             0);
    kiesItem(RadioGroupd1,
             ini.readInteger(QStringLiteral("documentenbeheerscherm"),
                             QStringLiteral("aktiviteitenweergave"), 0),
             0);

    // "standaard e-mails" with the mail font, then the bookmarks.
    if (auto* d = deel(Tabblad::StandaardEmails))
        d->laden(ini);
    UpDown1->setValue(ini.readInteger(emailfonts, QStringLiteral("size"), 11));
    kiesLettertype(FontName,
                   ini.readString(emailfonts, QStringLiteral("name"), QStringLiteral("Arial")));
    // Runs only after both the size and the name of the mail font are set.
    emailfontTonen();
    if (auto* d = deel(Tabblad::Bladwijzers))
        d->laden(ini);

    // "tekstinstellingen" with the date format and the Word margins.
    Edite1->setText(ini.readString(teklijst, QStringLiteral("omschrijving_ev"),
                                   QStringLiteral("tekeningenlijst: ")));
    Edite2->setText(ini.readString(teklijst, QStringLiteral("omschrijving_mv"),
                                   QStringLiteral("tekeningenlijsten: ")));
    Edite3->setText(verbindingswoord(ini, "eerst", QStringLiteral("X, het X")));
    Edite4->setText(verbindingswoord(ini, "laatst", QStringLiteral("X en het X")));
    // Parses the stored date format text into its day, month, year and separator parts.
    const Datuminstelling datum = Datuminstelling::uitTekst(
        ini.readString(algemeen, QStringLiteral("datuminstelling")), Clock::today().year());
    {
        // With signals blocked, the four controls change without firing change signals while the
        // format is only half set. The example is drawn once, after the block.
        const QSignalBlocker s1(cdag), s2(cmaand), s3(cjaar), s4(scheiding);
        // A part that is not in the list gives -1, which clears the combo box.
        cdag->setCurrentIndex(cdag->findText(datum.dag));
        cmaand->setCurrentIndex(cmaand->findText(datum.maand));
        // Of the year only its length counts.
        int jaar = -1;
        // Only the length counts, and with several matches the last one wins. For example, a
        // stored year of four characters picks the last item of four characters, and no match
        // gives -1.
        for (int i = 0; i < cjaar->count(); ++i)
            if (cjaar->itemText(i).size() == datum.jaar.size())
                jaar = i;
        cjaar->setCurrentIndex(jaar);
        scheiding->setText(datum.scheiding);
    }
    datumvoorbeeldTonen();
    Edit5->setText(ini.readString(word, QStringLiteral("linker_marge"), QStringLiteral("25")));
    Edit7->setText(ini.readString(word, QStringLiteral("rechter_marge"), QStringLiteral("25")));

    // "diversen"
    bedrijfsnaam->setText(ini.readString(bedrijfsgegevens, QStringLiteral("bedrijfsnaam")));
    kiesItem(RadioGroup8, ini.readInteger(algemeen, QStringLiteral("bgrkolom"), 0), 0);

    if (auto* d = deel(Tabblad::Planningen))
        d->laden(ini);

    // "aktiviteits tabbladen"
    SpinEdit2->setValue(ini.readInteger(tabsfont, QStringLiteral("vouwlijn"), 72));
    kiesLettertype(fontname1,
                   ini.readString(tabsfont, QStringLiteral("name"), QStringLiteral("Arial")));
    SpinEdit1->setValue(ini.readInteger(tabsfont, QStringLiteral("size"), 10));
    CheckBox5->setChecked(ini.readBool(tabsfont, QStringLiteral("vet"), false));
    CheckBox6->setChecked(ini.readBool(tabsfont, QStringLiteral("italic"), false));
    CheckBox7->setChecked(ini.readBool(tabsfont, QStringLiteral("onderstreept"), false));
    // Alignment defaults to item 1, unlike the other radio groups, which default to 0.
    kiesItem(RadioGroup4, ini.readInteger(tabsfont, QStringLiteral("uitlijning"), 1), 1);

    // "account instellingen"
    morvane_email_edit->setText(ini.readString(QStringLiteral("morvane"), QStringLiteral("email")));
    morvane_wachtwoord_edit->setText(
        ini.readString(QStringLiteral("morvane"), QStringLiteral("wachtwoord")));
    pellasto_email_edit->setText(
        ini.readString(QStringLiteral("pellasto"), QStringLiteral("email")));
    pellasto_wachtwoord_edit->setText(
        ini.readString(QStringLiteral("pellasto"), QStringLiteral("wachtwoord")));
}

// Validates, writes the file and closes the dialog only on full success. The hourglass and the
// file live in the inner block, so both end before accept.
bool Tf_algemene_instellingen::Button1Click()
{
    {
        Zandloper zandloper;
        ProfileFile ini(f_s->algemene_instellingen);
        // With Tag 0, each tab part checks its input first, and the first failing check returns
        // false before anything is written.
        if (Tag == 0)
            for (auto& d : delen)
                if (d && !d->controleren())
                    return false;
        // Entries written before a failing write stay in the file, and the dialog stays open.
        if (!opslaanIn(ini)) {
            Dialogs::error(
                QStringLiteral("De algemene instellingen konden niet opgeslagen worden in ") +
                    QDir::toNativeSeparators(ini.fileName()),
                this);
            return false;
        }
    }
    accept();
    return true;
}

// Writes the controls back in the same order as ladenUit, each entry only when its value changed.
// The tab parts save into the same file, and their results are folded in. All writes are tried
// even after one fails; the return is false if any failed.
bool Tf_algemene_instellingen::opslaanIn(ProfileFile& ini)
{
    Schrijver s(ini);
    QLineEdit* const bedrijf[] = {Editbe2, Editbe3, Editbe4, Editbe5, Editbe6, Editbe7};
    for (int i = 0; i < 6; ++i)
        s.tekst(bedrijfsgegevens, bedrijfssleutels[i], bedrijf[i]->text());
    s.getal(QStringLiteral("bijlagenselectiescherm"), "documententabs", RadioGroupb1->itemIndex());
    s.getal(QStringLiteral("documentenbeheerscherm"), "aktiviteitenweergave",
            RadioGroupd1->itemIndex());

    if (auto* d = deel(Tabblad::StandaardEmails))
        s.deel(d->opslaan(ini));
    s.getal(emailfonts, "size", UpDown1->value());
    s.tekst(emailfonts, "name", FontName->currentText());
    if (auto* d = deel(Tabblad::Bladwijzers))
        s.deel(d->opslaan(ini));

    // Builds the format from the date controls; its text form is what Datuminstelling::uitTekst
    // reads back in ladenUit.
    s.tekst(algemeen, "datuminstelling", datuminstelling().naarTekst());
    s.tekst(teklijst, "omschrijving_ev", Edite1->text());
    s.tekst(teklijst, "omschrijving_mv", Edite2->text());
    // The X on each side keeps leading and trailing spaces; verbindingswoord strips them on load.
    s.tekst(verbindingswoorden, "eerst",
            QStringLiteral("X") + Edite3->text() + QStringLiteral("X"));
    s.tekst(verbindingswoorden, "laatst",
            QStringLiteral("X") + Edite4->text() + QStringLiteral("X"));
    s.tekst(word, "linker_marge", Edit5->text());
    s.tekst(word, "rechter_marge", Edit7->text());

    s.tekst(bedrijfsgegevens, "bedrijfsnaam", bedrijfsnaam->text());
    s.getal(algemeen, "bgrkolom", RadioGroup8->itemIndex());

    if (auto* d = deel(Tabblad::Planningen))
        s.deel(d->opslaan(ini));

    s.getal(tabsfont, "vouwlijn", SpinEdit2->value());
    s.tekst(tabsfont, "name", fontname1->currentText());
    s.getal(tabsfont, "size", SpinEdit1->value());
    s.waarheid(tabsfont, "vet", CheckBox5->isChecked());
    s.waarheid(tabsfont, "italic", CheckBox6->isChecked());
    s.waarheid(tabsfont, "onderstreept", CheckBox7->isChecked());
    s.getal(tabsfont, "uitlijning", RadioGroup4->itemIndex());

    s.tekst(QStringLiteral("morvane"), "email", morvane_email_edit->text());
    s.tekst(QStringLiteral("morvane"), "wachtwoord", morvane_wachtwoord_edit->text());
    s.tekst(QStringLiteral("pellasto"), "email", pellasto_email_edit->text());
    s.tekst(QStringLiteral("pellasto"), "wachtwoord", pellasto_wachtwoord_edit->text());
    return s.ok();
}
