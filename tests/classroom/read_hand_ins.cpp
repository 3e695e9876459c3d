// Reads every hand-in of a class and prints "LOGIN COUNT" for each pupil's folder. Exits with 1 when a
// hand-in or a progress copy cannot be read whole, or a hand-in names another pupil than the folder it
// lies in: the judge of the concurrent hand-in test.
#include "classroom/class_folder.h"
#include "classroom/hand_in.h"
#include "classroom/progress.h"

#include <cstdio>

int main(int argc, char** argv) {
    using namespace kuzbrik::classroom;
    if (argc != 2) {
        std::fprintf(stderr, "usage: read_hand_ins CLASS_FOLDER\n");
        return 2;
    }
    const kuzbrik::Result<ClassFolder> folder = openClass(argv[1]);
    if (!folder.ok()) {
        std::fprintf(stderr, "%s\n", folder.error().c_str());
        return 2;
    }
    bool whole = true;
    for (const std::string& login : pupilLogins(folder.value())) {
        const std::vector<std::string> files = handInFiles(pupilFolder(folder.value(), login));
        for (const std::string& file : files) {
            const kuzbrik::Result<HandIn> handIn = readHandIn(file);
            if (!handIn.ok()) {
                std::fprintf(stderr, "%s\n", handIn.error().c_str());
                whole = false;
            } else if (handIn.value().pupil.login != login) {
                std::fprintf(stderr, "%s: hand-in of %s\n", file.c_str(), handIn.value().pupil.login.c_str());
                whole = false;
            }
        }
        // A killed write of the progress copy leaves the earlier copy whole.
        const kuzbrik::Result<Progress> progress = loadProgress(classProgressFile(folder.value(), login));
        if (!progress.ok()) {
            std::fprintf(stderr, "%s\n", progress.error().c_str());
            whole = false;
        }
        std::printf("%s %zu\n", login.c_str(), files.size());
    }
    return whole ? 0 : 1;
}
