#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStyle>

#include <functional>

#include "adresboek.h"
#include "common/gedeelde_verbinding.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QToolBar;
class QWidget;

// What the entry dialogs on the address book share: a name box whose list holds the stored
// names of one profession (with their ids in a hidden twin), the address fields below it, a
// menu "Opties" whose commands are also tool buttons, and the shared connection, pointed at
// the projects register while the dialog is open and back at the open project's database when
// it closes.
class AdresInvoer : public QDialog {
    Q_OBJECT
public:
    ~AdresInvoer() override;

    QString beroep;                 // profession of the address-book rows
    QComboBox* ComboBox1 = nullptr; // naam; its list holds the stored names of the profession
    QComboBox* ComboBox2 = nullptr; // hidden: the ids, entry i belonging to entry i above
    QLineEdit* Edit1 = nullptr;     // adres
    QLineEdit* Edit2 = nullptr;     // postcode
    QLineEdit* Edit3 = nullptr;     // plaats
    QLineEdit* Edit4 = nullptr;     // telefoon
    QLineEdit* Edit5 = nullptr;     // email
    QLineEdit* Edit6 = nullptr;     // contactpersoon
    QLineEdit* id = nullptr;        // hidden: the address-book id of the entry edited
    QToolBar* ToolBar1 = nullptr;

    // Run when the dialog is shown.
    virtual void FormActivate() = 0;
    // Points the shared connection back at the open project's database.
    void FormCloseQuery();

    void done(int resultaat) override;

protected:
    explicit AdresInvoer(QWidget* parent);

    // One command of the menu "Opties" with its tool button.
    struct Opdracht {
        const char* actienaam;
        QString menutekst;
        const char* knopnaam;
        QString knoptekst;
        QString hint;
        QStyle::StandardPixmap icoon;
        std::function<void()> handler;
        bool scheidingervoor = false;
    };
    // The menu bar with its menu "Opties" and the tool bar, one entry per command.
    void opdrachten_maken(const QList<Opdracht>& opdrachten);
    // The name box and its hidden twin in a grid on vlak, labelled in row 0.
    QGridLayout* naamvak(QWidget* vlak);
    // The address fields with their labels from row rij on; the row after them is returned.
    int adresvelden_maken(QGridLayout* g, int rij, QList<QLabel*>* labels = nullptr);
    // The menu bar, the tool bar and vlak laid out in the form of this fixed size.
    void opbouwen(QWidget* vlak, QSize maat);
    QList<QLineEdit*> adresvelden() const;

    // Points the connection at the projects register and fills the name box with the names
    // of beroep, keeping the typed text. False with the reason in *reden; *geopend tells
    // whether the register could be opened.
    bool namenlijst_laden(QString* reden, bool* geopend = nullptr);
    // Shows the participant in the id, the name box and the address fields.
    void adres_tonen(const adresboek::Deelnemer& deelnemer);
    // The participant of the fields under this name.
    adresboek::Deelnemer uit_velden(const QString& naam) const;
    // Empties the id, the name box and the address fields.
    void velden_leegmaken();

    void showEvent(QShowEvent* event) override;

    GedeeldeVerbinding m_verbinding;

private:
    QMenuBar* m_menu = nullptr;
    QMenu* m_opties = nullptr;
    bool m_gesloten = false;
};
