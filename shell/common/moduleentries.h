#pragma once

#include "aktovac.h"
#include "entries.h"
#include "infovac.h"
#include "verzovac.h"

// The entry functions that the main program calls: the nine modules and the
// maker's libraries, bound at load. A test puts recorders in their place.
struct ModuleEntries {
    decltype(&DLLListovac) listovac = &DLLListovac;
    decltype(&DLLObodovani) obodovani = &DLLObodovani;
    decltype(&DLLKatalog) katalog = &DLLKatalog;
    decltype(&DLLPopisnik) popisnik = &DLLPopisnik;
    decltype(&DLLDodavar) dodavar = &DLLDodavar;
    decltype(&DLLOdrudar) odrudar = &DLLOdrudar;
    decltype(&DLLTiskovac) tiskovac = &DLLTiskovac;
    decltype(&DLLZamkovac) zamkovac = &DLLZamkovac;
    decltype(&DLLStatovac) statovac = &DLLStatovac;
    decltype(&DLLVysledky) vysledky = &DLLVysledky;
    decltype(&DLLAktovac) aktovac = &DLLAktovac;
    decltype(&DLLInfovac) infovac = &DLLInfovac;
    decltype(&DLLVerzovac) verzovac = &DLLVerzovac;
};

ModuleEntries& moduleEntries();
