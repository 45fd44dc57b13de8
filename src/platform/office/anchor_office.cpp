// Keeps the library non-empty until its first source lands.
namespace pellasto_platform_office_anchor { int anchor = 0; }
