#pragma once

#include <QWidget>

#include "algemene_instellingen_deel.h"

class AdvStringGrid;
class GridModel;
class ProfileFile;
class QPushButton;

// The tab "bladwijzers" of the general settings: the extra bookmarks (a name with a
// replacement text, section "extra_velden") and the names of the personal bookmarks (section
// "persoonlijke_velden", keyed by grid row), whose texts each user gives in the personal
// settings. "[leeg]" stands for an empty text in the file.
class Ttab_bladwijzers : public QWidget, public AlgemeneInstellingenDeel {
    Q_OBJECT
public:
    explicit Ttab_bladwijzers(QWidget* parent = nullptr);
    ~Ttab_bladwijzers() override;

    AdvStringGrid* extra = nullptr;       // "bladwijzernaam", "vervangende tekst"
    AdvStringGrid* persoonlijk = nullptr; // "bladwijzernaam"
    QPushButton* Button5 = nullptr;       // bladwijzer toevoegen (extra)
    QPushButton* Button8 = nullptr;       // bladwijzer verwijderen (extra)
    QPushButton* Button7 = nullptr;       // bladwijzer toevoegen (persoonlijk)
    QPushButton* Button10 = nullptr;      // bladwijzer verwijderen (persoonlijk)

    // Fills both grids. Writes "laagste_inschrijver=[leeg]" at once when that bookmark is
    // missing or empty.
    void laden(ProfileFile& profiel) override;
    // False with the message shown (and this tab brought to the front) when a row of `extra`
    // has a replacement text but no name.
    bool controleren() override;
    // Rewrites both sections and brings the open project's bookmark grid in line; false
    // when the file could not be written (the caller reports it).
    bool opslaan(ProfileFile& profiel) override;

    void Button5Click();
    void Button8Click();
    void Button7Click();
    void Button10Click();

    enum class Kolom { ExtraNaam, ExtraTekst, Persoonlijk };
    // The check of one typed character: the message that refuses it, or an empty text.
    // `tekst` is the text being edited with the selection [selStart, selStart+selLength)
    // that the character replaces; `rijnaam` the name of the row (for the text column).
    static QString toets(Kolom kolom, QChar ch, const QString& tekst, int selStart, int selLength,
                         const QString& rijnaam);

    // Brings a project's bookmark grid in line with `extra`: bookmarks new in the settings
    // are appended with their text, bookmarks no longer there are removed; the project keeps
    // its own text for the others.
    static void project_bijwerken(const GridModel& extra, GridModel& project);
};
