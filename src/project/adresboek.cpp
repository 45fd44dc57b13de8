/*
 * Reads and writes the table "adressen" through bound LocalQuery and LocalDatabase statements.
 * Text columns pass through tekst::herstelde on the way out and tekst::schone on the way in, so
 * naam_vrij compares stored values against cleaned input. Every function returns false through
 * mislukt with the database's reason when a statement fails, and true otherwise.
 */
#include "adresboek.h"

#include "common/tekst_datum.h"
#include "localdatabase.h"
#include "localquery.h"
#include "main/u_s.h"
#include "settings/databestanden.h"

namespace adresboek {

namespace {

// Always returns false, so callers can write "return mislukt(...)"; fout may be null.
bool mislukt(const QString& reden, QString* fout)
{
    if (fout)
        *fout = reden;
    return false;
}

QString veld(const LocalQuery& q, const char* naam)
{
    return tekst::herstelde(q.asString(QLatin1String(naam)));
}

} // namespace

QString registerpad()
{
    // Without a main-window object f_s there is no profile folder, so the path is empty.
    return f_s ? databestanden::pad(f_s->profielmap, databestanden::Database::Projectenbestand)
               : QString();
}

bool namen(LocalDatabase& db, const QString& beroep, QStringList* namen, QStringList* ids,
           QString* fout)
{
    LocalQuery q(db);
    q.add(QStringLiteral("select naam, id from adressen where beroep = ? order by naam"));
    q.bindValue(0, beroep);
    if (!q.open())
        return mislukt(q.lastError(), fout);
    // Records are numbered from 1. Names and ids are appended to the caller's lists rather than
    // replacing them, keeping entry i of ids paired with entry i of namen.
    for (int i = 1; i <= q.recordCount(); ++i) {
        q.setRecNo(i);
        namen->append(veld(q, "naam"));
        ids->append(q.asString(QStringLiteral("id")));
    }
    return true;
}

bool lees(LocalDatabase& db, const QString& id, Deelnemer* d, bool* gevonden, QString* fout)
{
    LocalQuery q(db);
    q.add(QStringLiteral("select * from adressen where id = ?"));
    q.bindValue(0, id);
    if (!q.open())
        return mislukt(q.lastError(), fout);
    *gevonden = q.recordCount() > 0;
    // No row is not a failure: the result is true, and d keeps whatever it held.
    if (!*gevonden)
        return true;
    d->id = q.asString(QStringLiteral("id"));
    d->beroep = q.asString(QStringLiteral("beroep"));
    d->naam = veld(q, "naam");
    d->adres = veld(q, "adres");
    d->postcode = veld(q, "postcode");
    d->plaats = veld(q, "plaats");
    d->telefoon = veld(q, "telefoon");
    d->email = veld(q, "email");
    d->contact = veld(q, "contact");
    return true;
}

bool naam_vrij(LocalDatabase& db, const QString& beroep, const QString& naam, const QString& plaats,
               bool* vrij, QString* fout)
{
    // Compared here rather than with the database's upper(), which knows only a to z.
    LocalQuery q(db);
    q.add(QStringLiteral("select id, naam, plaats from adressen where beroep = ?"));
    q.bindValue(0, beroep);
    if (!q.open())
        return mislukt(q.lastError(), fout);
    // invoegen and bijwerken store cleaned text, so the input is cleaned the same way before
    // comparing.
    const QString gezochtNaam = tekst::schone(naam);
    const QString gezochtPlaats = tekst::schone(plaats);
    *vrij = true;
    // The loop stops at the first row matching both name and place. For example, a stored row
    // "Jansen", "Delft" makes a search for "jansen", "DELFT" give vrij false, while "Jansen",
    // "Leiden" keeps it true.
    for (int i = 1; i <= q.recordCount() && *vrij; ++i) {
        q.setRecNo(i);
        *vrij =
            q.asString(QStringLiteral("naam")).compare(gezochtNaam, Qt::CaseInsensitive) != 0 ||
            q.asString(QStringLiteral("plaats")).compare(gezochtPlaats, Qt::CaseInsensitive) != 0;
    }
    return true;
}

bool invoegen(LocalDatabase& db, Deelnemer& d, QString* fout)
{
    if (!db.exec(QStringLiteral("insert into adressen (beroep, naam, adres, postcode, plaats, "
                                "telefoon, email, contact) values (?, ?, ?, ?, ?, ?, ?, ?)"),
                 {d.beroep, tekst::schone(d.naam), tekst::schone(d.adres),
                  tekst::schone(d.postcode), tekst::schone(d.plaats), tekst::schone(d.telefoon),
                  tekst::schone(d.email), tekst::schone(d.contact)}))
        return mislukt(db.lastError(), fout);
    // The id is not part of the insert; any id d held is overwritten with the new row's key.
    d.id = QString::number(db.lastInsertId());
    return true;
}

bool bijwerken(LocalDatabase& db, const Deelnemer& d, int* gewijzigd, QString* fout)
{
    if (!db.exec(QStringLiteral("update adressen set beroep = ?, naam = ?, adres = ?, "
                                "postcode = ?, plaats = ?, telefoon = ?, email = ?, contact = ? "
                                "where id = ?"),
                 {d.beroep, tekst::schone(d.naam), tekst::schone(d.adres),
                  tekst::schone(d.postcode), tekst::schone(d.plaats), tekst::schone(d.telefoon),
                  tekst::schone(d.email), tekst::schone(d.contact), d.id}))
        return mislukt(db.lastError(), fout);
    // A count of 0 still returns true, so callers must check gewijzigd to notice that the id no
    // longer exists.
    if (gewijzigd)
        *gewijzigd = db.numRowsAffected();
    return true;
}

} // namespace adresboek
