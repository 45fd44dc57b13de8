// Temporary: the project roads land together with the project screens.
#include "u_s.h"

void Tf_s::projectSluiten1Click() {}
void Tf_s::Opslaan1Click() {}
void Tf_s::Nieuw1Click() {}
void Tf_s::OpslaanAls1Click() {}
