// What the main window tells a screen reader: the board's description (the board control's accessible
// description, in words), a short text after each move, the status line and the explanation as they
// change, and the whole board row by row on request.
//
// A run may draw hundreds of frames a second; speaking each would drown the pupil and slow the run.
// So a drawing only copies the board it showed, and the words are made and said at most once every
// interval, from the last board shown: a fast run is told by its state now and then and by its end.
#pragma once

#include "field/board.h"

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <QTimer>

class QWidget;

namespace kuzbrik {

class SpokenNotice;

class BoardSpeech : public QObject {
    Q_OBJECT
public:
    // `board`: the control that shows the board; its accessible description is kept in words.
    BoardSpeech(QWidget* board, SpokenNotice* notice, QObject* parent);

    // After every drawing of the board, with the facing the executor was drawn with.
    void boardShown(const Board& board, char facing);
    // A key that was meant to move but moved nothing: where he stands is told even if nothing changed.
    void standingAsked();
    // A text the window showed (the status line, the explanation), told in its turn.
    void say(const QString& text);
    // The whole board, row by row from the top, at once.
    void sayWholeBoard();
    // Tells now what waits.
    void flush();
    // The least time between two tellings (tests set 0).
    void setInterval(int milliseconds) { interval_ = milliseconds; }

    // The description of the board shown last, as the board control carries it.
    QString description() const;

private:
    void schedule();
    QString boardChange();

    QWidget* board_;
    SpokenNotice* notice_;
    Board shown_;
    char shownFacing_ = 'u';
    bool anyShown_ = false;
    Board told_; // the board the last change was told from
    char toldFacing_ = 'u';
    bool anyTold_ = false;
    bool boardChanged_ = false;
    bool standing_ = false;
    int boardSlot_ = -1; // where among the waiting texts the board's change goes: it came then
    QStringList waiting_;
    QTimer timer_;
    QElapsedTimer sinceTold_;
    int interval_;
};

// The least time between two tellings in the window: a little longer than a short sentence takes.
inline constexpr int kSpeechIntervalMilliseconds = 700;

} // namespace kuzbrik
