#pragma once

#include <QImage>

#include "common/recordbrowser.h"

class QLabel;
class QLineEdit;

// "personeelsbestand": the contractor's staff, one row per employee with function, name,
// telephone, mobile number, e-mail address and a JPEG photo, in table "tabel" of the staff
// database. A member of the record-browser family; closing points the shared connection back
// at the file it was on when the screen was made.
class Tf_personeel : public RecordBrowser {
    Q_OBJECT
public:
    explicit Tf_personeel(QWidget* parent = nullptr);
    ~Tf_personeel() override;

    QLineEdit* Edit1 = nullptr; // functie
    QLineEdit* Edit2 = nullptr; // naam
    QLineEdit* Edit3 = nullptr; // telefoon
    QLineEdit* Edit4 = nullptr; // mobiel
    QLineEdit* Edit5 = nullptr; // email (column e_mail)
    QLabel* foto = nullptr;     // the photo of the row shown or of the file chosen
    QLabel* Panel2 = nullptr;   // placeholder while there is no photo
    QString keyno;              // keyveld of the row shown
    QString fotofile;           // photo file chosen since the last save or clear

    // Shows the photo of the current row; a missing or unreadable photo shows the placeholder.
    void GetJPEG();
    // Lets the user choose a JPEG file and shows it; kept in fotofile until the next save.
    void fotoKiezen();
    // True when no employee with this function has this name (case ignored).
    bool naamcontrole(const QString& functie, const QString& naam);
    bool record_aanmaken();
    bool upgrade_record();
    // The picture shown, null when none.
    QImage getoondeFoto() const { return m_foto; }

    void vul_editvelden() override;
    void maak_velden_leeg() override;
    void toevoegen_wijzigen_buttonClick() override;

protected:
    QString melding_geen_records() const override;
    QString melding_geen_treffers() const override;
    QString verwijdervraag() const override;
    void overzicht_gewisseld(bool zichtbaar) override;
    void na_verwijderen() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QLineEdit*> invoervelden() const;
    void foto_tonen(const QImage& beeld);

    QImage m_foto;
    QByteArray m_fotobytes; // the bytes of fotofile as read when it was chosen
};

extern Tf_personeel* f_personeel;
