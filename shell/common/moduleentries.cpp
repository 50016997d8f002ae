/*
 * Hands out a single table of entry points, built on first call, which tests overwrite.
 */
#include "moduleentries.h"

ModuleEntries& moduleEntries() {
    static ModuleEntries entries;
    return entries;
}
