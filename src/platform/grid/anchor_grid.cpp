// Keeps the library non-empty until its first source lands.
namespace pellasto_platform_grid_anchor { int anchor = 0; }
