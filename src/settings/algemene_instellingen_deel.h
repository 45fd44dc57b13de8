#pragma once

class ProfileFile;

// The content of a tab of the general settings screen that another module supplies (the
// mail-template list, the bookmarks, the holiday calendar). The screen makes it on the tab's
// page when the screen is made, and calls it at its own load and save, in the screen's order
// of sections, with one profile file on the general profile file.
class AlgemeneInstellingenDeel {
public:
    virtual ~AlgemeneInstellingenDeel() = default;

    // Reads the part's sections into its controls.
    virtual void laden(ProfileFile& ini) = 0;
    // Runs once the whole screen has loaded.
    virtual void geladen() {}
    // Before a save the user asked for (not before the save of the hidden screen at start):
    // false stops the save after the part has told the user why.
    virtual bool controleren() { return true; }
    // Writes the part's sections; false when the profile file could not be written.
    virtual bool opslaan(ProfileFile& ini) = 0;
};
