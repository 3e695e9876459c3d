// kuzbrik-cli: checks, runs, verifies, grades and draws pupils' programs and tasks without the window.
#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/output.h"

#include <string>
#include <vector>

namespace {

// Help text, printed on stdout for --help and on stderr when there is no command or it is unknown.
// Its option lists mirror the names each command passes to parseArguments, so an option added
// there stays undocumented until it is added here too.
const char* const kUsage =
    "Использование: kuzbrik-cli КОМАНДА [ПАРАМЕТРЫ]\n"
    "\n"
    "Команды:\n"
    "  check [--debug] [--explain] ПРОГРАММА\n"
    "      Проверяет программу так же, как среда перед запуском.\n"
    "      Печатает \"ok\" (код 0), \"СТРОКА: СООБЩЕНИЕ\" (код 1) или \"empty\" для пустой программы (код "
    "4).\n"
    "      --debug проверяет так, как при запуске в режиме отладки.\n"
    "      --explain после сообщения объясняет простыми словами, что исправить, с примером.\n"
    "  run --board ПОЛЕ.kzb [--seed N | --variant N] [--max-lines N] [--trace ФАЙЛ.jsonl] ПРОГРАММА\n"
    "      Исполняет программу на поле задачи без анимации и печатает итог:\n"
    "      status:, line:, executor:, trace: и восемь строк поля.\n"
    "      trace: - последние 1000 записей «Циклы:»; перед ними \"(N earlier)\", если N записей опущено.\n"
    "      --variant N повторяет вариант задачи с номером N (его печатают verify и grade).\n"
    "      --trace пишет в ФАЙЛ.jsonl по объекту JSON на шаг: step, line, x, y, cell, facing,\n"
    "      changed (изменившиеся клетки), trace (новые записи «Циклы:»), trace_count, end.\n"
    "      Код 0 - без сообщения, 1 - с сообщением, 3 - превышен предел строк, 4 - пустая программа.\n"
    "  verify --data ПАПКА --task ЗАДАЧА [--max-lines N] ПРОГРАММА\n"
    "      Исполняет программу на всех вариантах задачи и сверяет поле с целью usl/ЗАДАЧА.goal.\n"
    "      Печатает строку на каждый нерешённый вариант (\"variant N: ПРИЧИНА\") и последней\n"
    "      \"N passed, M failed\". Если вариантов больше 100000, проверяет 10000 из них.\n"
    "      Код 0 - решены все, 1 - не все, 4 - пустая программа.\n"
    "  verify --data ПАПКА --all [--max-lines N]\n"
    "      То же для подсказки каждой задачи папки.\n"
    "  grade --data ПАПКА --task ЗАДАЧА [--jobs N] [--max-lines N] [--out ФАЙЛ.csv] [--shard I/N]\n"
    "        ПАПКА_УЧЕНИКОВ\n"
    "      Проверяет каждый файл *.prg папки учеников (или один названный файл программы)\n"
    "      на всех вариантах задачи, на N ядрах (по умолчанию на всех). Пишет таблицу CSV:\n"
    "      file, translates, passed, total, first_failing, message - в stdout или в ФАЙЛ.csv,\n"
    "      и итог одной строкой (в stderr, если таблица идёт в stdout). Таблица в UTF-8 и\n"
    "      начинается с метки BOM, чтобы электронная таблица открыла её в верной кодировке.\n"
    "      Программа, которая не кончается, останавливается пределом строк (--max-lines,\n"
    "      по умолчанию 1000000) и считается нерешённой. Если вариантов больше 100000, total -\n"
    "      это 10000 проверенных, и итог об этом говорит.\n"
    "      --shard I/N проверяет I-ю из N частей файлов (по порядку имён); заголовок и метку\n"
    "      BOM пишет только часть 1, так что части 1..N, склеенные по порядку, - вся таблица.\n"
    "  render --data ПАПКА --task ЗАДАЧА [--seed N] [--goal] --out ФАЙЛ.png\n"
    "      Рисует поле задачи так, как его показывает окно. С --goal поверх поля бледно\n"
    "      нарисована цель задачи из файла usl/ЗАДАЧА.goal.\n"
    "  class init ПАПКА_КЛАССА --data ПАПКА [--tasks З1,З2,...] [--refer] [--title НАЗВАНИЕ]\n"
    "             [--group ГРУППА]\n"
    "      Создаёт папку класса: файл класс.txt, копию выбранных задач (по умолчанию всех) в\n"
    "      папке задачи/ (с --refer - ссылку на ПАПКУ) и папку сдано/ для работ учеников,\n"
    "      доступную группе учителя ГРУППА (по умолчанию - своей группе).\n"
    "  class hand-in ПАПКА_КЛАССА --task ЗАДАЧА [--pupil ИМЯ] [--name ПОДПИСЬ] [--hints N]\n"
    "                [--max-lines N] ПРОГРАММА\n"
    "      Проверяет программу на всех вариантах задачи и сдаёт её с итогом в папку ученика\n"
    "      сдано/ИМЯ (по умолчанию - имя входа). Печатает путь сданного файла и строку\n"
    "      \"N passed, M failed\". Код 0 - сдано, 4 - пустая программа (не сдаётся).\n"
    "  class report ПАПКА_КЛАССА [--out ФАЙЛ.csv] [--html ФАЙЛ.html] [--jobs N] [--max-lines N]\n"
    "               [--shard I/N]\n"
    "      Таблица успехов класса: последняя сданная работа каждого ученика по каждой задаче\n"
    "      заново проверяется на всех вариантах, на N ядрах (по умолчанию на всех). Пишет CSV:\n"
    "      login, name, столбец на задачу (\"6 из 8\" вариантов, пусто - не сдана), solved -\n"
    "      в stdout или в ФАЙЛ.csv, и итог одной строкой (в stderr, если таблица идёт в stdout).\n"
    "      --html пишет страницу для печати: отметки, а по каждой нерешённой задаче причину\n"
    "      и рисунок поля первого нерешённого варианта.\n"
    "      --shard I/N берёт I-ю из N частей учеников (по порядку имён); заголовок и метку BOM\n"
    "      пишет только часть 1, так что части 1..N, склеенные по порядку, - вся таблица.\n"
    "\n"
    "kuzbrik-cli --version печатает версию.\n"
    "Код 2 - неверные параметры или файл, который нельзя прочитать (сообщение в stderr).\n"
    "Программы читаются в кодировке Windows-1251 или UTF-8; вывод в UTF-8.\n";

} // namespace

int main(int argc, char** argv) {
    using namespace kuzbrik::cli;
    // argv[0], the program's own path, is skipped, so args holds only the user's words.
    std::vector<std::string> args(argv + 1, argv + argc);
    // With no command at all, the usage goes to stderr with exit code 2, the code the text gives
    // for bad parameters.
    if (args.empty()) {
        err() << kUsage;
        return kExitUsage;
    }
    // Copied, not referenced, because the erase below would invalidate a reference to the front
    // element.
    const std::string command = args.front();
    // Each subcommand then receives only the words that follow its own name.
    args.erase(args.begin());
    // --version is recognised only as the first word; later it would be passed to the command as
    // an ordinary argument.
    if (command == "--version") {
        out() << "kuzbrik-cli " << KUZBRIK_VERSION << "\n";
        return kExitOk;
    }
    // The bare word help counts only in first place; after a command, only --help and -h are
    // looked for.
    if (command == "--help" || command == "-h" || command == "help") {
        out() << kUsage;
        return kExitOk;
    }
    // --help or -h anywhere after the command wins over running it. For example, grade --data d
    // --help prints the usage and exits 0 without checking the other options, and so does an
    // option value that happens to be --help.
    for (const auto& arg : args) {
        if (arg == "--help" || arg == "-h") {
            out() << kUsage;
            return kExitOk;
        }
    }
    // Dispatch is by exact string match on the command word.
    if (command == "check") {
        return checkCommand(args);
    }
    if (command == "run") {
        return runCommand(args);
    }
    if (command == "verify") {
        return verifyCommand(args);
    }
    if (command == "grade") {
        return gradeCommand(args);
    }
    if (command == "class") {
        return classCommand(args);
    }
    // render does not draw here: startRenderer replaces this process with kuzbrik-render, so this
    // program never loads Qt.
    if (command == "render") {
        return startRenderer(args);
    }
    // An unknown command prints the error first, then the full usage, both on stderr, with exit
    // code 2.
    printError("неизвестная команда " + command);
    err() << kUsage;
    return kExitUsage;
}
