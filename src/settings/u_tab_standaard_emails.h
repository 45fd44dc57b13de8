#pragma once

#include <QWidget>

#include "algemene_instellingen_deel.h"

class ProfileFile;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

// The tab "standaard e-mails" of the general settings: the list of standard mail templates
// (section "emails" of the general profile file) with two marked templates, the rejection
// mail and the questions mail, kept as positions in the list, and two sending options.
// The mail-font group that is saved with this tab lives on the tab "diversen".
class Ttab_standaard_emails : public QWidget, public AlgemeneInstellingenDeel {
    Q_OBJECT
public:
    explicit Ttab_standaard_emails(QWidget* parent = nullptr);
    ~Ttab_standaard_emails() override;

    QListWidget* emails = nullptr;
    QPushButton* Button9 = nullptr;  // e-mail onderlegger invoeren
    QPushButton* Button4 = nullptr;  // e-mail onderlegger verwijderen
    QPushButton* BitBtn1 = nullptr;  // markeren als afschrijvings e-mail
    QPushButton* BitBtn2 = nullptr;  // markeren als vragen e-mail
    QPushButton* Button6 = nullptr;  // afschrijvings e-mailmarkering verwijderen
    QPushButton* Button11 = nullptr; // vragen e-mailmarkering verwijderen
    QCheckBox* CheckBox2 = nullptr;  // opsomming bijlagen in e-mail per regel
    QCheckBox* CheckBox3 = nullptr;  // tekeningnummer aan bijlagen toevoegen
    // The two markers: the list index of the marked template as text, "-1" for none.
    QLineEdit* afschrijvingsemail = nullptr;
    QLineEdit* vragenemail = nullptr;

    void laden(ProfileFile& profiel) override;
    // Rewrites "emails" from 0 in list order, the two options and the two markers; false
    // when the file could not be written (the caller reports it).
    bool opslaan(ProfileFile& profiel) override;

    // The template list as paths, in order.
    QStringList onderleggers() const;

    void Button9Click();      // add a template through the file dialog
    void SpeedButton7Click(); // remove the selected template
    void Button4Click();      // mark as rejection mail
    void BitBtn2Click();      // mark as questions mail
    void Button6Click();      // clear the rejection marker
    void Button11Click();     // clear the questions marker

private:
    void markeren(QLineEdit* marker, QLineEdit* andere, const QString& andereNaam);
};
