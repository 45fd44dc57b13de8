#pragma once

#include <QMainWindow>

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

    void schermcaption_aanpassen(const QString& naam);
};

extern Tf_s* f_s;
