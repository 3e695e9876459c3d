// What the window tests read or set inside the main window where no control shows the same thing:
// the field picture it drew, its counters and flags, and the steps of a task load the fixture
// takes without the chooser. The main window names this struct as its only friend.
#pragma once

#include "ui/main_window/Unit1.h"

#include <QImage>

#include <string>
#include <vector>

namespace kuzbrik {

struct MainWindowProbe {
    static const QImage& fieldPicture(const TForm1& window) { return window.fieldPic_; }
    static int hintCount(const TForm1& window) { return window.hintCount_; }
    static const GoalFile& goalFile(const TForm1& window) { return window.goalFile_; }
    static const UserSettings& viewSettings(const TForm1& window) { return window.viewSettings_; }
    static bool taleAvailable(const TForm1& window) { return window.taleAvailable_; }
    // As at start-up, before any task was loaded.
    static void forgetTale(TForm1& window) { window.taleAvailable_ = false; }
    // The places that depend on the screen's size, laid out for a screen of this size.
    static void placeForScreen(TForm1& window, int width, int height) {
        window.placeForScreen(width, height);
    }
    // Shows the task already in the session, as a load does, leaving the editor alone.
    static void showLoadedTask(TForm1& window, bool oldFormat) { window.showLoadedTask(oldFormat); }
    static void loadGoal(TForm1& window, const std::string& task) { window.loadGoal(task); }
    // One undoable edit, as a program file's load makes.
    static void setEditorLines(TForm1& window, const std::vector<std::string>& lines) {
        window.setEditorLines(lines);
    }
};

} // namespace kuzbrik
