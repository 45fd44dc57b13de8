#pragma once

// Puts the mail-template list, the bookmarks and the holiday calendar on their tabs of every
// general settings screen made from now on. Called once at program start.
void algemene_instellingen_delen_registreren();
