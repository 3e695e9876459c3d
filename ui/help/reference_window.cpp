/*
 * Builds the language reference window. For every section it runs the example. When the board art
 * loaded and the run changed something, it draws the field before and after at half scale and
 * stores both images in the browser under the names from referenceBeforeName and
 * referenceAfterName. The section's HTML refers to the same names in img tags, and
 * ReferenceBrowser answers those requests from its map. That only works because
 * openLanguageReference builds the HTML, and with it all the pictures, before it calls setHtml.
 */
#include "ui/help/reference_window.h"
#include "ui/help/help_names.h"

#include "field_render/showpole.h"
#include "field_render/sprites.h"
#include "ui/common/controls.h"
#include "ui/common/dialog_window.h"
#include "ui/common/keyboard_window.h"
#include "ui/help/language_reference.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>

#include <map>
#include <optional>

namespace kuzbrik {
namespace {

// The pictures of the field at half the main window's size: the whole field stays readable.
constexpr double kPictureScale = 0.5;

// A browser that finds the reference's pictures among its own.
class ReferenceBrowser : public QTextBrowser {
public:
    explicit ReferenceBrowser(QWidget* parent) : QTextBrowser(parent) {}
    void addPicture(const QString& name, const QImage& image) { pictures_[name] = image; }

    // Only image requests whose URL string equals a stored name come from the map. Anything else
    // goes to the normal QTextBrowser lookup.
    QVariant loadResource(int type, const QUrl& name) override {
        const auto found = pictures_.find(name.toString());
        if (type == QTextDocument::ImageResource && found != pictures_.end()) {
            return found->second;
        }
        return QTextBrowser::loadResource(type, name);
    }

private:
    std::map<QString, QImage> pictures_;
};

struct BoardArt {
    Sprites sprites;
    QImage background;
};

// Both the sprites and the grid picture must load. If either fails, every section is shown without
// pictures, but the text and examples remain.
std::optional<BoardArt> loadBoardArt(const std::string& dataDir) {
    const Result<Sprites> sprites = loadSprites(dataDir);
    const Result<QImage> grid = loadGridPicture(dataDir);
    if (!sprites.ok() || !grid.ok()) {
        return std::nullopt;
    }
    return BoardArt{sprites.value(), grid.value()};
}

QImage picture(const Board& board, const BoardArt& art) {
    QImage image;
    showpole(image, board, board.heading, art.background, art.sprites, FieldDrawing{kPictureScale, false});
    return image;
}

// The length is passed explicitly because a string_view need not end in a NUL. The result is
// escaped, so characters in titles, texts and programs cannot turn into markup.
QString escaped(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toHtmlEscaped();
}

QString pictureCell(const QString& name, const QString& caption) {
    return QStringLiteral("<td align=\"center\" valign=\"top\"><img src=\"%1\"><br>%2</td>")
        .arg(name, caption);
}

// One section: its title, its words, the example in a tinted block and, when it moves, the two fields.
QString sectionHtml(int index, const ReferenceSection& section, bool pictures) {
    QString html = QStringLiteral("<h3 style=\"color:#000080\">%1</h3><p>%2</p>")
                       .arg(escaped(section.title), escaped(section.text));
    html += QStringLiteral("<table cellspacing=\"8\"><tr><td valign=\"top\" bgcolor=\"#eaf5f5\">"
                           "<pre style=\"color:#008080; font-weight:bold; font-size:15px\">%1</pre></td>")
                .arg(escaped(section.example));
    if (pictures) {
        html += pictureCell(referenceBeforeName(index), QStringLiteral("до"));
        html += pictureCell(referenceAfterName(index), QStringLiteral("после"));
    }
    return html + QStringLiteral("</tr></table>");
}

QString referenceHtml(ReferenceBrowser& browser, const std::optional<BoardArt>& art) {
    QString html = QStringLiteral(
        "<h2 style=\"color:#000080\">Справочник языка Кузябрика</h2>"
        "<p>Здесь есть каждое слово языка. Все примеры работают: наберите пример в редакторе и нажмите "
        "«Пуск». Рисунки показывают поле до и после примера.</p>");
    const auto sections = referenceSections();
    // Each example is run again every time the window opens. Index i gives both the picture names
    // and the section, for example "before-2.png" for the third section.
    for (int i = 0; i < static_cast<int>(sections.size()); ++i) {
        const ExampleRun run = runReferenceExample(sections[i]);
        // Pictures need both loaded art and a run that changed something. Otherwise the section
        // shows only its text and example.
        const bool pictures = art && exampleMoves(run);
        if (pictures) {
            browser.addPicture(referenceBeforeName(i), picture(run.before, *art));
            browser.addPicture(referenceAfterName(i), picture(run.after, *art));
        }
        html += sectionHtml(i, sections[i], pictures);
    }
    return html;
}

} // namespace

// One name per index keeps the pictures of different sections apart. The same function is used to
// store a picture and to refer to it, so the two always agree.
QString referenceBeforeName(int index) {
    return QStringLiteral("before-%1.png").arg(index);
}

QString referenceAfterName(int index) {
    return QStringLiteral("after-%1.png").arg(index);
}

QTextBrowser* openLanguageReference(QWidget* parent, const std::string& dataDir) {
    auto* reference = new ReferenceBrowser(parent);
    reference->setObjectName(QStringLiteral("languageReference"));
    reference->setWindowFlag(Qt::Window);
    reference->setAttribute(Qt::WA_DeleteOnClose);
    reference->setWindowTitle(QStringLiteral("Справочник"));
    nameReadingControls(*reference, "Справочник");
    reference->setFont(arial(15));
    reference->setHtml(referenceHtml(*reference, loadBoardArt(dataDir)));
    // The window is at most 760 by 720. On a smaller screen it is kept 40 pixels narrower and 60
    // pixels lower than the available area, and it is centred on the primary screen.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    reference->resize(qMin(760, screen.width() - 40), qMin(720, screen.height() - 60));
    reference->move(screen.center() - reference->rect().center());
    closeOnEscape(reference);
    showInFrontOfOpener(reference);
    return reference;
}

} // namespace kuzbrik
