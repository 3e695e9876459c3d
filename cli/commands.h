// The subcommands of kuzbrik-cli. Each takes the arguments after its name and returns the exit code.
#pragma once

#include <string>
#include <vector>

namespace kuzbrik::cli {

// Exit codes shared by the subcommands.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitLineLimit = 3;
inline constexpr int kExitEmpty = 4;

int checkCommand(const std::vector<std::string>& args);
int runCommand(const std::vector<std::string>& args);
int verifyCommand(const std::vector<std::string>& args);
int gradeCommand(const std::vector<std::string>& args);
// kuzbrik-cli class init|hand-in|report: the class folder.
int classCommand(const std::vector<std::string>& args);
int classReportCommand(const std::vector<std::string>& args);

// kuzbrik-cli render: starts kuzbrik-render with the same arguments.
int startRenderer(const std::vector<std::string>& args);
// The drawing itself, in kuzbrik-render.
int renderCommand(const std::vector<std::string>& args);

} // namespace kuzbrik::cli
