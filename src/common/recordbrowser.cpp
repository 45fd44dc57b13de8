/*
 * Holds the shared behaviour of the record screens. Search builds a parameterised select from the
 * fixed condition and each field's criterion and opens it on the shared query. With no result, the
 * stepping buttons search first, then move the cursor and show the row through toon_rij. The
 * overview grid copies the whole result and follows the cursor. m_gridSynchroon stops the grid's
 * own row changes from moving the query while this code moves the grid. Delete keeps the
 * statement, deletes by key, then reruns it or clears the screen. Closing releases the connection
 * or points it back, at most once.
 */
#include "recordbrowser.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "advstringgrid.h"
#include "dialogs.h"
#include "localdatabase.h"
#include "localquery.h"
#include "main/u_s.h"
#include "tekst_datum.h"

namespace {

// The letters a to z in upper case, as the database's upper() makes them; other characters
// stay as they are, so both sides of a comparison are treated alike.
QString hoofdletters(const QString& tekst)
{
    QString uit = tekst;
    // Only ASCII is changed: 'b' (0x62) minus 'a' plus 'A' gives 'B', while letters such as 'é'
    // stay as they are.
    for (QChar& c : uit)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return uit;
}

// The text as a literal part of a like pattern with "\" as escape character.
QString letterlijk(const QString& tekst)
{
    QString uit;
    uit.reserve(tekst.size());
    for (QChar c : tekst) {
        // "\" itself is escaped too, so "10%" becomes "10\%" and a single "\" becomes "\\".
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            uit += QLatin1Char('\\');
        uit += c;
    }
    return uit;
}

} // namespace

RecordBrowser::RecordBrowser(QWidget* parent, const QString& databasepad, Afsluiten afsluiten)
    : QDialog(parent), m_afsluiten(afsluiten)
{
    // This is read before verbinden repoints the connection, so it holds the file the shared
    // connection was on before this screen opened; Terugzetten reconnects to it.
    m_orgdatabasenaam = m_verbinding.bestand();

    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName("MainMenu1");
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName("ToolBar1");
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    ToolBar1->setIconSize(QSize(16, 16));

    // The grid keeps one fixed header row and at least one data row, so grid row r corresponds to
    // query record r.
    DBGrid1 = new AdvStringGrid(this);
    DBGrid1->setObjectName("DBGrid1");
    GridModel& m = DBGrid1->model();
    m.setColCount(1);
    m.setRowCount(2);
    m.setFixedRows(1);
    m.setFixedCols(0);
    m.setRowSelect(true);
    DBGrid1->setEditing(false);
    DBGrid1->setSelectionColor(selectiekleur);
    DBGrid1->setSelectionTextColor(Qt::black);
    DBGrid1->hide();
    // Row 0 is the header. A double click on a data row hides the overview and fills the fields
    // from that row.
    DBGrid1->onDblClickCell = [this](int, int r) {
        if (r >= 1)
            DBGrid1DblClick();
    };
    // Moving in the overview moves the result's current row, as a grid on a dataset does.
    connect(&m, &GridModel::currentChanged, this, [this](int, int r) {
        // Skipped while m_gridSynchroon is set, because this code is itself moving the grid to
        // match the query.
        if (!m_gridSynchroon && resultaat_open())
            query().setRecNo(r);
    });

    // A failure is only reported. The dialog is still built, and resultaat_open and the other
    // checks see an invalid connection.
    verbinden(databasepad);
}

RecordBrowser::~RecordBrowser()
{
    // FormCloseQuery sets m_vrijgegeven, so if done has already run, this call does nothing.
    FormCloseQuery();
}

bool RecordBrowser::verbinden(const QString& pad)
{
    QString fout;
    if (m_verbinding.openen(pad, &fout))
        return true;
    Dialogs::error(QStringLiteral("Het bestand ") + pad +
                       QStringLiteral(" kan niet geopend worden:\n\r") + fout,
                   this);
    return false;
}

// --- state ---------------------------------------------------------------------------------

bool RecordBrowser::resultaat_open() const
{
    return m_verbinding.valid() && query().isActive();
}

bool RecordBrowser::overzicht_zichtbaar() const
{
    return !DBGrid1->isHidden();
}

QString RecordBrowser::schone(const QString& tekst) const
{
    return tekst::schone(tekst);
}

QString RecordBrowser::herstelde(const QString& tekst) const
{
    return tekst::herstelde(tekst);
}

bool RecordBrowser::velden_zijn_leeg() const
{
    // With no fields registered this is true, so every search reads all rows.
    for (const Veld& v : m_velden)
        if (!v.tekst().trimmed().isEmpty())
            return false;
    return true;
}

// --- statements ----------------------------------------------------------------------------

RecordBrowser::Zoekterm RecordBrowser::voeg_sqlstringstatement_toe(const QString& kolom,
                                                                   const QString& tekst)
{
    // For example, kolom "naam" with "jan*|piet" gives the values "JAN%" and "%PIET%" and the sql
    // "((upper(naam) like ? escape '\') or (upper(naam) like ? escape '\'))".
    Zoekterm term;
    if (tekst.trimmed().isEmpty())
        return term;
    QStringList termen;
    // Empty alternatives from "||" or a lone "|" are skipped; if all are skipped, sql stays empty
    // and no criterion is added.
    for (QString alternatief : tekst.split(QLatin1Char('|'))) {
        if (alternatief.isEmpty())
            continue;
        // Stored texts carry the quote escaping; a typed double quote finds them.
        alternatief = tekst::schone(alternatief);
        // Where the star stands does not matter: "*jan" and "jan*" both give "JAN%". Further stars
        // stay and, being unescaped but not special in like, match a literal "*".
        const qsizetype ster = alternatief.indexOf(QLatin1Char('*'));
        if (ster >= 0)
            alternatief.remove(ster, 1);
        // The text is uppercased before escaping, which adds only "\" and so is unaffected.
        const QString deel = letterlijk(hoofdletters(alternatief));
        term.waarden << (ster >= 0 ? deel + QLatin1Char('%')
                                   : QLatin1Char('%') + deel + QLatin1Char('%'));
        termen << QStringLiteral("(upper(") + kolom + QStringLiteral(") like ? escape '\\')");
    }
    if (!termen.isEmpty())
        term.sql = QLatin1Char('(') + termen.join(QStringLiteral(" or ")) + QLatin1Char(')');
    return term;
}

RecordBrowser::Zoekterm RecordBrowser::alles_statement() const
{
    Zoekterm st = vaste_voorwaarde();
    // The fixed condition's values come along in st.waarden, matching its placeholders.
    QString sql = QStringLiteral("select * from ") + m_tabel;
    if (!st.sql.isEmpty())
        sql += QStringLiteral(" where ") + st.sql;
    st.sql = sql + QStringLiteral(" order by ") + m_volgorde;
    return st;
}

bool RecordBrowser::openen(const QString& sql, const QVariantList& waarden)
{
    if (!m_verbinding.valid())
        return false;
    // Clearing first drops the previous statement and its bound values before the new ones are
    // bound by position, 0 upwards.
    query().clear();
    query().setSql(sql);
    for (int i = 0; i < waarden.size(); ++i)
        query().bindValue(i, waarden.at(i));
    if (!query().open()) {
        // The error text is read before resultaat_sluiten clears the query.
        const QString fout = query().lastError();
        resultaat_sluiten();
        databasefout(fout);
        return false;
    }
    // Only a statement that opened successfully is remembered; sla_sql_op copies it for rerunning
    // after a delete.
    m_laatste = {sql, waarden};
    return true;
}

bool RecordBrowser::uitvoeren(const QString& sql, const QVariantList& waarden)
{
    if (!m_verbinding.valid())
        return false;
    // This runs on the database rather than the shared query, so the result on screen stays open
    // while it runs.
    if (database().exec(sql, waarden))
        return true;
    databasefout(database().lastError());
    return false;
}

void RecordBrowser::resultaat_sluiten()
{
    if (m_verbinding.valid()) {
        query().close();
        query().clear();
    }
    m_laatste = {};
    // A visible overview is refilled so that it shows the empty two-row grid.
    if (overzicht_zichtbaar())
        overzicht_vullen();
}

void RecordBrowser::databasefout(const QString& fout)
{
    Dialogs::error(
        QStringLiteral("De gegevens konden niet gelezen of opgeslagen worden:\n\r") + fout, this);
}

// --- search and stepping -------------------------------------------------------------------

bool RecordBrowser::doe_zoekaktie()
{
    // With all fields empty, no-result reports melding_geen_records; otherwise it reports
    // melding_geen_treffers, even when no field produced a criterion.
    if (velden_zijn_leeg()) {
        const Zoekterm alles = alles_statement();
        if (!openen(alles.sql, alles.waarden))
            return false;
        if (query().recordCount() > 0)
            return true;
        // An empty result is not kept: the fields would show its missing row and a save
        // would change nothing.
        resultaat_sluiten();
        Dialogs::information(melding_geen_records(), this);
        return false;
    }
    QStringList voorwaarden;
    QVariantList waarden;
    const Zoekterm vast = vaste_voorwaarde();
    if (!vast.sql.isEmpty()) {
        voorwaarden << vast.sql;
        waarden << vast.waarden;
    }
    // Conditions and values are appended in the same loop, in m_velden order, so the n-th "?" is
    // bound to the n-th value.
    for (const Veld& v : m_velden) {
        const Zoekterm term = voeg_sqlstringstatement_toe(v.kolom, v.tekst());
        if (term.sql.isEmpty())
            continue;
        voorwaarden << term.sql;
        waarden << term.waarden;
    }
    QString sql = QStringLiteral("select * from ") + m_tabel;
    if (!voorwaarden.isEmpty())
        sql += QStringLiteral(" where ") + voorwaarden.join(QStringLiteral(" and "));
    sql += QStringLiteral(" order by ") + m_volgorde;
    if (!openen(sql, waarden))
        return false;
    if (query().recordCount() > 0)
        return true;
    resultaat_sluiten();
    Dialogs::information(melding_geen_treffers(), this);
    return false;
}

void RecordBrowser::toon_rij()
{
    // The fields are filled before the overview moves, and the member's na_stap hook runs last,
    // after both show the new row.
    vul_editvelden();
    overzicht_volgt_query();
    na_stap();
}

void RecordBrowser::eerste_record_buttonClick()
{
    // With no result, the search opens one first; if it finds nothing, the cursor is not moved.
    if (!resultaat_open() && !doe_zoekaktie())
        return;
    query().first();
    toon_rij();
}

void RecordBrowser::laatste_record_buttonClick()
{
    if (!resultaat_open() && !doe_zoekaktie())
        return;
    query().last();
    toon_rij();
}

void RecordBrowser::vorige_record_buttonClick()
{
    // bof is checked only on an existing result, so the first press without a result searches
    // instead of reporting.
    if (resultaat_open() && query().bof()) {
        Dialogs::information(QStringLiteral("U heeft het eerste record bereikt"), this);
        return;
    }
    if (!resultaat_open() && !doe_zoekaktie())
        return;
    query().prior();
    toon_rij();
}

void RecordBrowser::volgende_record_buttonClick()
{
    if (resultaat_open() && query().eof()) {
        Dialogs::information(QStringLiteral("U heeft het laatste record bereikt"), this);
        return;
    }
    // After a fresh search there is no next(), so the row the new result stands on is shown.
    if (resultaat_open())
        query().next();
    else if (!doe_zoekaktie())
        return;
    toon_rij();
}

// --- overview ------------------------------------------------------------------------------

void RecordBrowser::overzicht_volgt_query()
{
    // recNo below 1 means there is no current row. Otherwise grid row recNo is the same record,
    // because row 0 is the header.
    if (!overzicht_zichtbaar() || !resultaat_open() || query().recNo() < 1)
        return;
    m_gridSynchroon = true;
    DBGrid1->setCurrent(DBGrid1->col(), query().recNo());
    m_gridSynchroon = false;
}

void RecordBrowser::overzicht_vullen()
{
    // The flag is set before clear and setCurrent, which can emit currentChanged, and is reset on
    // both exits.
    m_gridSynchroon = true;
    GridModel& m = DBGrid1->model();
    m.clear();
    if (!resultaat_open()) {
        m.setRowCount(2);
        m_gridSynchroon = false;
        return;
    }
    const QStringList namen = query().fieldNames();
    const int rijen = query().recordCount();
    m.setColCount(std::max<int>(1, int(namen.size())));
    // There is one header row plus the rows: 5 records give 6 rows, and 0 records still give 2.
    m.setRowCount(std::max(2, rijen + 1));
    for (int c = 0; c < namen.size(); ++c)
        m.setCell(c, 0, namen.at(c));

    // Read every row, then put the cursor back where it stood with its begin and end marks.
    const int recNo = query().recNo();
    const bool bof = query().bof();
    const bool eof = query().eof();
    for (int r = 1; r <= rijen; ++r) {
        query().setRecNo(r);
        for (int c = 0; c < namen.size(); ++c) {
            const QVariant v = query().value(namen.at(c));
            // Pictures have no text to show.
            if (v.typeId() != QMetaType::QByteArray)
                m.setCell(c, r, herstelde(query().asString(namen.at(c))));
        }
    }
    // bof is tested before eof, so the stepping messages see the same edge flags as before the
    // refill, not just the record number.
    if (bof)
        query().first();
    else if (eof)
        query().last();
    else
        query().setRecNo(recNo);

    // Widths in characters of the grid's font; on screen the shown columns are narrowed
    // together when they would not fit side by side.
    const int teken = DBGrid1->textWidth(QStringLiteral("0"));
    QList<int> breedtes;
    int som = 0;
    for (int c = 0; c < namen.size(); ++c) {
        int breedte = 0;
        for (const auto& [kolom, tekens] : m_overzichtkolommen)
            if (kolom.compare(namen.at(c), Qt::CaseInsensitive) == 0)
                breedte = tekens * teken + 6;
        breedtes << breedte;
        som += breedte;
    }
    // The width is the fields panel (or the grid itself) less both frames and a vertical scroll
    // bar.
    const int beschikbaar = (veldenpaneel ? veldenpaneel->width() : DBGrid1->width()) -
                            2 * DBGrid1->frameWidth() -
                            DBGrid1->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Narrowing happens only while the dialog is shown. Since som then exceeds a positive
    // beschikbaar, the division below never divides by zero.
    const bool versmallen = isVisible() && beschikbaar > 0 && som > beschikbaar;
    for (int c = 0; c < namen.size(); ++c)
        m.setColWidth(c, versmallen ? breedtes.at(c) * beschikbaar / som : breedtes.at(c));
    // recNo is the record number from before the refill, which now equals its grid row.
    if (recNo >= 1)
        m.setCurrent(m.col(), recNo);
    m_gridSynchroon = false;
}

void RecordBrowser::grid_tonen_buttonClick()
{
    if (overzicht_zichtbaar()) {
        DBGrid1->hide();
        // The row chosen in the overview is the result's current row.
        if (resultaat_open() && query().recordCount() > 0)
            vul_editvelden();
        overzicht_gewisseld(false);
        return;
    }
    // With empty fields the whole table is always reread, even over an open result. With criteria,
    // an open result is reused as it is.
    if (velden_zijn_leeg()) {
        const Zoekterm alles = alles_statement();
        if (!openen(alles.sql, alles.waarden))
            return;
    } else if (!resultaat_open() && !doe_zoekaktie()) {
        return;
    }
    // This is reached with zero rows only from the whole-table branch, since doe_zoekaktie already
    // closes empty results.
    if (query().recordCount() == 0) {
        resultaat_sluiten();
        Dialogs::information(melding_geen_records(), this);
        return;
    }
    DBGrid1->show();
    // The grid shares the panel's layout cell (see opbouwen); raise puts it in front.
    DBGrid1->raise();
    overzicht_vullen();
    overzicht_gewisseld(true);
}

// --- delete and clear ----------------------------------------------------------------------

void RecordBrowser::sla_sql_op()
{
    m_bewaard = m_laatste;
}

bool RecordBrowser::verwijder_record(const QVariant& sleutel)
{
    // The key is bound as a value, while the table and key column names come from the member and
    // are concatenated into the statement.
    return uitvoeren(QStringLiteral("delete from ") + m_tabel + QStringLiteral(" where ") +
                         m_sleutel + QStringLiteral(" = ?"),
                     {sleutel});
}

void RecordBrowser::herstel_sql()
{
    // Without the overview, the screen is simply emptied. With it, the kept statement is reopened;
    // a failure is reported by openen and leaves no result.
    if (!overzicht_zichtbaar()) {
        velden_leegmaken_buttonClick();
        return;
    }
    if (openen(m_bewaard.sql, m_bewaard.waarden))
        overzicht_vullen();
}

void RecordBrowser::verwijderen_record_buttonClick()
{
    if (!resultaat_open()) {
        Dialogs::information(QStringLiteral("U heeft nog geen record geselecteerd"), this);
        return;
    }
    if (query().recordCount() == 0) {
        Dialogs::information(melding_geen_records(), this);
        return;
    }
    if (!Dialogs::question(verwijdervraag(), this))
        return;
    // The statement is kept, and the key read from the current row, before the delete runs.
    sla_sql_op();
    if (!verwijder_record(query().value(m_sleutel)))
        return;
    herstel_sql();
    if (overzicht_zichtbaar()) {
        // If the rerun failed or the table is now empty, the overview is taken down and the screen
        // returns to its empty state.
        if (!resultaat_open() || query().recordCount() == 0) {
            resultaat_sluiten();
            DBGrid1->hide();
            maak_velden_leeg();
            overzicht_gewisseld(false);
            Dialogs::information(
                QStringLiteral("er zijn geen records meer aanwezig in het bestand"), this);
        }
    } else {
        resultaat_sluiten();
        maak_velden_leeg();
    }
    na_verwijderen();
}

void RecordBrowser::velden_leegmaken_buttonClick()
{
    resultaat_sluiten();
    maak_velden_leeg();
}

// --- closing -------------------------------------------------------------------------------

void RecordBrowser::sluiten_buttonClick()
{
    reject();
}

void RecordBrowser::done(int resultaat)
{
    // Accept and reject both end in done, so the connection is handled here before the dialog
    // closes; the destructor call then does nothing.
    FormCloseQuery();
    QDialog::done(resultaat);
}

void RecordBrowser::FormCloseQuery()
{
    // This runs at most once. If the connection was never valid, nothing is done and m_vrijgegeven
    // stays false.
    if (m_vrijgegeven || !m_verbinding.valid())
        return;
    m_vrijgegeven = true;
    // Terugzetten with no recorded file falls back to releasing the connection.
    if (m_afsluiten == Afsluiten::Terugzetten && !m_orgdatabasenaam.isEmpty())
        verbinden(m_orgdatabasenaam);
    else
        m_verbinding.vrijgeven();
}

// --- building the form ---------------------------------------------------------------------

QToolButton* RecordBrowser::werkbalkknop(const char* naam, const QString& tekst,
                                         const QString& hint, QStyle::StandardPixmap icoon,
                                         const std::function<void()>& handler)
{
    auto* k = new QToolButton(ToolBar1);
    k->setObjectName(QLatin1String(naam));
    k->setText(tekst);
    // An empty hint uses the caption as the tooltip.
    k->setToolTip(hint.isEmpty() ? tekst : hint);
    k->setIcon(style()->standardIcon(icoon));
    k->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    k->setAutoRaise(true);
    ToolBar1->addWidget(k);
    // The handler is copied into the lambda, so the caller's std::function need not outlive the
    // button.
    connect(k, &QToolButton::clicked, this, [handler] { handler(); });
    return k;
}

QAction* RecordBrowser::menuactie(QMenu* menu, const char* naam, const QString& tekst,
                                  const std::function<void()>& handler)
{
    QAction* a = menu->addAction(tekst);
    a->setObjectName(QLatin1String(naam));
    connect(a, &QAction::triggered, this, [handler] { handler(); });
    return a;
}

void RecordBrowser::standaardwerkbalk(const Werkbalkhints& hints)
{
    toevoegen_wijzigen_button = werkbalkknop(
        "toevoegen_wijzigen_button", QStringLiteral("deelnemer opslaan"), hints.opslaan,
        QStyle::SP_DialogSaveButton, [this] { toevoegen_wijzigen_buttonClick(); });
    verwijderen_record_button = werkbalkknop(
        "verwijderen_record_button", QStringLiteral("deelnemer verwijderen"), hints.verwijderen,
        QStyle::SP_TrashIcon, [this] { verwijderen_record_buttonClick(); });
    // The delete button starts disabled, and nothing here turns it on, so members must enable it
    // themselves.
    verwijderen_record_button->setEnabled(false);
    grid_tonen_button =
        werkbalkknop("grid_tonen_button", QStringLiteral("bladeren"), hints.bladeren,
                     QStyle::SP_FileDialogDetailedView, [this] { grid_tonen_buttonClick(); });
    velden_leegmaken_button =
        werkbalkknop("velden_leegmaken_button", QStringLiteral("scherm leegmaken"), {},
                     QStyle::SP_DialogResetButton, [this] { velden_leegmaken_buttonClick(); });
    eerste_record_button =
        werkbalkknop("eerste_record_button", QStringLiteral("eerste record"), {},
                     QStyle::SP_MediaSkipBackward, [this] { eerste_record_buttonClick(); });
    vorige_record_button =
        werkbalkknop("vorige_record_button", QStringLiteral("vorige record"), {},
                     QStyle::SP_MediaSeekBackward, [this] { vorige_record_buttonClick(); });
    volgende_record_button =
        werkbalkknop("volgende_record_button", QStringLiteral("volgende record"), {},
                     QStyle::SP_MediaSeekForward, [this] { volgende_record_buttonClick(); });
    laatste_record_button =
        werkbalkknop("laatste_record_button", QStringLiteral("laatste recurd"), {},
                     QStyle::SP_MediaSkipForward, [this] { laatste_record_buttonClick(); });
    sluiten_button = werkbalkknop("sluiten_button", QStringLiteral("sluiten"), hints.sluiten,
                                  QStyle::SP_DialogCloseButton, [this] { sluiten_buttonClick(); });
}

QGridLayout* RecordBrowser::veldenraster(QWidget** velden)
{
    *velden = new QWidget(this);
    (*velden)->setObjectName("Panel1");
    auto* g = new QGridLayout(*velden);
    g->setContentsMargins(8, 8, 8, 8);
    g->setVerticalSpacing(4);
    return g;
}

void RecordBrowser::invoerveld(QGridLayout* g, int rij, const char* label, QWidget* veld,
                               const QString& kolom, const std::function<QString()>& tekst)
{
    g->addWidget(new QLabel(QLatin1String(label), veld->parentWidget()), rij, 0);
    g->addWidget(veld, rij, 1);
    // The order of invoerveld calls sets the criterion order, which is also the order in which
    // veldwaarde indexes the fields.
    m_velden.append({kolom, tekst});
}

QString RecordBrowser::veldwaarde(int k) const
{
    // k is the position of the field in the order of invoerveld calls.
    return herstelde(query().asString(m_velden.at(k).kolom));
}

QString RecordBrowser::verwijdervraag_met(const QString& kolom) const
{
    // The current row must have a "naam" column. An empty text in kolom leaves out the brackets.
    const QString naam = herstelde(query().asString(QStringLiteral("naam")));
    const QString extra = herstelde(query().asString(kolom));
    return QStringLiteral("Weet U zeket dat U ") + naam +
           (extra.isEmpty() ? QString() : QStringLiteral(" (") + extra + QLatin1Char(')')) +
           QStringLiteral(" wilt verwijderen");
}

void RecordBrowser::opbouwen(QWidget* velden)
{
    veldenpaneel = velden;
    // The stepping and closing buttons show only their icon (the caption is their hint), so
    // that the tool bar fits the window.
    for (QToolButton* k : {eerste_record_button, vorige_record_button, volgende_record_button,
                           laatste_record_button, sluiten_button})
        if (k)
            k->setToolButtonStyle(Qt::ToolButtonIconOnly);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 4);
    layout->setSpacing(2);
    layout->setMenuBar(MainMenu1);
    layout->addWidget(ToolBar1);
    auto* vlak = new QWidget(this);
    vlak->setObjectName("werkvlak");
    auto* g = new QGridLayout(vlak);
    g->setContentsMargins(0, 0, 0, 0);
    // Fields and grid occupy the same cell, one covering the other; grid_tonen_buttonClick raises
    // the grid when it shows.
    g->addWidget(velden, 0, 0);
    g->addWidget(DBGrid1, 0, 0);
    // A stretch of 1 gives the work area all the height not taken by the bars.
    layout->addWidget(vlak, 1);
}
