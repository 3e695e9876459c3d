// Offering back, once at start-up, the text an earlier start kept and never saved, with the task it was
// written for. The file is read off the window's thread and the text goes into the editor piece by
// piece, so the window answers all the while, however large the text.
#pragma once

#include "ui/main_window/kept_text.h"

#include <QObject>

#include <cstddef>

namespace kuzbrik {

class TForm1;

class UnsavedRestore : public QObject {
    Q_OBJECT
public:
    // A child of the window; it deletes itself when it is done.
    explicit UnsavedRestore(TForm1& window);
    void start();

signals:
    void finished();

private:
    void read(const Result<KeptText>& kept);
    void refuse(const std::string& reason);
    void decline();
    void fillNext();
    void finish();

    TForm1& window_;
    KeptText kept_;
    std::size_t next_ = 0; // the next piece to put into the editor
};

} // namespace kuzbrik
