// The main window: the field, the program editor and view, the run buttons, and the doors to every dialog.
#pragma once

#include "exec/run_program.h"
#include "field/trail.h"
#include "field_render/sprites.h"
#include "text/result.h"
#include "ui/classroom/teacher_class.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/run_controller.h"
#include "ui/main_window/session.h"
#include "ui/main_window/shared_lines.h"
#include "ui/settings/user_settings.h"
#include "verify/check_all.h"
#include "verify/goal_file.h"

#include <QMainWindow>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QAction;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QToolButton;

namespace kuzbrik {

class BoardSpeech;
class Celebration;
class PictureBox;
class TimelineBar;
class ProgramEditor;
class PupilClass;
class DocumentLines;
class ProgramView;
class ProgramViewDelegate;
class UnsavedText;
class TaskEditor;
class TypingCheck;
class QtRunHost;
class SpokenNotice;
struct Windows;

// The status line above the editor, and the editor's top edge while the status line fits one line.
inline constexpr int kStatusLeft = 576;
inline constexpr int kStatusTop = 7;
inline constexpr int kStatusHeight = 22;
inline constexpr int kEditorTop = 32;

class TForm1 : public QMainWindow, public MainWindow, private RunWindow {
    Q_OBJECT
public:
    // Builds the window and runs its start-up; check startupStatus() before showing it.
    TForm1(const std::string& dataDir, Windows& windows, QWidget* parent = nullptr);
    ~TForm1() override;

    // A failed start-up names the file that could not be read.
    const Status& startupStatus() const { return startupStatus_; }
    // Problems start-up went on after (an unreadable footer or options file), to be shown to the user.
    const std::vector<std::string>& startupWarnings() const { return startupWarnings_; }

    // The main window as the other windows see it.
    Session& session() override { return session_; }
    QWidget* asWidget() override { return this; }
    void setMainEnabled(bool enabled) override;
    void taskLoaded(const std::string& task, bool oldFormat) override;
    void resetField() override;          // puts the task back, unless a run is active
    void showpole(char facing) override; // redraws the field picture
    void setStatus(const QString& text, const QColor& colour) override;
    void clearEditor() override; // one undoable edit
    void applyViewSettings(const UserSettings& settings) override;
    const UserSettings& viewSettings() const override { return viewSettings_; }
    void insertProgramLines(const std::vector<std::string>& lines) override; // Unit1Walk.cpp
    void closeHint() override; // "Закрыть" of the hint window: stop now, reset once the run has unwound
    void saveHintAfterPassword() override { N46Click(); }
    void openTaskEditor() override;
    void openClassWindow(bool create) override;
    PupilClass& pupilClass() override { return *class_; }
    Status loadTaskFrom(const std::string& dataDir, const std::string& task) override;
    void manualKeyRefused() override; // Unit1Speech.cpp

    // «Сдать»: the editor's program is checked on every variant, then handed in to the class.
    void handInClick();
    // The teacher's «Успеваемость» asks to see a pupil's hand-in on the board: the program is shown
    // in the program view and runs on the variant; the pupil's own text stays in the editor.
    void replayHandIn(const ui::ReplayRequest& request);

    // What the offer of an unsaved text works with (Unit1Unsaved.cpp): the text's keeper, the editor
    // it restores into, the task it was written for and a note about the editor under the status line,
    // gone once the editor's text changes. Loading a task that fails changes nothing and says why.
    UnsavedText& unsavedText() { return *unsaved_; }
    QPlainTextEdit& programEditor();
    Status loadTaskNamed(const std::string& task);
    void showEditorNote(const QString& text);

private:
    // The tests' one door to what no control shows (tests/ui/main_window_probe.h).
    friend struct MainWindowProbe;

    void showLoadedTask(bool oldFormat);
    // The places that depend on the screen's size (start-up calls it with the real screen).
    void placeForScreen(int screenWidth, int screenHeight);
    void setEditorLines(const std::vector<std::string>& lines); // one undoable edit
    // Word highlighting in the editor and the program view.
    void setHighlighting(bool on);
    void takeViewSettings(const UserSettings& settings);
    // The high-contrast view in this window, its program colours and every small window (Unit1Contrast.cpp).
    void applyHighContrastView(bool on);
    void Label6Click(QObject* sender); // any palette word
    // Settles at every task load whether the task has a tale; "Сказка" reads taleAvailable_.
    void Loadtale(const std::string& taskName);
    void loadGoal(const std::string& taskName); // at every task load

    // The name of the loaded task as the task label shows it.
    std::string taskName() const;
    std::vector<std::string> editorLines() const;
    SharedLines sharedEditorLines() const; // the same lines, not copied

    // Handlers with the names the windows' designer gave them.
    // "Пуск" starts a normal run; "Отладка" a debug run, or, during one, releases the next line.
    void SpeedButton1Click();
    void BitBtn5Click();
    void SpeedButton2Click(); // "Стоп"
    void BitBtn1Click();      // "Задача"
    void BitBtn4Click();      // "Управление"
    void BitBtn2Click();      // "Настройки"
    void BitBtn3Click();      // "Помошь"
    void BitBtn6Click();      // "Подсказка"
    void BitBtn7Click();      // "Сказка"
    void SpeedButton3Click(); // "?"
    void SpeedButton4Click(); // "_"
    void Timer1Timer();
    // Editor aids and program files (Unit1Editor.cpp, Unit1Files.cpp).
    void Memo1KeyUp(int key, bool autoRepeat); // automatic indentation after Enter
    void N5Click(QObject* sender);             // any keyword item of the five keyword menus
    void Label6MouseMove(QObject* sender);
    void Label6MouseLeave(QObject* sender);
    void N63Click(); // "фиксировать" of "Движения" .. "Разное": show or hide the palette box
    void N65Click();
    void N67Click();
    void N69Click();
    void N71Click();
    void N50Click(QObject* sender); // any item of the hidden templates menu
    bool editorVisible() const;
    void createEditorAids(); // keyword menus, templates, palette, indentation
    void fillPaletteBox(std::size_t b, QGroupBox* box);
    void followFixMark(const char* item, std::size_t b, QGroupBox* box);
    void connectFileCommands();
    void N3Click(); // "Новый"
    void N1Click(); // "Открыть..."
    void N2Click(); // "Сохранить..."

    // Task goals (Unit1Goals.cpp).
    void checkAllVariantsClick(); // "Проверить на всех вариантах"
    // The editor's program on every variant, with the progress window; nothing when there is no task
    // or no goal (said in a message) or when a run is going on.
    std::optional<CheckReport> checkEditorProgram();
    void taskEditorClick(); // "Редактор задач...": the teacher's password first
    void replayVariant(VariantNumber variant);

    // The goal over the board (Unit1GoalOverlay.cpp): faint before and during a run; after a judged
    // run each condition green where it held and red where it failed, until the field is reset or
    // another run starts.
    struct GoalOnBoard {
        std::optional<Place> runStart; // the executor's first cell on a board that shows no start cells
        std::vector<bool> held;        // the last judged run's verdicts, one per condition
    };
    // Onto fieldPic_, after the board; an earlier step of the run shows the goal faintly, without
    // the verdicts of the run's end.
    void drawGoalOnBoard(const Board& board, double scale, bool withVerdicts = true);
    std::vector<Place> goalStartPlaces(const Board& board);
    void clearGoalVerdicts();
    void showGoalVerdicts(const std::string& text, const std::string& condition);

    // Hints and tales (Unit1Hints.cpp).
    std::optional<std::vector<std::string>> Loadhint(const std::string& path); // fills ListBox1
    void Savehint(const std::string& path);
    void N61Click(); // "Сохранить как подсказку..."
    void N46Click(); // the password was right: confirm and save the hint

    // The class (Unit1Class.cpp, Unit1HandIn.cpp).
    void createClassMenu(QMenuBar* bar);
    void restoreClass(); // at start-up, the class the settings remember
    void joinClassClick();
    void changeNameClick();
    bool askDisplayName();
    void teacherClassClick(bool create);
    void showClassState(); // the pupil's name in the title row, the «Сдать» button and the key
    void placePupilTitle();
    void reportHandIn(const CheckReport& report, const std::string& task,
                      const std::vector<std::string>& program);
    void offerNextTask(const std::string& task);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Controls, named as designed. Other windows and tests reach them by intent or by object name.
    PictureBox* Image1 = nullptr;
    PictureBox* Image2 = nullptr;
    PictureBox* Image3 = nullptr;
    PictureBox* Image4 = nullptr;
    PictureBox* Image5 = nullptr;
    QFrame* Bevel3 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label41 = nullptr;
    QLabel* statusExplanation = nullptr; // under the status line: what its message means, with an example
    QLabel* programViewNote = nullptr;   // under the program view: a click brings the editor back
    QPlainTextEdit* Memo1 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    ProgramView* ListBox1 = nullptr;
    QListWidget* ListBox2 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* BitBtn4 = nullptr;
    QPushButton* BitBtn5 = nullptr;
    QPushButton* BitBtn6 = nullptr;
    QPushButton* BitBtn7 = nullptr;
    QPushButton* BitBtn8 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    QGroupBox* GroupBox5 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QTimer* Timer1 = nullptr;
    QPushButton* handInButton = nullptr; // «Сдать», beside «Пуск» while a class is joined
    QLabel* pupilTitle = nullptr;        // who hands in, and to which class, in the title row
    QAction* handInAction = nullptr;     // Ctrl+Enter, while a class is joined

    void createControls();
    void replaceEditorText(const QString& text);
    void fitStatusLine();
    void createButtons(QWidget* client);
    void createMenus();
    void addEditingItems(); // the context menu's undo, redo, cut, copy, paste and select all
    // The keys of the run buttons, the chooser and the files, F10, and the tab order (Unit1Keys.cpp).
    void createKeyCommands();
    void setMainTabOrder();
    void backToEditor(); // Ctrl+E after a run: as a press on the program view
    void startup();
    Status loadStartupPictures();
    void noteStartupProblem(bool ok, const std::string& error);
    void connectHandlers();
    void connectUnsavedText();

    // What the run controller asks of the window (Unit1Run.cpp, Unit1Hints.cpp, Unit1Goals.cpp).
    SharedLines pupilLines() const override;
    void showRunButtons(RunMode mode) override;
    void restoreRunButtons() override;
    void showStopPressed() override;
    void showPupilProgram(const SharedLines& lines) override;
    void pupilRunEnded(const RunOutcome& outcome) override;
    void showHintProgram(const std::vector<std::string>& lines) override;
    void hintDemoEnded() override;
    const Goal* taskGoal() const override;
    void showVerdict(const std::string& text, StatusColour colour, const std::string& condition) override;

    // The run seen again (Unit1Timeline.cpp).
    void createTimelineControls(QWidget* client);
    void applyRunViewSettings();
    const Trail* shownTrail() const; // the live trail, when it is drawn
    // The board with the goal and the trail; `verdicts`: the goal's conditions coloured as the run
    // ended, when it has.
    void drawBoard(const Board& board, char facing, const Trail* trail, bool verdicts = true);
    void showTimeline();
    void hideTimeline();
    void showTimelinePosition(long long position);
    void timelineToNow();
    // The celebration over the board after a solved run (Unit1Celebration.cpp): any run or reset
    // ends it at once, and only a normal run's solved verdict starts it.
    void celebrationRunStarts(RunMode mode);
    void celebrateIfSolved(const std::string& verdict);
    void stopCelebration();

    // What a screen reader finds and hears (Unit1Speech.cpp): the controls' names, the board in
    // words, the status line and the explanation told as they change, the whole board on Ctrl+B.
    void createSpeech();
    void nameControls();
    void nameHintCounter();
    void speakStatus(const QString& before, const QString& after);
    void speakExplanation(const QString& text);

    void reportCheck(const CheckReport& report);
    void markFailedLine(const RunOutcome& outcome);
    // The explanation under the status line and the program view's note (Unit1Explain.cpp).
    void createExplanationControls(QWidget* client);
    void showExplanation(const QString& text);
    void showProgramViewNote(bool shown);
    void placeProgramViewNote();

    // Where a press on the program view points: a line, and pixels from the start of its text.
    struct ViewPlace {
        int line = 0;
        int offset = 0;
    };
    void ListBox1MouseDown(const QPoint& at);
    std::optional<ViewPlace> programViewPlace(const QPoint& at) const;
    void placeEditorCaret(const ViewPlace& place);
    void ListBox1MouseUp();
    void FormCloseQuery();

    Session session_;
    Windows& windows_;
    Status startupStatus_ = Done{};
    std::vector<std::string> startupWarnings_;
    Sprites sprites_;
    QImage backPic_;
    QImage fieldPic_;
    QButtonGroup* runGroup_ = nullptr;
    std::unique_ptr<QtRunHost> host_;
    std::unique_ptr<RunController> runs_;         // the run entry, the debug step and the hint demonstration
    ProgramEditor* editor_ = nullptr;             // Memo1 as what it is
    ProgramViewDelegate* viewDelegate_ = nullptr; // draws ListBox1's lines
    DocumentLines* editorLines_ = nullptr;        // Memo1's lines as last read
    TypingCheck* typingCheck_ = nullptr;          // marks the first faulty line while the pupil types
    int hintCount_ = 0;
    bool taleAvailable_ = false;
    bool inMouseRelease_ = false;
    QSize screenSize_;  // set by placeForScreen
    GoalFile goalFile_; // the loaded task's goal
    GoalOnBoard goalOnBoard_;
    UnsavedText* unsaved_ = nullptr;
    bool editorNoteShown_ = false;     // the line under the status line holds a note about the editor
    TaskEditor* taskEditor_ = nullptr; // made when first opened
    UserSettings viewSettings_;
    std::unique_ptr<PupilClass> class_;
    bool handingIn_ = false; // «Сдать» is checking the program
    // While a teacher's replay runs: the hand-in's lines, run instead of the editor's.
    std::optional<SharedLines> replayLines_;
    TimelineBar* timelineBar_ = nullptr;
    QListWidget* timelineTrace_ = nullptr; // the loop trace at an earlier step, over ListBox2
    int liveRow_ = -1;                     // the program view's row when the bar was last set
    bool timelineRunning_ = false;         // the bar was last set while a debug run waited
    Celebration* celebration_ = nullptr;   // over Image1, made at the first solved run
    RunMode lastRunMode_ = RunMode::Normal;
    SpokenNotice* spokenNotice_ = nullptr;
    BoardSpeech* boardSpeech_ = nullptr;
};

} // namespace kuzbrik
