/*
 * Settings tab that keeps an ordered list of mail template paths. The user can add .iml files
 * through the file dialog, remove the selected one, and mark one row as afschrijvings mail and
 * another as vragen mail. The two marks live as row numbers in text form in hidden line edits,
 * with "-1" meaning none. EmailDelegate compares them with each row on every paint, so each
 * handler that changes a mark repaints the viewport. laden fills the list, options and marks from
 * the profile, opslaan erases and rewrites them, and removing a row shifts the marks so they keep
 * pointing at their templates.
 */
#include "u_tab_standaard_emails.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "dialogs.h"
#include "main/u_s.h"
#include "profilefile.h"

namespace {

// Section read by laden and erased, then rewritten, by opslaan; both must use the same name.
const QString emailsSectie = QStringLiteral("emails");
// Marker text for no mark; it never equals QString::number of a row, so no symbol is drawn for it.
const QString geenMarkering = QStringLiteral("-1");
// Width of the afschrijving symbol; the delegate reserves this plus 8 px before the text, so both
// symbols fit in that column.
constexpr int symboolBreedte = 16;

// Draws the 16 by 18 afschrijving symbol, a red rectangle with two white lines meeting in its
// middle; used by the delegate and as the icon of BitBtn1.
QPixmap afschrijvingssymbool()
{
    QPixmap p(symboolBreedte, 18);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0xA0, 0x10, 0x10), 1));
    g.setBrush(QColor(0xE0, 0x40, 0x30));
    g.drawRect(QRectF(0.5, 3.5, 15, 11));
    g.setPen(QPen(Qt::white, 1.4));
    g.drawLine(QPointF(1, 4), QPointF(8, 10));
    g.drawLine(QPointF(15, 4), QPointF(8, 10));
    return p;
}

// Draws the 12 by 12 vragen symbol, a blue disc with a white bold question mark; used by the
// delegate and as the icon of BitBtn2.
QPixmap vragensymbool()
{
    QPixmap p(12, 12);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0x20, 0x50, 0xC0));
    g.drawEllipse(QRectF(0, 0, 12, 12));
    g.setPen(Qt::white);
    QFont f = g.font();
    f.setPixelSize(10);
    f.setBold(true);
    g.setFont(f);
    g.drawText(QRectF(0, 0, 12, 12), Qt::AlignCenter, QStringLiteral("?"));
    return p;
}

// Draws a template path in black when the file exists and in silver when it does not, on
// the selection colour when selected, with the marker symbols in front.
class EmailDelegate : public QStyledItemDelegate {
public:
    // The tab is both the Qt parent, which deletes the delegate with it, and the source of the two
    // marker fields read in paint.
    EmailDelegate(Ttab_standaard_emails* tab) : QStyledItemDelegate(tab), tab(tab) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Default text width plus the symbol column; the height is fixed at 20, matching the
        // uniform item sizes set on the list.
        return {QStyledItemDelegate::sizeHint(option, index).width() + symboolBreedte + 8, 20};
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        // Function-local statics: each pixmap is drawn on the first paint and reused afterwards.
        static const QPixmap afschrijving = afschrijvingssymbool();
        static const QPixmap vragen = vragensymbool();
        const QRect r = option.rect;
        const bool gekozen = option.state & QStyle::State_Selected;
        p->save();
        p->fillRect(r, gekozen ? selectiekleur : QColor(Qt::white));
        // Marks are compared as text, so marker "2" puts its symbol on row 2 and "-1" puts it on
        // none.
        const QString rij = QString::number(index.row());
        if (tab->afschrijvingsemail->text() == rij)
            p->drawPixmap(r.left() + 2, r.top() + 1, afschrijving);
        // The vragen symbol sits 2 px further right and 3 px lower in the same column; markeren
        // keeps one row from carrying both marks.
        if (tab->vragenemail->text() == rij)
            p->drawPixmap(r.left() + 4, r.top() + 4, vragen);
        const QString pad = index.data().toString();
        // Existence is checked at each paint, so a template file that disappears turns silver on
        // the next repaint.
        p->setPen(QFileInfo::exists(pad) ? QColor(Qt::black) : QColor(192, 192, 192));
        p->setFont(option.font);
        // Native separators are for display only; the item keeps the path as it was added, which
        // is what onderleggers and opslaan see.
        p->drawText(r.adjusted(symboolBreedte + 8, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                    QDir::toNativeSeparators(pad));
        p->restore();
    }

private:
    Ttab_standaard_emails* tab;
};

QPushButton* knop(const QString& tekst, const char* naam, QWidget* parent)
{
    auto* b = new QPushButton(tekst, parent);
    b->setObjectName(naam);
    return b;
}

// Warning box with caption "informatie", used by markeren; removal reports through
// Dialogs::plainInfo instead.
void waarschuwing(const QString& tekst, QWidget* parent)
{
    Dialogs::messageBox(tekst, QStringLiteral("informatie"), Dialogs::Icon::Warning,
                        Dialogs::Buttons::Ok, parent, Dialogs::Kind::Plain);
}

} // namespace

Ttab_standaard_emails::Ttab_standaard_emails(QWidget* parent) : QWidget(parent)
{
    setObjectName("standaard_emails");

    emails = new QListWidget(this);
    emails->setObjectName("emails");
    emails->setItemDelegate(new EmailDelegate(this));
    emails->setUniformItemSizes(true);
    emails->setMinimumHeight(200);

    Button9 = knop(QStringLiteral("e-mail onderlegger invoeren"), "Button9", this);
    Button4 = knop(QStringLiteral("e-mail onderlegger verwijderen"), "Button4", this);
    BitBtn1 = knop(QStringLiteral("markeren als afschrijvings e-mail"), "BitBtn1", this);
    BitBtn1->setIcon(QIcon(afschrijvingssymbool()));
    BitBtn2 = knop(QStringLiteral("markeren als vragen e-mail"), "BitBtn2", this);
    BitBtn2->setIcon(QIcon(vragensymbool()));
    Button6 = knop(QStringLiteral("afschrijvings e-mailmarkering verwijderen"), "Button6", this);
    Button11 = knop(QStringLiteral("vragen e-mailmarkering verwijderen"), "Button11", this);

    CheckBox2 = new QCheckBox(QStringLiteral("opsomming bijlagen in e-mail per regel"), this);
    CheckBox2->setObjectName("CheckBox2");
    CheckBox3 = new QCheckBox(QStringLiteral("tekeningnummer aan bijlagen toevoegen"), this);
    CheckBox3->setObjectName("CheckBox3");

    // These fields are never shown; each holds the mark of its kind, "-1" until laden overwrites
    // it.
    afschrijvingsemail = new QLineEdit(geenMarkering, this);
    afschrijvingsemail->setObjectName("afschrijvingsemail");
    afschrijvingsemail->hide();
    vragenemail = new QLineEdit(geenMarkering, this);
    vragenemail->setObjectName("vragenemail");
    vragenemail->hide();

    auto* lijstGroep = new QGroupBox(QStringLiteral("standaard e-mail onderleggers"), this);
    auto* lijst = new QVBoxLayout(lijstGroep);
    lijst->addWidget(emails);
    auto* knoppen = new QGridLayout;
    knoppen->addWidget(Button9, 0, 0);
    knoppen->addWidget(Button4, 1, 0);
    knoppen->addWidget(BitBtn1, 0, 1);
    knoppen->addWidget(Button6, 1, 1);
    knoppen->addWidget(BitBtn2, 0, 2);
    knoppen->addWidget(Button11, 1, 2);
    lijst->addLayout(knoppen);

    auto* opties = new QGroupBox(QStringLiteral("bijlagen"), this);
    auto* optieLayout = new QVBoxLayout(opties);
    optieLayout->addWidget(CheckBox2);
    optieLayout->addWidget(CheckBox3);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lijstGroep, 1);
    layout->addWidget(opties);

    connect(Button9, &QPushButton::clicked, this, &Ttab_standaard_emails::Button9Click);
    // The slot names do not follow the buttons: Button4 removes through SpeedButton7Click and
    // BitBtn1 marks through Button4Click.
    connect(Button4, &QPushButton::clicked, this, &Ttab_standaard_emails::SpeedButton7Click);
    connect(BitBtn1, &QPushButton::clicked, this, &Ttab_standaard_emails::Button4Click);
    connect(BitBtn2, &QPushButton::clicked, this, &Ttab_standaard_emails::BitBtn2Click);
    connect(Button6, &QPushButton::clicked, this, &Ttab_standaard_emails::Button6Click);
    connect(Button11, &QPushButton::clicked, this, &Ttab_standaard_emails::Button11Click);
}

Ttab_standaard_emails::~Ttab_standaard_emails() = default;

// Item texts in row order; Button9Click checks each new path against this list.
QStringList Ttab_standaard_emails::onderleggers() const
{
    QStringList paden;
    for (int i = 0; i < emails->count(); ++i)
        paden << emails->item(i)->text();
    return paden;
}

// Each section line is split at its first '=' and the rest is taken as the path; a line without
// '=' yields an empty path. Duplicates keep their first position, so lines "0=a.iml", "1=b.iml",
// "2=a.iml" give a.iml, b.iml. The marks are taken as stored text and are not checked against the
// list length.
void Ttab_standaard_emails::laden(ProfileFile& profiel)
{
    emails->clear();
    QStringList paden;
    for (const QString& regel : profiel.readSection(emailsSectie)) {
        const qsizetype is = regel.indexOf(QLatin1Char('='));
        const QString pad = is < 0 ? QString() : regel.mid(is + 1);
        // The comparison is case-sensitive, so paths that differ only in case are both kept.
        if (!paden.contains(pad))
            paden << pad;
    }
    emails->addItems(paden);
    CheckBox2->setChecked(
        profiel.readBool(QStringLiteral("emailsopsomming"), QStringLiteral("opsomming"), false));
    CheckBox3->setChecked(
        profiel.readBool(QStringLiteral("emailsbijlagen"), QStringLiteral("bijlagen"), false));
    afschrijvingsemail->setText(profiel.readString(QStringLiteral("afschrijvingsemail"),
                                                   QStringLiteral("email"), geenMarkering));
    // The section "vragenemailemail" must match the one written by opslaan.
    vragenemail->setText(profiel.readString(QStringLiteral("vragenemailemail"),
                                            QStringLiteral("email"), geenMarkering));
}

bool Ttab_standaard_emails::opslaan(ProfileFile& profiel)
{
    // Erasing first leaves no keys from templates removed since the last save.
    bool ok = profiel.eraseSection(emailsSectie);
    for (int i = 0; i < emails->count(); ++i)
        ok = profiel.writeString(emailsSectie, QString::number(i), emails->item(i)->text()) && ok;
    ok = profiel.writeBool(QStringLiteral("emailsopsomming"), QStringLiteral("opsomming"),
                           CheckBox2->isChecked()) &&
         ok;
    ok = profiel.writeBool(QStringLiteral("emailsbijlagen"), QStringLiteral("bijlagen"),
                           CheckBox3->isChecked()) &&
         ok;
    ok = profiel.writeString(QStringLiteral("afschrijvingsemail"), QStringLiteral("email"),
                             afschrijvingsemail->text()) &&
         ok;
    ok = profiel.writeString(QStringLiteral("vragenemailemail"), QStringLiteral("email"),
                             vragenemail->text()) &&
         ok;
    return ok;
}

void Ttab_standaard_emails::Button9Click()
{
    Dialogs::FileDialogOptions o;
    o.title = QStringLiteral("standaard email invoeren");
    // Starts in "onderleggers" under the profile folder when f_s is set, otherwise without a start
    // folder.
    o.startFolder =
        f_s ? QDir(f_s->profielmap).filePath(QStringLiteral("onderleggers")) : QString();
    o.filter = QStringLiteral("email files(*.iml)|*.iml");
    o.defaultExtension = QStringLiteral("iml");
    const QString pad = Dialogs::getOpenFileName(this, o);
    // An empty path means the dialog was cancelled.
    if (pad.isEmpty())
        return;
    // This is an exact string comparison: the same file under another spelling of its path is not
    // caught.
    if (onderleggers().contains(pad)) {
        Dialogs::error(QStringLiteral("Deze email is al geselecteerd"), this);
        return;
    }
    emails->addItem(pad);
}

void Ttab_standaard_emails::SpeedButton7Click()
{
    if (emails->count() == 0) {
        Dialogs::plainInfo(QStringLiteral("er zijn nog geen emails gekoppeld"));
        return;
    }
    const int gekozen = emails->currentRow();
    // currentRow can point at a row that is not selected, so both conditions are required.
    if (gekozen < 0 || !emails->item(gekozen)->isSelected()) {
        Dialogs::plainInfo(QStringLiteral("U dient eerst een email te selecteren"));
        return;
    }
    // The markers are positions: they follow their templates.
    for (QLineEdit* marker : {afschrijvingsemail, vragenemail}) {
        bool ok = false;
        const int m = marker->text().toInt(&ok);
        if (!ok)
            continue;
        // With afschrijvingsemail "3" and vragenemail "1", removing row 1 clears vragenemail to
        // "-1" and moves afschrijvingsemail to "2". Text that is not a number is left alone, and
        // "-1" lies below every row, so it stays.
        if (m == gekozen)
            marker->setText(geenMarkering);
        else if (m > gekozen)
            marker->setText(QString::number(m - 1));
    }
    // takeItem hands the item over, so it is deleted here; the update redraws the shifted symbols.
    delete emails->takeItem(gekozen);
    emails->viewport()->update();
}

// Sets marker to the selected current row; andere is the other kind's marker, named in the refusal
// message. A marker holds one row, so marking another row moves it there.
void Ttab_standaard_emails::markeren(QLineEdit* marker, QLineEdit* andere,
                                     const QString& andereNaam)
{
    const int gekozen = emails->currentRow();
    const bool selectie = gekozen >= 0 && emails->item(gekozen)->isSelected();
    // An empty list gets its own warning; otherwise a missing selection gets the select-first
    // warning.
    if (emails->count() == 0 && !selectie) {
        waarschuwing(QStringLiteral("er zijn nog geen emails gekoppeld"), this);
        return;
    }
    if (!selectie) {
        waarschuwing(QStringLiteral("U dient eerst een email te selecteren"), this);
        return;
    }
    // A row already holding the other mark is refused, so each row carries at most one mark.
    if (andere->text() == QString::number(gekozen)) {
        waarschuwing(
            QStringLiteral("deze email is al als ") + andereNaam +
                QStringLiteral(" gemarkeerd\n\rU kunt per email maar een markering aanbrengen"),
            this);
        return;
    }
    marker->setText(QString::number(gekozen));
    // The list model did not change, so the viewport must be repainted for the delegate to show
    // the new mark.
    emails->viewport()->update();
}

void Ttab_standaard_emails::Button4Click()
{
    // "vragenemail" names the other mark in the refusal message.
    markeren(afschrijvingsemail, vragenemail, QStringLiteral("vragenemail"));
}

void Ttab_standaard_emails::BitBtn2Click()
{
    markeren(vragenemail, afschrijvingsemail, QStringLiteral("afschrijvingsemail"));
}

void Ttab_standaard_emails::Button6Click()
{
    // Clears without asking; the repaint drops the symbol.
    afschrijvingsemail->setText(geenMarkering);
    emails->viewport()->update();
}

void Ttab_standaard_emails::Button11Click()
{
    vragenemail->setText(geenMarkering);
    emails->viewport()->update();
}
