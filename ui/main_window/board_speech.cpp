/*
 * Gathers what should be spoken about the board and hands it to the SpokenNotice as one joined
 * text, at most once per interval. boardShown and standingAsked only keep the latest board and
 * mark that the board should speak, while say queues plain texts. A single-shot timer then calls
 * flush, which works out the change since the board last spoke and inserts it among the queued
 * texts. sayWholeBoard flushes what is waiting before reading the board row by row.
 */
#include "ui/main_window/board_speech.h"

#include "ui/common/spoken_notice.h"
#include "verify/board_words.h"

#include <QAccessible>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace kuzbrik {
namespace {

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

BoardSpeech::BoardSpeech(QWidget* board, SpokenNotice* notice, QObject* parent)
    : QObject(parent), board_(board), notice_(notice), interval_(kSpeechIntervalMilliseconds) {
    setObjectName(QStringLiteral("boardSpeech"));
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &BoardSpeech::flush);
}

// Only a copy here: the words are made when they are told.
void BoardSpeech::boardShown(const Board& board, char facing) {
    shown_ = board;
    shownFacing_ = facing;
    anyShown_ = true;
    if (!boardChanged_) {
        boardChanged_ = true;
        // The slot is the queue length at the first change since the last flush. The board's words
        // therefore follow the texts already waiting and come before later ones. Later shows keep
        // this slot and only replace the board.
        boardSlot_ = static_cast<int>(waiting_.size());
    }
    schedule();
}

void BoardSpeech::standingAsked() {
    standing_ = true;
    if (!boardChanged_) {
        boardChanged_ = true;
        boardSlot_ = static_cast<int>(waiting_.size());
    }
    schedule();
}

void BoardSpeech::say(const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    waiting_.push_back(text);
    schedule();
}

// The first telling goes at once; later ones wait for the interval since the last.
void BoardSpeech::schedule() {
    if (!timer_.isActive()) {
        // With a 1000 ms interval and 300 ms since the last telling, the wait is 700 ms. A
        // negative wait is clamped to 0. A running timer is left alone, so a burst of calls gives
        // one telling.
        const qint64 wait = sinceTold_.isValid() ? interval_ - sinceTold_.elapsed() : 0;
        timer_.start(static_cast<int>(std::max<qint64>(0, wait)));
    }
}

// The change since the board last told, and the board control's description brought up to date.
QString BoardSpeech::boardChange() {
    if (!anyShown_) {
        return {};
    }
    const QString description = fromUtf8(describeBoard(shown_, shownFacing_));
    if (description != board_->accessibleDescription()) {
        board_->setAccessibleDescription(description);
        QAccessibleEvent changed(board_, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
    // The first telling describes the whole board. Later ones give only the difference from the
    // board last told.
    std::string change = anyTold_ ? describeChange(told_, toldFacing_, shown_, shownFacing_)
                                  : describeBoard(shown_, shownFacing_);
    if (change.empty() && standing_) {
        change = describeStanding(shown_, shownFacing_);
    }
    told_ = shown_;
    toldFacing_ = shownFacing_;
    anyTold_ = true;
    return fromUtf8(change);
}

void BoardSpeech::flush() {
    timer_.stop();
    QStringList texts = std::exchange(waiting_, {});
    if (boardChanged_) {
        const QString change = boardChange();
        if (!change.isEmpty()) {
            texts.insert(std::min<qsizetype>(boardSlot_, texts.size()), change);
        }
    }
    boardChanged_ = false;
    standing_ = false;
    boardSlot_ = -1;
    if (!texts.isEmpty()) {
        notice_->say(texts.join(QLatin1Char(' ')));
        sinceTold_.start();
    }
}

void BoardSpeech::sayWholeBoard() {
    flush();
    if (!anyShown_) {
        return;
    }
    QStringList texts{QStringLiteral("Поле по рядам, сверху вниз.")};
    for (const std::string& row : describeRows(shown_, shownFacing_)) {
        texts.push_back(fromUtf8(row));
    }
    notice_->say(texts.join(QLatin1Char(' ')));
    sinceTold_.start();
}

QString BoardSpeech::description() const {
    return board_->accessibleDescription();
}

} // namespace kuzbrik
