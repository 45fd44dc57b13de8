#pragma once

#include <QMainWindow>

class QMenu;
class QStyle;

// The main window: the hub of the program and the state every screen shares.
class Tf_s : public QMainWindow {
    Q_OBJECT
public:
    explicit Tf_s(QWidget* parent = nullptr);
    ~Tf_s() override;

    // Shared state read and written by other screens through f_s.
    QString profielmap;
    QString profielnaam = QStringLiteral("standaardprofiel");
    QString persoonlijke_instellingen;
    QString algemene_instellingen;
    QString projectnaam;
    QString projectmap;
    QString projectbestand;
    bool project_aanwezig = false;
    QString contractor_id;
    QString contractor_keyveld;
    QString morvane_email;
    QString morvane_wachtwoord;

    // --- shared helpers (u_s_helpers.cpp) -------------------------------------------------
    QString schone(const QString& tekst) const;
    QString herstelde(const QString& tekst) const;
    QString windowsnaam(const QString& tekst) const;
    QString geschoonde(const QString& pad) const;
    QString converteer_naar_systemdatum(const QString& opgeslagen) const;
    QString converteer_vol_naar_systemdatum(const QString& opgeslagen) const;
    QString convert_naar_pellastodatum(const QString& systeemdatum) const;
    void LockControl(QWidget* control, bool vergrendel);
    void ScaleForm(QWidget* form, int breedte, int hoogte);
    bool ShellExecute_AndWait(const QString& bestand, const QString& parameters);
    bool IsConnectedToInternet() const;
    // Hooks the item height of the personal profile file into the menu and its submenus.
    void ProcessMenu(QMenu* menu);
    // Height of a menu item other than a separator, read anew from the personal profile file.
    int MeasureItem() const;
    void schermcaption_aanpassen(const QString& naam);

private:
    QStyle* menuStijl = nullptr;
};

extern Tf_s* f_s;
