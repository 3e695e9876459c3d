/*
 * Holds the table of keys shown to pupils and builds a window from it. keyList returns the entries
 * in a fixed order. openKeyList makes one row of an HTML table per entry and escapes both columns.
 * It then puts the text into a top-level browser that frees itself on close, closes on Esc and is
 * brought in front of the window that opened it.
 */
#include "ui/help/key_list.h"

#include "ui/common/controls.h"
#include "ui/common/dialog_window.h"
#include "ui/common/keyboard_window.h"

#include <QTextBrowser>

namespace kuzbrik {

// A new vector is built on each call, and its order is the order of the rows in the window.
std::vector<KeyHelp> keyList() {
    return {
        {QStringLiteral("Ctrl+T"), QStringLiteral("выбрать задачу (кнопка «Задача»)")},
        {QStringLiteral("Esc"),
         QStringLiteral("в главном окне вне редактора: выбрать задачу; в других окнах: "
                        "закрыть окно")},
        {QStringLiteral("F9"), QStringLiteral("выполнить программу (кнопка «Пуск»)")},
        {QStringLiteral("F8"), QStringLiteral("начать отладку, а во время отладки выполнить следующую строку "
                                              "(кнопка «Отладка», «След.шаг»)")},
        {QStringLiteral("Ctrl+E"),
         QStringLiteral("после выполнения: вернуться к редактору программы, как щелчок "
                        "по программе")},
        {QStringLiteral("Shift+F5"), QStringLiteral("остановить программу (кнопка «Стоп»)")},
        {QStringLiteral("Ctrl+R"), QStringLiteral("проверить программу на всех вариантах задачи")},
        {QStringLiteral("Ctrl+Enter"), QStringLiteral("сдать программу учителю (когда вы в классе)")},
        {QStringLiteral("Ctrl+S"), QStringLiteral("сохранить программу в файл")},
        {QStringLiteral("Ctrl+O"), QStringLiteral("открыть программу из файла")},
        {QStringLiteral("Стрелки"), QStringLiteral("в режиме управления: вести Кузябрика")},
        {QStringLiteral("Ctrl+B"),
         QStringLiteral("в главном окне: программа экранного чтения прочтёт всё поле по рядам")},
        {QStringLiteral("Alt+F4"),
         QStringLiteral("закрыть окно, как крестик в его заголовке; так кончается и "
                        "режим управления, где все клавиши, кроме стрелок, молчат")},
        {QStringLiteral("F10"), QStringLiteral("открыть меню; стрелки выбирают пункт, Enter выполняет его")},
        {QStringLiteral("Tab, Shift+Tab"),
         QStringLiteral("перейти к следующей или предыдущей кнопке, списку или "
                        "полю")},
        {QStringLiteral("Ctrl+Tab, Ctrl+Shift+Tab"),
         QStringLiteral("выйти из редактора программы: в нём Tab вставляет отступ")},
        {QStringLiteral("Пробел"), QStringLiteral("нажать кнопку, на которой стоит рамка")},
        {QStringLiteral("Enter"), QStringLiteral("в окне с вопросом или выбором: главная кнопка окна («Да», "
                                                 "«Загрузить», «Сохранить»)")},
    };
}

QTextBrowser* openKeyList(QWidget* parent) {
    QString html = QStringLiteral("<h2 style=\"color:#000080\">Клавиши</h2>"
                                  "<p>Всё в Кузябрике можно сделать без мыши.</p><table cellspacing=\"6\">");
    for (const KeyHelp& key : keyList()) {
        // Both columns are HTML-escaped, so a character such as "<" or "&" shows as text instead
        // of being read as markup. The key column is bold and top-aligned, so a description that
        // wraps still starts level with its key.
        html += QStringLiteral("<tr><td valign=\"top\"><b>%1</b></td><td>%2</td></tr>")
                    .arg(key.keys.toHtmlEscaped(), key.what.toHtmlEscaped());
    }
    html += QStringLiteral("</table>");
    auto* browser = new QTextBrowser(parent);
    browser->setObjectName(QStringLiteral("keyList"));
    // Qt::Window makes the browser a separate top-level window although it has a parent, so the
    // parent still owns it and deletes it with itself.
    browser->setWindowFlag(Qt::Window);
    // Closing the window deletes it, so each call makes a new window, and the returned pointer
    // must not be used after the window is closed.
    browser->setAttribute(Qt::WA_DeleteOnClose);
    browser->setWindowTitle(QStringLiteral("Клавиши"));
    browser->setFont(arial(16));
    browser->setHtml(html);
    browser->resize(620, 560);
    closeOnEscape(browser);
    showInFrontOfOpener(browser);
    return browser;
}

} // namespace kuzbrik
