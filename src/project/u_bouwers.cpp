/*
 * Address-book browser for the participants in the building process, built on RecordBrowser over
 * the adressen table with id as key. ComboBox1 picks the profession, and the hidden ComboBox9
 * holds, at the same index, the beroep value stored in the table. Every query and the fixed search
 * condition are limited to that beroep. The seven editable combo boxes show the current record and
 * also offer, as lists, the distinct values already stored for that profession. Saving updates the
 * shown record or inserts a new one through adresboek, after checks on name and place.
 */
#include "u_bouwers.h"

#include <algorithm>

#include <QAction>
#include <QCollator>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QShowEvent>
#include <QToolButton>

#include "adresboek.h"
#include "dialogs.h"
#include "localdatabase.h"
#include "localquery.h"
#include "main/u_s.h"
#include "systemlocale.h"

// Points at the live browser; the destructor clears it only while it still points at this
// instance.
Tf_bouwers* f_bouwers = nullptr;

namespace {

const QString titel = QStringLiteral("deelnemers aan het bouwproces");

} // namespace

Tf_bouwers::Tf_bouwers(QWidget* parent)
    : RecordBrowser(parent, adresboek::registerpad(), Afsluiten::Vrijgeven)
{
    setObjectName("f_bouwers");
    setWindowTitle(titel);
    resize(680, 360);

    // The overview grid shows naam and plaats with the widths given.
    m_tabel = QStringLiteral("adressen");
    m_sleutel = QStringLiteral("id");
    m_overzichtkolommen = {{QStringLiteral("naam"), 50}, {QStringLiteral("plaats"), 50}};

    // --- fields ---
    QWidget* velden = nullptr;
    QGridLayout* g = veldenraster(&velden);
    ComboBox1 = new QComboBox(velden);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->addItems({QStringLiteral("aannemers"), QStringLiteral("architecten"),
                         QStringLiteral("constructeurs"), QStringLiteral("opdrachtgevers")});
    ComboBox9 = new QComboBox(velden);
    ComboBox9->setObjectName("ComboBox9");
    ComboBox9->addItems({QStringLiteral("aannemer"), QStringLiteral("architect"),
                         QStringLiteral("constructeur"), QStringLiteral("opdrachtgever")});
    ComboBox9->hide();
    // Both lists start at index 3, the last entry, so the browser opens on opdrachtgevers.
    ComboBox1->setCurrentIndex(3);
    ComboBox9->setCurrentIndex(3);
    g->addWidget(new QLabel(QStringLiteral("professie"), velden), 0, 0);
    g->addWidget(ComboBox1, 0, 1);

    // Label and column differ only for the contact person, whose column is contact. Fields are
    // later matched to columns by index, so this order must match invoervelden.
    const struct {
        QComboBox** veld;
        const char* naam;
        const char* label;
        const char* kolom;
    } invoer[] = {{&ComboBox2, "ComboBox2", "naam", "naam"},
                  {&ComboBox3, "ComboBox3", "adres", "adres"},
                  {&ComboBox4, "ComboBox4", "postcode", "postcode"},
                  {&ComboBox5, "ComboBox5", "plaats", "plaats"},
                  {&ComboBox6, "ComboBox6", "telefoon", "telefoon"},
                  {&ComboBox7, "ComboBox7", "email", "email"},
                  {&ComboBox8, "ComboBox8", "contactpersoon", "contact"}};
    int rij = 1;
    for (const auto& v : invoer) {
        auto* c = new QComboBox(velden);
        c->setObjectName(QLatin1String(v.naam));
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setMaxVisibleItems(20);
        *v.veld = c;
        // invoerveld registers the label, the column and a getter that reads the box's current
        // text.
        invoerveld(g, rij++, v.label, c, QLatin1String(v.kolom), [c] { return c->currentText(); });
    }
    g->setColumnStretch(1, 1);
    g->setRowStretch(rij, 1);
    // Hidden; holds the id of the shown or just inserted record, which uit_velden passes on as the
    // key.
    Edit1 = new QLineEdit(velden);
    Edit1->setObjectName("Edit1");
    Edit1->hide();

    // --- tool bar and menu: one handler per row ---
    standaardwerkbalk({{}, {}, {}, QStringLiteral("adressenbestand sluiten")});

    QMenu* bewerkingen = MainMenu1->addMenu(QStringLiteral("Bewerkingen"));
    bewerkingen->setObjectName("Bewerkingen1");
    menuactie(bewerkingen, "Deelnemeropslaan1", QStringLiteral("Deelnemer opslaan"),
              [this] { toevoegen_wijzigen_buttonClick(); });
    menuactie(bewerkingen, "Deelnemerverwijderen1", QStringLiteral("Deelnemer verwijderen"),
              [this] { verwijderen_record_buttonClick(); });
    menuactie(bewerkingen, "Overzicht1", QStringLiteral("Overzicht"),
              [this] { grid_tonen_buttonClick(); });
    menuactie(bewerkingen, "Invoerveldenleegmaken1", QStringLiteral("Invoervelden leegmaken"),
              [this] { velden_leegmaken_buttonClick(); });
    QMenu* navigatie = MainMenu1->addMenu(QStringLiteral("Navigatie"));
    navigatie->setObjectName("Navigatie1");
    menuactie(navigatie, "Eersterecord1", QStringLiteral("Eerste record"),
              [this] { eerste_record_buttonClick(); });
    menuactie(navigatie, "Vorigerecord1", QStringLiteral("Vorige record"),
              [this] { vorige_record_buttonClick(); });
    menuactie(navigatie, "Volgenderecord1", QStringLiteral("Volgende record"),
              [this] { volgende_record_buttonClick(); });
    menuactie(navigatie, "Laatsterecord1", QStringLiteral("Laatste record"),
              [this] { laatste_record_buttonClick(); });
    QMenu* opties = MainMenu1->addMenu(QStringLiteral("Opties"));
    opties->setObjectName("Opties1");
    menuactie(opties, "Schermsluiten1", QStringLiteral("Scherm sluiten"),
              [this] { sluiten_buttonClick(); });
    QMenu* help = MainMenu1->addMenu(QStringLiteral("Help"));
    help->setObjectName("Help1");
    menuactie(help, "Help2", QStringLiteral("Help"), [] {});
    if (f_s)
        for (QMenu* m : {bewerkingen, navigatie, opties, help})
            f_s->ProcessMenu(m);

    opbouwen(velden);

    // The name box reacts to typing through textEdited, which is not emitted by setEditText from
    // code, and to picking from its list.
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(ComboBox2->lineEdit(), &QLineEdit::textEdited, this, [this] { ComboBox2Change(); });
    connect(ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Change(); });
}

Tf_bouwers::~Tf_bouwers()
{
    if (f_bouwers == this)
        f_bouwers = nullptr;
}

QList<QComboBox*> Tf_bouwers::invoervelden() const
{
    return {ComboBox2, ComboBox3, ComboBox4, ComboBox5, ComboBox6, ComboBox7, ComboBox8};
}

QString Tf_bouwers::beroep() const
{
    // Maps the visible plural entry to the singular beroep at the same index; for example index 0,
    // "aannemers", gives "aannemer".
    return ComboBox9->itemText(ComboBox1->currentIndex());
}

void Tf_bouwers::showEvent(QShowEvent* event)
{
    RecordBrowser::showEvent(event);
    // Only shows not caused by the window system reload the lists; a spontaneous show such as
    // restoring the window does not.
    if (!event->spontaneous())
        FormActivate();
}

void Tf_bouwers::FormActivate()
{
    vul_comboboxen();
}

void Tf_bouwers::ComboBox1Change()
{
    // ComboBox9 is kept in step first, and the fields are cleared before the reload, so no value
    // of the previous profession remains.
    ComboBox9->setCurrentIndex(ComboBox1->currentIndex());
    maak_velden_leeg();
    vul_comboboxen();
}

void Tf_bouwers::vul_comboboxen()
{
    // Any result is dropped: the lists belong to the profession now chosen.
    resultaat_sluiten();
    const QList<QComboBox*> velden = invoervelden();
    // One list per field, collected over all records of this beroep; empty and repeated values are
    // left out.
    QList<QStringList> lijsten(velden.size());
    LocalQuery q(database());
    q.add(QStringLiteral("select * from adressen where beroep = ?"));
    q.bindValue(0, beroep());
    if (!q.open()) {
        databasefout(q.lastError());
        return;
    }
    // setRecNo is used with positions 1 through recordCount.
    for (int i = 1; i <= q.recordCount(); ++i) {
        q.setRecNo(i);
        for (int k = 0; k < velden.size(); ++k) {
            const QString waarde = herstelde(q.asString(m_velden.at(k).kolom));
            if (!waarde.isEmpty() && !lijsten[k].contains(waarde))
                lijsten[k] << waarde;
        }
    }
    // The lists are sorted with the collation of the system locale rather than by character code.
    QCollator volgorde(SystemLocale::locale());
    for (int k = 0; k < velden.size(); ++k) {
        std::sort(lijsten[k].begin(), lijsten[k].end(),
                  [&](const QString& a, const QString& b) { return volgorde.compare(a, b) < 0; });
        QComboBox* c = velden.at(k);
        const QString tekst = c->currentText(); // the typed texts stay
        c->clear();
        c->addItems(lijsten[k]);
        tekst_zetten(c, tekst);
    }
}

void Tf_bouwers::tekst_zetten(QComboBox* veld, const QString& tekst)
{
    // Index -1 clears any selected item first, so the box shows exactly the given text even when
    // it equals no list item.
    veld->setCurrentIndex(-1);
    veld->setEditText(tekst);
}

void Tf_bouwers::ComboBox2Change()
{
    if (resultaat_open()) {
        // While a participant is shown its name comes back: the name field searches only.
        vul_editvelden();
        return;
    }
    // Otherwise the typed name starts a search; when it finds records, the first one is shown.
    if (!doe_zoekaktie())
        return;
    query().first();
    vul_editvelden();
}

void Tf_bouwers::vul_editvelden()
{
    const QList<QComboBox*> velden = invoervelden();
    for (int k = 0; k < velden.size(); ++k)
        tekst_zetten(velden.at(k), veldwaarde(k));
    Edit1->setText(query().asString(QStringLiteral("id")));
    // A shown record can be saved or deleted.
    toevoegen_wijzigen_button->setEnabled(true);
    verwijderen_record_button->setEnabled(true);
}

void Tf_bouwers::maak_velden_leeg()
{
    for (QComboBox* c : invoervelden())
        tekst_zetten(c, QString());
    // With empty fields only saving is possible; deleting needs a shown record.
    toevoegen_wijzigen_button->setEnabled(true);
    verwijderen_record_button->setEnabled(false);
}

void Tf_bouwers::velden_leegmaken_buttonClick()
{
    RecordBrowser::velden_leegmaken_buttonClick();
    // Restores the plain title, which overzicht_gewisseld extends with the profession.
    setWindowTitle(titel);
}

RecordBrowser::Zoekterm Tf_bouwers::vaste_voorwaarde() const
{
    // The bound value is the current beroep, so searches stay within the chosen profession.
    return {QStringLiteral("beroep = ?"), {beroep()}};
}

QString Tf_bouwers::melding_geen_records() const
{
    return QStringLiteral("Er zijn nog geen ") + ComboBox1->currentText() +
           QStringLiteral(" ingevoerd");
}

QString Tf_bouwers::melding_geen_treffers() const
{
    return QStringLiteral("er zijn geen ") + ComboBox1->currentText() +
           QStringLiteral(" aanwezig die aan Uw zoekcriteria voldoen");
}

QString Tf_bouwers::verwijdervraag() const
{
    return verwijdervraag_met(QStringLiteral("plaats"));
}

void Tf_bouwers::overzicht_gewisseld(bool zichtbaar)
{
    // While the overview is visible, clearing the fields is disabled.
    velden_leegmaken_button->setEnabled(!zichtbaar);
    setWindowTitle(titel + QStringLiteral(": ") + ComboBox1->currentText());
}

// --- saving --------------------------------------------------------------------------------

void Tf_bouwers::toevoegen_wijzigen_buttonClick()
{
    // Name and place are both required because naam_vrij checks them together for the beroep.
    if (ComboBox2->currentText().trimmed().isEmpty()) {
        Dialogs::information(QStringLiteral("U dient een naam in te voeren"), this);
        ComboBox2->setFocus();
        return;
    }
    if (ComboBox5->currentText().trimmed().isEmpty()) {
        Dialogs::information(QStringLiteral("U dient een plaats in te voeren"), this);
        ComboBox5->setFocus();
        return;
    }
    // With a shown record the save updates it; otherwise a new record is inserted.
    if (resultaat_open())
        upgrade_record();
    else
        record_aanmaken();
}

namespace {

// Builds the address-book record from the fields. The id comes from Edit1 and beroep from the
// hidden singular list.
adresboek::Deelnemer uit_velden(const Tf_bouwers& f)
{
    adresboek::Deelnemer d;
    d.id = f.Edit1->text();
    d.beroep = f.beroep();
    d.naam = f.ComboBox2->currentText();
    d.adres = f.ComboBox3->currentText();
    d.postcode = f.ComboBox4->currentText();
    d.plaats = f.ComboBox5->currentText();
    d.telefoon = f.ComboBox6->currentText();
    d.email = f.ComboBox7->currentText();
    d.contact = f.ComboBox8->currentText();
    return d;
}

} // namespace

void Tf_bouwers::upgrade_record()
{
    // The open result is closed before the update is written.
    resultaat_sluiten();
    QString fout;
    if (!adresboek::bijwerken(database(), uit_velden(*this), nullptr, &fout))
        databasefout(fout);
}

bool Tf_bouwers::naamcontrole()
{
    bool vrij = false;
    QString fout;
    if (!adresboek::naam_vrij(database(), beroep(), ComboBox2->currentText(),
                              ComboBox5->currentText(), &vrij, &fout)) {
        databasefout(fout);
        return false;
    }
    // A name that is taken is reported here; the caller then stops.
    if (!vrij)
        Dialogs::plainInfo(QStringLiteral("Deze naam is al ingevoerd als ") + beroep());
    return vrij;
}

void Tf_bouwers::record_aanmaken()
{
    // A record is inserted only after name and place are found free for this beroep.
    if (!naamcontrole())
        return;
    resultaat_sluiten();
    adresboek::Deelnemer d = uit_velden(*this);
    QString fout;
    if (!adresboek::invoegen(database(), d, &fout)) {
        databasefout(fout);
        return;
    }
    // The id that invoegen assigned goes to Edit1, so the fields now refer to the new record.
    Edit1->setText(d.id);
}
