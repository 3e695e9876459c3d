// The main window's start-up, its clock and title buttons, and the way out through the exit question.
#include "classroom/pupil.h"
#include "field/field_ops.h"
#include "field_render/showpole.h"
#include "files/footer_file.h"
#include "files/options_file.h"
#include "text/file_set.h"
#include "ui/board/picture_box.h"
#include "ui/classroom/pupil_class.h"
#include "ui/editor/plain_text_lines.h"
#include "ui/editor/program_view.h"
#include "ui/help/Unit12.h"
#include "ui/main_window/Unit1.h"
#include "ui/main_window/Unit7.h"
#include "ui/main_window/qt_run_host.h"
#include "ui/main_window/unsaved_text.h"
#include "ui/main_window/windows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>
#include <QTime>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace kuzbrik {
namespace {

const QString kNotLoaded = QStringLiteral("Задача не загружена");

// The user's long time format without the time zone, which Qt's long format adds.
QString clockText() {
    QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    format.remove(QLatin1Char('t'));
    return QLocale::system().toString(QTime::currentTime(), format.trimmed());
}

} // namespace

TForm1::TForm1(const std::string& dataDir, Windows& windows, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::FramelessWindowHint), session_(dataDir, seedFromClock()),
      windows_(windows), class_(std::make_unique<PupilClass>(classroom::currentLogin(), dataDir)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Исполнитель Кузябрик 4.0"));
    createControls();
    unsaved_ = new UnsavedText(Memo1, this);
    unsaved_->setObjectName(QStringLiteral("unsavedText"));
    connectUnsavedText();
    host_ = std::make_unique<QtRunHost>(
        RunView{ListBox1, ListBox2, Label1, this,
                [this](const QString& text, const QColor& colour) { setStatus(text, colour); },
                [this](char facing) { showpole(facing); }, [this] { showTimeline(); }});
    runs_ = std::make_unique<RunController>(session_.board, session_.program, session_.runState, *host_,
                                            static_cast<RunWindow&>(*this));
    connectHandlers();
    startup();
}

// Whatever was typed in the last moment is kept too.
TForm1::~TForm1() {
    unsaved_->flush();
}

void TForm1::startup() {
    // A task save killed mid-way is finished or undone before anything of the folder is read.
    const Status recovered = recoverFileSets(session_.dataDir);
    noteStartupProblem(recovered.ok(), recovered.error());
    const FileResult footer = readFooter(footerFilePath(session_.dataDir));
    Label41->setText(QString::fromStdString(footer.value()));
    noteStartupProblem(footer.ok(), footer.error());
    Label41->adjustSize();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const Result<SpeedOptions> optionsFile = readOptionsFile(optionsFilePath(session_.dataDir));
    noteStartupProblem(optionsFile.ok(), optionsFile.error());
    const SpeedOptions options = optionsFile.value();
    session_.runState.moveSpeed = options.moveSpeed;
    session_.runState.execSpeed = options.execSpeed;
    placeForScreen(screen.width(), screen.height());
    session_.board.heading = 'u';
    resetTables(session_.program);
    startupStatus_ = loadStartupPictures();
    if (!startupStatus_.ok()) {
        return;
    }
    Label1->clear();
    startupField(session_.board);
    Label2->setText(kNotLoaded);
    Label2->adjustSize();
    takeViewSettings(loadUserSettings());
    resetField(); // draws the first board, once
    restoreClass();
    Timer1Timer();
    Timer1->start();
}

// A footer or options file that exists but cannot be read is reported once the window is up; the
// environment works on with an empty footer or the default speeds.
void TForm1::noteStartupProblem(bool ok, const std::string& error) {
    if (!ok && !error.empty()) {
        startupWarnings_.push_back(error);
    }
}

// The executor's pictures and the grid picture; without them nothing can be drawn.
Status TForm1::loadStartupPictures() {
    const Result<Sprites> sprites = loadSprites(session_.dataDir);
    if (!sprites.ok()) {
        return Status::failure(sprites.error());
    }
    sprites_ = sprites.value();
    Image5->setImage(sprites_.images[kSpriteUp]);
    const Result<QImage> grid = loadGridPicture(session_.dataDir);
    if (!grid.ok()) {
        return Status::failure(grid.error());
    }
    backPic_ = grid.value();
    session_.assets.background =
        grid.value(); // a first task's smaller background leaves the grid picture around it
    fieldPic_ = QImage(kFieldPixels, kFieldPixels, QImage::Format_RGB32);
    return Done{};
}

// The places that depend on the screen: the title buttons at its top right corner, the editor
// reaching to the right and bottom edges, the program view under it, and the clock.
void TForm1::placeForScreen(int screenWidth, int screenHeight) {
    const int w = BitBtn8->width();
    BitBtn8->move(screenWidth - w - 3, 0);
    SpeedButton4->move(screenWidth - 2 * w - 3, 0);
    SpeedButton3->move(screenWidth - 3 * w - 3, 0);
    screenSize_ = QSize(screenWidth, screenHeight);
    placePupilTitle();
    Label4->move(screenWidth - 90, screenHeight - 45);
    ListBox1->setFont(Memo1->font());
    fitStatusLine();
    ListBox1->lower();
}

// The status line reaches the right edge of the screen and wraps onto more lines when one is too short
// for its message; the editor and the program view then start below it, their bottom edge unchanged.
void TForm1::fitStatusLine() {
    if (screenSize_.isEmpty()) {
        return;
    }
    const int width = screenSize_.width() - kStatusLeft - 5;
    const int height = std::max(kStatusHeight, Label1->heightForWidth(width));
    Label1->setGeometry(kStatusLeft, kStatusTop, width, height);
    int bottom = kStatusTop + height;
    if (!statusExplanation->isHidden()) {
        const int explanationHeight = statusExplanation->heightForWidth(width);
        statusExplanation->setGeometry(kStatusLeft, bottom, width, explanationHeight);
        bottom += explanationHeight;
    }
    const int top = std::max(kEditorTop, bottom + 3);
    Memo1->setGeometry(Memo1->x(), top, screenSize_.width() - Memo1->x() - 5,
                       screenSize_.height() - top - 50);
    ListBox1->setGeometry(Memo1->geometry());
    placeProgramViewNote();
}

void TForm1::Timer1Timer() {
    Label4->setText(clockText());
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        Timer1Timer();
    }
    QMainWindow::changeEvent(event);
}

// Every close request becomes the exit question; a run in progress is stopped first.
void TForm1::closeEvent(QCloseEvent* event) {
    event->ignore();
    FormCloseQuery();
}

void TForm1::FormCloseQuery() {
    session_.runState.runActive = false;
    setMainEnabled(false);
    windows_.exitQuestion().showCentred();
}

// The about window has its own place on the screen and leaves the main window enabled.
void TForm1::SpeedButton3Click() {
    windows_.about().move(329, 303);
    windows_.about().show();
    windows_.about().raise();
}

void TForm1::SpeedButton4Click() {
    showMinimized();
}

void TForm1::setMainEnabled(bool enabled) {
    setEnabled(enabled);
}

std::string TForm1::taskName() const {
    return Label2->text().toStdString();
}

// A program the load takes out of the editor is one Ctrl+Z away, and the line under the status line
// says so.
void TForm1::taskLoaded(const std::string& task, bool oldFormat) {
    const bool hadProgram = !Memo1->document()->isEmpty();
    showLoadedTask(oldFormat);
    BitBtn6->setEnabled(true);
    Loadtale(task);
    unsaved_->setTask(task);
    clearEditor();
    if (hadProgram) {
        showEditorNote(
            QStringLiteral("Программа убрана из редактора для новой задачи. Ctrl+Z вернёт программу."));
    }
}

void TForm1::showLoadedTask(bool oldFormat) {
    Label2->setText(QString::fromStdString(session_.assets.name));
    Label2->adjustSize();
    QStringList lines;
    for (const std::string& line : session_.assets.statement) {
        lines.push_back(QString::fromStdString(line));
    }
    Memo2->setPlainText(lines.join(QLatin1Char('\n')));
    Image2->setImage(session_.assets.picture);
    backPic_ = session_.assets.background;
    if (oldFormat) {
        host_->messageBox("Задача от старой версии Кузябрика.Выполнено преобразование формата.");
    }
    resetField();
    loadGoal(session_.assets.name);
}

void TForm1::showpole(char facing) {
    drawBoard(session_.board, facing, shownTrail());
}

// Puts the task back on the board and the editor back over the program view; refused during a run.
void TForm1::resetField() {
    if (session_.runState.runActive) {
        return;
    }
    clearGoalVerdicts();
    kuzbrik::resetField(session_.board);
    session_.timeline.clear(); // the trail and the steps belong to the board that was
    hideTimeline();
    stopCelebration();
    Memo1->show();
    Memo1->raise();
    showProgramViewNote(false);
    ListBox2->clear();
    Label1->clear();
    statusExplanation->clear();
    statusExplanation->hide();
    fitStatusLine();
    session_.board.heading = 'u';
    showpole('u');
}

// The pupil's lines: a final line break starts no further line, as in a program file.
std::vector<std::string> TForm1::editorLines() const {
    return *editorLines_->lines();
}

SharedLines TForm1::sharedEditorLines() const {
    return editorLines_->lines();
}

// The lines go straight into one string: no list of a million small strings on the way.
void TForm1::setEditorLines(const std::vector<std::string>& lines) {
    qsizetype bytes = 0;
    for (const std::string& line : lines) {
        bytes += static_cast<qsizetype>(line.size()) + 1;
    }
    QString text;
    text.reserve(bytes); // UTF-8 never has fewer bytes than UTF-16 units
    for (const std::string& line : lines) {
        if (&line != &lines.front()) {
            text += QLatin1Char('\n');
        }
        text += QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
    }
    replaceEditorText(text);
}

void TForm1::clearEditor() {
    replaceEditorText(QString());
}

// One edit of the editor's undo history, so Ctrl+Z brings back what was there before; setPlainText
// and clear() would forget it.
void TForm1::replaceEditorText(const QString& text) {
    QTextCursor cursor(Memo1->document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
    cursor.endEditBlock();
    Memo1->moveCursor(QTextCursor::Start);
}

} // namespace kuzbrik
