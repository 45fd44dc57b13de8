// The Morvane account check: the user's account from the general profile file, looked up in
// the contractor table of the central server.
#include "centraldatabase.h"
#include "centralquery.h"
#include "dialogs.h"
#include "profilefile.h"
#include "u_s.h"

namespace {

const QString sectie = QStringLiteral("morvane");

// Looks the account up; the values are bound, never pasted into the statement.
bool zoekAccount(CentralQuery& q, const QString& email, const QString& wachtwoord)
{
    q.close();
    q.clear();
    q.add(QStringLiteral("select `contractor_id`, `keyveld` from `morvane_aannemers`"));
    q.add(QStringLiteral("where `contact_email`=? and `wachtwoord`=?"));
    q.bindValue(0, email);
    q.bindValue(1, wachtwoord);
    return q.open();
}

} // namespace

bool Tf_s::centrale_verbinding_herstellen()
{
    MyConnection1->disconnect();
    MyConnection1->setAccount(CentralDatabase::defaultAccount());
    return MyConnection1->connect();
}

bool Tf_s::connection_openen()
{
    if (centrale_verbinding_herstellen())
        return true;
    Dialogs::information(QStringLiteral("er kon geen verbinding gemaakt worden met de server,\n\r"
                                        "controleer de internetverbinding"),
                         this);
    return false;
}

bool Tf_s::controle()
{
    ProfileFile algemeen(algemene_instellingen);
    morvane_email = algemeen.readString(sectie, QStringLiteral("email"));
    morvane_wachtwoord = algemeen.readString(sectie, QStringLiteral("wachtwoord"));
    if (!morvane_email.isEmpty() && !morvane_wachtwoord.isEmpty())
        return true;
    Dialogs::plainInfo(QStringLiteral(
        "U heeft de inloggegevens voor Morvane nog niet ingevoerd in de algemene instellingen\n\r"
        "U ontvangt deze nadat U zich geregstreerd heeft als gebruiker van Morvane"));
    return false;
}

bool Tf_s::controle_accountgegevens()
{
    bool gevonden = false;
    if (!zoekAccount(*MyQuery1, morvane_email, morvane_wachtwoord)) {
        Dialogs::error(QStringLiteral("De gegevens konden niet van de server gelezen worden:\n\r") +
                           MyQuery1->lastError(),
                       this);
    } else if (MyQuery1->recordCount() == 0) {
        Dialogs::information(
            QStringLiteral("de contact email en/of het wachtwoord voor Morvane is niet correct"),
            this);
    } else {
        MyQuery1->first();
        contractor_id = MyQuery1->asString(QStringLiteral("contractor_id"));
        contractor_keyveld = MyQuery1->asString(QStringLiteral("keyveld"));
        gevonden = true;
    }
    MyQuery1->close();
    MyQuery1->clear();
    return gevonden;
}

void Tf_s::morvane_buttonClick()
{
    startpaneel_verbergen();
    if (connection_openen() && controle() && controle_accountgegevens()) {
        // The search screen of the address service opens here once it exists.
    }
    centrale_verbinding_herstellen();
}

void Tf_s::get_contractor_id()
{
    // Silent: without a connection made at start there is nothing to ask, and the start must
    // not wait for an unreachable server.
    if (!MyConnection1->isConnected())
        return;
    ProfileFile algemeen(algemene_instellingen);
    const QString email = algemeen.readString(sectie, QStringLiteral("email"));
    const QString wachtwoord = algemeen.readString(sectie, QStringLiteral("wachtwoord"));
    if (zoekAccount(*MyQuery1, email, wachtwoord) && MyQuery1->recordCount() > 0) {
        MyQuery1->first();
        contractor_id = MyQuery1->asString(QStringLiteral("contractor_id"));
    }
    MyQuery1->close();
    MyQuery1->clear();
}
