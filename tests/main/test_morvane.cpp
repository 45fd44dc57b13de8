/*
 * Tests the Morvane account check against the central database service; each test names the
 * service it needs through REQUIRE_SERVICE. MorvaneTest writes the account into the "morvane"
 * section of the general settings file, so maak() must run before account(). A button click
 * reports problems, while the check at first activation fills the contractor id silently.
 */
#include "centraldatabase.h"
#include "hoofdscherm_fixture.h"
#include "profilefile.h"
#include "testenv.h"

using Dialogs::Script;

namespace {

const QString juistEmail = QStringLiteral("calculatie@bouwbedrijf-test.nl");
// The test account's password holds a double quote and the stored-quote marker: only bound
// values find it.
const QString juistWachtwoord = QStringLiteral("Bou\"w#@2024!");

} // namespace

// account() uses the window's settings path, so it needs maak() first.
class MorvaneTest : public HoofdschermTest {
protected:
    void account(const QString& email, const QString& wachtwoord)
    {
        ProfileFile p(s->algemene_instellingen);
        p.writeString("morvane", "email", email);
        p.writeString("morvane", "wachtwoord", wachtwoord);
    }
};

TEST_F(MorvaneTest, CorrectAccountKeepsTheContractorId)
{
    REQUIRE_SERVICE("PELLASTO_CENTRAL_HOST");
    Tf_s& f = maak();
    account(juistEmail, juistWachtwoord);
    f.morvane_buttonClick();
    EXPECT_TRUE(Script::messages().isEmpty()) << Script::messages().join("|").toStdString();
    EXPECT_EQ(f.contractor_id, "A1001");
    EXPECT_EQ(f.contractor_keyveld, "KA1001");
    EXPECT_EQ(f.morvane_email, juistEmail);
    EXPECT_TRUE(f.MyConnection1->isConnected());
}

TEST_F(MorvaneTest, WrongPasswordIsRefusedAndTheConnectionSetUpAgain)
{
    REQUIRE_SERVICE("PELLASTO_CENTRAL_HOST");
    Tf_s& f = maak();
    f.contractor_id = "vorige";
    // A prefix of the correct password that ends at its double quote must still be refused.
    account(juistEmail, "Bou\"w");
    f.morvane_buttonClick();
    EXPECT_EQ(Script::messages(),
              QStringList{"de contact email en/of het wachtwoord voor Morvane is niet correct"});
    // A refused login keeps the earlier contractor id, and the connection is open again
    // afterwards.
    EXPECT_EQ(f.contractor_id, "vorige");
    EXPECT_TRUE(f.MyConnection1->isConnected());
}

TEST_F(MorvaneTest, MissingAccountAsksForItBeforeAnyQuery)
{
    REQUIRE_SERVICE("PELLASTO_CENTRAL_HOST");
    Tf_s& f = maak();
    account(QString(), juistWachtwoord);
    f.morvane_buttonClick();
    ASSERT_EQ(Script::messages().size(), 1);
    EXPECT_TRUE(
        Script::messages().first().startsWith("U heeft de inloggegevens voor Morvane nog niet "
                                              "ingevoerd in de algemene instellingen\n\r"));
    // Shown with the caption "informatie", and no contractor id is looked up.
    EXPECT_EQ(Script::shown().first().caption, "informatie");
    EXPECT_TRUE(f.contractor_id.isEmpty());
}

TEST_F(MorvaneTest, SilentCheckAtFirstActivation)
{
    REQUIRE_SERVICE("PELLASTO_CENTRAL_HOST");
    Tf_s& f = maak();
    // No account entered: nothing found, nothing said.
    f.get_contractor_id();
    EXPECT_TRUE(f.contractor_id.isEmpty());
    account(juistEmail, juistWachtwoord);
    // Unlike the button, activation fills contractor_id without contractor_keyveld and shows
    // nothing.
    f.FormActivate();
    EXPECT_EQ(f.contractor_id, "A1001");
    EXPECT_TRUE(f.contractor_keyveld.isEmpty());
    EXPECT_TRUE(Script::messages().isEmpty());
}

TEST_F(MorvaneTest, UnreachableServerIsToldAndTheStartDoesNotWait)
{
    REQUIRE_SERVICE("PELLASTO_TEST_FTP_ROOT");
    // Port 1 makes the central server unreachable for this test's scope; the FTP root is required
    // so the update check at activation adds no message of its own.
    TestEnv::EnvOverride poort("PELLASTO_CENTRAL_PORT", "1");
    Tf_s& f = maak();
    EXPECT_FALSE(f.MyConnection1->isConnected());
    f.FormActivate();
    EXPECT_TRUE(Script::messages().isEmpty());
    f.morvane_buttonClick();
    EXPECT_EQ(Script::messages(),
              QStringList{"er kon geen verbinding gemaakt worden met de server,\n\r"
                          "controleer de internetverbinding"});
}
