#pragma once

#include <QString>
#include <QStringList>

class LocalDatabase;

// The address book of the participants in the building process: table "adressen" of the
// projects register (id, beroep, naam, adres, postcode, plaats, telefoon, email, contact,
// mobiel). Texts go in with the quote escaping and come out restored; every value is bound.
// Each function returns false with the database's reason in *fout when a statement fails.
namespace adresboek {

struct Deelnemer {
    QString id;
    QString beroep;
    QString naam;
    QString adres;
    QString postcode;
    QString plaats;
    QString telefoon;
    QString email;
    QString contact;
};

// <profile folder>/data/projectenbestand.dba of the main window's profile; empty without one.
QString registerpad();

// The names and ids of one profession, ordered by name.
bool namen(LocalDatabase& db, const QString& beroep, QStringList* namen, QStringList* ids,
           QString* fout = nullptr);
// The row with this id; *gevonden is false when there is none.
bool lees(LocalDatabase& db, const QString& id, Deelnemer* deelnemer, bool* gevonden,
          QString* fout = nullptr);
// *vrij is false when a row of the profession has this name and place, ignoring case.
bool naam_vrij(LocalDatabase& db, const QString& beroep, const QString& naam, const QString& plaats,
               bool* vrij, QString* fout = nullptr);
// Adds the participant (mobiel is never written); its id becomes the new row's key.
bool invoegen(LocalDatabase& db, Deelnemer& deelnemer, QString* fout = nullptr);
// Changes the row of deelnemer.id; *gewijzigd tells how many rows changed (0: the id is gone).
bool bijwerken(LocalDatabase& db, const Deelnemer& deelnemer, int* gewijzigd = nullptr,
               QString* fout = nullptr);

} // namespace adresboek
