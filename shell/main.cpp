#include "start/startup.h"

#include <QApplication>

#include <csignal>

int main(int argc, char** argv) {
    // A file-size limit reached while copying must be an error the copy
    // reports, not the end of the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication application(argc, argv);
    return startup::run(application);
}
