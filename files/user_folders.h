// The user's own folders, as the XDG base directory rules name them: settings in the config folder,
// the pupil's unsaved text in the state folder, the per-user working folder in the data folder.
// Each is the environment variable when it holds an absolute path, else the usual place under $HOME.
#pragma once

#include <string>

namespace kuzbrik {

std::string userConfigFolder(); // $XDG_CONFIG_HOME/kuzbrik or ~/.config/kuzbrik
std::string userStateFolder();  // $XDG_STATE_HOME/kuzbrik or ~/.local/state/kuzbrik
std::string userDataFolder();   // $XDG_DATA_HOME/kuzbrik or ~/.local/share/kuzbrik

} // namespace kuzbrik
