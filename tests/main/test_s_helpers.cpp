/*
 * Tests the main window's helper methods on a window built by the fixture's maak(). The helpers
 * covered are the title built from project and profile name, menu item heights taken from the
 * personal profile file, conversion between the system short date format and the padded dd-MM-yyyy
 * form, running a program and waiting for it, and preparing a PDF job together with switching the
 * default printer.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

#include "dialogs.h"
#include "hoofdscherm_fixture.h"
#include "main/u_s.h"
#include "pdfoutput.h"
#include "profilefile.h"
#include "systemlocale.h"

namespace {

// Replaces the file's content with the given bytes; a failed ASSERT here only returns from this
// helper, so the calling test keeps running after the recorded failure.
void schrijf(const QString& pad, const QByteArray& inhoud)
{
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
}

// Pixel heights measured from a polished menu: one ordinary item and one separator.
struct MenuMaten {
    int item = 0;
    int scheiding = 0;
};

// Points the window's personal settings at a fresh temporary file, lets ProcessMenu restyle a
// small menu with a submenu, then measures it; ensurePolished must run before actionGeometry so
// the sizes reflect the applied style.
MenuMaten meetMenu(Tf_s& s, const QByteArray& profiel)
{
    QTemporaryDir dir;
    s.persoonlijke_instellingen = dir.filePath("standaardprofiel_persoonlijke_data.dat");
    // A null array writes no file, so the measurement shows the heights used when no personal
    // profile exists.
    if (!profiel.isNull())
        schrijf(s.persoonlijke_instellingen, profiel);
    QMenu menu;
    QAction* item = menu.addAction("Openen");
    QAction* scheiding = menu.addSeparator();
    QMenu* sub = menu.addMenu("Recente projecten");
    QAction* subItem = sub->addAction("Villa");
    s.ProcessMenu(&menu);
    menu.ensurePolished();
    sub->ensurePolished();
    MenuMaten m;
    m.item = menu.actionGeometry(item).height();
    m.scheiding = menu.actionGeometry(scheiding).height();
    // The submenu item must get the same height as the top-level item, which shows ProcessMenu
    // also reaches nested menus.
    EXPECT_EQ(sub->actionGeometry(subItem).height(), m.item);
    return m;
}

} // namespace

TEST_F(HoofdschermTest, CaptionNameAndProfile)
{
    Tf_s& s = maak();
    // An empty project name gives the bare title, with no separator or profile suffix.
    s.schermcaption_aanpassen(QString());
    EXPECT_EQ(s.windowTitle(), "Pellasto");
    s.profielnaam = "Kantoor";
    s.schermcaption_aanpassen("Villa");
    EXPECT_EQ(s.windowTitle(), "Pellasto - Villa (Kantoor)");
    // The profile named standaardprofiel is left out of the title, unlike any other profile name.
    s.profielnaam = "standaardprofiel";
    s.schermcaption_aanpassen("Villa");
    EXPECT_EQ(s.windowTitle(), "Pellasto - Villa");
}

TEST_F(HoofdschermTest, MenuItemHeightFromPersonalProfile)
{
    Tf_s& s = maak();
    const MenuMaten standaard = meetMenu(s, QByteArray());
    // A switched-off setting keeps the default height; this row uses "Lokaal" and the next uses
    // "lokaal", so both spellings of the section are expected to be read.
    EXPECT_EQ(meetMenu(s, "[Lokaal]\r\nmenuhoogte=0\r\n").item, standaard.item);

    const MenuMaten aan = meetMenu(s, "[lokaal]\r\nmenuhoogte=1\r\n");
    // Switching the setting on without a number gives 22 pixels, and separators keep their default
    // height.
    EXPECT_EQ(aan.item, 22);
    EXPECT_EQ(aan.scheiding, standaard.scheiding);

    // With an explicit number that number becomes the item height.
    EXPECT_EQ(meetMenu(s, "[Lokaal]\r\nmenuhoogte=1\r\nmenuhoogte_getal=30\r\n").item, 30);
}

TEST_F(HoofdschermTest, DateConvertersFollowTheSystemFormat)
{
    Tf_s& s = maak();
    SystemLocale::setShortDateFormat("d-M-yyyy");
    // Under d-M-yyyy the short converter drops the leading zeros, while the full converter leaves
    // the padded text as it is and the reverse converter pads it again.
    EXPECT_EQ(s.converteer_naar_systemdatum("05-03-2024"), "5-3-2024");
    EXPECT_EQ(s.converteer_vol_naar_systemdatum("05-03-2024"), "05-03-2024");
    EXPECT_EQ(s.convert_naar_pellastodatum("5-3-2024"), "05-03-2024");
}

TEST_F(HoofdschermTest, RunAndWaitReportsAFailedStart)
{
    Tf_s& s = maak();
    EXPECT_TRUE(s.ShellExecute_AndWait("/bin/sh", "-c \"exit 0\""));
    // A program that cannot start returns false and shows exactly one dialog with a non-empty
    // text.
    EXPECT_FALSE(s.ShellExecute_AndWait("/bestaat/niet/programma", ""));
    ASSERT_EQ(Dialogs::Script::shown().size(), 1);
    EXPECT_FALSE(Dialogs::Script::shown().first().text.isEmpty());
}

TEST_F(HoofdschermTest, InitpdfPreparesTheNextJobAndRecordsItsSettings)
{
    Tf_s& s = maak();
    const QString doel = programmamap.filePath("planning.pdf");
    ASSERT_TRUE(s.initpdf(doel));
    // The "PDF printer" section must hold exactly these lines in this order, with the target path
    // used both as output and as merge file.
    EXPECT_EQ(ProfileFile(pdf_ini).readSection("PDF printer"),
              (QStringList{"Output=" + doel, "Showsettings=never", "ShowPDF=no", "ShowProgress=yes",
                           "ShowProgressFinished=yes", "SuppressErrors=no", "ConfirmOverwrite=no",
                           "mergefile=" + doel}));
    // The default printer written back is the one read.
    const QString standaard = s.GetDefaultPrinter();
    s.SetDefaultPrinter("Pellasto PDF");
    EXPECT_EQ(s.GetDefaultPrinter(), "Pellasto PDF");
    // An unknown printer name leaves the current default in place.
    s.SetDefaultPrinter("bestaat niet");
    EXPECT_EQ(s.GetDefaultPrinter(), "Pellasto PDF");
    // The original default is restored only when one was found, so an empty name is never written
    // back.
    if (!standaard.isEmpty())
        s.SetDefaultPrinter(standaard);
    PdfOutput::clear();
}
