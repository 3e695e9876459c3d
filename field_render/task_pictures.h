// The pictures drawn for a task: its field background (280 x 280) and its illustration (256 x 240).
#pragma once

#include "field/board.h"

#include <QImage>
#include <QString>

namespace kuzbrik {

// A pale background tinted by the task's name; the same name always gives the same picture.
QImage drawTaskBackground(const QString& taskName);

// The task's title, a small copy of its field, the executor and a landscape in the same tint.
QImage drawTaskIllustration(const QString& taskName, const Grid& cells);

} // namespace kuzbrik
