/*
 * Keeps the reference sections as constant data and runs each section's example without a window.
 * exampleBoard turns a section's rows of cell codes into a Board and puts the executor on the 'A'
 * cell. runReferenceExample copies that board, translates the example and runs it on the copy
 * through a headless host, but only when translation succeeded. exampleMoves compares the two
 * boards cell by cell, then place and heading, to decide whether pictures would show anything.
 */
#include "ui/help/language_reference.h"

#include "exec/headless_host.h"
#include "exec/run_program.h"
#include "field/field_ops.h"
#include "text/lines.h"

namespace kuzbrik {
namespace {

// Rows of the fields, from the top; the executor starts at a1, the bottom left cell, on each of them.
constexpr std::string_view kOpenRow = "00000000";
// Its 'A', the first character of a section's last row, becomes posX 1 and the last row's number
// in exampleBoard, because column x is string index x-1 and row y is field[y-1].
constexpr std::string_view kStartRow = "A0000000";

// In every section here the last row begins with 'A', so each example starts from the same
// bottom-left cell. The other codes place the blocks and cubes that the example's conditions look
// at.
constexpr std::array kSections{
    ReferenceSection{
        "Программа: начало и конец",
        "Программа начинается строкой «начало» и кончается строкой «конец». Первой строкой можно "
        "написать название: «программа Первая». Каждая команда стоит в своей строке, отступы "
        "делают пробелами.",
        "программа Первая\nначало\n  вверх 2\nконец",
        {kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow, kStartRow}},
    ReferenceSection{
        "Шаги: вверх, вниз, влево, вправо",
        "Кузябрик идёт в ту сторону, которая написана, на столько клеток, сколько сказано. Кубик "
        "на пути он толкает перед собой, если за кубиком есть свободная клетка.",
        "начало\n  вправо 3\n  вверх 2\n  влево 1\n  вниз 1\nконец",
        {kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow, "A0300000"}},
    ReferenceSection{"Числа и выражения",
                     "Вместо числа можно написать выражение без пробелов: числа со знаками «+» и «-». "
                     "«вверх 2+1» — то же, что «вверх 3». «вниз 0» только поворачивает Кузябрика.",
                     "начало\n  вверх 2+1\n  вправо 5-3\n  вниз 0\nконец",
                     {kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow, kStartRow}},
    ReferenceSection{"Повторить … раз",
                     "«повторить 3 раза» (или «раз») выполняет команды до слова «кц» столько раз, сколько "
                     "написано.",
                     "начало\n  повторить 3 раза\n    вправо 1\n  кц\n  повторить 2 раз\n    вверх 1\n  "
                     "кц\nконец",
                     {kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow, kStartRow}},
    ReferenceSection{"Пока … повторять",
                     "«пока вверх можно повторять» выполняет команды до «кц» снова и снова, пока условие "
                     "верно. Условия о направлениях: «вверх», «вниз», «влево» или «вправо» и потом «можно» "
                     "(шаг сделать можно) или «нельзя».",
                     "начало\n  пока вверх можно повторять\n    вверх 1\n  кц\nконец",
                     {kOpenRow, kOpenRow, kOpenRow, "70000000", kOpenRow, kOpenRow, kOpenRow, kStartRow}},
    ReferenceSection{"Если … то … иначе … все",
                     "«если … то» выполняет команды, когда условие верно, а команды после «иначе» — когда "
                     "неверно. «иначе» можно не писать. В конце стоит «все».",
                     "начало\n  если вправо нельзя то\n    вверх 1\n  иначе\n    вправо 1\n  все\nконец",
                     {kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow, "A7000000"}},
    ReferenceSection{
        "Цвет кубика",
        "«кубик красный» верно, когда рядом с Кузябриком (сверху, справа, снизу или слева) стоит "
        "красный кубик. Цвета: желтый, зеленый, синий, красный. «кубик не синий» верно, когда "
        "рядом кубик другого цвета. Рядом должен стоять ровно один цветной кубик.",
        "начало\n  если кубик не синий то\n    вверх 1\n  все\n  если кубик красный то\n    "
        "вправо 2\n  все\nконец",
        {kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow, "30000000", kStartRow}},
    ReferenceSection{"И, или",
                     "Два условия соединяют словом «и» (верны оба) или «или» (верно хотя бы одно).",
                     "начало\n  пока вправо можно и вверх нельзя повторять\n    вправо 1\n  кц\n  если вверх "
                     "можно или вправо нельзя то\n    вверх 2\n  все\nконец",
                     {kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow, "77770000", kStartRow}},
    ReferenceSection{"Выбор цвета",
                     "«выбор цвета» смотрит на кубик рядом и выполняет ветку «когда» с его цветом; можно "
                     "написать и «когда кубик не синий:». Двоеточие ставится сразу после цвета. Если ни одна "
                     "ветка не подошла, выполняется «иначе». В конце стоит «все».",
                     "начало\n  выбор цвета\n    когда кубик желтый:\n      вверх 1\n    когда кубик "
                     "зеленый:\n      вправо 1\n    когда кубик синий:\n      вверх 2\n    когда кубик "
                     "красный:\n      вверх 3\n    иначе\n      вверх 4\n  все\nконец",
                     {kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow, "A1000000"}},
    ReferenceSection{"Выбор направления",
                     "«выбор направления» выполняет первую ветку «когда», в которой условие о направлении "
                     "верно.",
                     "начало\n  выбор направления\n    когда вверх нельзя:\n      вправо 1\n    когда вверх "
                     "можно:\n      вверх 1\n  все\nконец",
                     {kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow, "70000000", kStartRow}},
    ReferenceSection{"Процедуры",
                     "Процедура — это команды с именем. Её пишут выше «начало», между строками «процедура "
                     "имя» и «конец процедуры», а выполняют командой «исполнить имя». Имя — одно слово.",
                     "процедура ступенька\n  вправо 1\n  вверх 1\nконец процедуры\nначало\n  исполнить "
                     "ступенька\n  исполнить ступенька\nконец",
                     {kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow, kStartRow}},
    ReferenceSection{"Процедура вызывает сама себя",
                     "Процедура может исполнить саму себя. Чтобы она когда-нибудь остановилась, такой вызов "
                     "ставят внутри «если».",
                     "процедура до_стены\n  если вверх можно то\n    вверх 1\n    исполнить до_стены\n  "
                     "все\nконец процедуры\nначало\n  исполнить до_стены\nконец",
                     {kOpenRow, kOpenRow, kOpenRow, "70000000", kOpenRow, kOpenRow, kOpenRow, kStartRow}},
    ReferenceSection{
        "Для … от … до … шаг … делать",
        "«для i от 1 до 3 шаг 1 делать» выполняет команды до «кц», а i по очереди равно 1, 2 и 3. "
        "Внутри цикла i можно писать вместо числа: «вправо i», «вверх 4-i». Слово «шаг» нужно "
        "всегда, шаг бывает и отрицательным: «шаг -1».",
        "начало\n  для i от 1 до 3 шаг 1 делать\n    вправо i\n    вверх 4-i\n  кц\nконец",
        {kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow, kStartRow}},
    ReferenceSection{"Пояснения в фигурных скобках",
                     "Всё, что стоит в фигурных скобках, Кузябрик не читает. Так пишут пояснения для себя; "
                     "скобки могут захватить и несколько строк.",
                     "{Кузябрик идёт\n к кубику}\nначало\n  вправо 1 {один шаг}\nконец",
                     {kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow, kOpenRow, kStartRow}},
};

// The field as a task would give it: the 'A' cell is the only start, so a reset puts the executor there.
Board exampleBoard(const ReferenceSection& section) {
    // startCount stays 0 if a section's field has no 'A' cell.
    Board board;
    board.startCount = 0;
    for (int y = 1; y <= kFieldSize; ++y) {
        for (int x = 1; x <= kFieldSize; ++x) {
            TCell& cell = board.taskPole[x][y];
            // The string is read top row first, so field[0][0] fills taskPole[1][1] and
            // field[y-1][x-1] fills taskPole[x][y].
            cell.kind = static_cast<unsigned char>(section.field[y - 1][x - 1]);
            // The 'A' is stored as a free cell and survives only as posX/posY. A second 'A' would
            // move the recorded start, and startCount would still be 1.
            if (cell.kind == kStart) {
                cell.kind = kFree;
                board.posX = x;
                board.posY = y;
                board.startCount = 1;
            }
        }
    }
    // The reset runs after the whole taskPole is filled and the start recorded, so it works from
    // the finished task field.
    resetField(board);
    return board;
}

// Compares the working field pole, not taskPole, over every cell.
bool sameField(const Board& a, const Board& b) {
    for (int y = 1; y <= kFieldSize; ++y) {
        for (int x = 1; x <= kFieldSize; ++x) {
            if (a.pole[x][y].kind != b.pole[x][y].kind) {
                return false;
            }
        }
    }
    // Heading counts as a change, so a program that only turns the executor, as «вниз 0» does,
    // still gets its two pictures.
    return a.posX == b.posX && a.posY == b.posY && a.heading == b.heading;
}

} // namespace

std::span<const ReferenceSection> referenceSections() {
    return kSections;
}

ExampleRun runReferenceExample(const ReferenceSection& section) {
    ExampleRun run;
    run.before = exampleBoard(section);
    // The run works on this copy, so before keeps the starting field for the first picture.
    run.after = run.before;
    Program program;
    // translateLines fills program, and the result is kept in run.translation so the caller can
    // see whether the example translated.
    run.translation = translateLines(program, splitLines(section.example), false);
    // When translation fails, after stays equal to before and status stays empty, so exampleMoves
    // returns false and no pictures are drawn.
    if (run.translation.ok) {
        RunState state;
        HeadlessHost host(state, kDefaultLineLimit);
        runTranslated(run.after, program, state, host);
        // After a run, status holds the host's message. Per the header, it is empty when the run
        // ended well.
        run.status = host.statusText();
    }
    return run;
}

// True as soon as any cell, the position or the heading differs between before and after.
bool exampleMoves(const ExampleRun& run) {
    return !sameField(run.before, run.after);
}

} // namespace kuzbrik
