/*
 * Checks the window title: just the program name with no project or profile, then project and
 * profile in parentheses.
 */
#include <gtest/gtest.h>

#include "main/u_s.h"

TEST(SchermCaption, NameAndProfile)
{
    Tf_s s;
    s.schermcaption_aanpassen(QString());
    EXPECT_EQ(s.windowTitle(), "Pellasto");
    s.profielnaam = "Kantoor";
    s.schermcaption_aanpassen("Villa");
    EXPECT_EQ(s.windowTitle(), "Pellasto - Villa (Kantoor)");
}
