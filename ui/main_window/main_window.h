// What the other windows ask of the main window. TForm1 implements it; the other windows include
// only this header, so none of them depends on the main window's controls or includes it.
#pragma once

#include "text/result.h"
#include "ui/main_window/session.h"
#include "ui/settings/user_settings.h"

#include <QColor>
#include <QString>

#include <string>
#include <vector>

class QWidget;

namespace kuzbrik {

class PupilClass;

class MainWindow {
public:
    // The window itself, as the parent of message boxes.
    virtual QWidget* asWidget() = 0;
    // What the environment works on: the board, the program and the run.
    virtual Session& session() = 0;

    // A dialog is open over the main window (false) or was closed (true).
    virtual void setMainEnabled(bool enabled) = 0;
    // The chooser loaded a task into the session: show it, offer its hint and tale, clear the editor.
    virtual void taskLoaded(const std::string& task, bool oldFormat) = 0;
    virtual void resetField() = 0;          // puts the task back, unless a run is active
    virtual void showpole(char facing) = 0; // redraws the field picture
    // A key of manual control that moved nothing: a screen reader hears where he stands.
    virtual void manualKeyRefused() = 0;
    virtual void setStatus(const QString& text, const QColor& colour) = 0;
    virtual void clearEditor() = 0; // one undoable edit
    // Highlighting and colour marks as the settings say (the scale needs a new start).
    virtual void applyViewSettings(const UserSettings& settings) = 0;
    // What «Настройки» say the window shows of a run, as last applied.
    virtual const UserSettings& viewSettings() const = 0;
    // Program lines put into the editor at its caret as one undoable edit; nothing during a run.
    virtual void insertProgramLines(const std::vector<std::string>& lines) = 0;
    // "Закрыть" of the hint window: stop now, reset once the run has unwound.
    virtual void closeHint() = 0;
    // The teacher's password was right for what it was asked for.
    virtual void saveHintAfterPassword() = 0;
    virtual void openTaskEditor() = 0;
    // After the teacher's password: «Создать класс...» (true) or «Успеваемость» (false).
    virtual void openClassWindow(bool create) = 0;
    // The class the pupil joined, if any, with the pupil's progress.
    virtual PupilClass& pupilClass() = 0;
    // The chooser's «Загрузить»: loads the task from that folder (the class's task set or the working
    // folder), which becomes the session's folder. A failure changes nothing and says why.
    virtual Status loadTaskFrom(const std::string& dataDir, const std::string& task) = 0;

protected:
    ~MainWindow() = default;
};

} // namespace kuzbrik
