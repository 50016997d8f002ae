#pragma once

#include "common/appstate.h"
#include "exhibitionbuilder.h"
#include "messagerecorder.h"
#include "paths.h"
#include "testinstallation.h"

// An installation with one exhibition opened in the global state of the main
// program, as the exhibition-selection window leaves it.
struct ShellFixture {
    TestInstallation install;
    QString exhibitionDir;
    ExhibitionBuilder builder{QString()};
    MessageRecorder recorder;

    explicit ShellFixture(int year = 2009) {
        exhibitionDir = install.createExhibition(year);
        builder = ExhibitionBuilder(exhibitionDir);
        AppState& state = appState();
        state.programDir = install.programDir();
        state.dataRoot = install.dataRoot();
        state.exhibitionDir = exhibitionDir;
        state.textsDir = paths::textsDir(exhibitionDir);
        state.settingsFile = paths::settingsFile(exhibitionDir);
        state.exhibition = ExhibitionSettings::read(state.settingsFile);
        state.lastSampleCode = 0;
    }
};
