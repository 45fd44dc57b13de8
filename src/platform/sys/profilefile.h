#pragma once

#include <QString>
#include <QStringList>
#include <memory>

// An INI file read and written with the rules of the Windows profile-file routines:
// - sections "[name]" and entries "name=value"; section and entry names match without regard
//   to case and are trimmed; an entry's value is everything after the first "=", trimmed on
//   reading; values have no length limit and no character is escaped;
// - an existing entry keeps its place and spelling when written, a new entry goes after the
//   last entry of its section, a new section to the end of the file;
// - comment lines (";"), blank lines and lines the format does not know are kept as they are;
// - Booleans are written "1"/"0" and read as true for any number other than 0; an integer
//   that cannot be read gives the default.
// A missing file reads as empty. Every change is saved at once (whole file through
// QSaveFile, UTF-8, CRLF line ends); reading accepts UTF-8 and Windows-1252, LF or CRLF.
// Every call works on the file as it is on disk: another ProfileFile (or another process)
// that changed the file in between is seen, and a write never undoes its change.
// When a name occurs more than once (possible only in files edited by hand), the first
// occurrence gives the value, and writing changes that one.
class ProfileFile {
public:
    explicit ProfileFile(const QString& path);
    ~ProfileFile();
    ProfileFile(const ProfileFile&) = delete;
    ProfileFile& operator=(const ProfileFile&) = delete;

    QString fileName() const;

    QString readString(const QString& section, const QString& key, const QString& def = {}) const;
    int readInteger(const QString& section, const QString& key, int def) const;
    bool readBool(const QString& section, const QString& key, bool def) const;

    // False when the file could not be saved (the file then stays as it was), and for names
    // or values the format cannot hold: an empty section or key, a line break anywhere, a key
    // with "=" or starting with ";" or "[".
    bool writeString(const QString& section, const QString& key, const QString& value);
    bool writeInteger(const QString& section, const QString& key, int value);
    bool writeBool(const QString& section, const QString& key, bool value);

    // The entries of a section as "name=value" lines in file order (all sections of that
    // name, in file order).
    QStringList readSection(const QString& section) const;
    // The entry names of a section in file order, each name once.
    QStringList readSectionKeys(const QString& section) const;
    // The section names in file order, each name once in its first spelling.
    QStringList readSectionNames() const;
    // True when the section holds at least one entry (an empty "[name]" counts as absent).
    bool sectionExists(const QString& section) const;
    bool valueExists(const QString& section, const QString& key) const;

    // Remove the section with all its lines; false when saving failed. Nothing to remove is
    // success and leaves the file untouched.
    bool eraseSection(const QString& section);
    // Remove the entry (every line of that name in the section); false when saving failed.
    bool deleteKey(const QString& section, const QString& key);

private:
    struct Data;
    std::unique_ptr<Data> d;
};
