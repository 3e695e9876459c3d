/*
 * Builds the per-user config, state and data folders: each is its XDG variable when that starts
 * with '/', else a fixed place under HOME, with kuzbrik appended.
 */
#include "files/user_folders.h"

#include <cstdlib>

namespace kuzbrik {
namespace {

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

// A relative value is to be ignored, as the XDG rules say.
std::string baseFolder(const char* variableName, const char* underHome) {
    const std::string value = variable(variableName);
    if (!value.empty() && value.front() == '/') {
        return value;
    }
    const std::string home = variable("HOME");
    // An unset or empty HOME falls back to /tmp; with XDG_CONFIG_HOME also unset, the config
    // folder is /tmp/.config/kuzbrik.
    return (home.empty() ? std::string("/tmp") : home) + "/" + underHome;
}

} // namespace

std::string userConfigFolder() {
    return baseFolder("XDG_CONFIG_HOME", ".config") + "/kuzbrik";
}

std::string userStateFolder() {
    return baseFolder("XDG_STATE_HOME", ".local/state") + "/kuzbrik";
}

std::string userDataFolder() {
    return baseFolder("XDG_DATA_HOME", ".local/share") + "/kuzbrik";
}

} // namespace kuzbrik
