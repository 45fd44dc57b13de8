// Keeps the library non-empty until its first source lands.
namespace pellasto_platform_db_anchor { int anchor = 0; }
