#pragma once

#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>
#include <QStyle>
#include <QVariantList>

#include <functional>

#include "gedeelde_verbinding.h"

class AdvStringGrid;
class LocalDatabase;
class LocalQuery;
class QAction;
class QGridLayout;
class QMenu;
class QMenuBar;
class QToolBar;
class QToolButton;
class QWidget;

// The family of screens on one table of a local database: a column of entry fields that are
// at the same time the search criteria, stepping through the rows found, an overview grid in
// front of the fields, save and delete. A member names its table, key, fields and messages and
// fills in how a row is shown, cleared and saved; the search, the stepping with its messages,
// the overview and the delete are shared.
//
// The screen works on the main window's shared local connection and query (a connection of its
// own when there is no main window). Whether the query holds a result is the screen's main
// state: with a result the fields show its current row, stepping moves through it and saving
// changes that row; without one, saving adds a row and stepping searches first. A search that
// finds nothing leaves no result. Every criterion reaches the database as a bound value.
class RecordBrowser : public QDialog {
    Q_OBJECT
public:
    ~RecordBrowser() override;

    // --- tool bar, in the family's order ----------------------------------------------------
    QMenuBar* MainMenu1 = nullptr;
    QToolBar* ToolBar1 = nullptr;
    QToolButton* toevoegen_wijzigen_button = nullptr; // save
    QToolButton* verwijderen_record_button = nullptr; // delete (off until a row is shown)
    QToolButton* grid_tonen_button = nullptr;         // "bladeren": overview on / off
    QToolButton* velden_leegmaken_button = nullptr;   // "scherm leegmaken"
    QToolButton* eerste_record_button = nullptr;
    QToolButton* vorige_record_button = nullptr;
    QToolButton* volgende_record_button = nullptr;
    QToolButton* laatste_record_button = nullptr;
    QToolButton* sluiten_button = nullptr;
    // The overview; it lies in front of the fields while shown.
    AdvStringGrid* DBGrid1 = nullptr;
    // The column of entry fields that the overview covers.
    QWidget* veldenpaneel = nullptr;

    LocalDatabase& database() const { return m_verbinding.db(); }
    LocalQuery& query() const { return m_verbinding.query(); }
    bool resultaat_open() const;
    bool overzicht_zichtbaar() const;

    // --- the family's operations ------------------------------------------------------------
    QString schone(const QString& tekst) const;
    QString herstelde(const QString& tekst) const;
    // True when every criterion field is empty after trimming.
    bool velden_zijn_leeg() const;

    // One criterion for a column from the text of its field: the text split at "|" into
    // alternatives (empty ones are skipped), each a contains match, or a starts-with match when
    // it holds a "*" (its first "*" is dropped); case is ignored for the letters a to z. The
    // text is compared in its stored form (quote escaping applied); "%", "_" and "\" match
    // themselves. An empty sql means "no criterion".
    struct Zoekterm {
        QString sql;
        QVariantList waarden;
    };
    static Zoekterm voeg_sqlstringstatement_toe(const QString& kolom, const QString& tekst);

    // Runs the search: every row (all fields empty) or the criteria search. False, with the
    // member's message and no result left, when nothing is found.
    virtual bool doe_zoekaktie();

    void eerste_record_buttonClick();
    void vorige_record_buttonClick();
    void volgende_record_buttonClick();
    void laatste_record_buttonClick();
    void grid_tonen_buttonClick();
    void DBGrid1DblClick() { grid_tonen_buttonClick(); }

    // Shows the current row of the result in the fields.
    virtual void vul_editvelden() = 0;
    // Empties the fields.
    virtual void maak_velden_leeg() = 0;
    virtual void toevoegen_wijzigen_buttonClick() = 0;
    void verwijderen_record_buttonClick();
    // Keeps the statement of the result so that it can be run again after a delete.
    void sla_sql_op();
    // Deletes the row with this key; false (reported) when the database refused.
    bool verwijder_record(const QVariant& sleutel);
    // After a delete: runs the kept statement again while the overview shows, else clears
    // the screen.
    void herstel_sql();
    // "scherm leegmaken": drops the result and empties the fields.
    virtual void velden_leegmaken_buttonClick();
    void sluiten_buttonClick();
    // What closing does to the shared connection: released, or pointed back at the file it
    // was on when the screen was made (see RecordBrowser()).
    void FormCloseQuery();

    void done(int resultaat) override;

protected:
    // How closing leaves the shared connection.
    enum class Afsluiten { Vrijgeven, Terugzetten };

    // Points the connection at databasepad. With Terugzetten closing points it back at the
    // file it is on now.
    RecordBrowser(QWidget* parent, const QString& databasepad, Afsluiten afsluiten);

    // --- what a member tells ----------------------------------------------------------------
    struct Veld {
        QString kolom;
        std::function<QString()> tekst;
    };
    QString m_tabel;
    QString m_sleutel; // key column, e.g. "id"
    QString m_volgorde = QStringLiteral("naam");
    QList<Veld> m_velden; // the criterion fields in statement order
    // Columns the overview shows, with their width in characters; the others are hidden.
    QList<QPair<QString, int>> m_overzichtkolommen;
    // Condition every statement of the screen carries (e.g. the chosen profession).
    virtual Zoekterm vaste_voorwaarde() const { return {}; }
    // "nothing stored yet" and "nothing matches the criteria".
    virtual QString melding_geen_records() const = 0;
    virtual QString melding_geen_treffers() const = 0;
    // The question before deleting the current row.
    virtual QString verwijdervraag() const = 0;
    // Button states and caption when the overview appears or goes.
    virtual void overzicht_gewisseld(bool zichtbaar) { (void)zichtbaar; }
    // After a step showed a row.
    virtual void na_stap() {}
    // After a row was deleted and the screen restored.
    virtual void na_verwijderen() {}

    // --- helpers for the members ------------------------------------------------------------
    // Runs a select on the shared query; reports a database error (false).
    bool openen(const QString& sql, const QVariantList& waarden = {});
    // Runs a statement on the connection; reports a database error (false).
    bool uitvoeren(const QString& sql, const QVariantList& waarden = {});
    // Drops the result and the statement text.
    void resultaat_sluiten();
    // The statement of the whole table (with the fixed condition), ordered.
    Zoekterm alles_statement() const;
    // A tool button in the tool bar and an action of a menu that both run handler.
    QToolButton* werkbalkknop(const char* naam, const QString& tekst, const QString& hint,
                              QStyle::StandardPixmap icoon, const std::function<void()>& handler);
    QAction* menuactie(QMenu* menu, const char* naam, const QString& tekst,
                       const std::function<void()>& handler);
    // The family's nine tool buttons in their order, each running its handler; the delete
    // button starts disabled. An empty hint shows the caption.
    struct Werkbalkhints {
        QString opslaan;
        QString verwijderen;
        QString bladeren;
        QString sluiten;
    };
    void standaardwerkbalk(const Werkbalkhints& hints);
    // The panel "Panel1" for the entry fields, with its grid.
    QGridLayout* veldenraster(QWidget** velden);
    // An entry field with its label in row rij of the grid; its text is the criterion for
    // kolom.
    void invoerveld(QGridLayout* g, int rij, const char* label, QWidget* veld, const QString& kolom,
                    const std::function<QString()>& tekst);
    // The text of criterion field k's column in the current row, restored.
    QString veldwaarde(int k) const;
    // The question before deleting the current row: its name, with the text of kolom between
    // brackets when there is one.
    QString verwijdervraag_met(const QString& kolom) const;
    // The overview over veldenpaneel, the tool bar and the menu bar laid out in the form.
    void opbouwen(QWidget* velden);
    // Reports a database error in a Dutch message.
    void databasefout(const QString& fout);

private:
    void toon_rij();
    void overzicht_vullen();
    void overzicht_volgt_query();
    bool verbinden(const QString& pad);

    GedeeldeVerbinding m_verbinding;
    Afsluiten m_afsluiten;
    QString m_orgdatabasenaam;
    bool m_vrijgegeven = false;
    bool m_gridSynchroon = false;
    Zoekterm m_laatste; // statement of the result on screen
    Zoekterm m_bewaard; // kept by sla_sql_op
};
