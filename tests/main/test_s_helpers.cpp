#include <gtest/gtest.h>

#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

#include "dialogs.h"
#include "main/u_s.h"
#include "systemlocale.h"

namespace {

void schrijf(const QString& pad, const QByteArray& inhoud)
{
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
}

struct MenuMaten {
    int item = 0;
    int scheiding = 0;
};

MenuMaten meetMenu(const QByteArray& profiel)
{
    QTemporaryDir dir;
    Tf_s s;
    s.persoonlijke_instellingen = dir.filePath("standaardprofiel_persoonlijke_data.dat");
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
    EXPECT_EQ(sub->actionGeometry(subItem).height(), m.item);
    return m;
}

}  // namespace

TEST(SchermCaption, NameAndProfile)
{
    Tf_s s;
    s.schermcaption_aanpassen(QString());
    EXPECT_EQ(s.windowTitle(), "Pellasto");
    s.profielnaam = "Kantoor";
    s.schermcaption_aanpassen("Villa");
    EXPECT_EQ(s.windowTitle(), "Pellasto - Villa (Kantoor)");
    s.profielnaam = "standaardprofiel";
    s.schermcaption_aanpassen("Villa");
    EXPECT_EQ(s.windowTitle(), "Pellasto - Villa");
}

TEST(MenuHoogte, ItemHeightFromPersonalProfile)
{
    const MenuMaten standaard = meetMenu(QByteArray());
    EXPECT_EQ(meetMenu("[Lokaal]\r\nmenuhoogte=0\r\n").item, standaard.item);

    const MenuMaten aan = meetMenu("[lokaal]\r\nmenuhoogte=1\r\n");
    EXPECT_EQ(aan.item, 22);
    EXPECT_EQ(aan.scheiding, standaard.scheiding);

    EXPECT_EQ(meetMenu("[Lokaal]\r\nmenuhoogte=1\r\nmenuhoogte_getal=30\r\n").item, 30);
}

TEST(SchermHelpers, DateConvertersFollowTheSystemFormat)
{
    Tf_s s;
    SystemLocale::setShortDateFormat("d-M-yyyy");
    EXPECT_EQ(s.converteer_naar_systemdatum("05-03-2024"), "5-3-2024");
    EXPECT_EQ(s.converteer_vol_naar_systemdatum("05-03-2024"), "05-03-2024");
    EXPECT_EQ(s.convert_naar_pellastodatum("5-3-2024"), "05-03-2024");
    SystemLocale::reset();
}

TEST(SchermHelpers, RunAndWaitReportsAFailedStart)
{
    Tf_s s;
    EXPECT_TRUE(s.ShellExecute_AndWait("/bin/sh", "-c \"exit 0\""));
    EXPECT_FALSE(s.ShellExecute_AndWait("/bestaat/niet/programma", ""));
    ASSERT_EQ(Dialogs::Script::shown().size(), 1);
    EXPECT_FALSE(Dialogs::Script::shown().first().text.isEmpty());
}
