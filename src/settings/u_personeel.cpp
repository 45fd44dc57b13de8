/*
 * A record-browser dialog over the staff database file in the profile folder, showing table
 * "tabel" keyed by keyveld through five line edits and a JPEG photo. RecordBrowser drives
 * navigation, the overview grid and the hooks, and this class supplies the fields, messages, photo
 * handling and saving. A newly chosen photo waits in m_fotobytes, with fotofile as its marker,
 * until a save. The pending photo is dropped when another record is shown, the fields are cleared
 * or a record is deleted. A save checks the required fields, asks about empty optional ones,
 * rejects duplicate names for new rows, and then updates or inserts.
 */
#include "u_personeel.h"

#include <QBuffer>
#include <QFile>
#include <QGridLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QShowEvent>
#include <QToolButton>

#include "databestanden.h"
#include "dialogs.h"
#include "localdatabase.h"
#include "localquery.h"
#include "main/u_s.h"

// Points at the open staff dialog; the destructor clears it.
Tf_personeel* f_personeel = nullptr;

namespace {

QString personeelspad()
{
    // Without f_s the base gets an empty path.
    return f_s ? databestanden::pad(f_s->profielmap, databestanden::Database::Personeelsbestand)
               : QString();
}

// The picture of JPEG bytes; null when they are no readable JPEG.
QImage jpeg(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    // The reader is forced to the JPEG format, so empty bytes or bytes in another format give a
    // null image.
    QImageReader lezer(&buffer, "jpeg");
    return lezer.read();
}

// Size of the photo box. Images are scaled to fit it with their aspect ratio kept.
const QSize fotomaat(132, 164);

} // namespace

Tf_personeel::Tf_personeel(QWidget* parent)
    : RecordBrowser(parent, personeelspad(), Afsluiten::Terugzetten)
{
    setObjectName("f_personeel");
    setWindowTitle(QStringLiteral("personeelsbestand"));
    resize(680, 330);

    // Table and key column names used by the base class. The overview shows functie, naam and
    // mobiel with the given widths.
    m_tabel = QStringLiteral("tabel");
    m_sleutel = QStringLiteral("keyveld");
    m_overzichtkolommen = {{QStringLiteral("functie"), 42},
                           {QStringLiteral("naam"), 43},
                           {QStringLiteral("mobiel"), 14}};

    // --- fields and photo ---
    QWidget* velden = nullptr;
    QGridLayout* g = veldenraster(&velden);
    // Each entry gives where to store the edit's pointer, its object name, its label text and its
    // column. The email field's column is e_mail.
    const struct {
        QLineEdit** veld;
        const char* naam;
        const char* label;
        const char* kolom;
    } invoer[] = {{&Edit1, "Edit1", "functie", "functie"},
                  {&Edit2, "Edit2", "naam", "naam"},
                  {&Edit3, "Edit3", "telefoon", "telefoon"},
                  {&Edit4, "Edit4", "mobiel", "mobiel"},
                  {&Edit5, "Edit5", "email", "e_mail"}};
    int rij = 0;
    for (const auto& v : invoer) {
        auto* e = new QLineEdit(velden);
        e->setObjectName(QLatin1String(v.naam));
        // Filtered so that Enter and the arrow keys move between fields in eventFilter.
        e->installEventFilter(this);
        *v.veld = e;
        // rij counts up for each field. The lambda reads the edit's text at the moment it is
        // called, not now.
        invoerveld(g, rij++, v.label, e, QLatin1String(v.kolom), [e] { return e->text(); });
    }
    // The stretch row after the last field keeps the fields at the top.
    g->setRowStretch(rij, 1);
    g->setColumnStretch(1, 1);

    g->addWidget(new QLabel(QStringLiteral("foto"), velden), 0, 2, Qt::AlignRight | Qt::AlignTop);
    auto* fotovak = new QWidget(velden);
    fotovak->setObjectName("fotovak");
    fotovak->setFixedSize(fotomaat);
    foto = new QLabel(fotovak);
    foto->setObjectName("foto");
    foto->setGeometry(QRect(QPoint(0, 0), fotomaat));
    foto->setAlignment(Qt::AlignCenter);
    foto->setToolTip(QStringLiteral("dubbelkik om een andere foto in te voeren"));
    foto->installEventFilter(this);
    // The placeholder lies over the photo label in the same rectangle, and foto_tonen shows one or
    // the other.
    Panel2 = new QLabel(QStringLiteral("geen foto"), fotovak);
    Panel2->setObjectName("Panel2");
    Panel2->setGeometry(QRect(QPoint(0, 0), fotomaat));
    Panel2->setAlignment(Qt::AlignCenter);
    Panel2->setFrameShape(QFrame::Panel);
    Panel2->setFrameShadow(QFrame::Sunken);
    Panel2->setToolTip(QStringLiteral("dubbelkik om een foto in te voeren"));
    Panel2->installEventFilter(this);
    // The photo box spans all field rows plus the stretch row, in column 3.
    g->addWidget(fotovak, 0, 3, rij + 1, 1, Qt::AlignTop);

    // --- tool bar; the menu runs the same handlers ---
    standaardwerkbalk(
        {QStringLiteral("gegevens medewerker opslaan"), QStringLiteral("medewerker verwijderen"),
         QStringLiteral("overzicht openen/sluiten"), QStringLiteral("personeelsbestand sluiten")});

    // Each menu item calls the same click handler as its tool-bar button.
    QMenu* opties = MainMenu1->addMenu(QStringLiteral("Opties"));
    opties->setObjectName("Opties1");
    menuactie(opties, "Medewerkeropslaan1", QStringLiteral("Medewerker opslaan"),
              [this] { toevoegen_wijzigen_buttonClick(); });
    menuactie(opties, "Medewerkerverwijderen1", QStringLiteral("Medewerker verwijderen"),
              [this] { verwijderen_record_buttonClick(); });
    menuactie(opties, "Overzichtopenensluiten1", QStringLiteral("Overzicht openen/sluiten"),
              [this] { grid_tonen_buttonClick(); });
    menuactie(opties, "Schermleegmaken1", QStringLiteral("Scherm leegmaken"),
              [this] { velden_leegmaken_buttonClick(); });
    menuactie(opties, "Personeelsbestandsluiten1", QStringLiteral("Personeelsbestand sluiten"),
              [this] { sluiten_buttonClick(); });
    QMenu* bladeren = MainMenu1->addMenu(QStringLiteral("Bladeren"));
    bladeren->setObjectName("Bladeren1");
    menuactie(bladeren, "Eersterecord1", QStringLiteral("Eerste record"),
              [this] { eerste_record_buttonClick(); });
    menuactie(bladeren, "Vorigrecord1", QStringLiteral("Vorig record"),
              [this] { vorige_record_buttonClick(); });
    menuactie(bladeren, "Volgendrecord1", QStringLiteral("Volgend record"),
              [this] { volgende_record_buttonClick(); });
    menuactie(bladeren, "Laatsterecord1", QStringLiteral("Laatste record"),
              [this] { laatste_record_buttonClick(); });

    opbouwen(velden);
    // The dialog opens with empty fields, no photo and deleting disabled.
    maak_velden_leeg();
}

Tf_personeel::~Tf_personeel()
{
    // Cleared only when the global still points at this dialog.
    if (f_personeel == this)
        f_personeel = nullptr;
}

QList<QLineEdit*> Tf_personeel::invoervelden() const
{
    return {Edit1, Edit2, Edit3, Edit4, Edit5};
}

void Tf_personeel::showEvent(QShowEvent* event)
{
    RecordBrowser::showEvent(event);
    // Focus moves to the first field only on a show requested by the program, not on one from the
    // window system.
    if (!event->spontaneous())
        Edit1->setFocus();
}

bool Tf_personeel::eventFilter(QObject* watched, QEvent* event)
{
    // A double-click on the photo or on its placeholder opens the picker, and the event is
    // consumed.
    if (event->type() == QEvent::MouseButtonDblClick && (watched == foto || watched == Panel2)) {
        fotoKiezen();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const QList<QLineEdit*> velden = invoervelden();
        // A watched object that is not a line edit casts to null, and indexOf then gives -1.
        const qsizetype i = velden.indexOf(qobject_cast<QLineEdit*>(watched));
        const int toets = static_cast<QKeyEvent*>(event)->key();
        if (i >= 0) {
            const qsizetype n = velden.size();
            if (toets == Qt::Key_Return || toets == Qt::Key_Enter || toets == Qt::Key_Down) {
                // Enter and Down go to the next field and wrap. For example, Down in Edit5 (i 4, n
                // 5) gives (4+1)%5 = 0, which is Edit1.
                velden.at((i + 1) % n)->setFocus();
                return true;
            }
            if (toets == Qt::Key_Up) {
                // Up goes to the previous field. For example, Up in Edit1 gives (0+5-1)%5 = 4,
                // which is Edit5.
                velden.at((i + n - 1) % n)->setFocus();
                return true;
            }
        }
    }
    return RecordBrowser::eventFilter(watched, event);
}

// --- photo ---------------------------------------------------------------------------------

void Tf_personeel::foto_tonen(const QImage& beeld)
{
    // Keeps the unscaled image; only the copy on screen is scaled.
    m_foto = beeld;
    if (beeld.isNull()) {
        foto->clear();
        // The placeholder is shown and enabled so that a double-click on it can pick a photo.
        Panel2->show();
        Panel2->setEnabled(true);
        return;
    }
    foto->setPixmap(
        QPixmap::fromImage(beeld.scaled(fotomaat, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    Panel2->hide();
    Panel2->setEnabled(false);
}

void Tf_personeel::GetJPEG()
{
    // A stored photo that cannot be read shows the placeholder, never another row's photo.
    const QVariant bytes = query().value(QStringLiteral("fotos"));
    // An SQL NULL gives an empty image without trying to read it.
    foto_tonen(bytes.isNull() ? QImage() : jpeg(bytes.toByteArray()));
}

void Tf_personeel::fotoKiezen()
{
    Dialogs::FileDialogOptions opties;
    opties.filter = QStringLiteral("jpg formaat (*.jpg)|*.jpg");
    const QString pad = Dialogs::getOpenFileName(this, opties);
    // An empty path means the picker was cancelled.
    if (pad.isEmpty())
        return;
    QFile bestand(pad);
    QByteArray bytes;
    // A file that cannot be opened leaves the bytes empty, and the JPEG check below then reports
    // it.
    if (bestand.open(QIODevice::ReadOnly))
        bytes = bestand.readAll();
    const QImage beeld = jpeg(bytes);
    if (beeld.isNull()) {
        Dialogs::error(QStringLiteral("Het bestand ") + pad +
                           QStringLiteral(" is geen leesbare jpg-foto"),
                       this);
        return;
    }
    // fotofile marks a newly chosen photo. The file's exact bytes are what a save stores, without
    // re-encoding.
    fotofile = pad;
    m_fotobytes = bytes;
    foto_tonen(beeld);
}

// --- showing and clearing ------------------------------------------------------------------

void Tf_personeel::vul_editvelden()
{
    const QList<QLineEdit*> velden = invoervelden();
    for (int k = 0; k < velden.size(); ++k)
        velden.at(k)->setText(veldwaarde(k));
    GetJPEG();
    // The key is remembered because upgrade_record updates by it.
    keyno = query().asString(QStringLiteral("keyveld"));
    // A photo chosen for the previous record is dropped.
    fotofile.clear();
    m_fotobytes.clear();
    // While the overview is visible, saving, clearing and deleting are disabled. Otherwise
    // deleting needs an open result.
    if (overzicht_zichtbaar()) {
        toevoegen_wijzigen_button->setEnabled(false);
        velden_leegmaken_button->setEnabled(false);
        verwijderen_record_button->setEnabled(false);
    } else {
        toevoegen_wijzigen_button->setEnabled(true);
        velden_leegmaken_button->setEnabled(true);
        verwijderen_record_button->setEnabled(resultaat_open());
    }
}

void Tf_personeel::maak_velden_leeg()
{
    for (QLineEdit* e : invoervelden())
        e->clear();
    fotofile.clear();
    m_fotobytes.clear();
    foto_tonen(QImage());
    toevoegen_wijzigen_button->setEnabled(true);
    verwijderen_record_button->setEnabled(false);
}

QString Tf_personeel::melding_geen_records() const
{
    return QStringLiteral("Er is nog geen personeel ingevoerd");
}

QString Tf_personeel::melding_geen_treffers() const
{
    return QStringLiteral("er zijn geen personen aanwezig die aan Uw zoekcriteria voldoen");
}

QString Tf_personeel::verwijdervraag() const
{
    return verwijdervraag_met(QStringLiteral("functie"));
}

void Tf_personeel::overzicht_gewisseld(bool zichtbaar)
{
    // Saving and clearing follow the overview: they are enabled only while it is hidden.
    toevoegen_wijzigen_button->setEnabled(!zichtbaar);
    velden_leegmaken_button->setEnabled(!zichtbaar);
}

void Tf_personeel::na_verwijderen()
{
    // A pending photo does not carry over to whatever is shown after a delete.
    fotofile.clear();
    m_fotobytes.clear();
}

// --- saving --------------------------------------------------------------------------------

void Tf_personeel::toevoegen_wijzigen_buttonClick()
{
    // Function and name are required, and text of only spaces counts as empty.
    if (Edit1->text().trimmed().isEmpty()) {
        Dialogs::information(QStringLiteral("U dient de functie in te voeren"), this);
        Edit1->setFocus();
        return;
    }
    if (Edit2->text().trimmed().isEmpty()) {
        Dialogs::information(QStringLiteral("U dient de naam in te voeren"), this);
        Edit2->setFocus();
        return;
    }
    const struct {
        QLineEdit* veld;
        const char* vraag;
    } gevraagd[] = {{Edit3, "U heeft geen telefoonnummer ingevoerd"},
                    {Edit4, "U heeft geen mobiel nummer ingevoerd"},
                    {Edit5, "U heeft geen emailadres ingevoerd"}};
    // An empty optional field needs a yes. A no puts focus on that field and stops, and each yes
    // goes on to the next field.
    for (const auto& v : gevraagd) {
        if (!v.veld->text().trimmed().isEmpty())
            continue;
        if (!Dialogs::question(QLatin1String(v.vraag) + QStringLiteral("\n\rklopt dit?"), this)) {
            v.veld->setFocus();
            return;
        }
    }
    // A save that did not happen keeps what was typed.
    if (!(resultaat_open() ? upgrade_record() : record_aanmaken()))
        return;
    fotofile.clear();
    m_fotobytes.clear();
    velden_leegmaken_buttonClick();
}

bool Tf_personeel::upgrade_record()
{
    // The result is closed before the write.
    resultaat_sluiten();
    QVariantList waarden = {schone(Edit1->text()), schone(Edit2->text()), schone(Edit3->text()),
                            schone(Edit4->text()), schone(Edit5->text())};
    QString sql = QStringLiteral(
        "update tabel set functie = ?, naam = ?, telefoon = ?, mobiel = ?, e_mail = ?");
    // Without a newly chosen photo the stored one stays.
    if (!fotofile.isEmpty()) {
        sql += QStringLiteral(", fotos = ?");
        waarden << m_fotobytes;
    }
    // The key goes last for the where clause. For example, with a new photo the values are the
    // five fields, the bytes and keyno, which is seven in all.
    waarden << keyno;
    return uitvoeren(sql + QStringLiteral(" where keyveld = ?"), waarden);
}

// Looks for the same name within the same function, ignoring case, so "jan" matches a stored
// "Jan". A failing query is reported and blocks the insert.
bool Tf_personeel::naamcontrole(const QString& functie, const QString& naam)
{
    LocalQuery q(database());
    q.add(QStringLiteral("select keyveld, naam from tabel where functie = ?"));
    q.bindValue(0, schone(functie));
    if (!q.open()) {
        databasefout(q.lastError());
        return false;
    }
    const QString gezocht = schone(naam);
    // Records are numbered from 1 here, so the loop runs from 1 to recordCount.
    for (int i = 1; i <= q.recordCount(); ++i) {
        q.setRecNo(i);
        if (q.asString(QStringLiteral("naam")).compare(gezocht, Qt::CaseInsensitive) == 0) {
            Dialogs::plainInfo(QStringLiteral("Deze naam is al ingevoerd als ") + functie);
            return false;
        }
    }
    return true;
}

bool Tf_personeel::record_aanmaken()
{
    // The duplicate check runs before the result is closed, so a rejected name leaves the browser
    // state as it was.
    if (!naamcontrole(Edit1->text(), Edit2->text()))
        return false;
    resultaat_sluiten();
    // Without a newly chosen photo the fotos column is NULL.
    const QVariant fotos = fotofile.isEmpty() ? QVariant() : QVariant(m_fotobytes);
    if (!uitvoeren(QStringLiteral("insert into tabel (functie, naam, telefoon, mobiel, e_mail, "
                                  "fotos) values (?, ?, ?, ?, ?, ?)"),
                   {schone(Edit1->text()), schone(Edit2->text()), schone(Edit3->text()),
                    schone(Edit4->text()), schone(Edit5->text()), fotos}))
        return false;
    // The new row's key becomes keyno.
    keyno = QString::number(database().lastInsertId());
    return true;
}
