// kuzbrik-render: the drawing behind "kuzbrik-cli render", which starts it with the arguments that
// follow "render". Only this program loads Qt.
#include "cli/commands.h"

#include <string>
#include <vector>

int main(int argc, char** argv) {
    return kuzbrik::cli::renderCommand(std::vector<std::string>(argv + 1, argv + argc));
}
