// The main window as a screen reader finds it: the names of its controls, the board in words, and
// what is told as it changes (the board after moves, the status line, the explanation), with Ctrl+B
// for the whole board row by row.
#include "ui/board/picture_box.h"
#include "ui/common/accessible_names.h"
#include "ui/common/spoken_notice.h"
#include "ui/main_window/Unit1.h"
#include "ui/main_window/board_speech.h"

#include <QAction>
#include <QLabel>

namespace kuzbrik {

void TForm1::createSpeech() {
    spokenNotice_ = new SpokenNotice(this);
    boardSpeech_ = new BoardSpeech(Image1, spokenNotice_, this);
    auto* readBoard = new QAction(QStringLiteral("Прочитать всё поле"), this);
    readBoard->setObjectName(QStringLiteral("readBoard"));
    readBoard->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    readBoard->setShortcutContext(Qt::WindowShortcut);
    addAction(readBoard);
    connect(readBoard, &QAction::triggered, boardSpeech_, &BoardSpeech::sayWholeBoard);
    nameControls();
}

void TForm1::nameControls() {
    kuzbrik::nameControls(
        *this, {
                   {"Image1", "Поле", "Поле Кузябрика"},
                   {"Image2", "Рисунок к задаче"},
                   {"Image3", "Номера рядов", "Ряды поля пронумерованы от 8 вверху до 1 внизу"},
                   {"Image4", "Буквы столбцов", "Столбцы поля обозначены буквами от a слева до h справа"},
                   {"Image5", "Значок подсказок"},
                   {"Bevel3", "Рамка поля"},
                   {"Memo1", "Программа", "Здесь пишется программа для Кузябрика"},
                   {"Memo2", "Условие задачи"},
                   {"ListBox1", "Выполняемая программа", "Выделена строка, которую выполняет Кузябрик"},
                   {"ListBox2", "Циклы", "Сколько раз повторился каждый цикл"},
                   {"timelineTrace", "Циклы на выбранном шаге"},
                   {"SpeedButton3", "О программе"},
                   {"SpeedButton4", "Свернуть окно"},
                   {"BitBtn8", "Выход"},
                   {"GroupBox1", "Слова движений"},
                   {"GroupBox2", "Слова условий"},
                   {"GroupBox3", "Слова циклов"},
                   {"GroupBox4", "Слова процедур"},
                   {"GroupBox5", "Другие слова"},
                   {"timelineBar", "Шаги выполнения", "Поле на любом шаге выполнения программы"},
                   {"timelineBack", "Шаг назад"},
                   {"timelineSlider", "Шаг выполнения"},
                   {"timelineForward", "Шаг вперёд"},
                   {"timelineEnd", "К концу выполнения"},
               });
    // Labels whose text may be empty.
    const struct {
        const char* object;
        const char* name;
    } mayBeEmpty[] = {
        {"Label1", "Строка состояния"},    {"statusExplanation", "Пояснение к строке состояния"},
        {"Label41", "Подпись внизу окна"}, {"pupilTitle", "Ученик и класс"},
        {"timelineStep", "Номер шага"},    {"Label4", "Часы"},
    };
    for (const auto& label : mayBeEmpty) {
        if (auto* found = findChild<QLabel*>(QString::fromLatin1(label.object))) {
            nameWhenEmpty(found, QString::fromUtf8(label.name));
        }
    }
    nameHintCounter();
}

void TForm1::nameHintCounter() {
    Label5->setAccessibleName(QStringLiteral("Подсказок просмотрено: %1").arg(hintCount_));
}

// A new message of the status line, or of the explanation under it, is told in its turn.
void TForm1::speakStatus(const QString& before, const QString& after) {
    if (after != before) {
        boardSpeech_->say(after);
    }
}

void TForm1::speakExplanation(const QString& text) {
    if (text != statusExplanation->text()) {
        boardSpeech_->say(text);
    }
}

void TForm1::manualKeyRefused() {
    if (boardSpeech_ != nullptr) {
        boardSpeech_->standingAsked();
    }
}

} // namespace kuzbrik
