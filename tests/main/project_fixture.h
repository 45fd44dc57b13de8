/*
 * Builds on ProjectinfoTest, whose SetUp runs first, by making the resident project screens and
 * keeping non-owning pointers to the attachments, documents and quote-comparison screens.
 * maakVoorbeeldproject writes a contractor register, a building-types database and a project
 * database with rows in projectinfo, personeel, uitslag, planningsdetails, bijlagenscherm, mirror
 * and memos, then a documents grid file beside it. open sets the main window's project file,
 * folder and name before asking it to open the project. TearDown destroys the screens before the
 * base teardown runs, the reverse of SetUp.
 */
#pragma once

#include <QDir>
#include <QTextDocument>
#include <memory>

#include "../project/projectinfo_fixture.h"
#include "../project/residente_schermen.h"
#include "advstringgrid.h"
#include "common/tekst_datum.h"
#include "comparison/u_mirror.h"
#include "documents/u_bijlagenscherm.h"
#include "documents/u_documentenscherm.h"
#include "gridfiles.h"
#include "gridmodel.h"
#include "projectlock.h"
#include "rtf.h"

// The main window with all resident project screens, as the program makes them, and a
// sample project on disk with every table filled.
class ProjectTest : public ProjectinfoTest {
protected:
    // Owns the resident screens; the three pointers below point into it and are valid only between
    // SetUp and TearDown.
    std::unique_ptr<ResidenteSchermen> schermen;
    Tf_bijlagenscherm* bijlagen = nullptr;
    Tf_documentenscherm* documenten = nullptr;
    Tf_mirror* mirror = nullptr;
    // Set by maakVoorbeeldproject to the project database path that maakProject returns.
    QString projectpad;

    void SetUp() override
    {
        ProjectinfoTest::SetUp();
        // Made after the base SetUp, so the main window and project-info screen of the base
        // fixture already exist when the screens are built.
        schermen = std::make_unique<ResidenteSchermen>();
        bijlagen = schermen->bijlagen.get();
        documenten = schermen->documenten.get();
        mirror = schermen->mirror.get();
    }
    void TearDown() override
    {
        // The screens go first, before the base fixture tears down what they were built on.
        schermen.reset();
        ProjectinfoTest::TearDown();
    }

    // Turns plain text into RTF through a QTextDocument, read as Latin-1; the planning memos are
    // stored this way and test_open reads them back as plain text.
    static QString notitie(const QString& tekst)
    {
        QTextDocument doc;
        doc.setPlainText(tekst);
        return QString::fromLatin1(Rtf::write(doc));
    }

    // A project "Villa Zonneveld" in the profile's project folder with every table filled,
    // stored as the program stores it (texts quote-escaped).
    QString maakVoorbeeldproject(const QString& naam = QStringLiteral("Villa Zonneveld"))
    {
        // Two contractors, one with quotes in its name; the tender rows below refer to them by
        // oa_id 1 and 2.
        maakRegister({{"Bouwbedrijf Noord", "Zwolle"}, {"Aannemer \"De Vries\"", "Utrecht"}});
        {
            // Scoped so the building-types database object is gone before the project database is
            // made; a failure prints the error text.
            LocalDatabase bt;
            QString fout;
            EXPECT_TRUE(databestanden::maak(databestanden::Database::Bouwtypesbestand, bt,
                                            datapad("bouwtypes.dba"), &fout))
                << fout.toStdString();
        }
        LocalDatabase db;
        projectpad = maakProject(db, naam);
        // The profile's project folder with a trailing slash, stored as the project's base folder.
        const QString basis = QDir(profielmap()).filePath("projecten") + "/";
        // 23 columns take 23 values in order; the address goes through tekst::schone so its quotes
        // are stored escaped, and test_open expects Dorpsstraat "12" back.
        sql(db,
            "insert into projectinfo (basismap, projectnaam, projectno, bouwtype, adres, postcode, "
            "plaats, "
            "telefoon, email, opdrachtgever, architect, constructeur, calculator, paraaf, oacode, "
            "projectcode, "
            "extra, uniek_gridnummer, serverdagen, aanmaakdatum, aanmaakversie, opslagdatum, "
            "opslagversie) "
            "values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
            {basis,
             naam,
             "2026-014",
             "woningbouw",
             tekst::schone("Dorpsstraat \"12\""),
             "8011AB",
             "Zwolle",
             "038-1234567",
             "info@villa.nl",
             "Fam. Jansen",
             "Studio Vorm",
             "Ingenieursbureau Sterk",
             "Piet Calc",
             "PC",
             "A101",
             "77",
             "opdrachtnummer~A-17",
             "12",
             "28",
             "01-02-2026",
             "versie 1.0.0",
             "03-02-2026",
             "versie 1.0.0"});
        sql(db, "insert into personeel (ink_naam, ink_telefoon, ink_email) values (?,?,?)",
            {"Inge Koper", "06-1111", "inge@bouw.nl"});
        // Winning tender: f_bedrag holds the formatted amount, bedrag the raw digits, and verschil
        // and percentage stay empty.
        sql(db,
            "insert into uitslag (volgno, naam, plaats, f_bedrag, verschil, percentage, bedrag, "
            "oa_id) "
            "values (?,?,?,?,?,?,?,?)",
            {"1", "Bouwbedrijf Noord", "Zwolle", "950.000", "", "", "950000", "1"});
        // Second tender, 50.000 above the first; its name is stored escaped, and test_open reads
        // "1000000" from column 6, row 2.
        sql(db,
            "insert into uitslag (volgno, naam, plaats, f_bedrag, verschil, percentage, bedrag, "
            "oa_id) "
            "values (?,?,?,?,?,?,?,?)",
            {"2", tekst::schone("Aannemer \"De Vries\""), "Utrecht", "1.000.000", "50.000", "5,3",
             "1000000", "2"});
        // Four dated planning rows with RTF memos; test_open finds binnenkomst and aanbesteding in
        // their date fields and bouwvergadering as the single extra planning item.
        for (const auto& [omschrijving, datum, tekstje] :
             QList<std::tuple<QString, QString, QString>>{
                 {"binnenkomst", "01-02-2026", "aanvraag binnen"},
                 {"offertes", "20-02-2026", "offertes uiterlijk"},
                 {"aanbesteding", "05-03-2026", "aanbesteding om 14 uur"},
                 {"bouwvergadering", "25-02-2026", "vergadering ter plaatse"}})
            sql(db, "insert into planningsdetails (naam, datum, memo) values (?,?,?)",
                {omschrijving, datum, notitie(tekstje)});
        // Each line holds two cell coordinates in the order cell() takes them and then the text,
        // so "1~3~tekeningen" becomes cell(1, 3); text after the second "~" may itself hold "~".
        sql(db, "insert into bijlagenscherm (volgno, naam, data) values (?,?,?)",
            {0, "tekeningen",
             tekst::schone(
                 "1~3~tekeningen\r\n9~4~copy\r\n9~6~1\r\n9~8~plattegrond ~ begane grond.pdf\r\n"
                 "5~10~\"ruwbouw\"")});
        // Same line form as the attachments; "14~1~oa7" gives the contractor whose memo in the
        // memos table below test_open expects in cell (14, 6).
        sql(db,
            "insert into mirror (aktiviteits_kode, aktiviteits_kodering, aktiviteits_naam, datum, "
            "calculator, "
            "data_spiegel) values (?,?,?,?,?,?)",
            {"21", "21.10", "metselwerk", "05-02-2026", "Piet",
             tekst::schone("1~1~21\r\n1~2~21.10\r\n1~3~metselwerk\r\n14~1~oa7\r\n14~2~1\r\n15~2~"
                           "2\r\n16~2~3\r\n"
                           "17~2~4\r\n18~2~5\r\n12~11~baksteen\r\n14~11~1250")});
        sql(db, "insert into memos (aktiviteits_id, oa_id, memo) values (?,?,?)",
            {"21", "oa7", "let op levertijd"});
        // Closed before the grid file is written and before any test opens the project.
        db.close();

        // The document screen's grid file, as the save writes it.
        GridModel g(32, 12);
        // A 32 by 12 grid filled in the same order cell() reads, so test_open finds "Metselbedrijf
        // Steen" at cell (26, 11) of the documents screen.
        g.setCell(1, 10, "a");
        g.setCell(5, 10, "21");
        g.setCell(6, 10, "metselwerk");
        g.setCell(1, 11, "oa");
        g.setCell(26, 11, "Metselbedrijf Steen");
        QString fout;
        // Written beside the project database and named after the project, e.g. "Villa
        // Zonneveld.dat".
        EXPECT_TRUE(GridFiles::saveCellFile(
            g, QDir(QFileInfo(projectpad).absolutePath()).filePath(naam + ".dat"), &fout))
            << fout.toStdString();
        return projectpad;
    }

    // Opens the project as the recent-projects menu does.
    bool open(const QString& pad)
    {
        // The fields are set before project_openen; for "/x/Villa Zonneveld.pdb" the folder is
        // "/x" and the name "Villa Zonneveld".
        f_s->projectbestand = pad;
        f_s->projectmap = QFileInfo(pad).absolutePath();
        f_s->projectnaam = QFileInfo(pad).completeBaseName();
        return f_s->project_openen(pad);
    }
};
