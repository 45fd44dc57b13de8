/*
 * Checks the layout of every shown tab of a dialog filled with a complete project. A project
 * database is built with project, staff, tender result and planning rows and read into the dialog
 * in open mode, with extra bookmark fields and building types set up first. Each tab is then
 * reduced to the controls a user sees, measured in page coordinates, and tested for controls
 * outside the page, overlapping pairs and truncated single-line labels.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include "advstringgrid.h"
#include "projectinfo_fixture.h"
#include "systemlocale.h"

namespace {

// Line edits, combo boxes, spin boxes (date edits included), buttons and the string grid count as
// input controls; widgets inside one of them are its own parts.
bool isInvoer(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const AdvStringGrid*>(w);
}

// The controls a user sees on the page, without the inner parts of other controls and without
// the ones deliberately placed outside the visible area.
QList<QWidget*> zichtbaar(QWidget* pagina)
{
    QList<QWidget*> uit;
    for (QWidget* w : pagina->findChildren<QWidget*>()) {
        // Widgets hidden on the page, or moved far left (x below -1000 in page coordinates), are
        // treated as parked out of view and ignored.
        if (!w->isVisibleTo(pagina) || w->mapTo(pagina, QPoint(0, 0)).x() < -1000)
            continue;
        bool binnenAnder = false;
        // Walks up to the page; if any ancestor is an input control, w is an inner part, such as
        // the line edit of a combo box, and is left out.
        for (QWidget* o = w->parentWidget(); o && o != pagina; o = o->parentWidget())
            binnenAnder = binnenAnder || isInvoer(o);
        if (!binnenAnder && (isInvoer(w) || qobject_cast<QLabel*>(w)))
            uit << w;
    }
    return uit;
}

// Maps the widget's rectangle into page coordinates, so controls nested in group boxes can be
// compared with each other and with the page.
QRect op(QWidget* w, QWidget* pagina)
{
    return QRect(w->mapTo(pagina, QPoint(0, 0)), w->size());
}

} // namespace

// Every tab of a filled project: nothing sticks out of its page, no two controls overlap, no
// label is cut off. With PELLASTO_SCREENSHOT_DIR set the tabs are saved there as PNG files.
TEST_F(ProjectinfoTest, TabsOfAFilledProjectLayOutCleanly)
{
    // A fixed Dutch locale keeps date and number texts, and so the label widths measured below,
    // the same on every machine.
    SystemLocale::setLocale(QLocale(QLocale::Dutch, QLocale::Netherlands));
    // Three bookmark fields give the extra grid rows to lay out.
    algemeen("extra_velden", "kavelnummer", "[leeg]");
    algemeen("extra_velden", "bestekcode", "[leeg]");
    algemeen("extra_velden", "opdrachtnummer opdrachtgever", "[leeg]");
    LocalDatabase bt;
    ASSERT_TRUE(databestanden::maak(databestanden::Database::Bouwtypesbestand, bt,
                                    datapad("bouwtypes.dba")));
    pi->bouwtypebox_vullen(datapad("bouwtypes.dba"));
    const QString register_ =
        maakRegister({{"Bouwbedrijf Van der Linde", "Zwolle"}, {"Kampen Bouw", "Kampen"}});

    LocalDatabase db;
    maakProject(db, "Villa Zonneweide");
    sql(db,
        "insert into projectinfo (projectnaam, projectno, bouwtype, adres, postcode, plaats, "
        "telefoon, email, "
        "opdrachtgever, opdrachtgever_id, architect, architect_id, constructeur, constructeur_id, "
        "calculator, "
        "paraaf, oacode, projectcode, extra, uniek_gridnummer, serverdagen) values "
        "(?,?,?,?,?,?,?,?,?,?,?,?,?,?,"
        "?,?,?,?,?,?,?)",
        {"Villa Zonneweide",
         "2024-017",
         "woningbouw",
         "Zonneweide 12",
         "8011 AB",
         "Zwolle",
         "038-4221100",
         "werk@zonneweide.nl",
         "Stichting Woonzorg Zwolle",
         "3",
         "Architectenbureau De Vries",
         "5",
         "Ingenieursbureau Stam",
         "8",
         "Pieter de Calculator",
         "PdC",
         "0042",
         "0815",
         "kavelnummer~K-12\r\nbestekcode~BZ-2024-03",
         "41",
         "28"});
    sql(db, "insert into personeel values (?,?,?,?,?,?,?,?,?,?,?,?)",
        {"Ineke Inkoop", "06-11223344", "ineke@bouw.nl", "Olga Organisatie", "06-22334455",
         "olga@bouw.nl", "Uko Uitvoerder", "06-33445566", "uko@bouw.nl", "Ad Administratie",
         "06-44556677", "ad@bouw.nl"});
    const QVariantList uitslagen[] = {
        {"1", "Bouwbedrijf Van der Linde", "Zwolle", "1.180.000", "", "", "1180000", "1"},
        {"2", "Eigen bedrijf", "", "1.212.500", "32.500", "2,8", "1212500", ""},
        {"3", "Kampen Bouw", "Kampen", "1.305.000", "125.000", "10,6", "1305000", "2"},
    };
    for (const QVariantList& r : uitslagen)
        sql(db, "insert into uitslag values (?,?,?,?,?,?,?,?)", r);
    sql(db, "insert into planningsdetails values ('datum binnenkomst','04-03-2024',''), "
            "('uiterste datum offertes','12-04-2024','per mail'), ('datum "
            "aanbesteding','30-04-2024',''), "
            "('aanwijzing','21-03-2024','op de bouwplaats'), ('nota van "
            "inlichtingen','28-03-2024','')");

    f_s->projectnaam = "Villa Zonneweide";
    pi->projectinformatie_inlezen(db);
    pi->uitslag_inlezen(db, register_);
    pi->planningsdata_inlezen(db);
    pi->Tag = 1;
    pi->show();
    QApplication::processEvents();
    pi->FormActivate();
    pi->extragrid_inlezen();

    const QString map = qEnvironmentVariable("PELLASTO_SCREENSHOT_DIR");
    // TabSheet3 is not checked; open mode hides it.
    for (QWidget* pagina : {pi->TabSheet1, pi->TabSheet2, pi->TabSheet4, pi->TabSheet5}) {
        SCOPED_TRACE(pagina->objectName().toStdString());
        pi->PageControl1->setCurrentWidget(pagina);
        QApplication::processEvents();
        const QList<QWidget*> controls = zichtbaar(pagina);
        EXPECT_FALSE(controls.isEmpty());
        for (QWidget* w : controls) {
            EXPECT_TRUE(pagina->rect().contains(op(w, pagina)))
                << w->objectName().toStdString() << " " << w->metaObject()->className();
            // Only labels without word wrap can be cut off on one line, so their preferred width
            // must fit their actual width.
            if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap()) {
                EXPECT_LE(l->sizeHint().width(), l->width()) << l->text().toStdString();
            }
        }
        // Each unordered pair is tested once because j starts after i: 10 controls give 45 checks.
        for (int i = 0; i < controls.size(); ++i)
            for (int j = i + 1; j < controls.size(); ++j)
                EXPECT_FALSE(op(controls[i], pagina).intersects(op(controls[j], pagina)))
                    << controls[i]->objectName().toStdString() << " / "
                    << controls[j]->objectName().toStdString();
        // The whole dialog is grabbed and named after the current tab, so each tab gets its own
        // file.
        if (!map.isEmpty())
            pi->grab().save(QDir(map).filePath("projectinfo_" + pagina->objectName() + ".png"));
    }
}
